#include "gallery/gallery.h"

// Each folder's samples are in a file of its name under samples/.
namespace fern {

void AddAccountSamples(Gallery& gallery);
void AddCoreSamples(Gallery& gallery);
void AddUISamples(Gallery& gallery);

Gallery Gallery::OfGame() {
  Gallery gallery;
  AddAccountSamples(gallery);
  AddCoreSamples(gallery);
  AddUISamples(gallery);
  return gallery;
}

}  // namespace fern
