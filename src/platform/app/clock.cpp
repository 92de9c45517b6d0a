/*
 * Keeps the frame's times in one struct, and takes real and wall time either from the machine or
 * from a manual count of nanoseconds. BeginFrame turns the gap since its last call into deltas and
 * totals, which stand until the next call. Wall time adds a shift to whichever source is in use,
 * so setting it leaves frame time alone.
 */
#include "platform/app/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>

namespace fern::platform {
namespace {

constexpr float kMaxDelta = 1.0f / 3;
// Marks that no zone is set; 0 and negative numbers are real offsets and could not serve.
constexpr int kMachineZone = INT_MIN;
constexpr double kNanosPerSecond = 1e9;
constexpr int64_t kNanosPerMillisecond = 1'000'000;

// Plain fields with no locking, so they belong to the thread that runs the frames. The totals are
// doubles because small deltas would get lost in a large float.
struct FrameTimes {
  double lastBegin = 0;
  double scaled = 0;
  double unscaled = 0;
  float scaledDelta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int count = 0;
} frame;

std::atomic<bool> manual = false;
std::atomic<int64_t> manualNanos = 0;
std::atomic<int64_t> wallShift = 0;  // milliseconds to add to whichever clock is in use
std::atomic<int> zone = kMachineZone;
const std::chrono::steady_clock::time_point startUp = std::chrono::steady_clock::now();

int64_t UnshiftedMilliseconds() {
  using namespace std::chrono;
  if (manual) return manualNanos / kNanosPerMillisecond;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

CivilTime CivilTime::FromSeconds(int64_t secondsSince1970) {
  const std::time_t seconds = secondsSince1970;
  std::tm parts = {};
  gmtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// Reads the fields as UTC. Those out of range carry over: day 32 of January gives 1 February.
int64_t CivilTime::ToSeconds() const {
  std::tm parts = {};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return timegm(&parts);
}

int CivilTime::DayOfWeek() const {
  using namespace std::chrono;
  // Rounds down to the day, which matters before 1970: second -1 is Wednesday, 31 December 1969,
  // where cutting towards zero would give Thursday.
  return static_cast<int>(weekday(floor<days>(sys_seconds(seconds(ToSeconds())))).c_encoding());
}

float Clock::DeltaTime() { return frame.scaledDelta; }
float Clock::UnscaledDeltaTime() { return frame.unscaledDelta; }
float Clock::Time() { return static_cast<float>(frame.scaled); }
float Clock::UnscaledTime() { return static_cast<float>(frame.unscaled); }
int Clock::FrameCount() { return frame.count; }
float Clock::TimeScale() { return frame.scale; }
void Clock::SetTimeScale(float scale) { frame.scale = std::max(0.0f, scale); }

double Clock::RealTimeSinceStartup() {
  if (manual) return static_cast<double>(manualNanos) / kNanosPerSecond;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startUp).count();
}

int64_t Clock::UnixMilliseconds() { return UnshiftedMilliseconds() + wallShift; }
int64_t Clock::UnixSeconds() { return UnixMilliseconds() / 1000; }

int Clock::UtcOffset(int64_t unixSeconds) {
  if (const int fixed = zone; fixed != kMachineZone) return fixed;
  const std::time_t seconds = unixSeconds;
  std::tm parts = {};
  localtime_r(&seconds, &parts);
  return static_cast<int>(parts.tm_gmtoff);
}

CivilTime Clock::ToLocal(int64_t unixSeconds) { return CivilTime::FromSeconds(unixSeconds + UtcOffset(unixSeconds)); }

int64_t Clock::FromLocal(const CivilTime& local) {
  const int64_t seconds = local.ToSeconds();
  // The offset depends on the moment sought, so a first guess finds it. Say the zone goes from +1
  // to +2 hours at 01:00 UTC. Local 01:30 read as UTC gives +2, hence the guess 23:30; the offset
  // there is +1, and the answer is 00:30 UTC.
  return seconds - UtcOffset(seconds - UtcOffset(seconds));
}

CivilTime Clock::LocalNow() { return ToLocal(UnixSeconds()); }

void Clock::UseManual(int64_t unixMilliseconds) {
  // Comes first, as the two lines below must read the manual clock; otherwise the next frame's
  // delta would span two different clocks.
  manual = true;
  frame.lastBegin = RealTimeSinceStartup();
  SetUnixMilliseconds(unixMilliseconds);
}

bool Clock::IsManual() { return manual; }

// Rounds up, so that thirty thirtieths make a whole second.
void Clock::Advance(double seconds) { manualNanos += static_cast<int64_t>(std::ceil(seconds * kNanosPerSecond)); }

// Replaces the old shift: with the source at 2000, asking for 5000 stores 3000.
void Clock::SetUnixMilliseconds(int64_t unixMilliseconds) { wallShift = unixMilliseconds - UnshiftedMilliseconds(); }
void Clock::SetTimeZone(std::optional<int> secondsEast) { zone = secondsEast.value_or(kMachineZone); }

void Clock::BeginFrame() {
  const double now = RealTimeSinceStartup();
  frame.unscaledDelta = static_cast<float>(now - frame.lastBegin);
  // The cap comes before the scale: half a second at scale 2 gives two thirds of a second.
  frame.scaledDelta = std::min(frame.unscaledDelta, kMaxDelta) * frame.scale;
  frame.lastBegin = now;
  frame.unscaled += frame.unscaledDelta;
  frame.scaled += frame.scaledDelta;
  ++frame.count;
}

}  // namespace fern::platform
