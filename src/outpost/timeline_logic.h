#pragma once

#include <memory>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

namespace platform {
class Node;
class TimelinePlayer;
}  // namespace platform

class OutpostChapterData;
class OutpostSignalHandler;

// A tap that the cutscene waits for.
class TapAction {
 public:
  void OnTap();
};

// One outpost's cutscene for one visit: shown frozen at the step reached, then played on to the step of the current
// plan, pausing at its signals and waiting for taps.
class TimelineLogic : public Object {
 public:
  explicit TimelineLogic(const Ptr<OutpostChapterData>& chapterData);
  ~TimelineLogic() override;

  void SetStepStartTime(int step);
  void PlayStep(int step);
  void Play(double time);
  void Resume();
  bool IsPlayingStep() const;
  double ConvertStepToTime(int step) const;
  void OnReceiveSignal(platform::TimelinePlayer& player, int signalId);
  void TriggerProgramSignal(int signalId);
  void OnGestureDown();
  void Release();

  int targetStep() const;
  bool HasTap() const { return tap != nullptr; }
  const Ref<platform::Node>& Scene() const { return timelineobj; }
  const Ref<platform::TimelinePlayer>& Director() const { return mainDirector; }

 private:
  // The cutscene's own camera gives way to the game's.
  void RebindCamera();

  Ptr<OutpostChapterData> chapterData;
  Ref<platform::Node> timelineobj;
  Ref<OutpostSignalHandler> hander;
  Ref<platform::TimelinePlayer> mainDirector;
  OrderedMap<int, double> stepTimeMap;
  double pauseTime = 0;
  std::unique_ptr<TapAction> tap;
};

}  // namespace fern
