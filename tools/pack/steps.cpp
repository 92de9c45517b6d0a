#include "pack/steps.h"

#include "pack/pack_context.h"

namespace fern::pack {

// A step that looks assets up comes after the steps that write them.
std::vector<PackStep> PackSteps() {
  return {
      {.name = "settings", .run = &PackSettings},
      {.name = "sounds", .run = &PackSounds},
      {.name = "templates", .run = &PackTemplates, .checksEverything = true},
  };
}

}  // namespace fern::pack
