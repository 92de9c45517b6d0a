#include "articles/inlay/views/ui_inlay_info_model.h"
#include "articles/miracle/views/ui_model_miracle_up_info.h"
#include "gallery/gallery.h"
#include "ui/core/ui_define.h"

namespace fern {

// The wonder's screens read the wishing well that the walk puts on the island; an inlay host's introduction reads only
// its tables.
void AddMiracleSamples(Gallery& gallery) {
  for (const char* view : {UIDefine::UIMiracleUpLevelView, UIDefine::UIMiracleCollectionView,
                           UIDefine::UIMiracleUpInfoView, UIDefine::UIMiracleLevelRewardView}) {
    gallery.Add(view, [] { return Make<UIModelMiracleUpInfo>(Gallery::WishingWell()); });
  }
  gallery.Add(UIDefine::UIMiracleUpInfoSpecificationView, [] {
    auto model = Make<UIMiracleUpInfoSpecificationModel>();
    model->ChainID = 701;
    model->Level = 2.5f;
    return model;
  });
  gallery.Add(UIDefine::UIInlayInfoView, [] { return Make<UIInlayInfoModel>(70301); });
}

}  // namespace fern
