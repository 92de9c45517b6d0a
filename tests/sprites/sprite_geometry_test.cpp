/*
 * Pins down the pure calculations and lookups behind a sprite's picture: which drawing strategy is
 * chosen, what its skeleton is called, which way a vector faces, where mount points lie, how a
 * picture fits its box and what outline surrounds a set of points. Most tests call static
 * functions with small literal inputs and share no state. The mount test alone goes through packed
 * data, which it builds itself before loading. Much of the checking is about odd input: missing
 * strategies, ties, zero sizes, unknown names and outlines with hardly any points.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "config/binary/analysis_bin.h"
#include "core/game_constants.h"
#include "merge/articles/article_sr_strategy.h"
#include "sprites/graphics/convex_hull.h"
#include "sprites/graphics/direction8.h"
#include "sprites/graphics/model/model_strategy.h"
#include "sprites/graphics/skeletal/multi_face_strategy.h"
#include "sprites/graphics/skeletal/single_face_strategy.h"
#include "sprites/graphics/skeletal/spine_group_strategy.h"
#include "sprites/graphics/skeletal/spine_res_data.h"
#include "sprites/graphics/sprite_bounds_helper.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "sprites/graphics/strategies/sprite_render_group_strategy.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using Factory = SpriteGraphicStrategyFactory;

// The reference matters: typeid of a polymorphic object gives its real class, while typeid of the
// Ptr would name the pointer type. The strategy must not be null, so the table test below asserts
// that first.
const std::type_info& TypeOf(const Ptr<AbsSpriteGraphicStrategy>& strategy) {
  const AbsSpriteGraphicStrategy& made = *strategy;
  return typeid(made);
}

TEST(SpriteGraphics, TheFactoryPicksAStrategyByPictureKindAndFacings) {
  struct Case {
    int graphicType, dirType;
    const std::type_info* made;  // null for none
  };
  // The second number is read differently by kind. Kinds 0 and 1 accept only certain counts of
  // facings, kind 2 tells 0 from 1, and kinds 3 and 4 give their group strategy even for values
  // such as 7 and 9. A pair that fits nothing gives null rather than a default.
  const Case cases[] = {
      {0, 2, &typeid(SpriteRenderStrategy)},
      {0, 4, nullptr},
      {1, 8, &typeid(FiveFaceStrategy)},
      {1, 4, &typeid(DoubleFaceStrategy)},
      {1, 2, &typeid(SingleFaceStrategy)},
      {1, 1, nullptr},
      {2, 1, &typeid(ModelCharacterStrategy)},
      {2, 0, &typeid(ModelCommonStrategy)},
      {2, 4, nullptr},
      {3, 7, &typeid(SpineGroupStrategy)},
      {4, 9, &typeid(SpriteRenderGroupStrategy)},
      {5, 2, nullptr},
  };
  for (const Case& c : cases) {
    const Ptr<AbsSpriteGraphicStrategy> strategy = Factory::GetStrategy(c.graphicType, c.dirType);
    // Names the failing pair, such as 1/4, which the loop would otherwise hide.
    SCOPED_TRACE(testing::Message() << c.graphicType << "/" << c.dirType);
    if (c.made) {
      ASSERT_TRUE(strategy);
      EXPECT_EQ(TypeOf(strategy), *c.made);
    } else {
      EXPECT_FALSE(strategy);
    }
  }
  // An article's picture is the articles' own, whatever its facings; anything else as above.
  EXPECT_EQ(TypeOf(Factory::GetStrategy(GAMEOBJECT_SPRITE_ARTICLE | SPRITE_ARTICLE_EGG, 0, 4)),
            typeid(ArticleSRStrategy));
  EXPECT_EQ(TypeOf(Factory::GetStrategy(GAMEOBJECT_SPRITE_BIOLOGY, 1, 8)), typeid(FiveFaceStrategy));
  // A creature gets no exception for its base type: kind 0 with four facings gives null just as it
  // does in the table, although an article with the same numbers has a strategy.
  EXPECT_FALSE(Factory::GetStrategy(GAMEOBJECT_SPRITE_BIOLOGY, 0, 4));
}

TEST(SpriteGraphics, SkeletonsAreNamedBySideAndMirroredFacingsShareOne) {
  EXPECT_EQ(Factory::GetResName("fox", 1, 8, 4), "fox_frontright_SkeletonData");
  EXPECT_EQ(Factory::GetResName("fox", 1, 4, 2), "fox_front_SkeletonData");
  EXPECT_EQ(Factory::GetResName("fox", 1, 4, 3), "fox_back_SkeletonData");
  // Facings 4 and 7 of eight load the same skeleton, so one of them has to be shown by mirroring.
  EXPECT_EQ(Factory::GetResName("fox", 1, 8, 7), "fox_frontright_SkeletonData");
  // With two facings the name carries no side, whatever direction is passed, here even 5.
  EXPECT_EQ(Factory::GetResName("fox", 1, 2, 5), "fox_SkeletonData");
  // A picture of kind 0, or one with a single facing, keeps its bare name without the skeleton
  // suffix.
  EXPECT_EQ(Factory::GetResName("fox", 0, 8, 1), "fox");
  EXPECT_EQ(Factory::GetResName("fox", 1, 1, 1), "fox");
  // An unknown direction leaves the side blank but keeps both underscores, so the result is a name
  // that differs from the sideless one above.
  EXPECT_EQ(Factory::DirectionRes("fox", 9), "fox__SkeletonData");
  EXPECT_EQ(SpineResData(2, "fox", "", true).resName, "fox_SkeletonData");
  EXPECT_EQ(SpineResData(1, "fox", "front", true).resName, "fox_front_SkeletonData");
}

TEST(SpriteGraphics, AFacadeWithoutAStrategyDoesNothingAndAnswersEmpty) {
  SpriteGraphic graphic;
  graphic.Display();
  graphic.SetSortingLayer("ArticleLayer", 3);
  // The layer set a line earlier is not remembered by the facade; with no strategy to hold it, the
  // answer is nullopt.
  EXPECT_EQ(graphic.GetSortingLayer(), std::nullopt);
  EXPECT_EQ(graphic.GetSortingLayerOrder(), 0);
  EXPECT_EQ(graphic.GetDirection(), 0);
  EXPECT_FALSE(graphic.GetSceneObject());
  EXPECT_EQ(graphic.GetV2Position(), Vec2());
  EXPECT_EQ(SpriteRenderStrategy().GetSortingLayerOrder(), 0);
  // The strategies' own defaults differ from the facade's 0: a plain sprite renderer faces 1, and
  // the two group strategies answer -1.
  EXPECT_EQ(SpriteRenderStrategy().GetDirection(), 1);
  EXPECT_EQ(SpriteRenderGroupStrategy().GetDirection(), -1);
  EXPECT_EQ(SpineGroupStrategy().GetDirection(), -1);
}

TEST(SpriteGraphics, AVectorFacesTheNearestWayAndTiesGoToTheFirst) {
  // This vector leans about 11 degrees from up, less than the 22.5 at which up-right would be
  // nearer.
  EXPECT_EQ(Direction8::GetDirection8({0.2f, 1}), D_8::Up);
  EXPECT_EQ(Direction8::GetDirection8({1, 1}), D_8::UpRight);
  EXPECT_EQ(Direction8::GetDirection8({-1, -0.9f}), D_8::DownLeft);
  EXPECT_EQ(Direction8::GetDirection4({1, 1}), D_8::Up);  // a tie
  // Down wins narrowly: the vector reaches 1.1 downwards and only 1 to the right.
  EXPECT_EQ(Direction8::GetDirection4({1, -1.1f}), D_8::Down);
  EXPECT_EQ(Direction8::GetDirection2({-3, 1}), D_8::Left);
  EXPECT_EQ(Direction8::GetDirection2({1, -0.2f}), D_8::Right);
  // Nothing points along these.
  EXPECT_EQ(Direction8::GetDirection8({0, 0}), D_8::Up);
  // The two-way lookup can answer Up, which is neither left nor right, so a caller must be ready
  // for a third result.
  EXPECT_EQ(Direction8::GetDirection2({1, 1}), D_8::Up);
  // The overload that turns a facing back into a vector knows the four straight ways; a diagonal
  // gives the zero vector.
  EXPECT_EQ(Direction8::GetDirection4(D_8::UpLeft), Vec2());
  EXPECT_EQ(Direction8::GetDirection4(D_8::Left), Vec2(-1, 0));
}

TEST(SpriteMounts, PicturesAreFoundInAnyCaseAndPointsOnlyByTheirExactName) {
  SpriteMountConfig config;
  // The first record names two points "top" and leaves one without a name, and the next two
  // records have names that differ only in case. The checks below depend on that order.
  config.LoadData(AnalysisBin::Pack({
      R"({"fileName":"Fox","mountList":[{"mountName":"top","offsetX":1,"offsetY":2},)"
      R"({"mountName":"top","offsetX":3,"offsetY":4},{"offsetX":9}]})",
      R"({"fileName":"owl","mountList":[{"mountName":"low"}],"spriteBoundsItem":{"width":80}})",
      R"({"fileName":"OWL","mountList":[{"mountName":"top","offsetY":1.5}]})",
  }));
  EXPECT_EQ(config.GetSpriteMount("fOX", "top"), Vec3(3, 4, 0));     // the last
  EXPECT_EQ(config.TryGetSpriteMount("fox", "top"), Vec3(1, 2, 0));  // the first
  EXPECT_EQ(config.GetSpriteMount("fox", "Top"), Vec3());
  EXPECT_EQ(config.GetSpriteMount("fox", ""), Vec3());  // even beside a point without a name
  EXPECT_EQ(config.TryGetSpriteMount("fox", ""), std::nullopt);
  EXPECT_EQ(config.GetSpriteMount("hare", "top"), Vec3());
  // A point that gives only its offsetX gets a scale of 0.1, while the bounds below default to 1.
  EXPECT_EQ(config.GetData("fox")->mountList[2].scale, 0.1f);
  // The later of two names that differ only in case wins, with the defaults of what it leaves out.
  const SpriteMountData* owl = config.GetData("Owl");
  ASSERT_TRUE(owl);
  EXPECT_EQ(owl->mountList[0].offsetY, 1.5f);
  // The earlier record's width of 80 is gone: the later record replaces the earlier one whole, and
  // the two are not merged field by field.
  EXPECT_EQ(owl->spriteBoundsItem.width, 0);
  EXPECT_EQ(owl->spriteBoundsItem.scale, 1);
  // Well-formed JSON is not enough: an array where an object is expected is refused with an error.
  EXPECT_THROW(config.Analysis("[1,2]"), ParseError);
}

TEST(SpriteBounds, APictureIsFittedIntoItsBoxByItsPivot) {
  const SpriteBoundsItem bounds{.width = 100, .hight = 50, .pivotX = 0.5f, .pivotY = 0};
  const PositionInfo spine = SpriteBoundsHelper::CalculateSpine(&bounds, {200, 200});
  // The smaller ratio is taken so that the whole picture fits: 200 / 100 = 2 across against 200 /
  // 50 = 4 down. The size is then 200 by 100.
  EXPECT_EQ(spine.scale, 2);
  EXPECT_EQ(spine.size, Vec2(200, 100));
  // A pivot at the bottom edge lies half a height from the middle: (0 - 0.5) * 100 = -50. Across,
  // 0.5 is the middle already, so the shift is 0.
  EXPECT_EQ(spine.offset, Vec2(0, -50));
  // The same shift as for the skeleton, divided by 100.
  EXPECT_EQ(SpriteBoundsHelper::CalculateSpriteRender(&bounds, {200, 200}).offset, Vec2(0, -0.5f));
  EXPECT_EQ(SpriteBoundsHelper::CalculateImage(&bounds, {200, 200}).offset, Vec2());
  const SpriteBoundsItem shifted{.width = 100, .hight = 50, .offsetPivotX = 0.1f, .offsetPivotY = -0.2f};
  // An image ignores the pivot and uses the offset pivot times the fitted size. The scale is
  // min(50 / 100, 100 / 50) = 0.5, the size 50 by 25, and the offset 0.1 * 50 = 5 and -0.2 * 25 =
  // -5.
  EXPECT_EQ(SpriteBoundsHelper::CalculateImage(&shifted, {50, 100}).offset, Vec2(5, -5));
  const SpriteBoundsItem flat{.width = 0, .hight = 50};
  // A side of zero length would divide by zero, so the scale falls back to 1. Missing bounds are
  // told apart from that by a scale of 0.
  EXPECT_EQ(SpriteBoundsHelper::CalculateSpine(&flat, {200, 200}).scale, 1);
  EXPECT_EQ(SpriteBoundsHelper::CalculateSpine(nullptr, {200, 200}).scale, 0);
  EXPECT_EQ(SpriteBoundsHelper::CalculateScale({0, 4}, {8, 8}), 1);
}

// Both lists are taken by value, so GetConvexHull works on copies and the result is handed back.
// The second one lets a test start from a hull that already has points in it.
std::vector<Vec2> Hull(std::vector<Vec2> points, std::vector<Vec2> hull = {}) {
  ConvexHull::GetConvexHull(points, hull);
  return hull;
}

TEST(ConvexHull, KeepsTheCornersAnticlockwiseFromTheLeftmost) {
  EXPECT_THAT(Hull({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0.5f}}),
              ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)));
  // A point on an edge is no corner, wherever it lies.
  EXPECT_THAT(Hull({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}),
              ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)));
  // Two points share the smallest x here, and the lower one, (0, 0), becomes the start.
  EXPECT_THAT(Hull({{2, 2}, {0, 1}, {4, 1}, {2, 0}, {0, 0}}),
              ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(4, 1), Vec2(2, 2), Vec2(0, 1)));
  // Found corners are appended: the (7, 7) that was there before stays in front, so a caller who
  // reuses a list has to clear it.
  EXPECT_THAT(Hull({{1, 1}, {0, 0}, {2, 0}}, {{7, 7}}), ElementsAre(Vec2(7, 7), Vec2(0, 0), Vec2(2, 0), Vec2(1, 1)));
}

// Outlines that the scan alone would run off the end of.
TEST(ConvexHull, SurvivesTooFewPointsAndPointsInLineWithTheFirst) {
  EXPECT_THAT(Hull({}), ElementsAre());
  EXPECT_THAT(Hull({{1, 1}}), ElementsAre(Vec2(1, 1)));
  // Equal points collapse into one corner.
  EXPECT_THAT(Hull({{1, 1}, {1, 1}}), ElementsAre(Vec2(1, 1)));
  EXPECT_THAT(Hull({{3, 0}, {0, 0}}), ElementsAre(Vec2(0, 0), Vec2(3, 0)));
  // (2, 0) and (1, 0) lie in the same direction from the start. The farther one has to stay even
  // though it comes first in the input.
  EXPECT_THAT(Hull({{0, 0}, {2, 0}, {1, 0}, {2, 2}}), ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 2)));
  // With everything on one line, just the two ends remain.
  EXPECT_THAT(Hull({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), ElementsAre(Vec2(0, 0), Vec2(3, 0)));
  // Here the points in line with the start, (1, 1) and (2, 2), are at the far end of the sweep
  // instead of its beginning.
  EXPECT_THAT(Hull({{0, 0}, {2, 0}, {1, 1}, {2, 2}}), ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 2)));
}

}  // namespace
}  // namespace fern
