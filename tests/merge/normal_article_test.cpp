#include <gmock/gmock.h>

#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/pets/na_feed_function.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "merge/articles/article_simple_move.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/tables.h"
#include "tutorial/messages.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::IsEmpty;

class NormalArticleTest : public MergeTest {
 protected:
  NormalArticleTest() {
    SetRows("table_sprite", "id\n29940\n29941\n29942\n29943\n29944");
    // A starred one, a chest, a slowed one that acts on bad ground, and an altar that is fixed in place.
    SetRows("table_article",
            "id,InfiniteStra,ArticleType,PolluteTime,DeathcellAI,ArticleFunction,EnableMove\n"
            "29940,0,2,1,0,0,0\n29941,-1,256,1,0,0,0\n29942,-1,2,0.5,1,0,0\n29943,-1,2,1,0,4194304,1\n"
            "29944,-1,2,1,0,549755813888,0");
  }

  void Ground(Cell cell, CellState state) { map->logic->GetCell(cell)->state.SetData(state); }

  template <class... Args>
  void Hear(Message<Args...> message, const char* word) {
    AddEventListener(message, {this, [this, word](Args... args) {
                                 std::string line = word;
                                 ((line += " " + ToText(args)), ...);
                                 heard.push_back(line);
                               }});
  }

  std::vector<std::string> heard;
};

TEST_F(NormalArticleTest, AStarredArticleAsksForItsMarkOnceAndAnUnstarredOneNever) {
  Hear(MSG_HUD_STAR_LEVEL, "star");
  const Ptr<NormalArticle> starred = Put(29940, {0, 0});
  const Ptr<NormalArticle> plain = Put(kSeedling, {1, 0});
  for (int frame = 0; frame < 3; ++frame) {
    starred->Update();
    plain->Update();
  }
  EXPECT_THAT(heard, ElementsAre(Format("star {0} 3 0 -1 1", starred->SpriteID())));
}

// An article whose tick would change nothing is passed over until something that its tick reads changes. It is then
// ticked in the next walk, and that tick does what it did before. (A build with assertions ticks resting articles all
// the same, and stops at one whose tick changes anything.)
TEST_F(NormalArticleTest, AnArticleRestsUntilWhatItsTickReadsChanges) {
  const auto relations = Make<AIActionRelationProxy>();
  GameServer::GetInstance().SetAIRelation(relations);
  const Ptr<NormalArticle> seedling = Put(kSeedling, {0, 0});
  const Ptr<NormalArticle> other = Put(kSeedling, {2, 2});
  registry->Update();
  EXPECT_EQ(registry->RestingArticles(), 2);
  BTConcrete& tree = *seedling->GetBTBase();
  const int id = seedling->SpriteID();
  constexpr int kCloud = 100000;  // no sprite of this map

  // A cloud that clings: the tree hears the count on the walk after.
  relations->OnBindMission(kCloud, THUNDER_FUNCTION_MOUNT_ARTICLE, id, ARTICLE_FUNCTION_BE_THUNDER_MOUNT,
                           DecisionReason::MissionAlloc);
  relations->OnReadyMission(kCloud, THUNDER_FUNCTION_MOUNT_ARTICLE, id, ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
  EXPECT_EQ(registry->RestingArticles(), 1);
  registry->Update();
  EXPECT_EQ(tree.Parameter(BTConstant::BeThunderAdhereCount), 1);
  EXPECT_EQ(registry->RestingArticles(), 2);

  // A count written over from elsewhere is put right on the next walk, as every frame did.
  tree.UpdateParameter(BTConstant::BeThunderAdhereCount, 7);
  EXPECT_EQ(registry->RestingArticles(), 1);
  registry->Update();
  EXPECT_EQ(tree.Parameter(BTConstant::BeThunderAdhereCount), 1);

  // A relation of another sprite leaves it at rest; the cloud letting go does not.
  relations->OnBindMission(kCloud + 1, THUNDER_FUNCTION_MOUNT_ARTICLE, other->SpriteID(),
                           ARTICLE_FUNCTION_BE_THUNDER_MOUNT, DecisionReason::MissionAlloc);
  EXPECT_EQ(registry->RestingArticles(), 1);
  registry->Update();
  relations->OnUnbindMission(kCloud, THUNDER_FUNCTION_MOUNT_ARTICLE, id, ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
  registry->Update();
  EXPECT_EQ(tree.Parameter(BTConstant::BeThunderAdhereCount), 0);

  // A finger on it: its picture is moved while the finger stays, and it rests again once the picture is home.
  const Vec3 home = seedling->TransformPos();
  seedling->ArticleMove()->OnDrag({1, 0}, home + Vec3(0.01f, 0, 0));
  EXPECT_EQ(registry->RestingArticles(), 1);
  for (int frame = 0; frame < 3; ++frame) registry->Update();
  EXPECT_EQ(registry->RestingArticles(), 1);
  seedling->ArticleMove()->Stop({0, 0}, home);
  for (int frame = 0; frame < 3; ++frame) registry->Update();
  EXPECT_EQ(registry->RestingArticles(), 2);

  // Woken and removed before the walk comes to it.
  tree.UpdateParameter(BTConstant::BeThunderAdhereCount, 3);
  registry->RemoveSprite(id, false);
  registry->Update();
  EXPECT_EQ(registry->RestingArticles(), 1);
  GameServer::GetInstance().SetAIRelation(nullptr);
}

// A pet with no food mark rests. Its mark wakes it, and it is ticked on every walk while the mark shows, to see
// whether the pet may still be fed; once the mark is gone it rests again.
TEST_F(NormalArticleTest, APetRestsWithoutItsFoodMarkAndIsTickedWhileTheMarkShows) {
  const Ptr<NormalArticle> pet = Put(29944, {0, 0});
  const Ptr<NAFeedFunction> feed = pet->GetFunction<NAFeedFunction>(ARTICLE_FUNCTION_FEED);
  ASSERT_TRUE(feed);
  registry->Update();
  EXPECT_EQ(registry->RestingArticles(), 1);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    feed->ShowHud();
    EXPECT_TRUE(feed->IsShowing());
    EXPECT_EQ(registry->RestingArticles(), 0);
    for (int frame = 0; frame < 3; ++frame) {
      registry->Update();
      EXPECT_EQ(registry->RestingArticles(), 0) << frame;
    }
    feed->ExitShowing();
    registry->Update();
    EXPECT_EQ(registry->RestingArticles(), 1);
  }
}

TEST_F(NormalArticleTest, ANewChestFromAWindowDrawsTheCameraOnItsFirstUpdate) {
  Hear(MSG_CAMERA_FOCUS_SPRITE, "focus");
  const auto Chest = [&](int64_t source, Cell cell) {
    const auto record = Make<NormalArticleData>();
    record->SetDataValue(29941, GlobalGrid::ConvertCellToWorld(cell), true);
    record->sourceType = source;
    const Ptr<NormalArticle> chest = registry->AddNewSprite(record, true).Cast<NormalArticle>();
    chest->Update();
    chest->Update();
    return chest->SpriteID();
  };
  const int fromWindow = Chest(SPRITE_SOURCE_UI_REAP, {0, 0});
  Chest(SPRITE_SOURCE_HUD_REAP, {1, 0});
  EXPECT_THAT(heard, ElementsAre(Format("focus {0} False False", fromWindow)));
}

TEST_F(NormalArticleTest, OnlyTheStepBetweenHealthyAndBadGroundIsAnnounced) {
  Hear(MSG_NORMAL_ARTICLE_TO_ACTIVE_BY_CELL, "active");
  Hear(MSG_NORMAL_ARTICLE_TO_INACTIVE_BY_CELL, "inactive");
  const Ptr<NormalArticle> article = Put(kSeedling, {0, 0});
  const int id = article->SpriteID();
  article->OnCellStateInit();
  for (const CellState state : {CellState::Infected, CellState::Serious, CellState::Normal}) {
    Ground({0, 0}, state);
    article->OnCellStateChanged();
  }
  EXPECT_THAT(heard, ElementsAre(Format("active {0} True", id), Format("inactive {0} False", id),
                                 Format("active {0} False", id)));
  EXPECT_TRUE(article->IsInState(ARTICLE_POLLUTE)) << "the map's healing takes the mark off";
}

// The ground is asked every frame, so its answer is kept; it must still follow each change of a cell and of its place.
TEST_F(NormalArticleTest, ItsGroundFollowsItsCellAndItsPlaceAskedOverAndOver) {
  const Ptr<NormalArticle> article = Put(kSeedling, {0, 0});
  Ground({1, 0}, CellState::Serious);
  const auto onGood = [&] {
    const bool first = article->IsOnNormalCells();
    EXPECT_EQ(article->IsOnNormalCells(), first);
    return first;
  };
  EXPECT_TRUE(onGood());
  Ground({0, 0}, CellState::Infected);
  EXPECT_FALSE(onGood()) << "without a word to the article";
  Ground({0, 0}, CellState::Normal);
  EXPECT_TRUE(onGood());
  article->LogicPosition().coordinate.SetData({1, 0});
  EXPECT_FALSE(onGood()) << "moved onto the bad cell";
  article->LogicPosition().coordinate.SetData({0, 0});
  EXPECT_TRUE(onGood());
}

// A timer of the article's, which keeps what a catch-up gives it.
class Stopwatch : public Object, public IAccelerateElapseTime {
 public:
  bool AccelerateElapseTime(bool, int elapseTime, int) override {
    given.push_back(elapseTime);
    return false;
  }
  std::vector<int> given;
};

TEST_F(NormalArticleTest, TimersRunSlowerOnBadGroundButACatchUpThereGetsNoTimeAtAll) {
  const Ptr<NormalArticle> article = Put(29942, {0, 0});
  Stopwatch stopwatch;
  article->AddAccelerateItem(stopwatch);
  article->OnCellStateInit();
  EXPECT_EQ(article->TimeScale(), 1);
  EXPECT_FALSE(article->AccelerateElapseTime(true, 60, 5)) << "its one timer has finished";

  Ground({0, 0}, CellState::Infected);
  article->OnCellStateChanged();
  EXPECT_EQ(article->TimeScale(), 0.5f);
  article->AccelerateElapseTime(true, 60, 5);
  EXPECT_THAT(stopwatch.given, ElementsAre(60, 0)) << "the factor is truncated";
}

TEST_F(NormalArticleTest, ItsFunctionsFollowItsRowWithThoseThatEveryArticleGets) {
  const Ptr<NormalArticle> loose = Put(kSeedling, {0, 0});
  EXPECT_TRUE(loose->ArticleFunction & ARTICLE_FUNCTION_DRAG);
  EXPECT_TRUE(loose->ArticleFunction & ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
  EXPECT_TRUE(loose->ArticleFunction & ARTICLE_FUNCTION_STEAL);

  const Ptr<NormalArticle> altar = Put(29943, {1, 0});
  EXPECT_FALSE(altar->ArticleFunction & ARTICLE_FUNCTION_DRAG) << "EnableMove 1 fixes it in place";
  EXPECT_FALSE(altar->CanDrag());
  EXPECT_TRUE(altar->ArticleFunction & ARTICLE_FUNCTION_ALTAR_UPGRADE);
}

TEST_F(NormalArticleTest, ARecordSavedWithoutAStateStartsStandardAndOneInABigBubbleGetsItsFunction) {
  const auto Load = [&](int state, Cell cell) {
    const auto record = Make<NormalArticleData>();
    record->SetDataValue(kSeedling, GlobalGrid::ConvertCellToWorld(cell), false);
    record->articleStateType = state;
    return registry->AddNewSprite(record, true).Cast<NormalArticle>();
  };
  EXPECT_EQ(Load(0, {0, 0})->ArticleData().articleStateType, ARTICLE_STATE_STANDARD);
  EXPECT_TRUE(Load(ARTICLE_STATE_BUBBLE_BIG, {1, 0})->ArticleFunction & ARTICLE_FUNCTION_BUBBLE_BIG);
}

TEST_F(NormalArticleTest, ItCountsTheWorkersItHolds) {
  const Ptr<NormalArticle> article = Put(kSeedling, {0, 0});
  EXPECT_EQ(article->UseCount(), 0);
  article->ArticleData().lopStatus = 1;
  article->ArticleData().miracleStatus = 1;
  EXPECT_EQ(article->UseCount(), 2);
}

TEST_F(NormalArticleTest, AClickThatMayNotTakeItSaysNothingAndAHeldOneIsTold) {
  Hear(MSG_NORMAL_ARTICLE_CLICK, "click");
  const Ptr<NormalArticle> article = Put(kSeedling, {0, 0});
  article->AddState(ARTICLE_ABOUTOF_DEAD);
  article->OnClick();
  EXPECT_THAT(heard, IsEmpty());
  article->RemoveState(ARTICLE_ABOUTOF_DEAD);
  article->OnClick();
  EXPECT_THAT(heard, ElementsAre(Format("click {0}", article->SpriteID())));
}

}  // namespace
}  // namespace fern
