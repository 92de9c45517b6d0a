#include "articles/miracle/views/ui_model_miracle_up_info.h"
#include "gallery/gallery.h"
#include "ui/core/ui_define.h"

namespace fern {

// Without a map there is no wonder to read, so the screens show their frames only.
void AddMiracleSamples(Gallery& gallery) {
  for (const char* view :
       {UIDefine::UIMiracleUpLevelView, UIDefine::UIMiracleCollectionView, UIDefine::UIMiracleUpInfoView}) {
    gallery.Add(view, [] { return Make<UIModelMiracleUpInfo>(-1); });
  }
}

}  // namespace fern
