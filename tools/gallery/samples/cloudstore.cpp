#include "gallery/gallery.h"

namespace fern {

void AddCloudstoreSamples(Gallery& gallery) { gallery.Add(UIDefine::UICloudSaveView); }

}  // namespace fern
