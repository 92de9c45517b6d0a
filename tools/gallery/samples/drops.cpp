#include "gallery/gallery.h"
#include "hud/core/hud_type.h"

namespace fern {

void AddDropSamples(Gallery& gallery) {
  // Two seconds of eight gone before the goddess's next drop.
  gallery.AddHUD(HUDType::TimeDrop, [](HUDModel& model) { model.progressArgs = ProgressArgs(6, 8, -1); });
  // A tap would give 25 gold.
  gallery.AddHUD(HUDType::ClickDropPupupConfirm, [](HUDModel& model) {
    model.long_1 = 1000;
    model.int_1 = 25;
  });
}

}  // namespace fern
