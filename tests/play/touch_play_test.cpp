/*
 * These tests put articles on a small map, play taps and drags on them, and check what follows
 * from the messages heard on the bus, the counts of articles left, or the article's own data and
 * functions. A test that listens subscribes before it touches the map, because the handlers fill
 * local vectors that are compared afterwards. Game time moves just when a test asks for frames, a
 * wait or a settle, so each check comes after enough of it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "articles/functions/na_un_lock_cell_function.h"
#include "articles/messages.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "level/messages.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

constexpr int kArrow = 91601;
constexpr int kSeedling = 20101;

struct CureArrow {
  int spriteId;
  int length;
  Cell cell;
  // Lets whole vectors of records be compared, so one check covers their number, order and fields.
  bool operator==(const CureArrow&) const = default;
};

TEST(TouchInPlay, ACureArrowFiresItsCrossOnceAfterItsDelayAndIsUsedUp) {
  MapGame game;
  // The id is read now because the arrow is gone by the time it is compared.
  const int id = game.Put(kArrow, {1, 0})->SpriteID();
  game.Wait(0.5f);
  Object listener;
  Subscriptions heard;
  std::vector<CureArrow> fired;
  heard.Add(MSG_CURE_ARROW_NORMAL_ARTICLE_USED,
            {&listener, [&](int sprite, int length, Cell cell) { fired.push_back({sprite, length, cell}); }});
  game.Tap(Cell(1, 0));
  // The second tap lands before the first has fired; a second firing would add another record and
  // fail the comparison below.
  game.Tap(Cell(1, 0));
  game.Frames(3);
  EXPECT_TRUE(fired.empty());  // the row asks for 0.3 s
  game.Wait(1);
  game.Settle();
  EXPECT_EQ(fired, (std::vector<CureArrow>{{id, 1, Cell(1, 0)}}));
  EXPECT_EQ(game.CountOf(kArrow), 0);
}

TEST(TouchInPlay, TheCrossOfAnArmOfOneHoldsFiveCells) {
  MapGame game;
  const Ptr<NormalArticle> arrow = game.Put(kArrow, {0, 0}).As<NormalArticle>();
  const auto cross = arrow->GetFunction<NAUnLockCellFunction>(GameConstants::ARTICLE_FUNCTION_UNLOCK_CELL);
  ASSERT_TRUE(cross);
  // With the arrow at the origin each cell equals its offset: the centre and one step along each
  // axis.
  for (const Cell cell : {Cell(0, 0), Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
    EXPECT_TRUE(cross->NeedFollowCure(cell)) << cell.x << "," << cell.y;
  }
  // Diagonals such as (1,1) and second steps such as (2,0) fall outside.
  for (const Cell cell : {Cell(1, 1), Cell(2, 0), Cell(0, -2), Cell(-1, 1)})
    EXPECT_FALSE(cross->NeedFollowCure(cell)) << cell.x << "," << cell.y;
}

// A drag announces its start, the cells that it would push aside as it moves, and its drop; a step within one cell
// asks nothing new.
TEST(TouchInPlay, ADragTellsWhatStandsBeneathOncePerCellAndNeverTheArticleItself) {
  MapGame game;
  const int dragged = game.Put(kSeedling, {0, 0})->SpriteID();
  const int other = game.Put(kSeedling + 1, {2, 0})->SpriteID();
  game.Wait(0.5f);
  Object listener;
  Subscriptions heard;
  std::vector<DragType> steps;
  std::vector<std::pair<int, std::vector<int>>> behind;
  heard.Add(MSG_DRAG_SPRITE, {&listener, [&](int sprite, DragType type) {
                                if (sprite == dragged) steps.push_back(type);
                              }});
  heard.Add(MSG_DRAG_BEHIND, {&listener, [&](int sprite, int handle, std::vector<int> ids) {
                                if (sprite == dragged) behind.emplace_back(handle, ids);
                              }});
  game.Drag({0, 0}, {2, 0});
  game.Settle();
  // Stops here when nothing was heard, since front() and back() on an empty vector are undefined.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), DragType::DragBegin);
  EXPECT_EQ(steps.back(), DragType::Drop);
  ASSERT_FALSE(behind.empty());
  // The last report comes from the cell where the drag ends, (2,0), so it names the article
  // standing there.
  EXPECT_EQ(behind.back(), (std::pair<int, std::vector<int>>{2, {other}}));
  for (const auto& [handle, ids] : behind) EXPECT_EQ(std::ranges::count(ids, dragged), 0);
}

// A tap shakes off the last article on the body and the last inside at once; with body [a, b, a] and inside [c], the
// taps give a and c, then b, then a.
TEST(TouchInPlay, ATapShakesOffTheLastAttachedArticlesOneAfterAnother) {
  MapGame game(
      {.rows = {{"table_sprite", "id\n91392"}, {"table_article", "id,Image,ArticleFunction\n91392,article_91401,2"}}});
  const Ptr<NormalArticle> carrier = game.Put(91392, {0, 0}).As<NormalArticle>();
  game.Wait(0.5f);
  // A reference, so the lists filled here are the carrier's own and can be seen to empty at the
  // end.
  NormalArticleData& data = carrier->ArticleData();
  data.bodyArticleList = {20101, 20102, 20101};
  // One source type for each article in the list beside it.
  data.bodySourceTypeList = {0, 0, 0};
  data.innerArticleList = {20103};
  data.innerSourceTypeList = {0};
  // Running totals of 20101, 20102 and 20103 on the map: the first tap frees a 20101 and the
  // 20103, giving 1, 0, 1.
  const std::vector<std::vector<int>> expected = {{1, 0, 1}, {1, 1, 1}, {2, 1, 1}};
  for (const std::vector<int>& counts : expected) {
    game.Tap(Cell(0, 0));
    game.Settle();
    EXPECT_EQ((std::vector<int>{game.CountOf(20101), game.CountOf(20102), game.CountOf(20103)}), counts);
  }
  EXPECT_TRUE(data.bodyArticleList.empty());
  EXPECT_TRUE(data.innerArticleList.empty());
}

}  // namespace
}  // namespace fern
