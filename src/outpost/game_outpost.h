#pragma once

#include "core/bus/subscriptions.h"
#include "core/states/playable_state.h"
#include "outpost/signal_type.h"

namespace fern {

class TimelineLogic;

// The relay of one outpost visit: it turns the cutscene's and the outpost's messages into calls on the timeline, the
// screens and the stores.
class GameOutpostMsgCenter : public Object {
 public:
  explicit GameOutpostMsgCenter(const Ptr<TimelineLogic>& timeline);

  void Init();
  void Release();

  bool interactSwitch = true;

 private:
  void OnCastSignal(SignalType type, const std::string& param1, const std::string& param2, const std::string& param3);
  void OnResumeTimeline();
  void OnPlayTimeline();
  void OnEpitaphReceive(int boxId);
  void OnOutpostStepPlayFinish(int step);
  void InteractSwitch(bool on) { interactSwitch = on; }

  Ptr<TimelineLogic> timeline;
  Subscriptions listening;
};

// One outpost: its cutscene with the outpost's screens over it, and the ways into its levels, home, the world map,
// another outpost and the activity levels.
class GameOutpost : public PlayableState {
 public:
  using PlayableState::PlayableState;
  ~GameOutpost() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void OnGestureClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDown(platform::Node* touched, Vec2 position) override;

  // Neither is called by a screen of the outpost.
  void OnWorldBackClick();
  void OnLevelBackToLevelSelectionClick();

  const Ptr<TimelineLogic>& Timeline() const { return timeline; }
  int OutpostId() const { return m_outpostId; }

 private:
  void OnLevelClick(int levelId);
  void OnToOutpostClick(int outpostId, bool open);
  Routine ShowEnergyPackView();

  Ptr<GameOutpostMsgCenter> msgCenter;
  Ptr<TimelineLogic> timeline;
  int m_outpostId = 0;
};

// The energy pack that waits for the cutscene's step, or is offered while a guide runs; the packs' feature decides.
void WaitTimelineFinishThenShowEnergyPack();
void CheckEnergyPackGuideProgressing();

}  // namespace fern
