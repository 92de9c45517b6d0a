#include "gallery/gallery.h"
#include "illustration/views/ui_illustration_pop_up_new_one_model.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

Ptr<UIIllustrationPopUpNewOneModel> Found(int tableId) {
  const auto model = Make<UIIllustrationPopUpNewOneModel>();
  model->IllustrationID = tableId;
  return model;
}

}  // namespace

void AddIllustrationSamples(Gallery& gallery) {
  // A tulip, which brings gold, and the grand bouquet, which brings diamonds.
  gallery.Add(UIDefine::UIIllustrationPopUpNewOneView, [] { return Found(20104); });
  gallery.Add("UIIllustrationPopUpNewOneView.diamonds", [] { return Found(20107); });
}

}  // namespace fern
