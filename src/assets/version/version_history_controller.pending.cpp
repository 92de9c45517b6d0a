/*
 * Builds a history that holds no releases.
 */
#include "assets/version/version_history_controller.h"

namespace fern {

VersionHistoryController::VersionHistoryController() = default;

}  // namespace fern
