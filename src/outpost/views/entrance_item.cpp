/*
 * Fills one map card of the chooser and carries out its buttons. Open stores the level, the
 * activity and the level the player is in, and SetItemMsg then derives the whole card from them.
 * Three questions shape the card: whether the map is locked, whether it is the current one, and
 * whether the present mode leads to it. A tap on go first lets the mail bubble fly if there is
 * one, then either changes the map directly or asks the server to play the activity. Release
 * clears what Open stored, so that the card can be filled again.
 */
#include "outpost/views/entrance_item.h"

#include <string>

#include "activities/operational_activities.h"
#include "ai/energy/worker_physical_control.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/map_mode.h"
#include "homeland/renovation/renovation_task_control.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "platform/motion/tweens.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/widgets/redpoint_helper.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr int kPetsEdenSystemId = 214;
constexpr int kRenovationSystemId = 216;
constexpr int kRenovationLevelId = GameConstants::RenovationLevelID;
constexpr float kBubbleSeconds = 1;

std::string LevelText(int levelId, std::string_view column) { return TableRow("table_level", levelId).Text(column); }

bool IsHomeLevel(int levelId) {
  return levelId == kRenovationLevelId || levelId == GameConstants::PetsEdenLevelID ||
         levelId == GameConstants::HeroicInstanceLevelID;
}

Player* CurrentPlayer() { return GameServer::GetInstance().player.Get(); }

}  // namespace

EntranceItem::EntranceItem(const Ref<Node>& card, ButtonsCallBack callBack)
    : UIElement(card), m_CallBack(std::move(callBack)) {
  // The bubble's authored place is kept because its flight moves it; SetRewardBubbleShow puts it
  // back there.
  oldPos = Child("Bg/img_RewardBubble")->LocalPosition();
  arrowControl = Get<UIArrowControl>("Bg/Arrows/TutorialArrow");
  OnClick("Bg/ButtonPanel/btn_Go", {this, &EntranceItem::OnBtnGoClick});
  OnClick("Bg/ButtonPanel/btn_Enable", {this, &EntranceItem::OnBtnEnableClick});
}

void EntranceItem::Open(int levelId, int activityId, const Ptr<ActivityBundle>& bundle, int entryLevelId) {
  m_curLevelId = levelId;
  m_curActivityId = activityId;
  m_currentBundle = bundle;
  m_curEntryLevelId = entryLevelId;
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  // The bubble stands for mail waiting for this level; without a mail controller there is none.
  IsShowBubble = mail && mail->IsMailThere(levelId);
  SetItemMsg();
}

void EntranceItem::SetItemMsg() {
  SetName();
  SetIcon();
  SetDialTimer();
  SetRewardBoxTimer();
  SetBtnShow();
  SetPhysicalIconShow();
  SetRedPoint();
  SetUnlock();
  SetArrow();
  RefreshLocalization();
  SetRewardBubbleShow();
}

// The pets' island and the home decoration wait for their features to open.
bool EntranceItem::IsPetsEdenClosed() const {
  int feature = 0;
  if (m_curLevelId == GameConstants::PetsEdenLevelID) feature = kPetsEdenSystemId;
  if (m_curLevelId == kRenovationLevelId) feature = kRenovationSystemId;
  // Any other map has no feature to wait for and is not closed here.
  if (feature == 0) return false;
  const Ptr<SystemManagement>& features = GameServer::GetInstance().systemManagement;
  // While the feature manager is missing, the two maps count as closed.
  return !features || !features->IsSystemOpen(feature);
}

// Two locks lead here: the value "-2" in the level's row, and a feature that is not open yet.
bool EntranceItem::IsLocked() const { return LevelText(m_curLevelId, "LockedId") == "-2" || IsPetsEdenClosed(); }

// An open map that the mode the player is in has no way to: the old homeland from the pets' island or the home
// decoration. Its go is grey and the card says where it is reached from; a tap still asks, and the mode's tip says the
// way.
bool EntranceItem::IsReachedFromElsewhere() const {
  return !IsLocked() && m_curLevelId != m_curEntryLevelId && !MapMode::CurrentLeadsTo(m_curLevelId);
}

void EntranceItem::SetName() const {
  const std::string key = LevelText(m_curLevelId, "NameKey");
  SetText("Bg/text_Name", key.empty() ? std::string() : Localize(key));
}

// A row without a picture keeps the one the card has.
void EntranceItem::SetIcon() const {
  const std::string icon = LevelText(m_curLevelId, "Icon");
  if (!icon.empty()) SetSprite("Bg/bg", icon);
  // The grey is set both ways on each call, so a card that was locked before regains its colours.
  SetGrey("Bg/bg", IsLocked());
}

void EntranceItem::SetDialTimer() const {
  // The timer starts hidden, and only the home decoration and the heroic level can bring it back
  // below.
  Hide("Bg/TimerPanel/Time");
  bool shown = false;
  std::string_view key;
  if (m_curLevelId == kRenovationLevelId) {
    const Player* player = CurrentPlayer();
    shown = player && player->renovationTaskControl && player->renovationTaskControl->JudgeCanCompleteTask();
    key = "地图卡片文字key10";
  } else if (m_curLevelId == GameConstants::HeroicInstanceLevelID) {
    shown = RedpointHelper::EntranceItemDialActivity();
    key = "地图卡片文字key01";
  }
  if (!shown) return;
  Show("Bg/TimerPanel/Time");
  SetLocalized("Bg/TimerPanel/Time/text_Timer", key);
}

void EntranceItem::SetRewardBoxTimer() const {
  Show("Bg/TimerPanel/RewardBox", RedpointHelper::EntranceItemRewardBoxActivity(m_curLevelId));
  SetLocalized("Bg/TimerPanel/RewardBox/text_Timer", "地图卡片文字key02");
}

void EntranceItem::SetBtnShow() const {
  const bool locked = IsLocked();
  // One of the three is shown at a time: enable on a locked map, go on an open one elsewhere, and
  // the "here" mark on the level the player is in. The lock comes first, so a locked current level
  // still shows enable.
  Show("Bg/ButtonPanel/btn_Enable", locked);
  Show("Bg/ButtonPanel/btn_Go", !locked && m_curLevelId != m_curEntryLevelId);
  Show("Bg/ButtonPanel/Here", !locked && m_curLevelId == m_curEntryLevelId);
  SetGrey("Bg/ButtonPanel/btn_Go", IsReachedFromElsewhere());
}

void EntranceItem::SetPhysicalIconShow() const {
  bool full = false;
  if (m_curLevelId == GameConstants::HeroicInstanceLevelID) {
    const Player* player = CurrentPlayer();
    const WorkerPhysicalControl* stamina = player ? player->workerPhysicalControl.Get() : nullptr;
    // Stamina above the limit also counts as full. Only the heroic level's card looks at it;
    // elsewhere the picture stays hidden.
    full = stamina && stamina->_WorkerPhysical() >= stamina->_WorkerPhysicalUpperLimit();
  }
  Show("Bg/ButtonPanel/btn_Go/Image", full);
}

void EntranceItem::SetRedPoint() const { Hide("Bg/Red_Point"); }

void EntranceItem::SetUnlock() const {
  const bool elsewhere = IsReachedFromElsewhere();
  // The two reasons cannot meet, as a map reached from elsewhere is by definition not locked. A
  // card locked by its row alone shows no condition.
  const bool shown = IsPetsEdenClosed() || elsewhere;
  Show("Bg/UnlockCondition", shown);
  if (!shown) return;
  if (elsewhere) {
    SetLocalized("Bg/UnlockCondition/Text", "地图卡片文字key13");
  } else {
    SetLocalized("Bg/UnlockCondition/Text",
                 m_curLevelId == kRenovationLevelId ? "地图卡片文字key08" : "地图卡片文字key07");
  }
}

void EntranceItem::SetArrow() const {
  const Player* player = CurrentPlayer();
  // The arrow belongs to the home decoration's card and shows while the tutorial flag is set;
  // OnBtnGoClick clears that flag.
  const bool pointing = m_curLevelId == kRenovationLevelId && player && player->renovationTaskControl &&
                        player->renovationTaskControl->isTutorialArrow;
  if (pointing) {
    arrowControl->StartTween();
  } else {
    arrowControl->HideArrow();
  }
}

void EntranceItem::RefreshLocalization() const {
  SetLocalized("Bg/ButtonPanel/btn_Go/Text", "地图卡片文字key04");
  SetLocalized("Bg/ButtonPanel/btn_Enable/Text", "地图卡片文字key05");
  SetLocalized("Bg/ButtonPanel/Here/Text", "地图卡片文字key06");
}

void EntranceItem::SetRewardBubbleShow() const {
  const Ref<Node> bubble = Child("Bg/img_RewardBubble");
  // The flight leaves the bubble shrunk to nothing at the card's position, so place and scale are
  // restored before it is shown or hidden.
  bubble->SetLocalPosition(oldPos);
  bubble->SetLocalScale(Vec3(1));
  bubble->SetActive(IsShowBubble);
}

void EntranceItem::SetBtnInteractable(bool interactable) const {
  SetInteractable("Bg/ButtonPanel/btn_Go", interactable);
}

void EntranceItem::CloseCard(int activityId) {
  // The call may be meant for another card, so a different activity id changes nothing.
  if (activityId != m_curActivityId) return;
  root->SetActive(false);
  Release();
}

void EntranceItem::Release() {
  // After this the id -1 matches no opened activity, and the bundle is let go.
  m_curActivityId = -1;
  m_curLevelId = -1;
  m_currentBundle = nullptr;
  m_curEntryLevelId = -1;
}

void EntranceItem::OnBtnGoClick() {
  if (m_curLevelId == kRenovationLevelId) {
    const Player* player = CurrentPlayer();
    // The arrow has done its work once the player taps, so the flag is cleared and a later
    // SetArrow does not bring it back.
    if (player && player->renovationTaskControl) player->renovationTaskControl->isTutorialArrow = false;
    arrowControl->HideArrow();
  }
  // Nothing is recorded and no mail flies for a map the player is not taken to.
  if (IsReachedFromElsewhere()) {
    // The bubble is skipped and the change is asked for at once.
    ChangeMap();
    return;
  }
  if (IsHomeLevel(m_curLevelId)) {
    // Home maps need no server request; the others go through EnterActivity. Either step is handed
    // on to run after the bubble.
    PlayBubbleAnimation({this, &EntranceItem::ChangeMap});
  } else {
    PlayBubbleAnimation({this, &EntranceItem::EnterActivity});
  }
}

void EntranceItem::OnBtnEnableClick() {
  UIManager::GetInstance().Open(UIDefine::UIEntranceUnlockExplainView, Make<UILevelModel>(m_curLevelId));
}

void EntranceItem::PlayBubbleAnimation(Action<> then) {
  if (!IsShowBubble) {
    // Without a bubble the next step runs immediately, within this call.
    then();
    return;
  }
  // The owner is told that a flight begins, so that go cannot be tapped again during that second.
  m_CallBack(false);
  const Ref<Node> bubble = Child("Bg/img_RewardBubble");
  // Tweens still running from an earlier flight are ended first, or two would pull at the same
  // bubble.
  bubbleScale.Kill();
  bubbleMove.Kill();
  bubbleScale = platform::TweenScale(*bubble, 0, kBubbleSeconds);
  // Shrinking and moving take the same time, and the move's end alone carries on, so the next step
  // runs once.
  bubbleMove = platform::TweenMove(*bubble, root->Position(), kBubbleSeconds).OnComplete({this, [this, then] {
                                                                                            // The flag is cleared before the bubble is reset,
                                                                                            // otherwise the reset would show it again.
                                                                                            IsShowBubble = false;
                                                                                            SetRewardBubbleShow();
                                                                                            then();
                                                                                          }});
}

void EntranceItem::ChangeMap() {
  Notify(MSG_GAME_LEVELTOLEVEL, m_curLevelId);
  UIManager::GetInstance().Close(UIDefine::UIEntranceView);
}

// A request that fails leaves the chooser open; the go buttons, which a flying bubble may have stopped, take taps
// again so that the player can retry.
void EntranceItem::EnterActivity() {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  if (!activities || !m_currentBundle) {
    // With no activity service or no bundle there is nothing to request, so the buttons are
    // released at once.
    m_CallBack(true);
    return;
  }
  // The level is copied because the answer comes later, when Release may already have set the
  // member to -1.
  const int levelId = m_curLevelId;
  activities->RequestPlayActivity(
      m_currentBundle,
      {this, [this, levelId](const Ptr<ActivityBundle>& bundle, NetworkConnect::ConnectStage stage,
                             std::optional<ServerRecordActivityResult> result) {
         using Stage = NetworkConnect::ConnectStage;
         // Waiting is only a stage on the way, so nothing is shown or unlocked until the request
         // ends.
         if (stage == Stage::Wait) return;
         // A failed connection and a success without a result are treated alike: the player sees a
         // tip and may try again.
         if (stage != Stage::Success || !result) {
           UICommonTools::GetInstance().ShowCommonTips(Localize("活动提示内容1001"));
           m_CallBack(true);
           return;
         }
         // The server answered but refused: the reason goes to the log, with no tip on the screen.
         if (result->code != 200) {
           Logger::LogError(result->msg);
           m_CallBack(true);
           return;
         }
         if (const Ptr<OperationalActivities>& running = GameServer::GetInstance().operationalActivities) {
           // The running activity is set before the level change is announced, so that listeners
           // already find the new bundle.
           running->SetCurActivityBundle(bundle);
         }
         Notify(MSG_GAME_LEVELTOLEVEL, levelId);
         UIManager::GetInstance().Close(UIDefine::UIEntranceView);
       }});
}

}  // namespace fern
