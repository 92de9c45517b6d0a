#include "gallery/gallery.h"
#include "illustration/illustration_runtime_controller.h"
#include "illustration/views/ui_illustration_detail_view.h"
#include "illustration/views/ui_illustration_model.h"
#include "illustration/views/ui_illustration_pop_up_new_one_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

Ptr<UIIllustrationPopUpNewOneModel> Found(int tableId) {
  const auto model = Make<UIIllustrationPopUpNewOneModel>();
  model->IllustrationID = tableId;
  return model;
}

// A player a little way in: some flowers found, two of their pages opened, and a coin and a box found.
void FindSome() {
  IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  for (const int id : {20101, 20102, 20103, 20104, 20201, 20202, 20701, 20901}) book.TryAddIllustration(id, Vec3(0));
  book.TryUnlockIllustration(201, 0);
  book.TryUnlockIllustration(201, 1);
}

}  // namespace

void AddIllustrationSamples(Gallery& gallery) {
  // A tulip, which brings gold, and the grand bouquet, which brings diamonds.
  gallery.Add(UIDefine::UIIllustrationPopUpNewOneView, [] { return Found(20104); });
  gallery.Add("UIIllustrationPopUpNewOneView.diamonds", [] { return Found(20107); });
  // A coin: what three of it make, and what makes it.
  gallery.Add(UIDefine::UIIllustrationDetailView, [] {
    const auto model = Make<UIIllustrationDetailModel>();
    model->ArticleID = 20703;
    return model;
  });
  gallery
      .Add(UIDefine::UIIllustrationView,
           [] {
             FindSome();
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>());
           })
      .seconds = 1.5f;
  gallery
      .Add("UIIllustrationView.finds",
           [] {
             FindSome();
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(207));
           })
      .seconds = 1.5f;
}

}  // namespace fern
