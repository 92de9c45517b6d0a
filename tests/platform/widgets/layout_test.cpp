/*
 * Builds small widget trees from XML on a stage 1920 by 1080 and compares the rects they get with
 * figures worked out by hand. Rects read x, y, width, height from the screen's bottom left, y
 * upward. After a change a test runs one frame before it measures, or calls LayOutNow to measure
 * within the same frame.
 */
#include "platform/widgets/layout.h"

#include "platform/draw/screen.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/size_fitter.h"
#include "platform/widgets/text.h"
#include "tests/support/widget_stage.h"

namespace fern::platform {
namespace {

using Layout = WidgetStage;

TEST_F(Layout, AnchorsHoldRectsWhenTheScreenChangesShape) {
  Show(R"(<node name="corner" size="200,100" pos="-10,-20" anchor="top-right"/>
          <node name="bar" anchor="stretch-bottom" size="5,80" margin="30,0,50,0"/>)");
  EXPECT_EQ(OnScreen("corner"), (Rect{1710, 960, 200, 100}));
  // The side margins set the width, 1920 - 30 - 50 = 1840, so the 5 in its size counts for
  // nothing.
  EXPECT_EQ(OnScreen("bar"), (Rect{30, 0, 1840, 80}));

  Screen::SetWindowSize(2400, 1080);
  Frames(1);
  EXPECT_EQ(OnScreen("corner"), (Rect{2190, 960, 200, 100}));
  EXPECT_EQ(OnScreen("bar"), (Rect{30, 0, 2320, 80}));
}

TEST_F(Layout, LocalAndAnchoredPositionAreOneState) {
  Show(R"(<node name="box" anchor="left" size="100"/>)");
  // Local position counts from the parent's centre, anchored position from the anchor: -900 is 60
  // right of the left edge at -960.
  EXPECT_EQ(Named("box").LocalPosition(), Vec3(-960, 0, 0));
  Named("box").SetLocalPosition({-900, 5, 0});
  EXPECT_EQ(Get<RectLayout>("box").AnchoredPosition(), Vec2(60, 5));
}

TEST_F(Layout, NestedGroupsShareOutRoomAndSkipHiddenChildren) {
  Show(R"(<node name="card" anchor="bottom-left" width="500"><Column padding="10" spacing="20"/>
            <node name="line" anchor="stretch-x"><Row spacing="5" align="top"/>
              <node name="icon" size="60"/><node name="rest" grow="1" height="40"/>
            </node>
            <node name="hidden" active="false" size="300"/>
            <node name="badge" ignoreLayout="true" size="900"/>
            <node name="foot" size="100,30"/>
          </node>)");
  // Height is 10 + 60 + 20 + 30 + 10; the hidden child adds neither room nor spacing.
  EXPECT_EQ(OnScreen("card"), (Rect{0, 0, 500, 130}));
  // The line is 480 wide inside the padding; icon and spacing take 65, leaving 415.
  EXPECT_EQ(OnScreen("rest"), (Rect{75, 80, 415, 40}));
  EXPECT_EQ(OnScreen("foot"), (Rect{200, 10, 100, 30}));

  Named("hidden").SetActive(true);
  Frames(1);
  // Shown, it adds its 300 and one more spacing of 20.
  EXPECT_EQ(OnScreen("card").height, 450);
}

TEST_F(Layout, RowsMadeInThisFrameCanBeMeasuredOnDemand) {
  Show(R"(<node name="grid" anchor="top-left" width="330"><GridGroup cellSize="100,50" spacing="10" align="top-left"/>
            <node name="pattern" active="false" size="1"/>
          </node>)");
  Ref<Node> last;
  for (int i = 0; i < 5; ++i) (last = Named("pattern").Clone(&Named("grid")))->SetActive(true);
  LayOutNow(*last);
  EXPECT_EQ(Get<RectLayout>("grid").Height(), 110);
  // Three cells fit in 330, so the fifth is second in row two, its centre at 110 + 50 and -(60 +
  // 25).
  EXPECT_EQ(last->GetComponent<RectLayout>()->AnchoredPosition(), Vec2(160, -85));
}

TEST_F(Layout, ATextGrowsSidewaysOrWrapsAsItsFitterSays) {
  Show(R"(<node name="tip" fit="both"><Text text="short"/></node>)");
  RectLayout& rect = Get<RectLayout>("tip");
  const Vec2 small = rect.Size();
  Get<Text>("tip").SetText("a much longer tip that needs room");
  Frames(1);
  EXPECT_GT(rect.Width(), 3 * small.x);
  EXPECT_EQ(rect.Height(), small.y);

  Get<SizeFitter>("tip").SetFits(Axis::X, false);
  rect.SetSize(Axis::X, 250);
  Frames(1);
  EXPECT_EQ(rect.Width(), 250);
  EXPECT_GT(rect.Height(), 1.9f * small.y);
}

}  // namespace
}  // namespace fern::platform
