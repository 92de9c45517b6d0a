#include <gmock/gmock.h>

#include "base/errors.h"
#include "core/game_server.h"
#include "gallery/fresh_run.h"
#include "gallery/gallery_walk.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Gallery, EveryViewHasASampleThatOpensCleanlyInBothLanguages) {
  GalleryWalk walk;
  const Gallery gallery = Gallery::OfGame();
  EXPECT_THAT(gallery.UnsampledViews(), IsEmpty());
  EXPECT_THAT(gallery.UnsampledHUDs(), IsEmpty());
  walk.Visit(gallery.Matching({}), LanguageType::EN);
  walk.Visit(gallery.Matching({}), LanguageType::CN);
  EXPECT_THAT(walk.Faults(), IsEmpty());
}

TEST(Gallery, NoticesAMissingPartAMissingTextAShutViewAndAButtonThatDoesNothing) {
  GalleryWalk walk;
  Gallery gallery;
  gallery.AddTemplate("KitSheet.part", [](const UIElement& sheet) { sheet.Show("NoSuchPart"); });
  gallery.AddTemplate("KitSheet.text", [](const UIElement& sheet) { sheet.SetLocalized("text_Title", "没有这个"); });
  gallery.Add(UIDefine::UIHintView, [] {});
  gallery.Add("Stage.buttons", [] {
    const Ref<platform::Node> dead = platform::Node::Create("Dead", Gallery::Stage());
    dead->AddComponent<platform::Image>();
    dead->AddComponent<platform::Button>();
    // One that takes no taps is no fault.
    const Ref<platform::Node> untouchable = platform::Node::Create("Untouchable", Gallery::Stage());
    untouchable->AddComponent<platform::Image>()->SetHitTestable(false);
    untouchable->AddComponent<platform::Button>();
  });
  walk.Visit(gallery.Matching({}), LanguageType::EN);
  EXPECT_THAT(walk.Faults(), ElementsAre(HasSubstr("NoSuchPart"), HasSubstr("没有这个"), HasSubstr("not open"),
                                         HasSubstr("GalleryStage/Dead is a button that does nothing")));
}

// Each edition of the gallery is drawn in a run of its own, so that what the samples of one change (a pack bought, a
// customer come) does not show in the next: both runs find the rabbit not yet come. A run that fails says so.
TEST(Gallery, EachRunStartsFromTheSameIsland) {
  constexpr int kRabbit = 116003;
  const auto comes = [] {
    GalleryWalk walk;
    Gallery gallery;
    std::string seen = "not looked";
    gallery.Add("Stage.rabbitComes", [&seen] {
      OrderSystemData& orders = GameServer::GetInstance().orderSystem->Data();
      seen = orders.ContainsActor(kRabbit) ? "had come" : "not yet come";
      orders.AddCustomer(kRabbit, -1);
    });
    walk.Visit(gallery.Matching({}), LanguageType::EN);
    return std::vector<std::string>{seen};
  };
  EXPECT_THAT(InFreshRun(comes), ElementsAre("not yet come"));
  EXPECT_THAT(InFreshRun(comes), ElementsAre("not yet come"));
  EXPECT_THAT(InFreshRun([]() -> std::vector<std::string> { throw Error("no island"); }),
              ElementsAre("the run stopped: no island"));
}

}  // namespace
}  // namespace fern
