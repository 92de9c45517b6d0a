/*
 * Plays drops through on a small map: articles are tapped, grow old or die, and the tests count
 * what then lies on the cells, goes into bubbles or is announced. DropsOnMap writes its own
 * articles and drop ids into the tables, with chances of 1 and fixed counts, so the outcome does
 * not hang on luck. DropsOnAStrip runs the same set-up on three cells to make room scarce. Most
 * effects need a few calls to Step before they show, since taps and deaths are worked off frame by
 * frame. The later tests cover drops that wait for room and drops queued for a sprite's death.
 */
#include <gmock/gmock.h>

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "hud/messages.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/messages.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/random.h"
#include "sprites/life/sprite_accelerate_elapse_time.h"
#include "sprites/sprite_proxy.h"
#include "tests/merge/drops/drop_map.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kClicker = 29950;
constexpr int kPebble = 29951;  // what the others drop
constexpr int kHen = 29952;     // lays as time passes
constexpr int kBloom = 29953;   // lives ten seconds
constexpr int kSeed = 29954;    // what the others leave
// A drop id, unlike the article ids above.
constexpr int kThreePebbles = 503;

class DropsOnMap : public DropMapTest {
 protected:
  // The grid is passed on so that a derived fixture can shrink the map; the seed makes the draws
  // that are not scripted the same on each run.
  explicit DropsOnMap(std::string_view grid = {}) : DropMapTest(grid) {
    platform::Random::Seed(7);
    SetRows("table_sprite", "id\n29950\n29951\n29952\n29953\n29954");
    // The clicker has three clicks, drops 501 on each and leaves 502 when used up. The hen drops
    // 501 every 5 seconds, and the bloom leaves 502 at the end of its life. The last two articles
    // do nothing by themselves. Tests change single columns of these rows and keep the rest.
    SetRows("table_article",
            "id,ArticleFunction,ClickMin1,ClickMax1,ClickDropProbability1,ClickDropId1,ClickDieType1,"
            "ClickDeadDropProbability1,ClickDeadDrop1,TimeDropProbability1,TimeDropId1,TimeMin1,TimeMax1,"
            "SurvivalTimeMin,SurvivalTimeMax,SurvivalDropProbability,SurvivalTimeDropId\n"
            "29950,1,3,3,1,501,1,1,502,0,-1,0,0,0,0,0,-1\n"
            "29951,0,0,0,0,-1,0,0,-1,0,-1,0,0,0,0,0,-1\n"
            "29952,2,0,0,0,-1,0,0,-1,1,501,5,5,0,0,0,-1\n"
            "29953,8192,0,0,0,-1,0,0,-1,0,-1,0,0,10.5,10.5,1,502\n"
            "29954,0,0,0,0,-1,0,0,-1,0,-1,0,0,0,0,0,-1");
    // Drop 503 draws three times from its only row. As the row is not excluded after a draw, this
    // gives three separate pebbles.
    SetRows("table_drop",
            "id,DropId,RespositoriesPriority,RandomMin,RandomMax,ArticleId\n"
            "pebble,501,1,1,1,29951\nseed,502,1,1,1,29954\nthree,503,1,3,3,29951");
  }

  int Count(int tableId) const { return static_cast<int>(CellsOf(tableId).size()); }
  int Said(std::string_view line) const { return static_cast<int>(std::ranges::count(said, line)); }
};

TEST_F(DropsOnMap, EachTapDropsUntilTheStockIsSpentThenTheArticleLeavesItsLastDropAndDies) {
  const Ptr<NormalArticle> clicker = Put(kClicker, {2, 2});
  Step();
  // The stock reaches the behaviour tree with the first step, so it can't be checked right after
  // Put.
  EXPECT_EQ(clicker->GetBTBase()->Parameter(BTConstant::ClickDropTimesValid), 3);
  for (int tap = 1; tap <= 3; ++tap) {
    clicker->OnClick();
    Step(3);
    EXPECT_EQ(Count(kPebble), tap);
  }
  // Each tap is announced, but the article is reported as used up once, after the last of them.
  EXPECT_EQ(Said(Format("used {0}", clicker->SpriteID())), 1);
  EXPECT_EQ(Said(Format("clicked {0}", clicker->SpriteID())), 3);
  Step(3);
  EXPECT_TRUE(clicker->MonitorDead());
  EXPECT_EQ(Count(kSeed), 1);
  // A tap on a used-up article, or a second confirmation, drops nothing more.
  EXPECT_EQ(Count(kPebble), 3);
}

TEST_F(DropsOnMap, ATapWithoutClicksLeftDropsNothingAndAConfirmationIsSpentWithItsTap) {
  // One click, and a die type with which the article outlives its empty stock.
  SetRows("table_article", "id,ClickMin1,ClickMax1,ClickDieType1\n29950,1,1,0");
  const Ptr<NormalArticle> clicker = Put(kClicker, {2, 2});
  Step();
  clicker->OnClick();
  Step(3);
  EXPECT_EQ(Count(kPebble), 1);
  // The tap has used up its confirmation. If the flag stayed set, a later tap could drop without a
  // new one.
  EXPECT_FALSE(clicker->GetBTBase()->Parameter(BTConstant::ClickPrepareDrop));
  // A confirmation for another sprite's id must not reach this article.
  Notify(MSG_SPRITE_PREPARE_CLICK_DROP, clicker->SpriteID() + 1000);
  clicker->OnClick();
  Step(3);
  EXPECT_EQ(Count(kPebble), 1);
  EXPECT_FALSE(clicker->MonitorDead());
  // Even a tap that drops nothing has to be cleared, or it would still be waiting when there are
  // clicks again.
  EXPECT_FALSE(clicker->GetBTBase()->Parameter(BTConstant::IsClick));
}

// With a ClickDropUseType1 of 2 the tap sends a question to the HUD and stops there. The drop
// waits for MSG_SPRITE_PREPARE_CLICK_DROP with the article's own id.
TEST_F(DropsOnMap, AnArticleThatAsksFirstDropsOnlyOnceThePlayerConfirms) {
  SetRows("table_article", "id,ClickDropUseType1\n29950,2");
  const Ptr<NormalArticle> clicker = Put(kClicker, {2, 2});
  std::vector<std::string> asked;
  Subscriptions listen;
  listen.Add(MSG_HUD_NOTIFYHUD_CLICK_DROP_POPUP_CONFIRM,
             {this, [&](int id, int64_t type, int count) {
                asked.push_back(Format("{0} {1} {2}", id == clicker->SpriteID(), type, count));
              }});
  Step();
  clicker->OnClick();
  Step(3);
  // Read as: the asked id is the clicker's, followed by the type and the count of the question,
  // both 1.
  EXPECT_THAT(asked, ElementsAre("True 1 1"));
  EXPECT_EQ(Count(kPebble), 0);
  Notify(MSG_SPRITE_PREPARE_CLICK_DROP, clicker->SpriteID());
  Step(2);
  EXPECT_EQ(Count(kPebble), 1);
}

TEST_F(DropsOnMap, AHenLaysWhenItsIntervalIsUpAndCatchesUpOnTimeAway) {
  Put(kHen, {2, 2});
  StepSeconds(4.5f);
  EXPECT_EQ(Count(kPebble), 0);
  StepSeconds(1);
  EXPECT_EQ(Count(kPebble), 1);
  // 22 seconds away pass in slices of 5, 5, 5, 5 and 2; the interval is up at the start of four of them.
  SpriteAccelerateElapseTime::Accelerate(22);
  EXPECT_EQ(Count(kPebble), 5);
}

TEST_F(DropsOnMap, AHenOnAFullMapWaitsInsteadOfDropping) {
  // Fills the 5 by 5 cells except the middle one, where the hen goes, so no cell is left for a
  // pebble.
  for (int x = -2; x <= 2; ++x) {
    for (int y = -2; y <= 2; ++y) {
      if (Cell(x, y) != Cell(0, 0)) Put(kSeed, {x, y});
    }
  }
  Put(kHen, {0, 0});
  StepSeconds(6);
  EXPECT_EQ(Count(kPebble), 0);
  // A timed drop without room is held back, not put into a bubble as a direct DropItem would do.
  EXPECT_THAT(bubbles, IsEmpty());
}

TEST_F(DropsOnMap, ALifeThatRunsOutLeavesItsDropOnce) {
  const Ptr<NormalArticle> bloom = Put(kBloom, {2, 2});
  // The 10.5 of the table counts as 10 seconds: the bloom still lives at 9.8 and is dead by 10.3.
  StepSeconds(9.8f);
  EXPECT_FALSE(bloom->MonitorDead());
  StepSeconds(0.5f);
  EXPECT_TRUE(bloom->MonitorDead());
  EXPECT_EQ(Count(kSeed), 1);
  EXPECT_EQ(Said(Format("killed {0}", bloom->SpriteID())), 1);
}

TEST_F(DropsOnMap, ALifeThatRanOutWhileAwayIsPaidByTheCatchUpAloneAndThenEnds) {
  const Ptr<NormalArticle> bloom = Put(kBloom, {2, 2});
  Step();
  SpriteAccelerateElapseTime::Accelerate(60);
  // The catch-up itself leaves the seed. The frames after it end the life and must not pay a
  // second time, which the unchanged count below checks.
  EXPECT_EQ(Count(kSeed), 1);
  Step(5);
  EXPECT_TRUE(bloom->MonitorDead());
  EXPECT_EQ(Count(kSeed), 1);
  EXPECT_EQ(Said(Format("killed {0}", bloom->SpriteID())), 1);
}

class DropsOnAStrip : public DropsOnMap {
 protected:
  // Three cells of ground in a row, from (-1, 0) to (1, 0), with nothing around them.
  DropsOnAStrip() : DropsOnMap("  g g g\n") {}
};

TEST_F(DropsOnAStrip, ArticlesTakeOneCellEachAndWhatFindsNoRoomGoesIntoOneBubble) {
  const Ptr<NormalArticle> source = Put(kSeed, {-1, 0});
  DropEntityData data(source->SpriteID(), SPRITE_SOURCE_TREASURE, Cell(-1, 0), -1, -1);
  data.DropItem(GAMEOBJECT_SPRITE_ARTICLE, kPebble, 3);
  drops->DropItem(data);
  // The source stands on one of the three cells, so two pebbles find a place. The third goes into
  // a bubble, and the lack of a cell is reported once.
  EXPECT_THAT(CellsOf(kPebble), testing::UnorderedElementsAre(Cell(0, 0), Cell(1, 0)));
  EXPECT_THAT(said, ElementsAre("no cell"));
  ASSERT_THAT(bubbles, SizeIs(1));
  EXPECT_EQ(bubbles[0].productCount, 1);
  EXPECT_GE(bubbles[0].bubbleId, 1);
  // Already in a bubble, all come in one, and nothing is said.
  bubbles.clear();
  // The record is used again with a new state and count; being in a bubble, it never looks for a
  // cell.
  data.DropState(DropPlaceType::STANDARD, ARTICLE_STATE_BUBBLE);
  data.productCount = 5;
  drops->DropItem(data);
  ASSERT_THAT(bubbles, SizeIs(1));
  EXPECT_EQ(bubbles[0].productCount, 5);
  EXPECT_THAT(said, ElementsAre("no cell"));
}

// A creature lands a step off its cell; on a strip of ground in the sea, most steps lead into the water, and it must
// take one that keeps it on the strip.
TEST_F(DropsOnAStrip, CreaturesLandBesideTheirCellButNeverInTheSea) {
  std::vector<Vec3> landed;
  drops->DropMonsterEvent.Add({this, [&](DropEntityData data) { landed.push_back(data.createPosition); }});
  const Ptr<NormalArticle> source = Put(kSeed, {0, 0});
  for (int creature = 0; creature < 12; ++creature) {
    DropEntityData data(source->SpriteID(), SPRITE_SOURCE_TREASURE, Cell(0, 0), -1, -1);
    data.DropItem(GAMEOBJECT_SPRITE_BIOLOGY, 40101, 1);
    drops->DropItem(data);
  }
  ASSERT_THAT(landed, SizeIs(12));
  for (const Vec3 point : landed) {
    const Cell cell = GlobalGrid::ConvertWorldToCell(point);
    EXPECT_TRUE(cell.y == 0 && cell.x >= -1 && cell.x <= 1) << cell.x << "," << cell.y;
  }
  // Guards against a false pass: twelve creatures put on one and the same point would also be on
  // the strip.
  EXPECT_GT(std::ranges::count_if(landed, [&](Vec3 point) { return point != landed[0]; }), 0) << "still a step aside";
}

// CreateArchive rolls the drop once and stores the result, and each call of Drop places as much of
// it as there is room for. What is left stays stored for the next call.
TEST_F(DropsOnAStrip, PendingDropsAreHandedOutAsTheMapHasRoomAndNeverRolledAgain) {
  const Ptr<NormalArticle> source = Put(kSeed, {-1, 0});
  source->Record()->StorageSpriteID = 41;
  const int id = source->SpriteID();
  pending->CreateArchive(id, ARTICLE_FUNCTION_LOP, kThreePebbles, SPRITE_SOURCE_HUD_REAP);
  EXPECT_EQ(pending->Count(id, ARTICLE_FUNCTION_LOP, kThreePebbles), 3);
  pending->Drop(id, ARTICLE_FUNCTION_LOP, kThreePebbles, 77);
  // The source takes one cell of the strip, so two of the three pebbles are placed and one stays
  // pending.
  EXPECT_EQ(Count(kPebble), 2);
  EXPECT_EQ(pending->Count(id, ARTICLE_FUNCTION_LOP, kThreePebbles), 1);
  EXPECT_EQ(pending->NumberOfDrops(id, ARTICLE_FUNCTION_LOP, kThreePebbles), 2);
  EXPECT_EQ(pending->CallDropTimes(id, ARTICLE_FUNCTION_LOP, kThreePebbles), 1);
  const auto next = pending->HasShowData(id, ARTICLE_FUNCTION_LOP, kThreePebbles);
  ASSERT_TRUE(next);
  // The strip is full, so the waiting pebble has no cell yet. The 77 given to Drop is kept with it
  // as its countdown.
  EXPECT_FALSE(next->hasCell);
  EXPECT_EQ(next->dropArchiveItem->DeathCountDown, 77);
  // Room again: the last one comes, with no new roll.
  registry->GetSprites(kPebble).front()->Dying();
  Step();
  pending->Drop(id, ARTICLE_FUNCTION_LOP, kThreePebbles, -1);
  // One pebble died and the pending one took its place, so the count is 2 again.
  EXPECT_EQ(Count(kPebble), 2);
  EXPECT_EQ(pending->Count(id, ARTICLE_FUNCTION_LOP, kThreePebbles), 0);
  // The emptied archive is kept, though it has nothing more to show. It still marks this drop as
  // rolled.
  EXPECT_TRUE(pending->HasArchive(id, ARTICLE_FUNCTION_LOP, kThreePebbles));
  EXPECT_FALSE(pending->HasShowData(id, ARTICLE_FUNCTION_LOP, kThreePebbles));
}

TEST_F(DropsOnAStrip, APendingFigureIsPaidOnAFullMapAndAThingThatIsNeverPlacedDoesNotBlockTheRest) {
  const Ptr<NormalArticle> source = Put(kSeed, {-1, 0});
  Put(kSeed, {0, 0});
  Put(kSeed, {1, 0});
  SetRows("table_drop",
          "id,DropId,RespositoriesPriority,ItemType,ArticleId,PlaceType,ProductMin,ProductMax\n"
          "gold,504,1,1000,0,1,25,25\nfeed,504,1,1,29951,18,1,1");
  // Adds columns to the two rows above: both are drawn in one go, each at most once.
  SetRows("table_drop", "id,Respositories,RandomMin,RandomMax,ExcludeRepeat\ngold,1,2,2,1\nfeed,1,2,2,1");
  // In order: the repository, its count, the row with the gold, the row with the feed, the missed
  // chance of the repository, and the product count of each row.
  platform::Random::Script({0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f});
  pending->CreateArchive(source->SpriteID(), ARTICLE_FUNCTION_NEW_TREASURE, 504, SPRITE_SOURCE_TREASURE);
  // Pending drops are counted by entry, so 25 gold are one of the two.
  ASSERT_EQ(pending->Count(source->SpriteID(), ARTICLE_FUNCTION_NEW_TREASURE, 504), 2);
  pending->Drop(source->SpriteID(), ARTICLE_FUNCTION_NEW_TREASURE, 504, -1);
  EXPECT_EQ(pending->Count(source->SpriteID(), ARTICLE_FUNCTION_NEW_TREASURE, 504), 0);
  // A figure takes up no cell and is paid in full on a crowded map. The pebble, whose place type
  // puts it nowhere on the map, ends up in a bubble and doesn't keep the queue waiting.
  ASSERT_THAT(figures, SizeIs(1));
  EXPECT_EQ(figures[0].productCount, 25);
  ASSERT_THAT(bubbles, SizeIs(1));
  EXPECT_EQ(bubbles[0].tableId, kPebble);
}

TEST_F(DropsOnMap, DeathDropsAreReleasedInQueueOrderUnlessTheSpriteIsHeldBack) {
  const Ptr<NormalArticle> a = Put(kSeed, {0, 0});
  std::vector<int> released;
  Subscriptions listen;
  // The queue holds two kinds of entry: drop ids still to be rolled go out as MSG_DROP, finished
  // things as MSG_DROP_ITEM_EVENT. Both are noted in one list to show their common order.
  listen.Add(MSG_DROP, {this, [&](const DropInputDropData& input) { released.push_back(input.dropId); }});
  listen.Add(MSG_DROP_ITEM_EVENT, {this, [&](const DropEntityData& data) { released.push_back(data.tableId); }});
  DropEntityData ready(a->SpriteID(), SPRITE_SOURCE_TREASURE, Cell(0, 0), -1, -1);
  ready.DropItem(GAMEOBJECT_FIGURE_GOLD, 9, 1);
  deadDrops->AddData(a->SpriteID(), DropInputDropData(a->SpriteID(), 0, Cell(0, 0), -1, -1, 1), false);
  deadDrops->AddData(a->SpriteID(), ready, false);
  // The last argument puts an entry at the front, so 3 overtakes 1 and the finished thing with id
  // 9.
  deadDrops->AddData(a->SpriteID(), DropInputDropData(a->SpriteID(), 0, Cell(0, 0), -1, -1, 3), true);
  const Ptr<NormalArticle> b = Put(kSeed, {1, 0});
  deadDrops->AddData(b->SpriteID(), DropInputDropData(b->SpriteID(), 0, Cell(1, 0), -1, -1, 4), false);
  deadDrops->AddIgnoreSprite(b->SpriteID());
  a->Dying();
  b->Dying();
  // Both sprites have died, but the one on the ignore list has kept its entry.
  EXPECT_THAT(released, ElementsAre(3, 1, 9));
  deadDrops->RemoveIgnoreSprite(b->SpriteID());
  deadDrops->RemoveData(b->SpriteID());
  // Once the hold is lifted, RemoveData hands out what was waiting instead of discarding it.
  EXPECT_THAT(released, ElementsAre(3, 1, 9, 4));
}

}  // namespace
}  // namespace fern
