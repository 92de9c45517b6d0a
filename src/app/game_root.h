#pragma once

#include "core/time/time_capsule.h"
#include "platform/scene/component.h"

namespace fern {

class GameControl;
namespace platform {
struct LogEntry;
}

// The one place where the engine's life cycle reaches the game: it starts the process-wide services, ticks the managers
// in a fixed order, and turns focus, pause and quit into bus messages.
class GameRoot : public platform::Component {
 public:
  // The answers to the phone's tracking-consent prompt.
  enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

  static void OnATTCallback(TrackingStatus currentStatus);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

  void LogCallBack(const platform::LogEntry& entry);

  Ptr<GameControl> gameControl;
  TimeCapsule timeCapsule;
};

}  // namespace fern
