/*
 * Drives the healing bar frame by frame and checks the share it shows. Each landed cure writes its
 * numbers into one shared model and refreshes the bar, which then moves a little with every update
 * until it reaches the new share. The last test leaves the bar aside and measures the strip of the
 * prefab against the spacing of the cells.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hud/core/hud_model.h"
#include "map/global_grid.h"
#include "map/healing/views/hud_treat.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "tests/support/interface.h"

namespace fern {
namespace {

class HUDTreatTest : public InterfaceTest {
 protected:
  HUDTreatTest() { bar->Init(platform::Scene::Instantiate("HUD_Treating")); }

  // As the widget manager does for each landed cure: the cell's total, and what it was when the bar was made.
  void Land(int cure, int total, int healedAtStart = 2) {
    model->progressArgs.increaseNum = cure;
    model->progressArgs.currentNum = healedAtStart;
    model->progressArgs.totalNum = total;
    bar->Refresh(model);
  }
  void Frames(int count) {
    // Calls the update directly, so a test decides exactly how many steps the bar takes.
    for (int i = 0; i < count; ++i) bar->OnUpdate();
  }

  Ptr<HUDTreat> bar = Make<HUDTreat>();
  Ptr<HUDModel> model = Make<HUDModel>(HUDType::Treating);
};

TEST_F(HUDTreatTest, TheBarStepsTowardsTheHealedShareAndStopsThere) {
  Land(3, 10);
  // The bar starts at what was healed before this cure, 2 of 10, and not at zero.
  EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
  Frames(1);
  // One update moves the bar by 1/45. The way from 0.2 to 0.5 takes 13.5 such steps, so the last
  // must be cut short to stop at 0.5.
  EXPECT_FLOAT_EQ(bar->Value(), 0.2f + 1.0f / 45);
  Frames(100);
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(HUDTreatTest, NewPollutionRaisesTheTotalAndLowersTheShare) {
  Land(3, 10);
  Frames(100);
  // The negative amount is new pollution and takes nothing from what was healed: 5 of now 20 is
  // 0.25.
  Land(-10, 20);
  Frames(100);
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
}

TEST_F(HUDTreatTest, ACellWithoutPollutionChangesNothing) {
  // A total of zero gives no share to divide by, so the bar has to stay where it is.
  Land(3, 0);
  Frames(10);
  EXPECT_FLOAT_EQ(bar->Value(), 0);
}

TEST_F(HUDTreatTest, AFullBarStartsAgainFromNothing) {
  Land(8, 10);
  Frames(100);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  Frames(1);
  Land(5, 10);
  // After a full bar the count begins anew: the 2 healed at the start no longer count, and the bar
  // heads for 5 of 10, not 7 of 10.
  EXPECT_FLOAT_EQ(bar->Value(), 0);
  Frames(100);
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

// Cells are healed side by side: the strips over any two neighbouring cells, each at its cell's middle, lie apart.
TEST_F(HUDTreatTest, TheStripsOverNeighbouringCellsLieApart) {
  const Ref<platform::Node> strip = platform::Scene::Instantiate("HUD_Treating")->Find("Strip");
  ASSERT_TRUE(strip);
  const Vec2 size = strip->GetComponent<platform::SpriteRenderer>()->Size();
  const Vec3 middle = GlobalGrid::ConvertCellToWorld(Cell(0, 0));
  // Four of the eight neighbours are enough, because the others lie at the same distances on the
  // opposite side.
  for (const Cell neighbour : {Cell(1, -1), Cell(1, 0), Cell(1, 1), Cell(0, 1)}) {
    const Vec3 apart = GlobalGrid::ConvertCellToWorld(neighbour) - middle;
    // Being a full strip apart along one axis is enough; the other may overlap.
    EXPECT_TRUE(std::abs(apart.x) >= size.x || std::abs(apart.y) >= size.y)
        << "over cell " << neighbour.x << "," << neighbour.y;
  }
}

}  // namespace
}  // namespace fern
