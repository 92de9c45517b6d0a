#include <gmock/gmock.h>

#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tests/support/views.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kBookButton[] = "UIHeroInstanceView/Panel/Content_RB/btn_Prop";
constexpr char kHole[] = "UITutorialView/ClickAreaPanel/FakeBtn";

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// Where a part of the interface stands on the screen.
Rect OnScreen(const platform::Node& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  const Rect world = rect->WorldBounds();
  const Ref<platform::Camera> camera = UIManager::GetInstance().UICamera();
  const Vec2 a = Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0)));
  const Vec2 b = Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0)));
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

// The book opens with the second level, and the level's guide points at the book's button once the level-up's own
// windows have been put away: they tell of the book first. A new player taps the icon itself: the spotlight must stand
// on it, and the tap must reach the book.
TEST(BookGuide, ItsSpotlightStandsOnTheBookButtonAndATapOnTheIconOpensTheBook) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .guides = true};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    IslandPlayer player(game);
    bool levelUpShown = false;  // before the guide
    const auto bookGuide = [&] {
      return Tutorial::GetInstance().InTutorial() && Tutorial::GetInstance().CurTriggerId() == "102" &&
             Shows(game, kHole);
    };
    while (!bookGuide() && player.Now() < 1200) {
      levelUpShown = levelUpShown || IsOpen(UIDefine::UILevelUpView);
      player.Step();
    }
    ASSERT_TRUE(bookGuide()) << "the book's guide comes with the second level";
    EXPECT_TRUE(levelUpShown) << "the level-up told of the new level before the guide";
    EXPECT_FALSE(IsOpen(UIDefine::UILevelUpView));
    game.Wait(1);
    const Rect hole = OnScreen(*game.Find(kHole));
    const Rect button = OnScreen(*game.Find(kBookButton));
    EXPECT_NEAR(hole.Center().x, button.Center().x, 2);
    EXPECT_NEAR(hole.Center().y, button.Center().y, 2) << "the spotlight stands on the button, not beside it";
    // The icon's middle, as a finger taps it.
    game.TapAt(button.Center() + Vec2(0, button.height * 0.15f));
    game.Wait(1.5f);
    EXPECT_TRUE(IsOpen(UIDefine::UIIllustrationView)) << "a tap on the icon opens the book";
  });
}

}  // namespace
}  // namespace fern
