#include "gallery/gallery.h"
#include "platform/scene/scene.h"

namespace fern {

void AddHUDSamples(Gallery& gallery) {
  gallery.Add("WorldKit", [] { platform::Scene::Instantiate("WorldKit", Gallery::Meadow()); });
}

}  // namespace fern
