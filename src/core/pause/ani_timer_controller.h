#pragma once

#include <vector>

#include "base/delegate.h"

namespace fern {

// Timers that count down in the map's frame time, and so stand still while the map is paused.
class IAniTimeController {
 public:
  virtual ~IAniTimeController() = default;

  virtual void AddTimer(float seconds, const Action<>& callback) = 0;
  virtual void Update(float deltaTime) = 0;
  // Drops every timer without calling it.
  virtual void Clear() = 0;
};

// One map's animation timers. Those that end in the same frame call back newest first.
class AniTimerController : public Object, public IAniTimeController {
 public:
  void AddTimer(float seconds, const Action<>& callback) override;
  void Update(float deltaTime) override;
  void Clear() override;

 private:
  struct AniTimer {
    float Time = 0;
    Action<> CB;
  };

  std::vector<AniTimer> timers;
  int timesCleared = 0;
};

}  // namespace fern
