/*
 * Holds the process's one StandIns: a start builds the new one before dropping the old, and a stop
 * destroys it.
 */
#include "services/stand_in_services.h"

#include <memory>

#include "services/stand_ins.h"

namespace fern {
namespace {

std::unique_ptr<services::StandIns> running;

}  // namespace

std::string StartStandInServices(const std::filesystem::path& folder) {
  running = std::make_unique<services::StandIns>(folder);
  return running->Url();
}

void StopStandInServices() { running.reset(); }

}  // namespace fern
