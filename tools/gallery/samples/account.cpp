#include "gallery/gallery.h"

namespace fern {

void AddAccountSamples(Gallery& gallery) { gallery.Add(UIDefine::UILoginView); }

}  // namespace fern
