#include "gallery/gallery.h"
#include "illustration/illustration_runtime_controller.h"
#include "illustration/views/ui_illustration_detail_view.h"
#include "illustration/views/ui_illustration_model.h"
#include "illustration/views/ui_illustration_pop_up_new_one_model.h"
#include "illustration/views/ui_prop_cards.h"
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

// The flip cards live as long as their pictures are taken.
Ptr<UIPropItem> chainCard;
Ptr<UIPropsDataTabItem> chainTab;
Ptr<UIPropsDataItem> memberCard;

}  // namespace

void AddIllustrationSamples(Gallery& gallery) {
  // The flip cards: the flowers' chain, half found, its tab, and a found daisy.
  gallery.AddTemplate("UIPropItem", [](const UIElement& copy) {
    FindSome();
    chainCard = Make<UIPropItem>();
    chainCard->Init(0, 0, 201, nullptr);
    chainCard->Refresh(copy.Root(), chainCard->State());
  });
  gallery.AddTemplate("UIPropsDataTabItem", [](const UIElement& copy) {
    FindSome();
    chainTab = Make<UIPropsDataTabItem>();
    chainTab->Init(201, nullptr);
    chainTab->Refresh(copy.Root(), true, chainTab->CurState());
  });
  gallery.AddTemplate("UIPropsDataItem", [](const UIElement& copy) {
    FindSome();
    memberCard = Make<UIPropsDataItem>();
    memberCard->Init(2, 20103, nullptr);
    memberCard->Refresh(copy.Root(), UIPropsDataItem::PropState::Normal);
  });
  // A tulip, which brings gold, and the grand bouquet, which brings diamonds.
  gallery.Add(UIDefine::UIIllustrationPopUpNewOneView, [] { return Found(20104); });
  gallery.Add("UIIllustrationPopUpNewOneView.diamonds", [] { return Found(20107); });
  // A coin: what three of it make, and what makes it.
  gallery.Add(UIDefine::UIIllustrationDetailView, [] {
    const auto model = Make<UIIllustrationDetailModel>();
    model->ArticleID = 20703;
    return model;
  });
  // The Hatchling, which the tips table doesn't list: the article alone, with no operations.
  gallery.Add("UIIllustrationDetailView.hatchling", [] {
    const auto model = Make<UIIllustrationDetailModel>();
    model->ArticleID = 21005;
    return model;
  });
  gallery
      .Add(UIDefine::UIIllustrationView,
           [] {
             FindSome();
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>());
           })
      .seconds = 1.5f;
  // The mushrooms, the longest chain name: its count follows the name, clear of it.
  gallery
      .Add("UIIllustrationView.mushrooms",
           [] {
             FindSome();
             IllustrationRuntimeController::Get().TryAddIllustration(21101, Vec3(0));
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(211));
           })
      .seconds = 1.5f;
  gallery
      .Add("UIIllustrationView.bakery",
           [] {
             // The bakery's line, its first three found: each level a picture of its own.
             IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
             for (const int id : {20601, 20602, 20603}) book.TryAddIllustration(id, Vec3(0));
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(206));
           })
      .seconds = 1.5f;
  gallery
      .Add("UIIllustrationView.eggs",
           [] {
             // The eggs' line, all found and claimed, up to the Hatchling: a picture apart from the pets' Chick.
             IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
             for (const int id : {21001, 21002, 21003, 21004, 21005}) book.TryAddIllustration(id, Vec3(0));
             for (int index = 0; index < 5; ++index) book.TryUnlockIllustration(210, index);
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(210));
           })
      .seconds = 1.5f;
  gallery
      .Add("UIIllustrationView.gems",
           [] {
             // The gems' line, found and claimed: the Shard a chip, the Gem a cut stone beside it.
             IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
             for (const int id : {20801, 20802, 20803}) book.TryAddIllustration(id, Vec3(0));
             for (int index = 0; index < 3; ++index) book.TryUnlockIllustration(208, index);
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(208));
           })
      .seconds = 1.5f;
  gallery
      .Add("UIIllustrationView.homes",
           [] {
             // A line of which nothing has been found says how its page opens.
             FindSome();
             UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(205));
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
