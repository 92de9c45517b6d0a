/*
 * Follows the cloud over one locked cell through its states: at rest, shaking after a tap,
 * breathing in a preview, and gone once unlocked. All changes go through the map's lock visual,
 * addressed by cell, and the tests read the result from the cloud's node and sprite. The fixture
 * places one cloud, so every other cell has none.
 */
#include <gtest/gtest.h>

#include "map/clouds/lock_cloud.h"
#include "map/clouds/map_lock_visual.h"
#include "map/global_grid.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "tests/support/interface.h"

namespace fern {
namespace {

class LockCloudTest : public InterfaceTest {
 protected:
  LockCloudTest() { clouds.AddLockCoordinate(cell, GlobalGrid::ConvertCellToWorld(cell)); }

  // Only valid while the cloud is there: after unlocking, CloudAt returns null and this would
  // dereference it.
  const LockCloud& Cloud() const { return *clouds.CloudAt(cell); }
  platform::SpriteRenderer& Look() const { return *Cloud().Go()->GetComponent<platform::SpriteRenderer>(); }

  const Cell cell{2, -1};
  MapLockVisual clouds;
};

TEST_F(LockCloudTest, ACloudRestsThickAndPaleOverItsCell) {
  EXPECT_EQ(Cloud().Go()->Name(), "(2, -1)");
  EXPECT_EQ(Look().SortingLayerName(), "LockCloudLayer");
  EXPECT_EQ(Look().GetPicture()->Name(), "lockcloud");
  EXPECT_EQ(Look().color, LockCloudEntity::color3);
  EXPECT_EQ(Cloud().Go()->LocalScale(), Vec3(0.9f));
  EXPECT_EQ(Cloud().Go()->Position(), GlobalGrid::ConvertCellToWorld(cell));
}

TEST_F(LockCloudTest, ATapShakesItOnceAndItSettlesBack) {
  clouds.OnClick(cell);
  EXPECT_TRUE(Cloud().LockLook().IsShaking());
  Wait(1);
  // The second tap must not start the shake over: the cloud is at rest 0.9 after it, which is 1.9
  // after the first.
  clouds.OnClick(cell);
  Wait(0.9f);
  EXPECT_FALSE(Cloud().LockLook().IsShaking());
  EXPECT_EQ(Look().color, LockCloudEntity::color3);
  EXPECT_EQ(Cloud().Go()->LocalScale(), Vec3(0.9f));
}

TEST_F(LockCloudTest, APreviewStopsTheShakeAndLetsTheCloudBreathe) {
  clouds.OnClick(cell);
  // Stops in the middle of the shake, so the preview meets a cloud whose scale and colour are in
  // motion and has to set the full size at once.
  Wait(0.3f);
  clouds.Preview(cell);
  EXPECT_FALSE(Cloud().LockLook().IsShaking());
  EXPECT_EQ(Cloud().Go()->LocalScale(), Vec3(1));
  EXPECT_EQ(Look().SortingLayerName(), "PreviewCloudLayer");
  EXPECT_EQ(Look().GetPicture()->Name(), "lockopaque");
  Wait(2);
  // One breath takes 4: half clear after 2, solid again after 4. The tolerance allows for the
  // frames not falling exactly on the turning points.
  EXPECT_NEAR(Look().color.a, 0.5f, 0.05f);
  Wait(2);
  EXPECT_NEAR(Look().color.a, 1, 0.05f);

  // A tap during the preview is ignored, as a shake would fight with the breathing over the same
  // sprite.
  clouds.OnClick(cell);
  EXPECT_FALSE(Cloud().LockLook().IsShaking());
  clouds.Unpreview(cell);
  EXPECT_EQ(Look().SortingLayerName(), "LockCloudLayer");
  EXPECT_EQ(Look().color, LockCloudEntity::color3);
}

TEST_F(LockCloudTest, OpeningTakesTheCloudAwayAndAnEmptyCellHasNoneToTake) {
  // Unlocking a cell without a cloud must do nothing, and in particular leave the neighbour's
  // cloud alone.
  clouds.Unlock({0, 0}, "fx_merge");
  ASSERT_NE(clouds.CloudAt(cell), nullptr);
  // Taken before the unlocking, since the cloud can't be asked for it afterwards. The reference
  // turns false when the node is destroyed, which is looked at after a wait, while the map forgets
  // the cloud at once.
  const Ref<platform::Node> go = Cloud().Go();
  clouds.Unlock(cell, "fx_merge");
  EXPECT_EQ(clouds.CloudAt(cell), nullptr);
  Wait();
  EXPECT_FALSE(go);
}

}  // namespace
}  // namespace fern
