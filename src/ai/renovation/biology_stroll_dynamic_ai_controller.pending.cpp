/*
 * Gives each character an empty stroll tree and ignores user changes.
 */
#include "ai/renovation/biology_stroll_dynamic_ai_controller.h"

namespace fern {

std::string BiologyStrollDynamicAIController::AIConfig(int) { return {}; }

void BiologyStrollDynamicAIController::ChangeUser() {}

}  // namespace fern
