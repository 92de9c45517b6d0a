/*
 * Drives the population window and two popups about population. Opening the window makes the
 * presenter recount through its model, rebuild one tab per chain group, select the first and fill
 * the list with that group's sprites. A merge takes ids out of the model, announces them, closes
 * the window and counts again two frames later. The slider chooses the merge size, which is kept
 * in the player's settings and read back from there by the buttons and red points.
 * LastRefreshGroupID stops a group from being drawn twice, so it must be reset to -1 before a
 * forced redraw.
 */
#include "ai/views/ui_population_view.h"

#include <cmath>

#include "ads_analytics/messages.h"
#include "ai/messages.h"
#include "ai/views/ui_population_pop_up_model.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "level/messages.h"
#include "merge/messages.h"
#include "merge/normal_article_table_data.h"
#include "merge/views/ui_details_bar_view.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/motion/tweens.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/slider.h"
#include "shop/messages.h"
#include "shop/views/ui_population_goods_item_view.h"
#include "shop/views/ui_shop_model_new.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/play_animation_by_order.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kSliderSeconds = 0.18f;
constexpr float kSliderEndTolerance = 0.01f;
constexpr int kTabSoundRow = 3;

SettingProxy* Settings() {
  Player* player = GameServer::GetInstance().player.Get();
  return player ? player->settingProxy.Get() : nullptr;
}

// Falls back to a merge of three while there is no player or no settings.
int MergeNeedCount() {
  const SettingProxy* settings = Settings();
  return settings ? settings->GetMergeNeedCount() : static_cast<int>(MergeCountTypeEnum::MERGE_THREE);
}

// The picture of a group's tab: the member that the book names, or else the group's lowest table id.
int TabIconOf(int mergeGroupId, const UIPopulationModel::GroupData* group) {
  const int named = TableRow("table_encyclopaedia", mergeGroupId).Int("ChainGroupPopulationMin", -1);
  if (named > 0) return named;
  return group && !group->empty() ? group->begin()->first : -1;
}

}  // namespace

// Rows.

void UIPopulationItemView::Refresh(int64_t spriteType, const PopulationRow& row, int count,
                                   const Action<int>& mergeCB) {
  // Refresh runs again whenever the row is filled, so the flag makes sure the click handler is
  // added only once.
  if (!std::exchange(bound, true)) OnClick("btn_Merge", {this, &UIPopulationItemView::OnMergeClick});
  m_spriteType = spriteType;
  // At most one of these two is set, and the merge button and its click go by which one it is.
  // With neither, the name and picture stay as they were and the button is hidden.
  m_data_CS = row.creature;
  m_data_NA = row.articleId >= 0 ? &NormalArticleTableData::Of(row.articleId) : nullptr;
  m_count = count;
  m_mergeCB = mergeCB;
  if (m_data_CS) {
    m_ID = m_data_CS->ID;
    SetItem("img_Frame", m_ID);
    SetLocalized("text_Name", m_data_CS->Name);
    SetText("Values/PopulationValue/text_Count", m_data_CS->Population);
    SetText("Values/SPValue/text_Count", m_data_CS->SP);
    Show("PopulationValue", m_data_CS->Population >= 1);
    Show("SPValue", m_data_CS->SP >= 1);
  } else if (m_data_NA) {
    m_ID = m_data_NA->ArticleID;
    SetItem("img_Frame", m_ID);
    SetLocalized("text_Name", m_data_NA->Name);
    Hide("PopulationValue");
    Hide("SPValue");
  }
  RefreshMergeBtn(MergeNeedCount());
}

void UIPopulationItemView::RefreshMergeBtn(int mergeNeedCount) {
  const bool enough = m_count >= mergeNeedCount;
  // A creature at its top level never gets the button, however many there are. An article needs
  // only the count.
  Show("btn_Merge", m_data_CS ? !m_data_CS->IsMaxLevel && enough : m_data_NA && enough);
}

void UIPopulationItemView::OnMergeClick() {
  if (!m_mergeCB) return;
  if (m_data_CS) return m_mergeCB(m_data_CS->ID);
  if (m_data_NA) m_mergeCB(m_data_NA->ArticleID);
}

// Tabs.

void UIPopulationToggleItemView::Refresh(int index, int mergeGroupId, const Action<bool, int>& callBack) {
  // The handler is added once and reads the index and callback when it fires, so a tab reused for
  // another group answers with its new values.
  if (!std::exchange(bound, true)) {
    OnToggle("", {this, [this](bool isOn) {
                    if (m_callBack) m_callBack(isOn, m_index);
                  }});
  }
  m_index = index;
  m_mergeGroupID = mergeGroupId;
  m_callBack = callBack;
}

void UIPopulationToggleItemView::SetRedPoint(int count) {
  Show("RedPoint", count > 0);
  if (count > 0) SetText("RedPoint/text_Count", count);
}

// UIPopulationPresenter: the presenter.

void UIPopulationPresenter::AttachView(UIBaseView& view) {
  // The base must attach first; the model is then made anew for this view, with empty lists until
  // data is requested.
  UIBasePresenter::AttachView(view);
  m_model = Make<UIPopulationModel>(this);
}

// Without settings the choice lives only in the presenter, and MergeNeedCount goes on answering
// three.
void UIPopulationPresenter::SetMergeCountType(MergeCountTypeEnum type) {
  m_mergeCountType = type;
  if (SettingProxy* settings = Settings()) settings->SetMergeNeedCount(type);
}

// Starts the window over from the stored merge size and a fresh count. The tabs have to be rebuilt
// before the first is selected, as the selection needs an existing tab.
void UIPopulationPresenter::RequestData() {
  m_mergeCountType = static_cast<MergeCountTypeEnum>(MergeNeedCount());
  MoveSlider(m_mergeCountType == MergeCountTypeEnum::MERGE_THREE ? 0.0f : 1.0f);
  m_model->GetPopulationData();
  LastRefreshGroupID = -1;
  m_currentToggleIndex = -1;
  RefreshToggle();
  if (!m_model->GetMergeGroupIDList().empty()) {
    // The index is set before the tab is selected, so it already holds should the selection raise
    // no change event.
    m_currentToggleIndex = 0;
    m_toggleItems.front()->SetSelected("", true);
  }
  // If selecting the tab has already drawn the group, this call finds the same LastRefreshGroupID
  // and returns. With no groups it shows the empty text.
  RefreshView(true);
  RefershToggleRedPoint();
  SetPopulationCount();
  SetPersonCount();
}

void UIPopulationPresenter::BindList() {
  m_itemViewList.Bind(View().Child("Panel/img_Bg/img_ContentBg/Content/Item"));
  View().Hide("Panel/img_Bg/img_ContentBg/Content/GoodsItem");
  View().Hide("Panel/ToggleGroup/toggle_0");
}

// Tabs are kept and reused, and cloned only when there are more groups than ever before. Going
// from 3 groups to 5 clones two more; going down to 2 hides the last three. The hidden prototype
// is never used as a tab itself.
void UIPopulationPresenter::RefreshToggle() {
  const std::vector<int>& groups = m_model->GetMergeGroupIDList();
  const UIElement& view = View();
  const Ref<platform::Node> prototype = view.Child("Panel/ToggleGroup/toggle_0");
  prototype->SetActive(false);
  const Ref<platform::Node> content = view.Child("Panel/ToggleGroup/Scroll View/Content");
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i == m_toggleItems.size()) {
      m_toggleObjs.push_back(prototype->Clone(content));
      m_toggleItems.push_back(Make<UIPopulationToggleItemView>(m_toggleObjs.back()));
    }
    UIPopulationToggleItemView& tab = *m_toggleItems[i];
    tab.Root()->SetActive(true);
    tab.Refresh(static_cast<int>(i), groups[i], {this, &UIPopulationPresenter::OnToggleChanged});
    const int icon = TabIconOf(groups[i], m_model->GetGroupDataOfSameMergeID(groups[i]));
    // Without a usable table id the tab keeps the icon it had.
    if (icon > 0) tab.SetItem("img_Icon", icon);
  }
  for (size_t i = groups.size(); i < m_toggleItems.size(); ++i) m_toggleItems[i]->Root()->SetActive(false);
  // The authored position is stored on the first call, before anything is moved, since later calls
  // would read a moved one. Without groups only x becomes 0; once groups exist the stored place is
  // put back.
  const auto besideTheTabs = [&groups](platform::RectLayout& place, std::optional<Vec2>& authored) {
    if (!authored) authored = place.AnchoredPosition();
    place.SetAnchoredPosition(groups.empty() ? Vec2(0, authored->y) : *authored);
  };
  besideTheTabs(*platform::RectLayout::Of(*view.Child("Panel/img_Bg")), windowPlace);
  besideTheTabs(*platform::RectLayout::Of(*view.Child("Panel/LightEffect")), lightPlace);
}

void UIPopulationPresenter::OnToggleChanged(bool isOn, int index) {
  // Changing tabs can report one tab going off and another going on; only the latter matters here.
  if (!isOn) return;
  SoundManager::GetInstance().PlayTableSound(kTabSoundRow);
  m_currentToggleIndex = index;
  RefreshToggle();
  RefreshView(true);
}

// Draws the chosen group unless it is the one drawn last. Callers that have changed the data of
// the same group reset LastRefreshGroupID first, or their change would not show.
void UIPopulationPresenter::RefreshView(bool playItemAnimation) {
  const std::vector<int>& groups = m_model->GetMergeGroupIDList();
  View().Child("Panel/img_Bg/text_Empty")->SetActive(groups.empty());
  if (groups.empty()) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字你还没有任何部落族员"));
    m_itemViewList.Resize(0);
    // The goods row exists only after a group has been drawn once, hence the check.
    if (m_goodsItemView) m_goodsItemView->Refresh(-1);
    return;
  }
  if (m_currentToggleIndex < 0 || m_currentToggleIndex >= static_cast<int>(groups.size())) return;
  const int group = groups[m_currentToggleIndex];
  if (group == LastRefreshGroupID) return;
  RefreshContent(group);
  LastRefreshGroupID = group;
  if (!playItemAnimation) return;
  const Ref<platform::Node> content = View().Child("Panel/img_Bg/img_ContentBg/Content");
  if (const Ref<PlayAnimationByOrder> appear = content->GetComponent<PlayAnimationByOrder>()) {
    // Tabs cannot be pressed while the rows appear, so the list is not refilled from a tab in the
    // middle of the animation. The callback must be in place before Play, because it alone unlocks
    // them here.
    for (const Ptr<UIPopulationToggleItemView>& tab : m_toggleItems) tab->SetInteractable("", false);
    appear->OnAllElementDoneCallback = {this, [this] {
                                          for (const Ptr<UIPopulationToggleItemView>& tab : m_toggleItems) {
                                            tab->SetInteractable("", true);
                                          }
                                        }};
    appear->Play();
  }
}

void UIPopulationPresenter::RefreshContent(int mergeGroupId) {
  const UIElement& view = View();
  // Made on the first draw and then reused, with a refresh for each group drawn.
  if (!m_goodsItemView) {
    m_goodsItemView = Make<UIPopulationGoodsItemView>();
    m_goodsItemView->Init(view.Child("Panel/img_Bg/img_ContentBg/Content/GoodsItem"));
  }
  m_goodsItemView->Refresh(mergeGroupId);
  const UIPopulationModel::GroupData* group = m_model->GetGroupDataOfSameMergeID(mergeGroupId);
  // The list has a row for each sprite, not for each table id. Three sprites of one id and one of
  // another give four rows; the first three all carry a count of 3.
  std::vector<std::pair<int, int>> rows;  // table id and sprite id
  if (group) {
    for (const auto& [tableId, sprites] : *group) {
      for (const int spriteId : sprites) rows.emplace_back(tableId, spriteId);
    }
  }
  m_itemViewList.Fill(rows, [this, group](UIPopulationItemView& row, const std::pair<int, int>& entry) {
    const Ptr<BaseSprite> sprite = m_model->GetBaseSprite(entry.second);
    // The group cannot be null here and the id cannot be missing, since the rows were collected
    // from that same group.
    const int count = static_cast<int>(group->at(entry.first).size());
    row.Refresh(sprite ? sprite->SpriteType() : 0, GetTableData(entry.first), count,
                {this, &UIPopulationPresenter::MergeCallBack});
  });
}

// Shows how many merges each group offers at the current size, rounded down per table id: 7 of one
// id make 2 merges of three, or 1 merge of five. Leftovers of different ids are not added
// together.
void UIPopulationPresenter::RefershToggleRedPoint() {
  const int need = MergeNeedCount();
  for (const Ptr<UIPopulationToggleItemView>& tab : m_toggleItems) {
    const UIPopulationModel::GroupData* group = m_model->GetGroupDataOfSameMergeID(tab->m_mergeGroupID);
    int count = 0;
    // A hidden tab still holds the group id of its last use, so it is given 0 instead of a count.
    if (group && tab->Root()->ActiveSelf()) {
      for (const auto& [tableId, sprites] : *group) {
        const PopulationRow row = GetTableData(tableId);
        // Creatures whose MaxMarking is 2 add nothing to the number.
        if (row.creature && TableRow("table_creature", tableId).Int("MaxMarking", 0) == 2) continue;
        count += static_cast<int>(sprites.size()) / need;
      }
    }
    tab->SetRedPoint(count);
  }
}

// Only the buttons depend on the merge size, so the rows need no refill when the slider changes
// it.
void UIPopulationPresenter::RefreshMergeButtons() {
  const int need = MergeNeedCount();
  for (const Ptr<UIPopulationItemView>& row : m_itemViewList) row->RefreshMergeBtn(need);
}

void UIPopulationPresenter::SetPopulationCount() {
  View().SetText("Panel/img_Bg/Top/PopulationPart/Population/text_Count", m_model->GetAllPopulationValue());
}

void UIPopulationPresenter::SetPersonCount() {
  View().SetText("Panel/img_Bg/Top/PersonPart/Person/text_Count", m_model->GetAllPersonCount());
}

// With the size at three, a fifth sprite raises the merge to five: 4 sprites merge three, 5 merge
// five. With the size at five it stays five, and fewer sprites end in the failure tip with none
// taken.
void UIPopulationPresenter::MergeCallBack(int tableId) {
  int n = static_cast<int>(m_mergeCountType);
  int count = 0;
  if (m_mergeCountType == MergeCountTypeEnum::MERGE_THREE && m_model->GetSpriteCountByCharacterID(tableId, count) &&
      count > 4) {
    n = static_cast<int>(MergeCountTypeEnum::MERGE_FIVE);
  }
  UIPopulationModel::SpriteIds taken;
  if (!m_model->GetSpriteIDListByMergeType(n, tableId, taken)) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字合成失败"));
    return;
  }
  // The ids have left the group lists by now, but the model still finds their sprites, which the
  // event needs for the table id.
  for (const int spriteId : taken) SendWorkerEvent(spriteId);
  Notify(MSG_UI_POPULATION_CLICK_MERGEBTN, taken, true);
  UIManager::GetInstance().Close(UIDefine::UIPopulationView);
  // The recount waits for later frames, so the merge event below is sent before it.
  StartRoutine(this, RequestLater(this));
  Notify(MSG_UI_PUPULATION_NOTIFY_MERGE_EVENT, n, tableId);
}

void UIPopulationPresenter::SendWorkerEvent(int spriteId) {
  const Ptr<BaseSprite> sprite = m_model->GetBaseSprite(spriteId);
  // Articles taken for a merge send no worker event.
  if (!sprite || !sprite->IsType(GAMEOBJECT_SPRITE_BIOLOGY)) return;
  const int tableId = sprite->TableID();
  // The parameter set is shared by all calls, so it is emptied before each event.
  m_parameter.Clear();
  m_parameter.Set("worker_id", Format("{0}", tableId));
  m_parameter.Set("worker_name", TableRow("table_creature", tableId).Text("Name"));
  m_parameter.Set("amount", "-1");
  m_parameter.Set("source", "1");
  m_parameter.Set("position", "1");
  Notify(MSG_BI_EVENT, "worker", m_parameter);
}

// The merged sprites leave the map over the next frames; count again once they have gone.
Routine UIPopulationPresenter::RequestLater(Ref<UIPopulationPresenter> presenter) {
  co_await NextFrame();
  co_await NextFrame();
  // The presenter may be gone after the two waits, so it is tested before it is used.
  if (!presenter) co_return;
  presenter->LastRefreshGroupID = -1;
  presenter->RequestData();
}

// Counts again but keeps the chosen tab, and redraws without the row animation. It does nothing
// until a tab has been chosen, which also covers a window opened with no groups.
void UIPopulationPresenter::OnRefreshViewMsg() {
  if (m_currentToggleIndex < 0) return;
  m_model->GetPopulationData();
  LastRefreshGroupID = -1;
  RefreshView(false);
  RefershToggleRedPoint();
}

// The slider snaps to one end when it is let go, and the end it reaches is the merge size.

void UIPopulationPresenter::MoveSlider(float to) {
  const Ref<platform::Slider> slider = View().slider;
  if (!slider) return;
  // Stops a running move first, so that two tweens do not pull the slider to different ends.
  platform::KillTweens(slider.Get());
  // Closer than 0.01 to the target, the value is set outright; 0.995 goes straight to 1.
  if (std::fabs(slider->Value() - to) <= kSliderEndTolerance) {
    slider->SetValue(to);
    return;
  }
  // Unscaled time keeps the slider moving while the game's time is slowed or stopped.
  platform::TweenValue(*slider, to, kSliderSeconds).SetUnscaled();
}

// Arms the release logic again; without a new press, a second release is ignored.
void UIPopulationPresenter::OnSliderPointerDown() { m_hasInvokeSliderLogic = false; }

void UIPopulationPresenter::OnSliderRelease() {
  const Ref<platform::Slider> slider = View().slider;
  if (m_hasInvokeSliderLogic || !slider) return;
  m_hasInvokeSliderLogic = true;
  // The middle belongs to the lower end: 0.5 goes to 0, a merge of three, and 0.51 goes to 1, a
  // merge of five.
  const float to = slider->Value() <= 0.5f ? 0.0f : 1.0f;
  Notify(MSG_UI_POPULATION_CHANGED, -1);
  platform::KillTweens(slider.Get());
  platform::TweenValue(*slider, to, kSliderSeconds)
      .SetUnscaled()
      .OnComplete({this, &UIPopulationPresenter::OnSliderMoveDone});
}

// Reads the size from where the slider came to rest. A value within 0.01 of 1 means five and one
// within 0.01 of 0 means three; one in between, such as 0.4, logs a warning and counts as three.
void UIPopulationPresenter::OnSliderMoveDone() {
  const Ref<platform::Slider> slider = View().slider;
  const float value = slider ? slider->Value() : 0.0f;
  MergeCountTypeEnum type = MergeCountTypeEnum::MERGE_THREE;
  if (std::fabs(value - 1.0f) <= kSliderEndTolerance) {
    type = MergeCountTypeEnum::MERGE_FIVE;
  } else if (std::fabs(value) > kSliderEndTolerance) {
    Logger::LogWarning("UIPopulationPresenter Get MergeCountType Error");
  }
  // The size must be stored before the buttons and red points are refreshed, because both read it
  // back from the settings.
  SetMergeCountType(type);
  RefreshMergeButtons();
  RefershToggleRedPoint();
}

// Follows the slider while it moves, so the number changes at the middle, before the merge size
// itself is set at the end of the move.
void UIPopulationPresenter::OnSliderValueChanged(float value) {
  View().Show("Panel/img_Bg/Top/MergeSlider/img_Num_0", value < 0.5f);
  View().Show("Panel/img_Bg/Top/MergeSlider/img_Num_1", value >= 0.5f);
}

// UIPopulationView: the window.

void UIPopulationView::OnCtor() { presenter = MakePresenter<UIPopulationPresenter>(); }

void UIPopulationView::OnLoaded() {
  presenter->BindList();
  slider = Get<platform::Slider>("Panel/img_Bg/Top/MergeSlider/Slider");
  slider->onValueChanged.Add({presenter.Get(), &UIPopulationPresenter::OnSliderValueChanged});
  Ref<platform::EventTrigger> trigger = slider->GetNode().GetComponent<platform::EventTrigger>();
  // The slider's node may already carry a trigger, which is then shared; one is added only when it
  // is missing.
  if (!trigger) trigger = slider->GetNode().AddComponent<platform::EventTrigger>();
  trigger->Add(platform::TriggerType::PointerDown,
               {presenter.Get(), [p = presenter.Get()](platform::PointerEvent&) { p->OnSliderPointerDown(); }});
  trigger->Add(platform::TriggerType::PointerUp,
               {presenter.Get(), [p = presenter.Get()](platform::PointerEvent&) { p->OnSliderRelease(); }});
}

void UIPopulationView::OnOpen(const Ptr<IUIModel>&) {
  // Listens before the first count; a refresh message that comes before a tab is chosen is ignored
  // by the handler.
  whileOpen.Add(MSG_UI_POPULATION_REFRESH_VIEW, {presenter.Get(), &UIPopulationPresenter::OnRefreshViewMsg});
  Show("LightEffect");
  presenter->RequestData();
}

void UIPopulationView::OnHide() {
  Hide("LightEffect");
  // Must not leave a tween running on the slider of a hidden window.
  platform::KillTweens(slider.Get(), true);
  for (const Ptr<Node>& tab : Child("Panel/ToggleGroup/Scroll View/Content")->Children()) {
    // Turns the tabs off so that the next opening can turn the first one on as a real change. The
    // off events this may raise are ignored by OnToggleChanged.
    UIElement(Ref<Node>(tab)).SetSelected("", false);
  }
}

// The popup of a locked plot.

void UIPopulationPopUpView::OnLoaded() {
  OnClick("Panel/Bg/Ways/Way_0/btn_Go_0", {this, &UIPopulationPopUpView::OnShopClick});
  OnClick("Panel/Bg/Ways/Way_1/btn_Go_1", {this, &UIPopulationPopUpView::OnPopulationClick});
}

void UIPopulationPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIPopulationPopUpModel> popup = args.As<UIPopulationPopUpModel>();
  // Kept until the popup hides, when it is handed back to end the popup's process.
  model = popup;
  const int total = popup ? popup->totleCount : 0;
  const Player* player = GameServer::GetInstance().player.Get();
  const int current = player && player->coin ? player->coin->DragonPower() : 0;
  const Ref<platform::Slider> bar = Get<platform::Slider>("Panel/Bg/Progress/Slider");
  // A total of 0 would leave the bar without a range, so its maximum is at least 1.
  bar->SetMaxValue(static_cast<float>(std::max(total, 1)));
  bar->SetValueSilently(0);
  SetText("Panel/Bg/Progress/Slider/text_Progress", Format("{0}/{1}", current, total));
  // Fills the bar by share, capped at full: 30 of 120 runs to 0.25, while 150 of 120 stops at 1
  // although the text reads 150/120. A total of 0 stays at 0 and avoids the division. Both
  // callbacks test the bar, which may be gone before the tween ends.
  platform::TweenFloat({this, [bar] { return bar ? bar->NormalizedValue() : 0.0f; }},
                       {this,
                        [bar](float share) {
                          if (bar) bar->SetNormalizedValue(share);
                        }},
                       total > 0 ? std::min(static_cast<float>(current) / static_cast<float>(total), 1.0f) : 0.0f,
                       kSliderSeconds)
      .SetTarget(bar.Get())
      .SetUnscaled();
}

void UIPopulationPopUpView::OnOpenAnimationDone() { Show("LightEffect"); }
void UIPopulationPopUpView::OnCloseAnimationDone() { Hide("LightEffect"); }

void UIPopulationPopUpView::OnHide() {
  Hide("LightEffect");
  // The member is emptied as its model is passed on, so the same model is not handed over twice.
  EndPopupProcess(std::exchange(model, nullptr));
}

// Closes this popup before asking for the shop, which is told to show its population tab first.
void UIPopulationPopUpView::OnShopClick() {
  Close();
  const auto shop = Make<UIShopModel_new>();
  shop->ShopTab_FirstShow = ShopTabType::PopulationTab;
  Notify(MSG_UI_SHOP_OPEN, shop);
}

void UIPopulationPopUpView::OnPopulationClick() {
  Close();
  UIManager::GetInstance().Open(UIDefine::UIPopulationView);
}

// The details bar's popup.

void UIDetailBarPopulationPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  // The model is stored before drawing, because RefreshLocalization reads it from the member; a
  // later change of language can thus redraw without the opening arguments.
  model = args.As<UIModel>();
  RefreshLocalization();
}

void UIDetailBarPopulationPopUpView::RefreshLocalization() {
  const Ptr<UIDetailBarPopulationPopUpModel> creature = model.As<UIDetailBarPopulationPopUpModel>();
  // A model of another type draws nothing, yet it is still kept and ended when the popup hides.
  if (!creature) return;
  SetText("Panel/Bg/Population/text_Count", Format("x{0}", creature->PopulationValue));
  SetItem("go_GraphicRoot", creature->ID);
  SetLocalized("text_Title", TableRow("table_creature", creature->ID).Text("Name"));
}

void UIDetailBarPopulationPopUpView::OnHide() { EndPopupProcess(std::exchange(model, nullptr)); }

}  // namespace fern
