#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/draw/camera.h"
#include "platform/input/hit_test.h"
#include "platform/widgets/canvas.h"
#include "tests/support/widget_stage.h"

namespace fern::platform {
namespace {

using CanvasHits = WidgetStage;

// Many points asked about at once are answered as each would be alone: through a canvas inside another, past widgets
// that catch nothing or are squashed flat, through a group that lets hits by and only inside a mask.
TEST_F(CanvasHits, ManyPointsAtOnceAreAnsweredAsEachAlone) {
  Show(R"(<node name="lifted" size="120" pos="-600,200"><Canvas sortingOrder="1"/><Image/></node>
          <node name="panel" size="300" pos="-200,-200"><Image/><node name="child" size="80" pos="200,0"><Image/></node></node>
          <node name="ghost" size="200" pos="300,300"><Image hit="false"/></node>
          <node name="flat" size="200" pos="600,-300" scale="0"><Image/></node>
          <node size="200" pos="0,300"><CanvasGroup blocksHits="false"/><node name="open" size="150"><Image/></node></node>
          <node size="100" pos="500,100"><Mask/><node name="cut" size="500"><Image/></node></node>)");
  const Camera* eye = Named("lifted").GetComponentInParent<Canvas>()->GetCamera().Get();
  std::vector<Vec2> points;
  for (float x = 0; x < 1920; x += 24) {
    for (float y = 0; y < 1080; y += 24) points.push_back({x, y});
  }
  for (const Camera* passedOver : {static_cast<const Camera*>(nullptr), eye}) {
    const std::vector<bool> together = Canvas::HitsBesides(points, passedOver);
    ASSERT_EQ(together.size(), points.size());
    int hits = 0;
    for (size_t point = 0; point < points.size(); ++point) {
      const std::vector<Hit> alone = Canvas::HitsAt(points[point]);
      const bool expected =
          std::ranges::any_of(alone, [passedOver](const Hit& hit) { return hit.camera.Get() != passedOver; });
      EXPECT_EQ(together[point], expected) << points[point].x << "," << points[point].y;
      hits += together[point] ? 1 : 0;
    }
    if (passedOver) {
      EXPECT_EQ(hits, 0) << "every canvas here is the eye's";
    } else {
      EXPECT_GT(hits, 100);
    }
  }
}

}  // namespace
}  // namespace fern::platform
