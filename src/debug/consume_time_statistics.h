#pragma once

#include <chrono>
#include <string>

namespace fern::ProDebug {

// A named stopwatch for measuring a piece of work: it runs across any number of starts and pauses, and its stop logs
// the time measured under its name, while the game's log is on, and starts it again from zero.
class ConsumeTimeStatistics {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ConsumeTimeStatistics(std::string name) : name(std::move(name)) {}

  void Start();
  void Pause();
  // The time measured as [-][d.]hh:mm:ss[.fffffff].
  std::string Stop();

  // The time as the stopwatch shows it: days only when there are any, seven places of a second only when not zero.
  static std::string Text(Clock::duration elapsed);

 private:
  Clock::duration measured{0};
  Clock::time_point started;
  bool running = false;
  std::string name;
};

}  // namespace fern::ProDebug
