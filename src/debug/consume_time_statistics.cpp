/*
 * Adds up running time from a monotonic clock in separate stretches: a start records the instant,
 * a pause adds the stretch since then to one total, and a stop closes an open stretch, logs the
 * total and clears it. A second start or pause in a row changes nothing.
 */
#include "debug/consume_time_statistics.h"

#include <cstdio>

#include "core/logger.h"

namespace fern::ProDebug {

void ConsumeTimeStatistics::Start() {
  if (running) return;
  started = Clock::now();
  running = true;
}

void ConsumeTimeStatistics::Pause() {
  if (!running) return;
  measured += Clock::now() - started;
  running = false;
}

std::string ConsumeTimeStatistics::Stop() {
  Pause();
  const std::string text = Text(measured);
  Logger::LogError(name, ": ", text);
  measured = Clock::duration{0};
  return text;
}

std::string ConsumeTimeStatistics::Text(Clock::duration elapsed) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  // A tick is 100 ns; the cast cuts off whatever is shorter.
  int64_t ticks = std::chrono::duration_cast<Ticks>(elapsed).count();
  std::string text;
  if (ticks < 0) {
    text += '-';
    ticks = -ticks;
  }
  constexpr int64_t kSecond = 10'000'000;
  // For 90061.5 s the fraction is 5000000 ticks, the days are 1 and 3661 s remain, which gives
  // "1.01:01:01.5000000".
  const int64_t fraction = ticks % kSecond;
  int64_t seconds = ticks / kSecond;
  const int64_t days = seconds / 86400;
  seconds %= 86400;
  char buffer[64];
  if (days > 0) {
    std::snprintf(buffer, sizeof buffer, "%lld.", static_cast<long long>(days));
    text += buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  text += buffer;
  if (fraction != 0) {
    std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
    text += buffer;
  }
  return text;
}

}  // namespace fern::ProDebug
