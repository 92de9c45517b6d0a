#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "base/text.h"

namespace fern {

class TutorialStep;

// The guide's tables and constants.
namespace TutorialHelp {

inline constexpr int __TUTORIAL_COUNT__ = 256;
inline constexpr int __END_STEP__ = -1;
// Boolean columns hold On for true and anything else for false.
inline constexpr int On = 1;
inline constexpr int Off = 0;

inline constexpr std::string_view kTriggerTable = "table_tutorial_triggers";
inline constexpr std::string_view kStepTable = "table_tutorial_steps";
inline constexpr std::string_view kControlTable = "table_tutorial_controls";
inline constexpr std::string_view kEventTable = "table_tutorial_events";

MaybeText GetTutorialStepCsv(int id, std::string_view field);
MaybeText GetTutorialControlCsv(int id, std::string_view field);
MaybeText GetTutorialTriggerCsv(std::string_view id, std::string_view field);
bool HasCsvId(std::string_view table, int id);
// Null for a step that is not a row, or whose kind is unknown.
Ptr<TutorialStep> GetTutorialData(int stepId);

}  // namespace TutorialHelp

}  // namespace fern
