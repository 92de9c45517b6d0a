#include <gtest/gtest.h>

#include "platform/draw/camera.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/interface.h"
#include "ui/widgets/auto_layout_in_screen.h"
#include "ui/widgets/ui_clock.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;

// A panel on a screen-sized node of the interface, over a world seen at 100 pixels a unit.
class Placement : public InterfaceTest {
 protected:
  Placement() : InterfaceTest(Views::None) {
    const Ref<Node> eye = Node::Create("Eye");
    eye->SetTag("MainCamera");
    eye->SetPosition(Vec3(0, 0, -10));
    eye->AddComponent<platform::Camera>();
    const Ref<Node> screen = Node::Create("Screen", views.UIRoot());
    screen->AddComponent<RectLayout>()->Stretch();
    const Ref<Node> node = Node::Create("Panel", screen);
    panel = node->AddComponent<RectLayout>();
    panel->SetSizeDelta({600, 200});
    layout = node->AddComponent<AutoLayoutInScreen>();
    Wait();
  }

  // Where the panel goes for a world point that shows at this point of the screen, from its bottom left.
  Vec2 PlacedFor(Vec2 onScreen) {
    const RectLayout& screen = *RectLayout::Of(*panel->GetNode().Parent());
    const Vec2 pixel = screen.LocalToScreen(onScreen + screen.LocalRect().Min(), views.UICamera().Get());
    layout->SetWorldPos(platform::Camera::Main()->ScreenToWorldPoint(Vec3(pixel, 10)));
    return panel->AnchoredPosition();
  }
  Vec2 Screen() const { return RectLayout::Of(*panel->GetNode().Parent())->Size(); }

  Ref<RectLayout> panel;
  Ref<AutoLayoutInScreen> layout;
};

TEST_F(Placement, APanelSitsAboveItsPointOrBelowItOrInTheMiddle) {
  const Vec2 middle = Screen() / 2.0f;
  // The offsets put the panel's lower right corner 160 right of and 80 above the point.
  const Vec2 above = PlacedFor(middle);
  EXPECT_NEAR(above.x, 160 - 300, 0.5f);
  EXPECT_NEAR(above.y, 80 + 100, 0.5f);
  // Near the top there is no room above: its upper right corner goes 80 below the point.
  const Vec2 below = PlacedFor({middle.x, Screen().y - 150});
  EXPECT_NEAR(below.x, 160 - 300, 0.5f);
  EXPECT_NEAR(below.y, middle.y - 150 - 80 - 100, 0.5f);
  // Near the left edge it goes to the middle, though there is room above.
  EXPECT_EQ(PlacedFor({100, middle.y}), Vec2(0, 0));
}

TEST_F(Placement, AClockTurnsOnlyWhenAskedAndFromTheStartWhenRestarted) {
  const Ref<Node> node = Node::Create("Clock", views.UIRoot());
  const auto player = node->AddComponent<platform::ClipPlayer>();
  player->AddClip("ui_wiggle", player->FindClip("ui_wiggle"));
  const auto clock = node->AddComponent<UIClock>();
  Wait();
  EXPECT_FALSE(player->IsPlaying());
  clock->StartTurn();
  Wait(0.3f);
  const float time = player->Time();
  clock->StartTurn();
  EXPECT_EQ(player->Time(), time) << "it turns already";
  clock->ReStartTurn();
  EXPECT_EQ(player->Time(), 0);
  clock->AdjustSpeed(2);
  EXPECT_EQ(player->Speed("ui_wiggle"), 2);
  clock->ResetSpeed();
  clock->StopTurn();
  EXPECT_FALSE(player->IsPlaying());

  clock->IsAwakeStart = true;
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_TRUE(player->IsPlaying()) << "shown again, it turns by itself";
}

}  // namespace
}  // namespace fern
