/*
 * Runs two popups about a plot's habitat: one shows the chain that lives there, the other what the
 * habitat grants. Opening puts the model into the presenter, and the texts and taps of the first
 * popup read it from there until hiding clears it. The first popup opens the second through a
 * message, with a model built from the same two ids.
 */
#include "map/plots/views/ui_habitat_views.h"

#include "config/localization.h"
#include "config/table_row.h"
#include "illustration/views/ui_illustration_item_list.h"
#include "map/plots/unlock_helper.h"
#include "map/plots/views/ui_pop_up_habitat_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

void UIHabitatView::OnCtor() {
  // OnOpen uses the presenter and the list untested, so both must exist by then.
  m_presenter = MakePresenter<UIHabitatPresenter>();
  itemList = Make<UIIllustrationItemList>();
}

void UIHabitatView::OnLoaded() {
  OnClick("Panel/btn_Close", Action<>(this, [] { UIManager::GetInstance().Close(UIDefine::UIHabitatView); }));
  OnClick("Panel/btn_info1", {this, &UIHabitatView::OnIlluInfoClick});
  OnClick("Panel/btn_info2", {this, &UIHabitatView::OnRewardInfoClick});
}

void UIHabitatView::RefreshLocalization() {
  const Ptr<UIPopUpHabitatModel>& model = m_presenter->model;
  // The texts name the chain, so without a model, as after OnHide, there is nothing to fill in.
  if (!model) return;
  SetLocalized("Panel/TittlePanel/text_tittle", "栖息地弹窗标题", Localize(model->chainName));
  SetLocalized("Panel/text_summary", "栖息地弹窗说明");
  SetLocalized("Panel/text_illu_title", "栖息地弹窗物品标题", Localize(model->qualityName), Localize(model->chainName));
  SetLocalized("Panel/text_reward_title_left", "珍兽岛栖息地说明文字101");
  SetLocalized("Panel/text_reward_title_mid", "珍兽岛栖息地说明文字102");
  SetLocalized("Panel/text_reward_title_right", "珍兽岛栖息地说明文字103");
}

void UIHabitatView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIPopUpHabitatModel> model = args.As<UIPopUpHabitatModel>();
  // Stored even when it is null, so no earlier model remains.
  m_presenter->model = model;
  if (!model) return;
  itemList->ShowList(Child("Panel/list"), model->chainId, nullptr);
  itemList->ShowHabitat();
  const Ref<Node> rarity = Child("Panel/clow");
  // Quality 2 lights the first child and 3 the second; a quality without a child, such as 1, hides
  // them all.
  for (int i = 0; i < rarity->ChildCount(); ++i) rarity->Children()[i]->SetActive(i == model->quality - 2);
  RefreshLocalization();
  const std::string picture = UnlockHelper::GetIcon(model->groupId);
  Show("Panel/rewards_left", !picture.empty());
  if (!picture.empty()) SetSprite("Panel/rewards_left", picture);
}

void UIHabitatView::OnHide() {
  // Needs the model, so it comes before the clearing.
  EndPopupProcess(m_presenter->model);
  m_presenter->model = nullptr;
}

void UIHabitatView::OnIlluInfoClick() {
  const Ptr<UIPopUpHabitatModel>& model = m_presenter->model;
  if (!model) return;
  const auto info = UIPureTextPopUpModel::Notice(
      Localize("栖息地物品信息弹窗标题", Localize(model->qualityName), Localize(model->chainName)),
      Localize("栖息地物品信息弹窗说明"));
  info->Entry_PopUpQueue_WhenOpenThisView = false;
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(info));
}

void UIHabitatView::OnRewardInfoClick() {
  const Ptr<UIPopUpHabitatModel>& model = m_presenter->model;
  if (!model) return;
  // A fresh model, because its popup type is changed below and the open popup still uses its own.
  const auto reward = Make<UIPopUpHabitatModel>(model->groupTableId, model->articleTableId);
  reward->PopUpType = PopUpType::HabitatReward;
  reward->Entry_PopUpQueue_WhenOpenThisView = false;
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(reward));
}

void UIHabitatRewardView::OnCtor() { m_presenter = MakePresenter<UIHabitatPresenter>(); }

void UIHabitatRewardView::RefreshLocalization() {
  // These texts need no model; the two names that do are set in OnOpen.
  SetLocalized("Panel/TittlePanel/text_tittle", "栖息地奖励弹窗标题");
  SetLocalized("Panel/text_summary", "栖息地奖励弹窗说明");
  SetLocalized("Panel/icon3_name", "栖息地奖励弹窗静图说明");
}

void UIHabitatRewardView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIPopUpHabitatModel> model = args.As<UIPopUpHabitatModel>();
  m_presenter->model = model;
  if (!model) return;
  SetLocalized("Panel/monster_name", model->articleName);
  SetLocalized("Panel/building_name", model->buildingName);
  SetItem("Panel/monster", model->articleTableId);
  // The building's picture comes from its own row of table_article; when that names none, the node
  // is hidden so that no earlier picture shows.
  const std::string building = TableRow("table_article", model->buildingTableId).Text("Image");
  Show("Panel/building", !building.empty());
  if (!building.empty()) SetSprite("Panel/building", building);
}

void UIHabitatRewardView::OnLoaded() {
  OnClick("Panel/btn_Close", Action<>(this, [] { UIManager::GetInstance().Close(UIDefine::UIHabitatRewardView); }));
}

void UIHabitatRewardView::OnHide() {
  EndPopupProcess(m_presenter->model);
  m_presenter->model = nullptr;
}

}  // namespace fern
