/*
 * Defines the repair as an empty step that changes no completion count.
 */
#include "tutorial/tutorial_proxy.h"

namespace fern {

void TutorialProxy::FixbugCode() {}

}  // namespace fern
