/*
 * Runs a tutorial from the message that starts it to its end. A message is offered to the trigger
 * rows in table order, and the first that accepts it and is off cooldown becomes curTutorial.
 * ToNextStep then follows the chain of next ids: steps that just act on the map go on at once,
 * while the others show a view or wait for a merge or tap message. EndTutorial saves, reports and
 * clears the shared state. Init has to run first, since it builds the rows and subscribes to the
 * messages.
 */
#include "tutorial/tutorial.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/messages.h"
#include "config/levels/guide_layer_config.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "homeland/messages.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "sprites/base_sprite.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial_event_manager.h"
#include "tutorial/tutorial_help.h"
#include "tutorial/tutorial_proxy.h"
#include "tutorial/tutorial_trigger.h"
#include "tutorial/views/ui_tutorial_model.h"
#include "tutorial/views/ui_tutorial_trigger_model.h"
#include "tutorial/views/ui_tutorial_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern {
namespace {

// Callers build the text even while the flag is off; just the write is skipped.
void DebugLog(const std::string& text) {
  if (Tutorial::__DEBUG_LOG__) Logger::Log(text);
}

// Kinds whose second number is the sprite that the tutorial is about.
bool CarriesSprite(TutorialTriggerKind kind) {
  using K = TutorialTriggerKind;
  // For the kinds not listed, lastItemSpriteId keeps its earlier value when a tutorial starts.
  switch (kind) {
    case K::GET_ITEM:
    case K::ARROW_HUD:
    case K::ALL_WORKER_BUSY:
    case K::CUT_TREE:
    case K::FREE_BUILD:
    case K::NEED_FEED:
    case K::SPECIAL_ORDER:
    case K::RESCUE_ITEM: return true;
    default: return false;
  }
}

// The map can be null, so callers test the result before they use it.
const Ptr<MapTransfer>& OpenMap() { return GameServer::GetInstance().mapProxy; }

}  // namespace

// Defined here and not in the header, where TutorialTrigger is just declared: destroying the
// unique_ptr list needs the complete type.
Tutorial::Tutorial() = default;
Tutorial::~Tutorial() = default;

void Tutorial::Init() {
  // Each container is emptied before it is filled, so a second run leaves no doubled rows or
  // subscriptions.
  triggerTime.Clear();
  triggers.clear();
  for (const std::string& id : TableDatas::GetIds(TutorialHelp::kTriggerTable)) {
    // Table order becomes the order of trial, so the earlier row wins where two accept the same
    // message.
    triggers.push_back(CreateTutorialTrigger(id));
    // Zero stands for "has not fired": CheckTriggerTime takes values below 1 that way.
    triggerTime.Set(id, 0);
  }
  // These numbers go out as the first number of RENOVATION_STORY_END and must agree with the rows
  // of that kind. A story that is not listed here starts nothing.
  storyNameToIds.Clear();
  storyNameToIds.Add("fr_st_tl_room01_01", 1);
  storyNameToIds.Add("fr_st_tl_room01_03", 2);
  storyNameToIds.Add("fr_st_tl_room01_00", 3);
  subscriptions.Clear();
  subscriptions.Add(MSG_TUTORIAL_TRIGGER, {this, &Tutorial::OnTutorialTrigger});
  subscriptions.Add(MSG_TUTORIAL_WAIT_MERGE, {this, &Tutorial::OnTutorialWaitMerge});
  subscriptions.Add(MSG_TUTORIAL_WAIT_CLICK, {this, &Tutorial::OnTutorialWaitClick});
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &Tutorial::OnRenovationCastSignal});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, {this, &Tutorial::OnSpriteDead});
  TutorialEventManager::GetInstance().Init();
}

// Candidates are tested against these two values, so a screen must be told here before its own
// moments are announced; otherwise they are judged by the previous screen.
void Tutorial::ToTutorialScene(TriggerScene scene, int levelId) {
  curScene = scene;
  curLevelSceneId = levelId;
}

// Starting.

void Tutorial::OnTutorialTrigger(Trigger trigger, int param1, int param2) {
  if (skipTutorial) return;
  // A message that comes while a tutorial runs is dropped, not queued; nothing here offers it
  // again afterwards.
  if (inTutorial) {
    if (__DEBUG_LOG__) {
      Logger::Log(Logger::StrFormat("Already In Tutorial {0}, {1} Failed", CurTriggerId(), static_cast<int>(trigger)));
    }
    return;
  }
  // Rounding up keeps a start within the first second apart from the "has not fired" zero: 0.3
  // seconds is recorded as 1.
  const int timeNow = static_cast<int>(std::ceil(platform::Clock::UnscaledTime()));
  for (const std::unique_ptr<TutorialTrigger>& candidate : triggers) {
    if (!candidate) continue;
    if (!candidate->CheckCondition(trigger, param1, param2, curScene, curLevelSceneId)) continue;
    // A row on cooldown does not stop the search; a later row may still take the message.
    if (!CheckTriggerTime(*candidate, timeNow)) continue;
    // The stamp and the sprite are stored before the start because BeginTutorial may run through
    // several steps, or even to the end, before it returns, and those steps read lastItemSpriteId.
    RecordTriggerTime(*candidate, timeNow);
    if (CarriesSprite(trigger)) lastItemSpriteId = param2;
    CloseActivityUI();
    BeginTutorial(candidate.get());
    return;
  }
}

// The row's own cooldown is measured from its last start and, if it has a related row, from that
// one's too. With CDTime 30 and a start at 100, time 129 is refused and 130 passes.
bool Tutorial::CheckTriggerTime(const TutorialTrigger& trigger, int timeNow) const {
  const int fired = triggerTime.GetOr(trigger.Id, 0);
  if (fired >= 1 && timeNow - fired < trigger.CDTime) return false;
  // A RelateId of -1 means that the row has no partner.
  if (trigger.RelateId == -1) return true;
  const int related = triggerTime.GetOr(std::to_string(trigger.RelateId), 0);
  return related < 1 || timeNow - related >= trigger.CDTime;
}

void Tutorial::RecordTriggerTime(const TutorialTrigger& trigger, int timeNow) {
  triggerTime.Set(trigger.Id, timeNow);
  // The partner is stamped as well, so a start of either row holds back the other, each for its
  // own CDTime.
  if (trigger.RelateId != -1) triggerTime.Set(std::to_string(trigger.RelateId), timeNow);
}

void Tutorial::CloseActivityUI() {
  UIManager& views = UIManager::GetInstance();
  for (const char* name : {"UIActivityPreView", "UIActivityStartView", "UIActivityCasualStartView",
                           "UIActivityBuffStartView", "UIActivityCasualStartView", "UIActivityCasualRewardView"}) {
    views.Close(name, false);
  }
}

void Tutorial::BeginTutorial(TutorialTrigger* trigger) {
  if (!trigger) return;
  DebugLog("触发 " + trigger->Id);
  inTutorial = true;
  // Cleared so that ToNextStep does not lift a pause on behalf of a step from an earlier tutorial.
  curStep = nullptr;
  curTutorial = trigger;
  // Needs curTutorial, set just above. Such a row counts as completed from its start, whatever its
  // end; EndTutorial leaves it out so that it is not counted twice.
  if (trigger->SaveImmediately) SaveCurTutorial();
  ToNextStep(trigger->FirstStepId);
}

// Steps.

void Tutorial::ToNextStep(int stepId) {
  DebugLog("tutorial 当前新手引导步骤 " + std::to_string(stepId));
  // Pauses are named by step id, so the step being left releases its own before the next one asks
  // for another.
  if (curStep && curStep->IsPause) Notify(MSG_GAME_TRIGGER_PAUSE, false, std::to_string(curStep->Id));
  const Ptr<TutorialStep> step = TutorialHelp::GetTutorialData(stepId);
  if (!step) {
    // The pause of the step just left is already lifted; with curStep still set, EndTutorial would
    // send that release a second time.
    curStep = nullptr;
    EndTutorial(false, "GetTutorialData Failed");
    return;
  }
  // Must be set before the switch below, because the handlers take their step from curStep.
  curStep = step;
  if (step->IsPause) Notify(MSG_GAME_TRIGGER_PAUSE, true, std::to_string(step->Id));
  TutorialEventManager::GetInstance().SendTutorialEvent(step->EventGroupId);
  if (step->BIEvent) Notify(MSG_BI_EVENT_OPERATION, step->Id);
  SendToBI(std::to_string(step->Id));
  // The handlers cast curStep to a concrete class without a check, so contentType has to agree
  // with the class the step was built as.
  switch (step->contentType) {
    case ContentType::CLICK_AREA: OnHandleClickArea(); break;
    case ContentType::IMAGE_TEXT: OnHandleImageText(); break;
    case ContentType::ARROW_ITEM: OnHandleArrowItem(); break;
    case ContentType::CHANGE_LAYER: OnHandleChangeLayer(); break;
    case ContentType::WAIT_MERGE: OnHandleWaitMerge(); break;
    case ContentType::LIGHT_ITEM: OnHandleLightItem(); break;
    case ContentType::WAIT_CLICK: OnHandleWaitClick(); break;
    case ContentType::RENOVATION_ITEM: OnHandleRenovationItem(); break;
  }
}

void Tutorial::SendToBI(const std::string& tutorialId) {
  Notify(MSG_BI_EVENT, std::string("tutorial"), BIParameters{{"id", tutorialId}});
}

// Going on may run the next step's handler in the same call, so a chain of non-waiting steps is
// worked through by recursion.
void Tutorial::GoOn(const TutorialStep& step) {
  if (step.NextId == TutorialHelp::__END_STEP__) {
    EndTutorial(true, {});
  } else {
    ToNextStep(step.NextId);
  }
}

void Tutorial::ShowStep(ContentType kind) {
  const Ptr<UITutorialModel> model = Make<UITutorialModel>();
  model->contentType = kind;
  model->tutorialStep = curStep;
  UIManager& views = UIManager::GetInstance();
  // An open view is refreshed in place. If the panel is not open, or no view comes back for it,
  // the view is opened with the same model.
  if (views.PanelIsOpen(UIDefine::UITutorialView)) {
    if (const Ptr<UITutorialView> view = views.GetPanelView<UITutorialView>(UIDefine::UITutorialView)) {
      view->Refresh(model);
      return;
    }
  }
  views.Open(UIDefine::UITutorialView, model);
}

void Tutorial::OnHandleClickArea() {
  auto& step = static_cast<ClickArea&>(*curStep);
  if (step.clickType == ClickType::HUD) {
    // Both branches write spriteId, so a value left from an earlier use of the same step object
    // cannot survive.
    step.spriteId = lastItemSpriteId;
  } else {
    step.spriteId = -1;
    if (step.clickType == ClickType::SCREEN && step.ForcePosition) {
      Notify(MSG_CAMERA_FOCUS_POSITION, Vec3(step.PositionX, step.PositionY, 0), true, true);
    }
  }
  ShowStep(ContentType::CLICK_AREA);
}

void Tutorial::OnHandleImageText() { ShowStep(ContentType::IMAGE_TEXT); }

void Tutorial::OnHandleArrowItem() {
  // Holds the step while its fields are read, even if a receiver of the messages below replaces
  // curStep.
  const Ptr<TutorialStep> keep = curStep;
  const auto& step = static_cast<const ArrowItem&>(*keep);
  if (step.CameraTo) Notify(MSG_CAMERA_FOCUS_SPRITE, lastItemSpriteId, true, true);
  if (step.ArrowTo) {
    Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, lastItemSpriteId, true, step.KillTime, step.ShowTime, step.HideTime,
           step.ArrowImage);
  }
  // An arrow step does not wait for the player: the arrow is sent out and the tutorial moves on.
  GoOn(step);
}

// OnTutorialWaitMerge and OnTutorialWaitClick ignore their messages unless this state is set, so a
// waiting step needs a CHANGE_LAYER or LIGHT_ITEM step before it. ResetOperScene undoes it.
void Tutorial::SetOperScene(OperSceneType type) {
  operSceneState.inOperScene = true;
  operSceneState.operSceneType = type;
}

void Tutorial::OnHandleChangeLayer() {
  const Ptr<TutorialStep> keep = curStep;
  const auto& step = static_cast<const ChangeLayer&>(*keep);
  SetOperScene(step.operSceneType);
  // Kept apart from inOperScene because LIGHT_ITEM enters that state without touching the guide
  // layer, which then needs no reset.
  hasChangeLayer = true;
  // The layer is set before the flag is announced and before a following WAIT_MERGE step, which
  // reads it to place its hand.
  if (const Ptr<MapTransfer>& map = OpenMap()) map->SetGuideLayerId(step.LayerId);
  Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, true);
  GoOn(step);
}

void Tutorial::OnHandleWaitMerge() {
  auto& step = static_cast<WaitMerge&>(*curStep);
  const Ptr<MapTransfer>& map = OpenMap();
  const GuideLayer* layer = map ? map->GetGuideLayer(map->GuideLayerId()) : nullptr;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  // The hand needs the layer's two cells and a camera to turn them into screen points. If one is
  // absent, the step is still shown, with its positions left as they were.
  if (step.HasHand && layer && camera) {
    step.ScreneStartPos = camera->WorldToScreenPoint(MapTransfer::ConvertCellToWorld(layer->start));
    step.ScreneEndPos = camera->WorldToScreenPoint(MapTransfer::ConvertCellToWorld(layer->end));
  }
  ShowStep(ContentType::WAIT_MERGE);
}

void Tutorial::OnHandleLightItem() {
  const Ptr<TutorialStep> keep = curStep;
  const auto& step = static_cast<const LightItem&>(*keep);
  SetOperScene(step.operSceneType);
  Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, true);
  Notify(MSG_TUTORIAL_OPER_SCENE_HIGHLIGHT, lastItemSpriteId);
  GoOn(step);
}

void Tutorial::OnHandleWaitClick() {
  // The sprite may have gone before this step became current, when OnSpriteDead had nothing to
  // pass, so the test is made on entry as well.
  if (WaitsOnAGoneSprite()) {
    OnTutorialWaitClick(lastItemSpriteId);
    return;
  }
  // Without MiniPortrait nothing is shown for this step; it just waits for the tap.
  if (curStep->MiniPortrait) ShowStep(ContentType::WAIT_CLICK);
}

// A tap on a sprite that has gone can never come: the dish was paid and a restart brought back only its record, or
// the thing was merged away or sold. The step is passed as if it had been tapped, where it would hold the map for ever.
bool Tutorial::WaitsOnAGoneSprite() const {
  if (!inTutorial || !operSceneState.inOperScene || !curStep || curStep->contentType != ContentType::WAIT_CLICK) {
    return false;
  }
  // Renovation sprites are found through spriteHelperProxy, so a search in spriteProxy says
  // nothing about whether they are gone.
  if (curScene == TriggerScene::RENOVATION) return false;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return false;
  const Ptr<BaseSprite> sprite = sprites->GetSprite<BaseSprite>(lastItemSpriteId);
  // A sprite that can still be found but is marked dead counts as gone too.
  return !sprite || sprite->MonitorDead();
}

void Tutorial::OnSpriteDead(int spriteId) {
  // This relies on the sprite being marked dead or removed by the time the message arrives; if it
  // were still found alive, the step would go on waiting.
  if (spriteId == lastItemSpriteId && WaitsOnAGoneSprite()) OnTutorialWaitClick(spriteId);
}

void Tutorial::OnHandleRenovationItem() {
  const Ptr<TutorialStep> keep = curStep;
  // Steps of this kind are read as ArrowItem as well, for RenovationTableId and CameraTo.
  const auto& step = static_cast<const ArrowItem&>(*keep);
  const Ptr<SpriteHelperProxy>& scene = GameServer::GetInstance().spriteHelperProxy;
  bool found = false;
  if (scene) {
    for (const Ptr<RenovationArticleSprite>& sprite :
         scene->GetSpritesWithTableId<RenovationArticleSprite>(step.RenovationTableId)) {
      // Where several articles share the table id, the last one listed is kept for the steps that
      // follow.
      lastItemSpriteId = sprite->SpriteID();
      found = true;
    }
  }
  if (!found) {
    // curStep is left set here, so EndTutorial still lifts this step's pause.
    EndTutorial(false, "Can not find RenovationArticleSprite" + std::to_string(step.RenovationTableId));
    return;
  }
  if (step.CameraTo) Notify(MSG_CAMERA_FOCUS_SPRITE, lastItemSpriteId, true, true);
  GoOn(step);
}

void Tutorial::OnTutorialWaitMerge() {
  if (!inTutorial || !operSceneState.inOperScene || !curStep) return;
  const Ptr<TutorialStep> step = curStep;
  // Reset before going on: the next step may be a CHANGE_LAYER that enters the state again, and a
  // later reset would undo it.
  ResetOperScene();
  if (step->NextId == TutorialHelp::__END_STEP__) {
    EndTutorial(true, {});
    return;
  }
  // Closed here so that a next step that shows nothing does not leave the merge view on the
  // screen. At the last step EndTutorial closes it.
  UIManager::GetInstance().Close(UIDefine::UITutorialView, false);
  ToNextStep(step->NextId);
}

void Tutorial::OnTutorialWaitClick(int spriteId) {
  // Taps on other sprites are ignored; the step waits for the one in lastItemSpriteId.
  if (!inTutorial || !operSceneState.inOperScene || spriteId != lastItemSpriteId || !curStep) return;
  const Ptr<TutorialStep> step = curStep;
  ResetOperScene();
  GoOn(*step);
}

// Ending.

void Tutorial::EndTutorial(bool success, const std::string& info) {
  TutorialTrigger* tutorial = curTutorial;
  // The id is copied because it is still needed for the messages and the log below.
  const std::string id = tutorial ? tutorial->Id : std::string();
  if (success) {
    // A failure saves nothing here, and the cooldown stamp from the start stays in either case.
    if (tutorial && !tutorial->SaveImmediately) SaveCurTutorial();
    Notify(MSG_BI_EVENT_TUTORIAL, id);
    // The closing talk belongs to the last step, so it has to be read before curStep is cleared.
    if (curStep && !curStep->StoryLineId.empty()) {
      DebugLog("tutorial 新手引导触发剧情 " + curStep->StoryLineId);
      TellStory(curStep->StoryLineId);
    }
  } else if (__DEBUG_LOG__) {
    Logger::Log(Logger::StrFormat("Tutorial {0} Failed : {1}", id, info));
  }
  // Sent while the state still stands: a receiver that runs at once finds InTutorial() true and
  // can ask for the current trigger.
  Notify(MSG_TUTORIAL_END, success, id, tutorial ? tutorial->Trigger() : Trigger::NONE, tutorial ? tutorial->Param1 : 0,
         tutorial ? tutorial->Param2 : 0);
  if (curStep && curStep->IsPause) Notify(MSG_GAME_TRIGGER_PAUSE, false, std::to_string(curStep->Id));
  inTutorial = false;
  ResetOperScene();
  curStep = nullptr;
  curTutorial = nullptr;
  UIManager::GetInstance().Close(UIDefine::UITutorialView, false);
}

void Tutorial::SaveCurTutorial() {
  if (!curTutorial) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->tutorialProxy) return;
  TutorialProxy& store = *player->tutorialProxy;
  store.SetCompletionCount(curTutorial->Id);
  // The partner row is counted as completed together with this one.
  if (curTutorial->RelateId != -1) store.SetCompletionCount(std::to_string(curTutorial->RelateId));
  store.Save();
  // What the guide taught is saved at the end of this frame at the latest (a paid dish, a merge): its end goes with it,
  // so that a kill soon after neither replays a finished guide nor holds the map on a step whose target is gone.
  SaveSoon();
}

// The talk waits in memory behind the popups before it, such as the check-in that a first merge's praise follows: it
// is saved as owed with the guide's end, and only its last line read lets it go.
void Tutorial::TellStory(const std::string& firstLine) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player the talk is still opened, but it is not recorded as owed.
  if (player && player->tutorialProxy) {
    player->tutorialProxy->OweStoryLine(firstLine);
    player->tutorialProxy->Save();
    SaveSoon();
  }
  // Remembers the line for this run, so that TellOwedStories does not queue the same talk twice.
  if (std::ranges::find(storiesOnTheirWay, firstLine) == storiesOnTheirWay.end())
    storiesOnTheirWay.push_back(firstLine);
  const Ptr<UIDialogBoxModel> model = Make<UIDialogBoxModel>(firstLine, true);
  // The callback runs after this call has returned, so it keeps its own copy of the line and looks
  // the player up again.
  model->told = {this, [firstLine] {
                   const Ptr<Player>& reader = GameServer::GetInstance().player;
                   if (!reader || !reader->tutorialProxy) return;
                   reader->tutorialProxy->StoryLineTold(firstLine);
                   reader->tutorialProxy->Save();
                   SaveSoon();
                 }};
  UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, model);
}

void Tutorial::TellOwedStories() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->tutorialProxy) return;
  // Walks a copy, because TellStory calls OweStoryLine on the same proxy while the loop runs.
  for (const std::string& firstLine : std::vector<std::string>(player->tutorialProxy->StoryLinesOwed())) {
    if (std::ranges::find(storiesOnTheirWay, firstLine) != storiesOnTheirWay.end()) continue;
    TellStory(firstLine);
  }
}

// The two parts are undone separately, each if it was set. A second call does nothing, which lets
// both the waiting steps and EndTutorial call it.
void Tutorial::ResetOperScene() {
  if (operSceneState.inOperScene) {
    operSceneState.inOperScene = false;
    operSceneState.operSceneType = OperSceneType::None;
    Notify(MSG_TUTORIAL_OPER_SCENE_FLAG, false);
  }
  if (hasChangeLayer) {
    hasChangeLayer = false;
    if (const Ptr<MapTransfer>& map = OpenMap()) map->SetGuideLayerId(0);
  }
}

// Around it.

void Tutorial::OnRenovationCastSignal(const std::string& storyName, SignalType signalType, const std::string&,
                                      const std::string&, const std::string&) {
  // A story may send other signals on its way; just its completion counts as the end.
  if (signalType != SignalType::MarkOfComplete) return;
  if (const int* story = storyNameToIds.Find(storyName)) {
    Notify(MSG_TUTORIAL_TRIGGER, Trigger::RENOVATION_STORY_END, *story, 0);
  }
}

void Tutorial::OnHeroicInstanceLevelChanged(int, int curLevel) {
  const Ptr<UITutorialTriggerModel> model = Make<UITutorialTriggerModel>();
  model->toCache = true;
  model->curLevel = curLevel;
  UIManager::GetInstance().Open(UIDefine::UITutorialTriggerView, model);
}

// Drops the running tutorial without going through EndTutorial, so nothing is saved or reported
// for it under the new user.
void Tutorial::ChangeUser() {
  inTutorial = false;
  operSceneState = {};
  curStep = nullptr;
  curTutorial = nullptr;
  curLevelSceneId = -1;
  curScene = TriggerScene::OTHER;
  lastItemSpriteId = -1;
  // Emptied so that the next user's owed talks are not taken for ones already asked for.
  storiesOnTheirWay.clear();
}

Tutorial::Trigger Tutorial::CurTrigger() const { return curTutorial ? curTutorial->Trigger() : Trigger::NONE; }

std::string Tutorial::CurTriggerId() const { return curTutorial ? curTutorial->Id : std::string(); }

}  // namespace fern
