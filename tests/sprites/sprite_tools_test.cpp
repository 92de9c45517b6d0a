#include <gmock/gmock.h>

#include "assets/resource_manager.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "sprites/tools/sprite_bounds.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;
using testing::ElementsAre;

// The bounds bench on its own canvas.
class SpriteBoundsBenchTest : public InterfaceTest {
 protected:
  SpriteBoundsBenchTest() : InterfaceTest(Views::None) {}

  std::vector<Vec2> Places() const {
    std::vector<Vec2> places;
    for (const Ref<SpriteBounds>& cell : bench->Cells()) places.push_back(cell->Rect().AnchoredPosition());
    return places;
  }

  Ref<SpriteBoundsController> bench = Node::Create("Bench")->AddComponent<SpriteBoundsController>();
};

TEST_F(SpriteBoundsBenchTest, CellsStandInCentredRowsAndCloseUpWhenOneGoes) {
  bench->Create();
  bench->Create();
  EXPECT_THAT(Places(), ElementsAre(Vec2(-310, 0), Vec2(0, 0)));
  bench->Create();
  bench->Create();
  EXPECT_THAT(Places(), ElementsAre(Vec2(-310, 155), Vec2(0, 155), Vec2(310, 155), Vec2(-310, -155)));
  bench->Cells()[1]->GetNode().SetName("second");
  bench->Select(0);
  bench->DelSelect();
  EXPECT_EQ(bench->_selectIndex, 0);
  EXPECT_EQ(bench->Cells()[0]->GetNode().Name(), "second");
  EXPECT_THAT(Places(), ElementsAre(Vec2(-310, 0), Vec2(0, 0), Vec2(310, 0)));
  EXPECT_EQ(bench->Cells()[0]->Image().GetColor(), Color::FromBytes(93, 188, 143, 255));
  bench->_selectIndex = 9;
  bench->DelSelect();
  EXPECT_EQ(bench->Cells().size(), 3u);
}

TEST_F(SpriteBoundsBenchTest, APictureIsMeasuredAndFittedIntoItsBox) {
  bench->Create();
  SpriteBounds& cell = *bench->Cells()[0];
  cell.LoadTable(20103);
  EXPECT_EQ(cell.GetNode().Name(), "0_article_20103");
  cell.ShowTable();
  const Ptr<platform::Picture> picture = ResourceManager::GetInstance().LoadAssets<platform::Picture>("article_20103");
  const SpriteBoundsItem& bounds = cell.dataConfig._spriteMountData.spriteBoundsItem;
  EXPECT_EQ(bounds.width, static_cast<int>(picture->Size().x));
  EXPECT_EQ(bounds.hight, static_cast<int>(picture->Size().y));
  EXPECT_EQ(bounds.pivotY, picture->pivot.y);
  // Fitted into the cell's box of 300, keeping its shape.
  const RectLayout& shown = *cell.GetNode().Find("article_20103")->GetComponent<RectLayout>();
  EXPECT_FLOAT_EQ(std::max(shown.Size().x, shown.Size().y), 300);
}

TEST_F(SpriteBoundsBenchTest, AFigureIsMeasuredFromTheSideThatTheBenchShows) {
  bench->Create();
  SpriteBounds& cell = *bench->Cells()[0];
  cell.LoadTable(40101);
  cell.ShowTable();
  EXPECT_TRUE(cell.GetNode().Find("creature_squirrel_front_SkeletonData"));
  EXPECT_GT(cell.dataConfig._spriteMountData.spriteBoundsItem.width, 50);
  cell.dataConfig._spriteMountData.spriteBoundsItem.scale = 0.5f;
  cell.Refresh();
  EXPECT_NEAR(cell.GetNode().Find("creature_squirrel_front_SkeletonData")->LocalScale().x,
              0.5f * 300 /
                  std::max(cell.dataConfig._spriteMountData.spriteBoundsItem.width,
                           cell.dataConfig._spriteMountData.spriteBoundsItem.hight),
              1e-4);
}

// The box was once put where the cell stands, not given its size.
TEST_F(SpriteBoundsBenchTest, TheCellTakesTheSizeOfItsBox) {
  bench->Create();
  bench->Create();
  SpriteBounds& cell = *bench->Cells()[1];
  cell.ReSize(420, 380);
  cell.SpriteBoundsUIController().ResetBGSize();
  EXPECT_EQ(cell.Rect().Size(), Vec2(420, 380));
  EXPECT_EQ(cell.Rect().AnchoredPosition(), Vec2(0, 0));
  cell.SpriteBoundsUIController().Clear();
  EXPECT_EQ(cell.GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace fern
