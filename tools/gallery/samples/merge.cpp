#include <cstdio>

#include "gallery/gallery.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/views/ui_chain_view.h"

namespace fern {

void AddMergeSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIMergeView);
  // The meadow's flowers, of which the player has grown the first three.
  gallery.Add(UIDefine::UIChainView, [] { return Make<UIIChainModel>(20102, Vec3(0)); });
}

}  // namespace fern
