#pragma once

#include <cstdint>

namespace fern {

enum class FunctionResultType;
struct ProgressArgs;

// Tells both sides of a fight how the target's health stands, as a relayed progress report would.
void ReportFightProgress(int attackerId, int targetId, int64_t targetFunction, const ProgressArgs& progress,
                         FunctionResultType result);

}  // namespace fern
