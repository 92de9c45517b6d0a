/*
 * Keeps the moment of leaving in the preferences, so that it outlives the process, and subtracts
 * it from the moment of return. Record(false) must come before Calc, since it sets the end of the
 * span.
 */
#include "core/time/time_capsule.h"

#include <string>
#include <utility>

#include "base/parse.h"
#include "core/time/time_helper.h"
#include "platform/app/preferences.h"

namespace fern {
namespace {

constexpr char kLeaveKey[] = "_testLeave";

}  // namespace

TimeCapsule::TimeCapsule() { Load(); }

void TimeCapsule::Record(bool leaving) {
  if (leaving) {
    leave = TimeHelper::GetTimeStamp(true);
    Save();
  } else {
    Load();
    back = TimeHelper::GetTimeStamp(true);
  }
}

// Swaps -1 into the leaving stamp while reading it, which is what makes the next call give 0.
int64_t TimeCapsule::Calc() { return leave == -1 ? 0 : back - std::exchange(leave, -1); }

void TimeCapsule::Load() { leave = TryParseLong(platform::Preferences::GetString(kLeaveKey)).value_or(-1); }

void TimeCapsule::Save() const { platform::Preferences::SetString(kLeaveKey, std::to_string(leave)); }

}  // namespace fern
