/*
 * Gives the controller's init, archive load and unload steps bodies that do nothing.
 */
#include "homeland/renovation/renovation_persist_controller.h"

namespace fern {

void RenovationPersistController::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void RenovationPersistController::LoadArchive() {}

void RenovationPersistController::Unload() {}

}  // namespace fern
