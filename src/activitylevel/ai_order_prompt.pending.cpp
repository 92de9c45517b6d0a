/*
 * Subscribes to nothing, so no article is marked and Destroy has nothing to clear.
 */
#include "activitylevel/ai_order_prompt.h"

namespace fern {

AIOrderPrompt::AIOrderPrompt() = default;

void AIOrderPrompt::Destroy() {}

}  // namespace fern
