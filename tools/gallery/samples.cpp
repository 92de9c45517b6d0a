/*
 * Gathers the samples of all folders into one gallery by passing it to one function after another,
 * each of which adds its own. The functions only register closures, so the gallery can be built
 * before the game runs.
 */
#include "gallery/gallery.h"

// Each folder's samples are in a file of its name under samples/.
namespace fern {

// These are declared here rather than in a header. A new folder needs both a declaration here and
// a call in OfGame: with the call left out, the program still builds and its samples are simply
// absent. The definition has to stand in `fern` itself, not in an unnamed namespace, or it won't
// link.
void AddAccountSamples(Gallery& gallery);
void AddActivitySamples(Gallery& gallery);
void AddActivityLevelSamples(Gallery& gallery);
void AddAdvertSamples(Gallery& gallery);
void AddCheckInMailSamples(Gallery& gallery);
void AddNewhomeSamples(Gallery& gallery);
void AddOrderSamples(Gallery& gallery);
void AddAssetSamples(Gallery& gallery);
void AddChestSamples(Gallery& gallery);
void AddMiracleSamples(Gallery& gallery);
void AddCloudstoreSamples(Gallery& gallery);
void AddCoreSamples(Gallery& gallery);
void AddDebugSamples(Gallery& gallery);
void AddDropSamples(Gallery& gallery);
void AddEnergySamples(Gallery& gallery);
void AddHomelandSamples(Gallery& gallery);
void AddHUDSamples(Gallery& gallery);
void AddMapSamples(Gallery& gallery);
void AddPersistenceSamples(Gallery& gallery);
void AddPlotSamples(Gallery& gallery);
void AddMergeSamples(Gallery& gallery);
void AddProgressionSamples(Gallery& gallery);
void AddRankingSamples(Gallery& gallery);
void AddShopSamples(Gallery& gallery);
void AddPackSamples(Gallery& gallery);
void AddPassSamples(Gallery& gallery);
void AddSpecialSamples(Gallery& gallery);
void AddUISamples(Gallery& gallery);
void AddTaskSamples(Gallery& gallery);
void AddTutorialSamples(Gallery& gallery);
void AddIllustrationSamples(Gallery& gallery);
void AddOutpostSamples(Gallery& gallery);
void AddHeroSamples(Gallery& gallery);

// The order of the calls is the order of the samples. Matching keeps it, so it is also the order
// in which they are visited and their pictures listed for the contact sheets.
Gallery Gallery::OfGame() {
  Gallery gallery;
  AddAccountSamples(gallery);
  AddActivitySamples(gallery);
  AddActivityLevelSamples(gallery);
  AddAdvertSamples(gallery);
  AddCheckInMailSamples(gallery);
  AddNewhomeSamples(gallery);
  AddOrderSamples(gallery);
  AddAssetSamples(gallery);
  AddChestSamples(gallery);
  AddMiracleSamples(gallery);
  AddCloudstoreSamples(gallery);
  AddCoreSamples(gallery);
  AddDebugSamples(gallery);
  AddDropSamples(gallery);
  AddEnergySamples(gallery);
  AddHomelandSamples(gallery);
  AddHUDSamples(gallery);
  AddMapSamples(gallery);
  AddPersistenceSamples(gallery);
  AddPlotSamples(gallery);
  AddMergeSamples(gallery);
  AddProgressionSamples(gallery);
  AddRankingSamples(gallery);
  AddShopSamples(gallery);
  AddPackSamples(gallery);
  AddPassSamples(gallery);
  AddSpecialSamples(gallery);
  AddUISamples(gallery);
  AddTaskSamples(gallery);
  AddTutorialSamples(gallery);
  AddIllustrationSamples(gallery);
  AddOutpostSamples(gallery);
  AddHeroSamples(gallery);
  return gallery;
}

}  // namespace fern
