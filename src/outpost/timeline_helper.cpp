/*
 * Reads a timeline's markers together with the signal table, whose rows give each marker id its
 * type and parameters. RecordSteps and GetSkipTime both walk the markers and sort them by GetType.
 * Nothing is kept between calls.
 */
#include "outpost/timeline_helper.h"

#include <limits>
#include <optional>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "outpost/signal_type.h"
#include "platform/timeline/timeline_player.h"

namespace fern {
namespace {

constexpr char kSignals[] = "table_story_signal";
// 0.1 in single precision, as the step times have always been kept.
constexpr double kAfterStep = static_cast<double>(0.1f);

}  // namespace

OrderedMap<int, double> TimelineHelper::RecordSteps(const platform::TimelinePlayer& player) {
  OrderedMap<int, double> steps;
  for (const platform::Timeline::Marker& marker : player.Markers()) {
    if (GetType(marker.id) != static_cast<int>(SignalType::Step)) continue;
    const std::optional<int> step = TryParseInt(TableRow(kSignals, marker.id).Text("Param1"));
    // A step marker whose Param1 is no number is logged and left out, and the other steps are
    // still recorded.
    if (!step) {
      Logger::LogError(Format("Signal {0} Param1 Configurated Mistakenly", marker.id));
      continue;
    }
    // A marker of step 3 at 2.0 seconds is recorded as about 2.1.
    steps.Set(*step, marker.time + kAfterStep);
  }
  return steps;
}

int TimelineHelper::GetType(int signalId) {
  const TableRow row(kSignals, signalId);
  return row ? row.Int("Type") : static_cast<int>(SignalType::Unknown);
}

double TimelineHelper::GetSkipTime(const platform::TimelinePlayer& player) {
  const double now = player.Time();
  double skip = std::numeric_limits<double>::infinity();
  for (const platform::Timeline::Marker& marker : player.Markers()) {
    // The markers may come in any order, as the smallest later time wins. At time 5, jump marks at
    // 3, 5, 9 and 7 give 7: the one at 5 itself does not count.
    if (marker.time > now && marker.time < skip && GetType(marker.id) == static_cast<int>(SignalType::MarkOfJump)) {
      skip = marker.time;
    }
  }
  if (skip == std::numeric_limits<double>::infinity()) {
    const std::string name = player.GetTimeline() ? player.GetTimeline()->name : std::string();
    throw Error(Format("No Skip signal configurated in {0} after {1}", name, now));
  }
  return skip;
}

}  // namespace fern
