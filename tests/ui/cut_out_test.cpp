/*
 * Draws a dark cover with a hole in it and inspects the draw list instead of pixels. The markup is
 * shown on a widget stage, the camera fills a DrawList, and the tests sort its commands into the
 * plain cover and the part thinned out in the shape of the hole. Clips and corner positions then
 * show where the cover lies.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "platform/draw/bitmap.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/image.h"
#include "tests/support/widget_stage.h"
#include "ui/widgets/mask_image.h"
#include "ui/widgets/un_mask.h"

namespace fern {
namespace {

using platform::DrawList;
using platform::Tone;

// A guide's dark cover round a hole of 300 by 200 in the middle of a 1920 by 1080 screen.
constexpr std::string_view kGuide = R"(
  <node name="Hole" size="300,200">
    <UnMask/><Image hit="false"/>
    <node name="Black" size="6000,6000" ignoreLayout="true"><MaskImage color="#140c04aa" hit="false"/></node>
  </node>)";

class CutOut : public platform::WidgetStage {
 protected:
  CutOut() {
    // Registered before Show, because the markup names both types.
    platform::ComponentRegistry::Register<MaskImage, UnMask>();
    Show(kGuide);
  }

  DrawList Draw() const {
    DrawList list;
    canvas->Parent()->Find("Eye")->GetComponent<platform::Camera>()->Draw(list, {1920, 1080});
    return list;
  }

  // The smallest rect round a command's corners, in target pixels.
  static Rect Spread(const DrawList& list, const DrawList::Command& command) {
    // The limits start far outside the screen, so the first corner replaces them. A command
    // without corners would give a rect turned inside out, so pass one that has some.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int i = command.firstCorner; i < command.firstCorner + command.cornerCount; ++i) {
      const DrawList::Corner& corner = list.Corners()[i];
      left = std::min(left, corner.x), right = std::max(right, corner.x);
      top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    return Rect::FromCorners({left, top}, {right, bottom});
  }

  static Ptr<platform::Picture> Shape(bool bordered) {
    platform::Bitmap pixels(64, 64);
    Ptr<platform::Picture> shape = platform::Picture::FromBitmap("shape", pixels);
    // A border of 20 on each side of a 64 pixel picture leaves 24 in the middle to stretch, which
    // makes this the sliced case.
    if (bordered) shape->border = {20, 20, 20, 20};
    return shape;
  }
};

TEST_F(CutOut, TheCoverThinsOutRoundTheShapeAndLeavesWhatTheHoleShowsClear) {
  // The hole's rect on the screen: 810..1110 across and 440..640 down; its soft edge reaches 40 further round.
  const Rect hole = Rect::FromCorners({810, 440}, {1110, 640});
  // 40 more on each side of the hole: 810 - 40 = 770 across and 640 + 40 = 680 down.
  const Rect soft = Rect::FromCorners({770, 400}, {1150, 680});
  for (const bool bordered : {false, true}) {
    SCOPED_TRACE(bordered ? "a sliced shape" : "a stretched shape");
    const Ptr<platform::Picture> shape = Shape(bordered);
    Get<platform::Image>("Hole").SetSprite(shape);
    const DrawList list = Draw();

    std::vector<Rect> plain;
    std::vector<Rect> thinned;
    for (const DrawList::Command& command : list.Commands()) {
      // The shape is known by its pointer, so this picture must be the very one given to the hole.
      // Other commands with a clip are taken as plain cover.
      if (command.picture == shape.Get()) {
        EXPECT_EQ(command.tone, Tone::Inverse) << "the shape is never drawn itself, only left clear in the cover";
        thinned.push_back(Spread(list, command));
        ASSERT_TRUE(command.clip);
      } else if (command.clip) {
        plain.push_back(*command.clip);
      }
    }
    // The shape must come as a single command, since its spread is compared with the whole soft
    // rect.
    ASSERT_EQ(thinned.size(), 1u);
    EXPECT_NEAR(thinned[0].x, soft.x, 1);
    EXPECT_NEAR(thinned[0].y, soft.y, 1);
    EXPECT_NEAR(thinned[0].width, soft.width, 1);
    EXPECT_NEAR(thinned[0].height, soft.height, 1);
    // The plain cover stops where the soft edge begins, all round, and covers the rest of the screen.
    for (const Rect& clip : plain) {
      // Pieces may touch the soft rect, so an overlap of up to half a pixel in one direction is
      // let through.
      const Rect shared = platform::Intersection(clip, soft);
      EXPECT_TRUE(shared.width <= 0.5f || shared.height <= 0.5f) << "plain cover over the hole";
    }
    // Four points lie 10 pixels beyond the middle of each side of the soft rect, such as 770 - 10
    // = 760, and one is near the screen's corner. They catch a gap between the cover and its soft
    // edge.
    for (const Vec2 outside : {Vec2(760, 540), Vec2(1160, 540), Vec2(960, 390), Vec2(960, 690), Vec2(5, 5)}) {
      EXPECT_TRUE(std::ranges::any_of(plain, [&](const Rect& clip) { return clip.Contains(outside); }))
          << outside.x << "," << outside.y;
    }
    EXPECT_TRUE(soft.Contains(hole.Min()) && soft.Contains(hole.Max()));
  }
}

TEST_F(CutOut, AHoleWithoutAShapeOfItsOwnTakesTheSoftBoxAndAnOffCoverDrawsNothing) {
  const DrawList list = Draw();
  // With no sprite set on the hole, the inverse command carries a picture with a border, so it can
  // be sliced to the hole's size.
  EXPECT_TRUE(std::ranges::any_of(list.Commands(), [](const DrawList::Command& command) {
    return command.tone == Tone::Inverse && command.picture && command.picture->border != platform::Border();
  }));
  Get<MaskImage>("Black").SetColor(Color(0, 0, 0, 0));
  // With an alpha of 0 the whole list is empty, so the inverse command goes along with the plain
  // cover.
  EXPECT_THAT(Draw().Commands(), testing::IsEmpty());
}

}  // namespace
}  // namespace fern
