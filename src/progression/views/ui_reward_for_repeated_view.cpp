/*
 * Shows one reward by picture and name, with a burst of light once the popup has opened. The
 * opener passes the reward's id in a level model; the view stores it in the presenter, whose
 * RequestData looks up the name and calls back into the view to fill it in.
 */
#include "progression/views/ui_reward_for_repeated_view.h"

#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "platform/draw/particle_system.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr char kName[] = "Panel/img_Bg/DescPanel/text_Name";
constexpr char kShow[] = "Panel/img_Bg/img_ShowBg/Img_Show";
constexpr char kLight[] = "Panel/img_grass/ui_lightspot_small";

}  // namespace

// The sprite table tells which kind the id is, and that decides which table holds its name. An id
// of neither kind keeps an empty name, but its picture is still set.
void UIRewardForRepeatedPresenter::RequestData() {
  const int64_t type = TableRow("table_sprite", RewardId).Long("Type", 0);
  std::string name;
  Localization& texts = Localization::GetInstance();
  if (type == GameConstants::GAMEOBJECT_SPRITE_BIOLOGY) {
    name = texts.Format(TableRow("table_creature", RewardId).Text("NameKey"));
  } else if (type == GameConstants::GAMEOBJECT_SPRITE_ARTICLE) {
    name = texts.Format(TableRow("table_article", RewardId).Text("Namekey"));
  }
  View().SetImageShow(RewardId);
  View().SetName(name);
}

void UIRewardForRepeatedPresenter::OnClosePanel() const {
  UIManager::GetInstance().Close(UIDefine::UIRewardForRepeatedView);
}

void UIRewardForRepeatedView::OnCtor() { m_presenter = MakePresenter<UIRewardForRepeatedPresenter>(); }

void UIRewardForRepeatedView::OnLoaded() {
  OnClick("Panel/img_Bg/btn_Ok", {m_presenter.Get(), &UIRewardForRepeatedPresenter::OnClosePanel});
  OnClick("Panel/img_Bg/btn_Cancel", {m_presenter.Get(), &UIRewardForRepeatedPresenter::OnClosePanel});
}

void UIRewardForRepeatedView::RefreshLocalization() {
  SetLocalized("Panel/img_Bg/image_TitleBg/Text (TMP)", "弹窗关卡累计次数奖励界面标题");
  SetLocalized("Panel/img_Bg/btn_Ok/Text", "按钮好的");
}

void UIRewardForRepeatedView::OnOpen(const Ptr<IUIModel>& args) {
  RefreshLocalization();
  const Ptr<UILevelModel> model = args.As<UILevelModel>();
  // Without a level model the picture and name stay as they were.
  if (!model) return;
  // The model's levelId carries the reward's id here, not a level's, and RequestData reads it from
  // RewardId, so it is set first.
  m_presenter->RewardId = model->levelId;
  m_presenter->RequestData();
}

void UIRewardForRepeatedView::SetImageShow(int tableId) const { SetItem(kShow, tableId); }

// The name is put into a localized sentence, so it must already be translated when it gets here.
void UIRewardForRepeatedView::SetName(const std::string& name) const {
  SetText(kName, Localization::GetInstance().Format("弹窗关卡累计次数奖励界面内容", name));
}

void UIRewardForRepeatedView::OnOpenAnimationDone() {
  if (const Ref<platform::ParticleSystem> light = SetupParticle(Child(kLight))) light->Play();
}

void UIRewardForRepeatedView::OnCloseAnimationDone() {
  if (const Ref<platform::ParticleSystem> light = SetupParticle(Child(kLight))) light->Stop();
}

}  // namespace fern
