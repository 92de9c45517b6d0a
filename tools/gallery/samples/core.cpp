/*
 * Registers the cutscene window by its name alone, without set-up.
 */
#include "gallery/gallery.h"

namespace fern {

void AddCoreSamples(Gallery& gallery) { gallery.Add(UIDefine::UICutsceneView); }

}  // namespace fern
