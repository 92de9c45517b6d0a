/*
 * Runs the visit to one outpost. Entry builds the timeline from the outpost's chapter and a relay
 * that listens to the message bus on its behalf, plays the current step, and then opens the level
 * selection if it is due and no step is playing. The ways out share one pattern: the screens are
 * told to leave, and the callback of that exit fills in the state's requests. Exit releases the
 * timeline and the relay, and the gesture handlers ignore input without a timeline.
 */
#include "outpost/game_outpost.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ai/energy/physical_proxy.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "outpost/cutscene_tracks.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/timeline_logic.h"
#include "outpost/views/ui_selection_level_model.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "platform/scene/node.h"
#include "progression/messages.h"
#include "shop/pay_cache_proxy.h"
#include "tasks/task_system.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kLeaveWait = 0.9f;

// A missing level, a missing Type and a Type that is not a number all come out as 0.
int LevelType(int levelId) { return TryParseInt(TableDatas::GetDataLevel(levelId, "Type").value_or("")).value_or(0); }

// Maps a level's type to the game state that plays it; normal and hidden levels share one. The
// result -1 means that no state fits, and OnLevelClick refuses such a level.
int StateOfLevelType(int type) {
  switch (type) {
    case GAME_LEVEL_TYPE_HOMELAND: return GAME_STATE_LEVEL_HOMELAND;
    case GAME_LEVEL_TYPE_NORMAL:
    case GAME_LEVEL_TYPE_HIDE: return GAME_STATE_LEVEL;
    case GAME_LEVEL_TYPE_TIME: return GAME_STATE_LEVEL_TIMELIMIT;
    case GAME_LEVEL_TYPE_ACTIVITY: return GAME_STATE_ACTIVITYLEVEL;
    default: return -1;
  }
}

}  // namespace

// ---- The relay

GameOutpostMsgCenter::GameOutpostMsgCenter(const Ptr<TimelineLogic>& logic) : timeline(logic) { Init(); }

// Called by the constructor, so the relay hears messages from the moment it exists. Entry counts
// on that when it sends MSG_OUTPOST_INTERACT right after creating it.
void GameOutpostMsgCenter::Init() {
  listening.Add(MSG_OUTPOST_CAST_SIGNAL, {this, &GameOutpostMsgCenter::OnCastSignal});
  listening.Add(MSG_OUTPOST_RESUME_TIMELINE, {this, &GameOutpostMsgCenter::OnResumeTimeline});
  listening.Add(MSG_OUTPOST_START_PLAY, {this, &GameOutpostMsgCenter::OnPlayTimeline});
  listening.Add(MSG_EPITAPH_NOTiFY_RECEIVE, {this, &GameOutpostMsgCenter::OnEpitaphReceive});
  listening.Add(MSG_OUTPOST_STEP_PLAY_FINISH, {this, &GameOutpostMsgCenter::OnOutpostStepPlayFinish});
  listening.Add(MSG_OUTPOST_INTERACT, {this, &GameOutpostMsgCenter::InteractSwitch});
}

// Dropping the subscriptions keeps later messages from reaching a timeline that the visit has
// already released.
void GameOutpostMsgCenter::Release() { listening.Clear(); }

void GameOutpostMsgCenter::OnCastSignal(SignalType type, const std::string& param1, const std::string& param2,
                                        const std::string& param3) {
  switch (type) {
    case SignalType::EnterHome:
      // The way home is closed while a step plays and while interaction is switched off, so a tap
      // cannot cut a cutscene short.
      if (timeline->IsPlayingStep() || !interactSwitch) return;
      BIEventHelper::SendInterfaceClickEvent(static_cast<BI::Interface_Click>(26));
      BIEventHelper::SendClickBtnEvent(BI::BIButtonType::CampView_Boat);
      // This message comes back to GameOutpost::OnLevelClick, so going home passes the same checks
      // and the same exit as entering any other level.
      Notify(MSG_GAME_OUTPOSTTOLEVEL, HomeLandLevelID);
      return;
    case SignalType::Step:
      // Each step passed is written at the end of the frame, so that a kill does not play it again.
      if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->SyncData();
      SaveSoon();
      return;
    case SignalType::Dialogue: {
      UIManager& views = UIManager::GetInstance();
      // param1 names the view, and param2 decides: "1" opens it, while "0", an empty text or "abc"
      // closes it. param3 is used only by the dialog box, as the argument of its model.
      if (TryParseInt(param2).value_or(0) == 1) {
        if (param1 == UIDefine::UIDialogBoxView) {
          views.Open(param1, Make<UIDialogBoxModel>(param3));
        } else {
          views.Open(param1);
        }
      } else {
        views.Close(param1);
      }
      return;
    }
    default: return;
  }
}

void GameOutpostMsgCenter::OnResumeTimeline() { timeline->Resume(); }

// The screens make way for the cutscene at once, with no wait and nothing to do afterwards.
// OnOutpostStepPlayFinish brings them back.
void GameOutpostMsgCenter::OnPlayTimeline() { UIManager::GetInstance().VirtualMainViewExit({}, 0); }

void GameOutpostMsgCenter::OnOutpostStepPlayFinish(int) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  // The screens are entered under the outpost's number as text, such as "2" for outpost 2, or "0"
  // when there is no outpost store.
  UIManager::GetInstance().VirtualMainViewEnter(ToText(outposts ? outposts->currOutpostId : 0));
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, GAME_STATE_OUTPOST, -1);
}

void GameOutpostMsgCenter::OnEpitaphReceive(int boxId) {
  if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
    mail->SendMailByArticle(HomeLandLevelID, boxId, "Default", 3);
  }
}

// ---- The state

GameOutpost::~GameOutpost() = default;

void GameOutpost::Entry(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Entry(owner, content);
  subscriptions.Add(MSG_GAME_OUTPOSTTOLEVEL, {this, &GameOutpost::OnLevelClick});
  subscriptions.Add(MSG_GAME_OUTPOSTTOOUTPOST, {this, &GameOutpost::OnToOutpostClick});
  requests = {};
  // Content of any other kind leads to outpost 1, as if the player came from the homeland.
  const OutpostEntry entry = std::holds_alternative<OutpostEntry>(content) ? std::get<OutpostEntry>(content)
                                                                           : OutpostEntry{1, GAME_STATE_LEVEL_HOMELAND};
  m_outpostId = entry.outpostId;
  const int from = entry.fromState;
  // The selection needs both the caller's consent and one of these four origins; coming back from
  // an activity level, for example, does not open it.
  const bool selectionDue = entry.canOpen && (from == GAME_STATE_LEVEL_HOMELAND || from == GAME_STATE_LEVEL ||
                                              from == GAME_STATE_OUTPOST || from == GAME_STATE_LEVEL_TIMELIMIT);
  GameServer& server = GameServer::GetInstance();
  if (server.taskSystem) {
    server.taskSystem->SetTaskData(-1);
    server.taskSystem->StartTaskLogic();
  }
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::OUTPOST, -1);
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  // Set before any step plays, because OnOutpostStepPlayFinish reads the number from the store and
  // not from this state.
  outposts->currOutpostId = m_outpostId;
  outposts->CheckPlanIdChange(m_outpostId);
  const Ptr<OutpostChapterData> chapter = outposts->ChapterData(m_outpostId);
  timeline = Make<TimelineLogic>(chapter);
  // The relay takes the timeline as its argument, so the timeline has to exist first. Both have to
  // be there before PlayStep, whose messages the relay answers.
  msgCenter = Make<GameOutpostMsgCenter>(timeline);
  timeline->SetStepStartTime(chapter->step);
  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(GAME_STATE_OUTPOST, true);
  const Ptr<Player>& player = server.player;
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::PHYSICAL_COUNT,
         player && player->physical ? player->physical->Physical() : 0, 0);
  // Interaction starts switched off, which blocks the way home until a later message switches it
  // on. Sent before the relay exists, this would not reach it; sent after PlayStep, it could undo
  // a switch made by the step.
  Notify(MSG_OUTPOST_INTERACT, false);
  timeline->PlayStep(chapter->step);
  // Asked after PlayStep, since that call decides whether a cutscene is running. If one is, the
  // selection stays closed and IsUnlockNewLevel keeps its value for a later entry.
  if (selectionDue && !timeline->IsPlayingStep()) {
    // From the homeland or another outpost this is true in any case; from a level it is true only
    // if a new level was unlocked. Coming from GAME_STATE_LEVEL with the flag unset, the model
    // gets false.
    const bool up = from == GAME_STATE_LEVEL_HOMELAND || from == GAME_STATE_OUTPOST ? true : outposts->IsUnlockNewLevel;
    views.Open(UIDefine::UISelectionLevelView, Make<UISelectionLevelModel>(m_outpostId, up));
    // Cleared once used, so that the same unlock does not count again on the next return from a
    // level.
    outposts->IsUnlockNewLevel = false;
  }
  SoundManager::GetInstance().PlayMusic(TableRow("table_worldmap", m_outpostId).Text("Backgroundmusic"));
  if (player && player->payCacheProxy) player->payCacheProxy->NotifyPayCache();
  StartRoutine(this, ShowEnergyPackView());
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  views.RegisterPopupViewData(UIDefine::UIEnergyPackView, -1, GAME_STATE_OUTPOST);
  views.SetPopupProcess(GAME_STATE_OUTPOST, false);
}

// Waits a second and only then asks whether a step is playing, so a step that began or ended in
// the meantime is judged as it stands.
Routine GameOutpost::ShowEnergyPackView() {
  co_await Seconds(1);
  if (timeline && timeline->IsPlayingStep()) {
    WaitTimelineFinishThenShowEnergyPack();
  } else {
    CheckEnergyPackGuideProgressing();
  }
}

void GameOutpost::Exit(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Exit(owner, content);
  // The timeline is released while this state still holds it, then the relay, which has its own
  // pointer to it, gives up its subscriptions.
  if (timeline) timeline->Release();
  timeline = nullptr;
  if (msgCenter) msgCenter->Release();
  msgCenter = nullptr;
  SoundManager::GetInstance().StopMusic();
}

void GameOutpost::OnGestureClick(platform::Node* touched, Vec2) {
  if (!touched || !timeline) return;
  // The id is the one that a click-signal clip last wrote into the marker. Things without a marker
  // do not react to a tap.
  if (const Ref<PassiveSignalData> marker = touched->GetComponent<PassiveSignalData>()) {
    timeline->TriggerProgramSignal(marker->clickSignalId);
  }
}

void GameOutpost::OnGestureDown(platform::Node*, Vec2) {
  // Every press is passed on, wherever it lands, even on no node at all.
  if (timeline) timeline->OnGestureDown();
}

// A level whose type no way out of the outpost plays is refused before the screens close over it.
void GameOutpost::OnLevelClick(int levelId) {
  const int state = StateOfLevelType(LevelType(levelId));
  // Two cases are refused: a type that maps to no state, and a state that this state machine does
  // not have.
  if (state == -1 || !Owner().GameStateMachine().GetState(state)) {
    Logger::LogWarning(Format("GameOutpost: no way leads from the outpost to level {0}", levelId));
    return;
  }
  // The id is stored at once, but the type only when the screens have left. The callback reads the
  // type from the stored id, so the two agree even if another level was chosen in between.
  requests.toLevelId = levelId;
  UIManager::GetInstance().VirtualMainViewExit({this, [this] { requests.toLevelType = LevelType(requests.toLevelId); }},
                                               kLeaveWait);
  // Covers the change of scene; the Entry of an outpost sends the matching close message once it
  // is set up.
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
}

void GameOutpost::OnToOutpostClick(int outpostId, bool open) {
  UIManager::GetInstance().VirtualMainViewExit({this,
                                                [this, outpostId, open] {
                                                  // The origin is given as GAME_STATE_OUTPOST, so in
                                                  // the next Entry `open` alone decides whether the
                                                  // selection is due. OutpostEntry{3,
                                                  // GAME_STATE_OUTPOST, true} opens it for outpost 3
                                                  // with `up` true, unless a step is playing.
                                                  requests.toOutpost =
                                                      OutpostEntry{outpostId, GAME_STATE_OUTPOST, open};
                                                  requests.IsToOutpostClick = true;
                                                }},
                                               kLeaveWait);
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
}

void GameOutpost::OnWorldBackClick() {
  // The flag is raised only in the exit's callback, after the screens have left, and no cutscene
  // cover is asked for here.
  UIManager::GetInstance().VirtualMainViewExit({this, [this] { requests.IsClickBack = true; }}, kLeaveWait);
}

void GameOutpost::OnLevelBackToLevelSelectionClick() {
  UIManager::GetInstance().VirtualMainViewExit({this, [this] { requests.IsClickBackToLevelSelection = true; }},
                                               kLeaveWait);
}

}  // namespace fern
