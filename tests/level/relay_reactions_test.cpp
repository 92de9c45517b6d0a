/*
 * Sends messages on the bus in place of creatures and the map, and checks what comes back. The
 * fixture opens a map with one seedling, binds creatures to it through Works and logs the hide and
 * refresh messages as text in said. Tests compare that list whole, so an extra, missing or
 * reordered message fails too. The fixture's tests run no frames before checking, so reactions
 * have to come within Notify. The MapRequests tests open maps of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/messages.h"
#include "hud/core/progress_args.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/messages.h"
#include "tasks/messages.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSeedling = 20101;
// Creatures that the relations know by id alone.
constexpr int kFirst = 9001;
constexpr int kSecond = 9002;
constexpr int kThird = 9003;

// The real map, with one article that creatures work on, and an ear on what the relay says.
class RelayReactions : public ::testing::Test {
 protected:
  // The member initializers have already opened the map when this body runs, so the seedling can
  // be put down and its sprite id kept.
  RelayReactions() {
    article = game.Put(kSeedling, {0, 0})->SpriteID();
    heard.Add(MSG_HUD_NOTIFYHUD_HIDE, {&owner, [this](int passive, int64_t function, int active, int64_t) {
                                         said.push_back(Format("hide {0}:{1} by {2}", passive, function, active));
                                       }});
    heard.Add(MSG_HUD_NOTIFYHUD_REFRESH,
              {&owner, [this](int passive, int64_t, int active, int64_t, ProgressArgs progress, Action<std::string>) {
                 said.push_back(Format("refresh {0} by {1}, {2} waiting", passive, active, progress.waitingNum));
               }});
  }

  // Binding alone leaves a creature on its way to the article; the ready message puts it to work.
  // Pass false for one that has not arrived.
  void Works(int creature, int64_t creatureFunction, int64_t articleFunction, bool ready) {
    Notify(MSG_BIND_CHARACTER_ARTICLE, creature, creatureFunction, article, articleFunction,
           DecisionReason::MissionAlloc);
    if (ready) Notify(MSG_ON_READY_TO_START_FUNCTION, creature, creatureFunction, article, articleFunction);
  }

  // Reads the relations themselves, because a creature can be dropped from them without a hide
  // message.
  std::vector<int> Partners(int64_t articleFunction) const {
    std::vector<int> ids;
    for (const RelationItem& item :
         GameServer::GetInstance().aiRelationProxy->GetMissionRelation(article, articleFunction)) {
      ids.push_back(item.SpriteId);
    }
    return ids;
  }

  // The seedling owes a drop of gold when it is born.
  MapGame game{{.rows = {{"table_article", "id,BornDrop\n20101,10101"}}}};
  int article = 0;
  Object owner;
  // Declared after game and owner, so it is destroyed before both. Tests add listeners that
  // capture their locals by reference, so nothing may be notified after the test body ends.
  Subscriptions heard;
  std::vector<std::string> said;
};

TEST_F(RelayReactions, ABuildersWidgetStaysUntilTheLastBuilderLetsGoButACollectorsGoesAtOnce) {
  Works(kFirst, CHARACTER_FUNCTION_BUILD, ARTICLE_FUNCTION_BUILD, true);
  Works(kSecond, CHARACTER_FUNCTION_BUILD, ARTICLE_FUNCTION_BUILD, true);
  Works(kThird, CHARACTER_FUNCTION_COLLECT, ARTICLE_FUNCTION_COLLECT, true);
  // The second builder is still bound, so no hide may be sent yet. The later one names 9002, whose
  // leaving empties the relation, not 9001.
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, kFirst, CHARACTER_FUNCTION_BUILD, article, ARTICLE_FUNCTION_BUILD);
  EXPECT_TRUE(said.empty()) << "the second builder is still at work";
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, kSecond, CHARACTER_FUNCTION_BUILD, article, ARTICLE_FUNCTION_BUILD);
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, kThird, CHARACTER_FUNCTION_COLLECT, article, ARTICLE_FUNCTION_COLLECT);
  EXPECT_EQ(said, (std::vector<std::string>{Format("hide {0}:{1} by {2}", article, ARTICLE_FUNCTION_BUILD, kSecond),
                                            Format("hide {0}:{1} by {2}", article, ARTICLE_FUNCTION_COLLECT, kThird)}));
  EXPECT_TRUE(Partners(ARTICLE_FUNCTION_BUILD).empty());
}

TEST_F(RelayReactions, AReplacedArticleKeepsItsSleeperButLosesThoseOnTheirWayAndEveryCollector) {
  Works(kFirst, CHARACTER_FUNCTION_SLEEP, ARTICLE_FUNCTION_SLEEP, true);
  // Bound but never made ready, so this sleeper is still on its way. The replacement drops it
  // silently: the one hide expected below is the collector's.
  Works(kSecond, CHARACTER_FUNCTION_SLEEP, ARTICLE_FUNCTION_SLEEP, false);
  Works(kThird, CHARACTER_FUNCTION_COLLECT, ARTICLE_FUNCTION_COLLECT, true);
  Notify(MSG_SPRITE_BE_REPLACE, article, Cell(0, 0), Cell(1, 0));
  EXPECT_EQ(Partners(ARTICLE_FUNCTION_SLEEP), (std::vector<int>{kFirst}));
  EXPECT_TRUE(Partners(ARTICLE_FUNCTION_COLLECT).empty());
  EXPECT_EQ(said, (std::vector<std::string>{Format("hide {0}:{1} by {2}", article, ARTICLE_FUNCTION_COLLECT, kThird)}));
}

TEST_F(RelayReactions, OnlyWorkStillGoingOnRefreshesTheWidgetWhichCountsThoseAtWork) {
  Works(kFirst, CHARACTER_FUNCTION_BUILD, ARTICLE_FUNCTION_BUILD, true);
  Works(kSecond, CHARACTER_FUNCTION_BUILD, ARTICLE_FUNCTION_BUILD, true);
  // The three notices differ only in their result, and Doing alone brings a refresh. The 2 in its
  // text counts both ready builders, though only the first reports progress.
  for (const FunctionResultType result :
       {FunctionResultType::Doing, FunctionResultType::Done, FunctionResultType::Interrupted}) {
    Notify(MSG_SPRITE_TASK_PROGRESS, kFirst, CHARACTER_FUNCTION_BUILD, article, ARTICLE_FUNCTION_BUILD,
           ProgressArgs(0.5f, 0), result, Action<std::string>());
  }
  EXPECT_EQ(said, (std::vector<std::string>{Format("refresh {0} by {1}, 2 waiting", article, kFirst)}));
}

TEST_F(RelayReactions, ACureArrowHealsAPlusSignFromItsEndsInwardAndCountsOneUse) {
  std::vector<std::string> cured;
  int uses = 0;
  heard.Add(MSG_CELL_DO_CURE, {&owner, [&](Cell cell) { cured.push_back(Format("{0},{1}", cell.x, cell.y)); }});
  heard.Add(MSG_TASK_NOTIFYTASK_USED, {&owner, [&](int) { ++uses; }});
  // With reach 2 around (1,1), offsets run from -2 to 2, each curing the cell along x before the
  // one along y: -2 gives (-1,1) and (1,-1). Offset 0 gives the centre once, so 2 * 4 + 1 = 9
  // cells are cured, for a single use.
  Notify(MSG_CURE_ARROW_NORMAL_ARTICLE_USED, article, 2, Cell(1, 1));
  EXPECT_EQ(cured, (std::vector<std::string>{"-1,1", "1,-1", "0,1", "1,0", "1,1", "2,1", "1,2", "3,1", "1,3"}));
  EXPECT_EQ(uses, 1);
}

TEST_F(RelayReactions, GroundMadeWellCountsAsTreatedButGroundThatAPlotBringsDoesNot) {
  std::vector<std::string> treated;
  heard.Add(MSG_TASK_NOTIFYTASK_CELLTREATED,
            {&owner, [&](Cell cell, CellState before) { treated.push_back(Format("{0} {1}", cell.x, int(before))); }});
  for (const CellState before : {CellState::Infected, CellState::Serious, CellState::Curing, CellState::Locked}) {
    // The new state comes before the old one in this message. The listener writes x and the old
    // state's number, so "3 7" means a cell at x = 3 that was in state 7.
    Notify(MSG_CELL_STATE_NOTIFICTION, Cell(3, static_cast<int>(before)), CellState::Normal, before);
  }
  Notify(MSG_CELL_STATE_NOTIFICTION, Cell(4, 0), CellState::Infected, CellState::Normal);
  EXPECT_EQ(treated, (std::vector<std::string>{"3 1", "3 2", "3 7"}));
}

TEST_F(RelayReactions, AnArticleThatOwesABirthDropPaysItOnce) {
  std::vector<int> drops;
  heard.Add(MSG_DROP, {&owner, [&](const DropInputDropData& drop) { drops.push_back(drop.dropId); }});
  // BornDrop in the fixture's table row names the drop, and this flag on the record marks it as
  // owed. The second message finds nothing left to pay.
  game.ArticleAt({0, 0})->Record()->HasBornDropDetection = true;
  Notify(MSG_SPRITE_BORNING_END, article);
  Notify(MSG_SPRITE_BORNING_END, article);
  EXPECT_EQ(drops, (std::vector<int>{10101}));
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST(MapRequests, ThePetsBackpackOnlyGrowsAndAlwaysSaysItsSize) {
  MapGame game;
  std::vector<int> sizes;
  const Object owner;
  const Action<int> answer{&owner, [&](int size) { sizes.push_back(size); }};
  // Adding 0 just asks for the size, 24 in a new game. Adding 3 gives 27, and -5 changes nothing
  // but is still answered with 27.
  for (const int added : {0, 3, -5}) Notify(MSG_BACKPACK_GRID, answer, added);
  EXPECT_EQ(sizes, (std::vector<int>{24, 27, 27}));
}

TEST(MapRequests, AHeroThatTheMapDoesNotHaveHasNoBuff) {
  MapGame game;
  std::vector<float> state;
  const Object owner;
  Notify(MSG_SPRITE_HERO_BUFF_STATE, 3, {&owner, [&](float recover, float cd, int times, int count) {
                                           state = {recover, cd, float(times), float(count)};
                                         }});
  // The vector starts empty, so four values of -1 also prove that the callback ran.
  EXPECT_EQ(state, (std::vector<float>{-1, -1, -1, -1}));
}

TEST(MapRequests, AnArticleThatLostItsPlaceWaitsInABubbleWithItsRecord) {
  MapGame game;
  const auto record = Make<NormalArticleData>();
  record->SetDataValue(kSeedling, GlobalGrid::ConvertCellToWorld({2, 2}), true);
  Notify(MSG_MAP_NORMALARTICLE_TO_BUBBLE, record, GlobalGrid::ConvertCellToWorld({2, 2}));
  game.Settle();
  EXPECT_EQ(game.CountOf(1), 1) << "a bubble of the default kind";
  EXPECT_EQ(game.CountOf(kSeedling), 0) << "the seedling is inside it";
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST(MapRequests, OnlyCreaturesThatCanMergeByThemselvesAreOfferedForAMerge) {
  MapGame game;
  const int squirrel = game.Put(40101, {0, 0})->SpriteID();
  game.Put(40101, {1, 0});
  std::vector<std::string> answers;
  const Object owner;
  const Action<std::vector<int>> answer{&owner,
                                        [&](std::vector<int> ids) { answers.push_back(Format("{0}", ids.size())); }};
  // Only list sizes are logged, so two entries of 0 show that both requests were answered, even
  // the one for an id that no sprite has.
  Notify(MSG_ENABLE_MERGE_SPRITE, squirrel, answer);
  Notify(MSG_ENABLE_MERGE_SPRITE, 987654, answer);
  EXPECT_EQ(answers, (std::vector<std::string>{"0", "0"}))
      << "persons do not merge by themselves; an unknown sprite has none";
}

}  // namespace
}  // namespace fern
