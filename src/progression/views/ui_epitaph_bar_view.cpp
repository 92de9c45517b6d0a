/*
 * Keeps three chest icons and one count-down in step with the chests that the player's proxy
 * holds. A change arrives as a message with the slots; the widget keeps them, redraws, and asks
 * the proxy which chest is unlocking. Its Update then ticks that chest, sends the seconds left to
 * listeners such as the chest screen, and hands the chest back to the proxy as ready when the time
 * is up. The presenter places, shows or hides the bar as the game's state changes, and the view
 * forwards its own life cycle to the widget.
 */
#include "progression/views/ui_epitaph_bar_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "progression/epitaph_proxy.h"
#include "progression/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kRoot[] = "Panel/EpitaphView";
constexpr char kCountDown[] = "Epitaphicon/text_Countdown";
constexpr char kCountDownGroup[] = "Epitaphicon";
constexpr char kTap[] = "EpitaphViews";
constexpr float kArrowSeconds = 5;
constexpr Vec3 kInLevel{205, -52, 0};
constexpr Vec3 kOnMaps{460, -63, 0};

// Null while there is no player, so callers check it before each use.
EpitaphProxy* Chests() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->epitaph.Get() : nullptr;
}

// Index 1 with "_g" gives "EpitaphViews/img_Epitaph_1_g".
std::string SlotImage(int index, const char* kind) {
  return "EpitaphViews/img_Epitaph_" + std::to_string(index) + kind;
}

}  // namespace

// ---- The bar's widget

void UIEpitaph::Init(const Ref<Node>& go, const Action<>& callBack) {
  root = go;
  m_callBack = callBack;
  Hide("img_Ad");
  arrowControl = Get<UIArrowControl>("Arrows");
  OnClick(kTap, {go.Get(), [this] { OnTap(); }});
  // Cleared first so that a second Init doesn't leave each message handled twice.
  listening.Clear();
  listening.Add(MSG_EPITAOH_MODIFY_VALUE,
                {go.Get(), [this](std::vector<Ptr<TreasureBoxData>> slots) { SetData(slots); }});
  listening.Add(MSG_ARROWS_SHOW_EPITAPH, {go.Get(), [this] { StartArrows(); }});
  listening.Add(MSG_ARROWS_HIDE_EPITAPH, {go.Get(), [this] { HideArrows(); }});
  listening.Add(MSG_AD_READY, {go.Get(), [this](int adId) { ShowImgAd(adId); }});
  listening.Add(MSG_AD_NOT_READY, {go.Get(), [this] { ShowImgAd(); }});
}

// The handlers capture this widget, so they have to go before the presenter that holds it does.
void UIEpitaph::Release() { listening.Clear(); }

// Adverts are offered on the chest screen only.
void UIEpitaph::ShowImgAd(int) const {}
void UIEpitaph::ShowImgAd() const {}

// The bar's place in its strip along the top of the screen, as the template gives it.
void UIEpitaph::SetPos(float x, float y, float z) const {
  if (!root) return;
  // A node with a layout is placed by its anchor and z is dropped; the local position is for nodes
  // without one.
  if (const auto rect = root->GetComponent<platform::RectLayout>()) {
    rect->SetAnchoredPosition({x, y});
    return;
  }
  root->SetLocalPosition({x, y, z});
}

void UIEpitaph::OnTap() {
  HideArrows();
  if (m_callBack) m_callBack();
}

void UIEpitaph::SetData(const std::vector<Ptr<TreasureBoxData>>& datas) {
  // The list is copied, but its pointers still lead to the same chests, so a change to a chest's
  // status or end time is seen here too.
  m_datas = datas;
  SetImgEpitaphShow();
}

void UIEpitaph::SetImgEpitaphShow() {
  if (!root) return;
  for (int i = 0; i < 3; ++i) {
    const Ptr<TreasureBoxData> slot = i < static_cast<int>(m_datas.size()) ? m_datas[i] : nullptr;
    const bool full = slot && slot->BoxId != 0;
    // An empty slot has a BoxId of 0 or no data at all, and shows none of its three images. A full
    // one shows at most one of them.
    const TreasureBoxStatu statu = full ? slot->statu : TreasureBoxStatu::Locked;
    Show(SlotImage(i, "_b"),
         full && (statu == TreasureBoxStatu::Locked || statu == TreasureBoxStatu::ReceivedByDimond));
    Show(SlotImage(i, "_r"), full && statu == TreasureBoxStatu::Unlocking);
    Show(SlotImage(i, "_g"), full && statu == TreasureBoxStatu::CanReceive);
  }
  EpitaphProxy* chests = Chests();
  int index = -1;
  // The proxy writes the slot's number into index, which is used to reach the chest below only
  // when the answer is true.
  m_isCountDown = chests && chests->JudgeEpitaphHaveUnlock(index);
  unLockingIndex = index;
  Show(kCountDownGroup, m_isCountDown);
  if (!m_isCountDown) {
    m_currentCountDown = nullptr;
    m_currentUnLockDataTimer = -1;
    return;
  }
  m_currentCountDown = chests->Datas()[index];
  m_currentUnLockDataTimer = m_currentCountDown->UnLockTime;
  // Can be negative if the time ran out before this redraw. With an end time of 1000 and a clock
  // at 1030 the text shows zero, the message carries -30, and the next Update finishes the chest.
  const int left = static_cast<int>(m_currentUnLockDataTimer - TimeHelper::GetTimeStamp(false));
  SetCountDownShow(TimeHelper::GetHaveHourTimeFormat(left > 0 ? left : 0));
  Notify(MSG_EPUTAPH_NOTIFY_COUNTDOWN, unLockingIndex, left);
}

void UIEpitaph::SetCountDownShow(const std::string& text) const { SetText(kCountDown, text); }

void UIEpitaph::Update(float deltaTime) {
  // Comes before the early return because the arrow must time out even when no chest is unlocking.
  if (isStartArrows && (arrowsLeft -= deltaTime) <= 0) HideArrows();
  if (!m_isCountDown || !m_currentCountDown) return;
  const int64_t now = TimeHelper::GetTimeStamp(false);
  if (m_currentUnLockDataTimer > 0 && m_currentUnLockDataTimer > now) {
    // The end time read at the last redraw wins over whatever the chest holds now. A new end time
    // takes effect only through SetImgEpitaphShow.
    m_currentCountDown->UnLockTime = m_currentUnLockDataTimer;
    const int left = static_cast<int>(m_currentUnLockDataTimer - now);
    SetCountDownShow(TimeHelper::GetHaveHourTimeFormat(left));
    Notify(MSG_EPUTAPH_NOTIFY_COUNTDOWN, unLockingIndex, left);
    return;
  }
  // The unlock is over: the chest can be taken, and the waiting ones may start theirs.
  const Ptr<TreasureBoxData> done = m_currentCountDown;
  const int index = unLockingIndex;
  // The count-down is cleared before the proxy is told. Otherwise a redraw set off by that call
  // could start a new count-down, only for these lines to wipe it.
  m_currentCountDown = nullptr;
  unLockingIndex = -1;
  m_currentUnLockDataTimer = -1;
  m_isCountDown = false;
  done->statu = TreasureBoxStatu::CanReceive;
  // The chest already carries its new status; the last argument is the one it had before.
  if (EpitaphProxy* chests = Chests()) chests->SetEpitaphDatas(done, index, TreasureBoxStatu::Unlocking);
}

void UIEpitaph::StartArrows() {
  // A repeated request while the arrow shows doesn't extend its five seconds.
  if (isStartArrows) return;
  if (arrowControl) {
    arrowControl->SetArrowActive(true);
    arrowControl->StartTween();
  }
  isStartArrows = true;
  arrowsLeft = kArrowSeconds;
}

void UIEpitaph::HideArrows() {
  if (!isStartArrows) return;
  if (arrowControl) arrowControl->HideArrow();
  isStartArrows = false;
  arrowsLeft = 0;
}

// ---- The presenter

void UIEpitaphBarPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_GAME_NOTIFY_CURRENTSTATE, {this, &UIEpitaphBarPresenter::SwitchGameState});
}

void UIEpitaphBarPresenter::SwitchGameState(int state, int) {
  // Without a root the state isn't remembered either, so the same state can still be applied once
  // the widget has been set up.
  if (state == m_previousState || !m_Epitaph.Root()) return;
  if (state == GAME_STATE_LEVEL || state == GAME_STATE_LEVEL_TIMELIMIT) {
    m_Epitaph.Root()->SetActive(false);
    View().SetEpitaphPos(kInLevel.x, kInLevel.y, kInLevel.z);
  } else if (state == GAME_STATE_LEVEL_SELECTION || state == GAME_STATE_LEVEL_HOMELAND ||
             state == GAME_STATE_WORLDMAP || state == GAME_STATE_OUTPOST) {
    m_Epitaph.Root()->SetActive(true);
    View().SetEpitaphPos(kOnMaps.x, kOnMaps.y, kOnMaps.z);
  }
  // States that match neither branch leave the bar as it is but are remembered, so coming back
  // from one of them applies the place again.
  m_previousState = state;
}

void UIEpitaphBarPresenter::OnBtnClickOpenPanel() {
  // By now this holds the state last announced, not the one before it.
  if (m_previousState == GAME_STATE_LEVEL) return;
  BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::点击主界面UI宝箱按钮, "");
  UIManager::GetInstance().Open(UIDefine::UIEpitaphView);
}

// ---- The view

void UIEpitaphBarView::OnCtor() { m_presenter = MakePresenter<UIEpitaphBarPresenter>(); }

void UIEpitaphBarView::OnLoaded() {
  // Init has to come first: it sets the root, without which SwitchGameState returns at once.
  m_presenter->m_Epitaph.Init(Child(kRoot), {m_presenter.Get(), &UIEpitaphBarPresenter::OnBtnClickOpenPanel});
  // The state may have been announced before the bar was made.
  m_presenter->SwitchGameState(GameControl::GetCurrentStateId(), -1);
}

void UIEpitaphBarView::OnOpen(const Ptr<IUIModel>&) {
  if (EpitaphProxy* chests = Chests()) {
    m_presenter->m_Epitaph.SetData({chests->Datas().begin(), chests->Datas().end()});
  }
}

void UIEpitaphBarView::Update(float deltaTime) { m_presenter->m_Epitaph.Update(deltaTime); }

// The subscriptions stay until OnDestroy, so a hidden bar still takes in changes to the slots.
void UIEpitaphBarView::OnHide() { m_presenter->m_Epitaph.HideArrows(); }

void UIEpitaphBarView::OnDestroy() { m_presenter->m_Epitaph.Release(); }

void UIEpitaphBarView::SetEpitaphPos(float x, float y, float z) const { m_presenter->m_Epitaph.SetPos(x, y, z); }

}  // namespace fern
