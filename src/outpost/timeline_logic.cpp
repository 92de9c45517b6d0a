/*
 * Runs one cutscene from its creation to Release. The constructor instantiates the scene, listens
 * to its signal handler, records the step times and puts the game's camera in. PlayStep and Resume
 * start the playing, and the signals that come back through OnReceiveSignal pause it, move the
 * chapter's step on or finish it. The chapter's step and the target step from the outpost proxy
 * decide together whether there is more to play. The owner must call Release at the end, since the
 * destructor does not undo the camera or the scene.
 */
#include "outpost/timeline_logic.h"

#include <optional>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "outpost/messages.h"
#include "outpost/outpost_data.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_signal_handler.h"
#include "outpost/signal_type.h"
#include "outpost/timeline_helper.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/timeline/timeline.h"
#include "platform/timeline/timeline_player.h"

namespace fern {
namespace {

constexpr char kSignals[] = "table_story_signal";
constexpr char kCutsceneCamera[] = "CutsceneCamera";

// The story's step is written at the end of the frame: what the player has watched is not played to them again after a
// kill, however long they stay before the next save point.
void SyncOutposts() {
  if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->SyncData();
  SaveSoon();
}

}  // namespace

void TapAction::OnTap() { Notify(MSG_OUTPOST_RESUME_TIMELINE); }

TimelineLogic::TimelineLogic(const Ptr<OutpostChapterData>& chapter) : chapterData(chapter) {
  const std::string resource = TableRow("table_worldmap", chapterData->chapterId).Text("OutpostResource");
  timelineobj = platform::Scene::Instantiate(resource);
  hander = timelineobj->GetComponentInChildren<OutpostSignalHandler>(true);
  if (!hander) throw Error(Format("the cutscene {0} has no signal handler", resource));
  hander->signalHandler.Add({this, &TimelineLogic::OnReceiveSignal});
  mainDirector = hander->GetNode().GetComponent<platform::TimelinePlayer>();
  if (!mainDirector) throw Error(Format("the cutscene {0} has no timeline player", resource));
  hander->mainDirector = mainDirector;
  // A timeline named by the handler is loaded when the player has none. This comes before the
  // steps are recorded and the camera is rebound, because both read what the player holds.
  if (!hander->timelineName.empty() && !mainDirector->GetTimeline()) {
    mainDirector->SetTimeline(platform::AssetStore::Load<platform::Timeline>(hander->timelineName));
  }
  stepTimeMap = TimelineHelper::RecordSteps(*mainDirector);
  RebindCamera();
}

TimelineLogic::~TimelineLogic() = default;

// The game's camera takes the cutscene camera's place: its parent, its position and its tracks.
void TimelineLogic::RebindCamera() {
  const Ref<platform::Node> authored = timelineobj->FindDescendant(kCutsceneCamera);
  const Ref<platform::Camera> main = platform::Camera::Main();
  if (!authored || !main) return;
  platform::Node& camera = main->GetNode();
  const Vec3 at = authored->Position();
  camera.SetParent(authored->Parent(), true);
  // Only x and y come from the cutscene's camera; the game's camera keeps its own z.
  camera.SetPosition({at.x, at.y, camera.Position().z});
  for (const platform::TimelinePlayer::Binding& binding : mainDirector->Bindings()) {
    // The tracks are moved over before the authored camera is destroyed, so that none of them is
    // left bound to a node that is gone.
    if (binding.node == authored) mainDirector->Rebind(binding.track, Ref<platform::Node>(&camera));
  }
  authored->Destroy();
}

int TimelineLogic::targetStep() const {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  // Without the proxy the target is 0, so a chapter at step 0 or beyond has nothing to play.
  return outposts ? outposts->GetTargetStepId(outposts->currOutpostId) : 0;
}

bool TimelineLogic::IsPlayingStep() const { return chapterData->step < targetStep(); }

double TimelineLogic::ConvertStepToTime(int step) const {
  if (const double* time = stepTimeMap.Find(step)) return *time;
  Logger::LogError(Logger::StrConcat("没有step ", step));
  // An unknown step falls back to the start of the timeline.
  return 0;
}

void TimelineLogic::SetStepStartTime(int step) { hander->SetTime(ConvertStepToTime(step)); }

void TimelineLogic::PlayStep(int step) {
  const int target = targetStep();
  // With a target of 4, PlayStep(4) only reports the finish and leaves the stored step as it was,
  // while PlayStep(3) stores 3 and plays from just after that step's marker.
  if (step >= target) {
    Notify(MSG_OUTPOST_STEP_PLAY_FINISH, target);
    return;
  }
  chapterData->step = step;
  Play(ConvertStepToTime(step));
}

void TimelineLogic::Play(double time) {
  hander->Play(time);
  Notify(MSG_OUTPOST_START_PLAY);
}

void TimelineLogic::Resume() {
  // A completed cutscene stays still, and so does one that has reached its target. Otherwise it
  // goes on from the last pause.
  if (chapterData->completed > 0) return;
  if (chapterData->step < targetStep()) Play(pauseTime);
}

void TimelineLogic::OnReceiveSignal(platform::TimelinePlayer& player, int signalId) {
  const TableRow row(kSignals, signalId);
  // A signal without a row becomes Unknown: the switch does nothing for it, but it is still passed
  // on by the message at the end.
  const SignalType type = static_cast<SignalType>(row.Int("Type", -1));
  const std::string param1 = row.Text("Param1");
  const std::string param2 = row.Text("Param2");
  const std::string param3 = row.Text("Param3");
  if (row.Int("Pause", 0) == 1) {
    player.Pause();
    // The pause is handled before the type, so any kind of signal can stop the cutscene, and
    // Resume needs this time to go on from the same place.
    pauseTime = player.Time();
  }
  switch (type) {
    case SignalType::Completion: {
      const int target = targetStep();
      chapterData->completed = 1;
      // The chapter is marked complete and moved to the target before the messages and the save,
      // so listeners and the stored data meet the final state.
      chapterData->step = target;
      SetStepStartTime(target);
      Notify(MSG_OUTPOST_STEP_PLAY_FINISH, target);
      SyncOutposts();
      Notify(MSG_OUTPOST_TIMELINE_COMPLTED, chapterData->chapterId);
      break;
    }
    // The tap is only armed here; OnGestureDown uses it up.
    case SignalType::Tap: tap = std::make_unique<TapAction>(); break;
    case SignalType::Step:
      if (const std::optional<int> step = TryParseInt(param1)) {
        chapterData->step = *step;
        const int target = targetStep();
        // With a target of 3, the marker of step 2 lets the player run on, while the marker of
        // step 3 reports the finish and saves.
        if (*step < target) {
          player.Resume();
        } else {
          Notify(MSG_OUTPOST_STEP_PLAY_FINISH, target);
          SyncOutposts();
        }
      }
      break;
    default: break;
  }
  Notify(MSG_OUTPOST_CAST_SIGNAL, type, param1, param2, param3);
}

void TimelineLogic::TriggerProgramSignal(int signalId) {
  if (!TableRow(kSignals, signalId)) return;
  // The signal goes through the handler's own listeners, so OnReceiveSignal treats it like one
  // fired by the timeline.
  hander->signalHandler(*mainDirector, signalId);
}

void TimelineLogic::OnGestureDown() {
  // The tap is taken out before it acts: a second touch finds nothing, and a tap armed while this
  // one is handled is not lost.
  const std::unique_ptr<TapAction> pending = std::move(tap);
  if (pending) pending->OnTap();
}

void TimelineLogic::Release() {
  if (const Ref<platform::Camera> main = platform::Camera::Main()) {
    // RebindCamera placed the game's camera inside the cutscene, so it has to be taken out before
    // the scene is destroyed, or it would go with it.
    main->GetNode().SetParent(nullptr, true);
  }
  if (hander) hander->signalHandler.Remove({this, &TimelineLogic::OnReceiveSignal});
  if (timelineobj) timelineobj->Destroy();
  timelineobj = nullptr;
}

}  // namespace fern
