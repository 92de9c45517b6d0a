#pragma once

#include <optional>

#include "base/object.h"
#include "base/routine.h"

namespace fern {

enum class ArchiveFault;

// Tells the player, once, when the archive can no longer be written, and why; the game plays on, the last save is
// kept, and every few seconds whatever waits is saved again, until that works and the player hears so.
class SaveTrouble : public Object {
 public:
  static constexpr float kRetrySeconds = 10;

  // From then on, for the whole run.
  static void Watch();

 private:
  void OnChange(std::optional<ArchiveFault> fault);
  Routine Retry();

  bool told = false;
  Ref<RunningRoutine> retrying;
};

}  // namespace fern
