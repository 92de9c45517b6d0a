#pragma once

#include <cstdint>
#include <optional>

namespace fern::platform {

// A calendar date and a time of day, in no particular zone.
struct CivilTime {
  static CivilTime FromSeconds(int64_t secondsSince1970);
  int64_t ToSeconds() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  // As the number yyyymmdd.
  int DateNumber() const { return year * 10000 + month * 100 + day; }
  bool operator==(const CivilTime&) const = default;

  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Every clock that the game reads. They follow the machine's until a test takes them over.
class Clock {
 public:
  // Frame time, in seconds. The scaled delta is capped at a third of a second; the unscaled one is not.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float Time();
  static float UnscaledTime();
  static int FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);

  // Seconds since start-up, running on while paused. This and everything below may be read on any thread.
  static double RealTimeSinceStartup();

  // The wall clock, which the player can set back.
  static int64_t UnixMilliseconds();
  static int64_t UnixSeconds();
  // Seconds east of Greenwich, at a given moment.
  static int UtcOffset(int64_t unixSeconds);
  static CivilTime ToLocal(int64_t unixSeconds);
  static int64_t FromLocal(const CivilTime& local);
  static CivilTime LocalNow();

  // For tests: from here on real time and the wall clock move only by Advance.
  static void UseManual(int64_t unixMilliseconds);
  static bool IsManual();
  static void Advance(double seconds);
  // Sets the wall clock alone, as the player can.
  static void SetUnixMilliseconds(int64_t unixMilliseconds);
  // Nothing means the machine's zone.
  static void SetTimeZone(std::optional<int> secondsEast);

  // For the frame loop: measures the time since the last frame.
  static void BeginFrame();
};

}  // namespace fern::platform
