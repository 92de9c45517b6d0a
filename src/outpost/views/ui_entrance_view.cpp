/*
 * Fills the map chooser with three home cards and a card for each started activity that has a map
 * of its own, and explains locked maps in a second view. On opening, the presenter works out the
 * level the player is on, opens the home cards with it, filters the activity bundles and has the
 * row placed for its new length. Cards are made once and opened again later; activity cards are
 * cloned from a template and reused by position. All cards share one callback, through which their
 * go buttons are switched together.
 */
#include "outpost/views/ui_entrance_view.h"

#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "map/map_transfer.h"
#include "outpost/views/entrance_item.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace {
constexpr int kPetsEdenSystemId = 214;
constexpr int kRenovationSystemId = 216;
}  // namespace

UIEntranceView::~UIEntranceView() = default;

void UIEntrancePresenter::RequestData() {
  UIEntranceView& view = View();
  view.RefreshHomeItem(UIEntranceView::CurrentLevelID());
  view.SetActivityItemMsg();
  // Comes last so that freshly cloned cards are covered too. Reused cards may still have their
  // buttons switched off through the callback.
  view.SetItemsBtnInteractable(true);
}

void UIEntranceView::OnCtor() { m_presenter = MakePresenter<UIEntrancePresenter>(); }

void UIEntranceView::OnLoaded() {
  m_tranParent = Child("Panel/CardPanel/Scroll View/Viewport/Content");
  const UIElement cards(m_tranParent);
  m_objFirstHomeCard = cards.Child("FirstHomeCard");
  m_objSecondHomeCard = cards.Child("SecondHomeCard");
  m_objHomeDecorationCard = cards.Child("HomeDecorationCard");
  m_objActivityCardProfab = cards.Child("ActivityCard");
  // The template stands in the list itself, so it is hidden and only its clones are made active.
  m_objActivityCardProfab->SetActive(false);
}

void UIEntranceView::RefreshLocalization() { SetLocalized("Panel/TitlePanel/text_Title", "地图卡片文字key09"); }

// Each opening starts at the home maps: a list left where it was last swiped puts another map under the player's
// finger.
void UIEntranceView::OnOpen(const Ptr<IUIModel>&) {
  m_presenter->RequestData();
  if (const Ref<Node> list = TryChild("Panel/CardPanel/Scroll View/Viewport")) {
    if (const Ref<platform::ScrollView> scroll = list->GetComponent<platform::ScrollView>()) {
      // Without the stop, speed left from a swipe could carry the list away from its start again.
      scroll->StopMovement();
      scroll->SetHorizontalPosition(0);
    }
  }
}

void UIEntranceView::OnHide() {
  // Only the activity cards are let go. The home cards serve the same three maps at each opening,
  // while an activity may be over by the next.
  for (const Ptr<EntranceItem>& item : m_objActivityItems) item->Release();
}

void UIEntranceView::Update(float deltaTime) {
  for (const Ptr<EntranceItem>& item : m_objActivityItems) item->UpDate(deltaTime);
}

// Renovation is told by the game state and so is asked before the map. Without a map the result is
// -1.
int UIEntranceView::CurrentLevelID() {
  if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_RENOVATION) {
    return GameConstants::RenovationLevelID;
  }
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map ? map->LevelId() : -1;
}

void UIEntranceView::RefreshHomeItem(int entryLevelId) {
  const EntranceItem::ButtonsCallBack callBack{this, &UIEntranceView::SetItemsBtnInteractable};
  if (!m_itemFirstHomeCard) m_itemFirstHomeCard = Make<EntranceItem>(m_objFirstHomeCard, callBack);
  if (!m_itemSecondHomeCard) m_itemSecondHomeCard = Make<EntranceItem>(m_objSecondHomeCard, callBack);
  if (!m_itemHomeDecorationCard) m_itemHomeDecorationCard = Make<EntranceItem>(m_objHomeDecorationCard, callBack);
  m_itemFirstHomeCard->Open(GameConstants::HeroicInstanceLevelID, -1, nullptr, entryLevelId);
  m_itemSecondHomeCard->Open(GameConstants::PetsEdenLevelID, -1, nullptr, entryLevelId);
  m_itemHomeDecorationCard->Open(GameConstants::RenovationLevelID, -1, nullptr, entryLevelId);
}

void UIEntranceView::SetActivityItemMsg() {
  std::vector<Ptr<ActivityBundle>> kept;
  if (const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities) {
    for (const auto& [id, bundle] : activities->ActivityBundles()) {
      // RefreshActivityItems reads ActivityInfo without a test of its own and relies on this one.
      if (!bundle || !bundle->ActivityInfo || bundle->ActivityState != ActivityState::START) continue;
      const int level = bundle->ActivityInfo->LevelId;
      // Left out are activities without a level and those on the first home map, which has its
      // card already.
      if (level == -1 || level == GameConstants::HeroicInstanceLevelID) continue;
      kept.push_back(bundle);
    }
  }
  RefreshActivityItems(kept, CurrentLevelID());
}

// Cards and items grow in step, so index k means the same card in both lists. With 2 cards made
// and 3 activities, k = 2 clones a third; with 1 activity at the next opening, cards 1 and 2 are
// hidden and kept for later.
void UIEntranceView::RefreshActivityItems(const std::vector<Ptr<ActivityBundle>>& activities, int entryLevelId) {
  const EntranceItem::ButtonsCallBack callBack{this, &UIEntranceView::SetItemsBtnInteractable};
  for (size_t k = 0; k < activities.size(); ++k) {
    if (k == m_objActivityCards.size()) {
      const Ref<Node> card = m_objActivityCardProfab->Clone(m_tranParent);
      card->SetLocalPosition(m_objActivityCardProfab->LocalPosition());
      m_objActivityCards.push_back(card);
      m_objActivityItems.push_back(Make<EntranceItem>(card, callBack));
    }
    const ActivityInfo& info = *activities[k]->ActivityInfo;
    m_objActivityCards[k]->SetActive(true);
    m_objActivityCards[k]->SetName(Format("Activity{0}", info.Id));
    m_objActivityItems[k]->Open(info.LevelId, info.Id, activities[k], entryLevelId);
  }
  for (size_t k = activities.size(); k < m_objActivityCards.size(); ++k) m_objActivityCards[k]->SetActive(false);
  PlaceRow();
}

// Fewer cards than the window holds stand in its middle, where from its left edge they left its right half empty. A
// row longer than the window is held by its left end, so that the cards it gains grow it to the right and the home
// maps stay where the list was placed; it opens there each time.
void UIEntranceView::PlaceRow() {
  platform::RectLayout* row = platform::RectLayout::Of(*m_tranParent);
  const platform::RectLayout* sight =
      m_tranParent->Parent() ? platform::RectLayout::Of(*m_tranParent->Parent()) : nullptr;
  if (!row || !sight) return;
  // Laid out at once, as the width read below would otherwise be that of the row before its cards
  // changed.
  platform::LayOutNow(*m_tranParent);
  // In a window 1200 wide, a row of 900 gets 0.5, the middle, and a row of 1500 gets 0, the left
  // end.
  const float from = row->Width() <= sight->Width() ? 0.5f : 0;
  // A row already held at the right point keeps its position. Comparing floats exactly works here
  // because 0.5 and 0 are both held without rounding.
  if (row->Pivot().x == from && row->AnchorMin().x == from) return;
  row->SetAnchors({from, row->AnchorMin().y}, {from, row->AnchorMax().y});
  row->SetPivot({from, row->Pivot().y});
  // With x at 0 the pivot lies on the anchor: middle on middle, or left end on left end.
  row->SetAnchoredPosition({0, row->AnchoredPosition().y});
}

void UIEntranceView::SetItemsBtnInteractable(bool interactable) {
  for (const Ptr<EntranceItem>& item : {m_itemFirstHomeCard, m_itemSecondHomeCard, m_itemHomeDecorationCard}) {
    // A home card is null until the first RefreshHomeItem has made it.
    if (item) item->SetBtnInteractable(interactable);
  }
  for (const Ptr<EntranceItem>& item : m_objActivityItems) item->SetBtnInteractable(interactable);
}

void UIEntranceUnlockExplainPresenter::OnCloseBtnClick() const {
  UIManager::GetInstance().Close(UIDefine::UIEntranceUnlockExplainView);
}

void UIEntranceUnlockExplainView::OnCtor() { m_presenter = MakePresenter<UIEntranceUnlockExplainPresenter>(); }

void UIEntranceUnlockExplainView::OnLoaded() {
  OnClick("Panel/btn_Close", {m_presenter.Get(), &UIEntranceUnlockExplainPresenter::OnCloseBtnClick});
}

// Opened from a locked card with that card's map; without one it explains the pets' island.
void UIEntranceUnlockExplainView::OnOpen(const Ptr<IUIModel>& args) {
  // Missing arguments or another kind of model both make this null, which leaves m_decoration
  // false.
  const auto* card = dynamic_cast<const UILevelModel*>(args.Get());
  m_decoration = card && card->levelId == GameConstants::RenovationLevelID;
  SetText("Panel/PetsEdenMsgPanel/img_level/text_Level",
          TableRow("table_system_open", m_decoration ? kRenovationSystemId : kPetsEdenSystemId).Text("OpenPara0"));
  // The hint depends on m_decoration, so the texts are written again once the flag is set for this
  // opening.
  RefreshLocalization();
}

void UIEntranceUnlockExplainView::RefreshLocalization() {
  SetLocalized("Panel/PetsEdenMsgPanel/text_Hint", m_decoration ? "地图卡片文字key08" : "地图卡片文字key07");
  SetLocalized("Panel/TittlePanel/text_tittle", "地图卡片文字key05");
}

}  // namespace fern
