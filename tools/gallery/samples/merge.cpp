#include "gallery/gallery.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/views/ui_chain_view.h"

namespace fern {

void AddMergeSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIMergeView);
  // The meadow's flowers, of which the player has grown the first three.
  gallery.Add(UIDefine::UIChainView, [] {
    IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
    for (const int id : {20101, 20102, 20103}) book.TryAddIllustration(id, Vec3(0));
    return Make<UIIChainModel>(20102, Vec3(0));
  });
}

}  // namespace fern
