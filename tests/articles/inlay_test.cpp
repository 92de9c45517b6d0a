/*
 * Tests articles that are filled with pieces, from the curve that scales a flying piece to a host
 * taking pieces on a map. The host stays bare until a piece exists, then shows its filled slots
 * and the next free one. Pieces reach it by drag or by tap, and the names of its child sprites
 * tell which slots are visible.
 */
#include <gmock/gmock.h>

#include "articles/inlay/inlay_fly_controller.h"
#include "articles/inlay/na_inlay_function.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/graphics/sprite_child.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kHost = 29990;
constexpr int kPiece = 29991;

// A host of three slots and the pieces that fill it.
MapSetup Inlays() {
  return {.rows = {
              {"table_sprite", "id\n29990\n29991"},
              {"table_article", Format("id,Image,ArticleFunction,InlayNeedArticle,InlayNeedArticleCount,"
                                       "InlayWaitStage,EatPrice\n"
                                       "29990,article_20103,{0},29991,3,article_20102,1\n"
                                       "29991,article_20101,{1},29990,0,,0",
                                       ARTICLE_FUNCTION_INLAY, ARTICLE_FUNCTION_BE_INLAY)},
          }};
}

// Gives the names in child order, which the tests compare loosely once there is more than one
// slot.
std::vector<std::string> SlotNames(const NormalArticle& host) {
  std::vector<std::string> names;
  for (const auto& child : host.ChildList()) names.emplace_back(child->Name());
  return names;
}

TEST(InlayFly, APieceSwellsOnItsWayAndLandsOnTheFourthStepOfAFifthOfASecond) {
  const InlayScaleCurve curve;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.05f), 1.2f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1.3f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.2f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 1.1f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.7f);
  // The keys on either side are 1.3 at 0.2 and 1.2 at 0.6, which makes (1.3 + 1.2) / 2 = 1.25.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 1.25f) << "half way between two keys";
}

TEST(Inlay, AHostWaitsForItsFirstPieceThenFillsItsSlotsOneByOne) {
  MapGame game(Inlays());
  const auto host = game.Put(kHost, {0, 0}).Cast<NormalArticle>();
  game.Wait(0.5f);
  const auto function = host->GetFunction<NAInlayFunction>(ARTICLE_FUNCTION_INLAY);
  ASSERT_TRUE(function);
  EXPECT_EQ(function->State(), InlayStateType::INIT);
  EXPECT_TRUE(host->ChildList().empty()) << "no plate and no slots before a piece is on the map";

  game.Put(kPiece, {2, 0});
  game.Put(kPiece, {3, 0});
  game.Wait(0.5f);
  EXPECT_EQ(function->State(), InlayStateType::INLAYING);
  EXPECT_THAT(SlotNames(*host), testing::ElementsAre("InlayChild_0")) << "the free slot waits for the piece";

  // The drag drops the piece onto the host's own cell; the wait after it covers the flight.
  game.Drag({2, 0}, {0, 0});
  game.Wait(1.5f);
  EXPECT_EQ(host->ArticleData().inlayCount, 1);
  EXPECT_EQ(game.CountOf(kPiece), 1);
  // Slot 0 is now filled and slot 1 is the free one, offered because a second piece is still on
  // the map.
  EXPECT_THAT(SlotNames(*host), testing::UnorderedElementsAre("InlayChild_0", "InlayChild_1"));

  // Both taps land before any time passes, so the second finds the piece already on its way.
  game.Tap(Cell(3, 0));
  game.Tap(Cell(3, 0));
  game.Wait(1.5f);
  EXPECT_EQ(host->ArticleData().inlayCount, 2) << "a piece tapped twice is sent once";
  EXPECT_EQ(game.CountOf(kPiece), 0);
  EXPECT_THAT(SlotNames(*host), testing::UnorderedElementsAre("InlayChild_0", "InlayChild_1"))
      << "with no piece left, the third slot shows nothing";
}

}  // namespace
}  // namespace fern
