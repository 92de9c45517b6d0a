#include "gallery/gallery.h"
#include "hud/core/hud_type.h"
#include "level/progress_args.h"
#include "platform/scene/scene.h"

namespace fern {

void AddHUDSamples(Gallery& gallery) {
  gallery.Add("WorldKit", [] { platform::Scene::Instantiate("WorldKit", Gallery::Meadow()); });
  // A creature has built two thirds of a house; ten diamonds would finish it.
  gallery.AddHUD(HUDType::Building, [](HUDModel& model) { model.progressArgs = ProgressArgs(0.66f, 10); });
  // Gains after a merge, a cure, a new creature and a sped-up building.
  gallery.AddHUD(HUDType::IncreasePoints, [](HUDModel& model) { model.progressArgs.currentNum = 15; }, "score");
  gallery.AddHUD(
      HUDType::IncreaseOtherValue,
      [](HUDModel& model) {
        model.long_1 = 1002;
        model.progressArgs.currentNum = 3;
      },
      "diamonds");
  gallery.AddHUD(HUDType::IncreasePopulation, [](HUDModel& model) { model.progressArgs.currentNum = 1; }, "population");
  gallery.AddHUD(
      HUDType::ReduceBuilding_FellingTime, [](HUDModel& model) { model.progressArgs.currentNum = 300; }, "time");
}

}  // namespace fern
