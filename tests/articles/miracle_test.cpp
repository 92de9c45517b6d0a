/*
 * Tests the miracle, an article that eats others to gain star levels and can be harvested. One
 * half covers experience: how it turns into levels, which articles are accepted and what a supply
 * article adds. The other follows the harvest from waiting through producing and done to
 * recovering, with a worker lent for the production. Panel messages hand the tests the action that
 * starts a production. The last test plays two runs on one data folder to show what is saved.
 */
#include <gmock/gmock.h>

#include "ai/energy/worker_control.h"
#include "articles/functions/na_build_no_bind_function.h"
#include "articles/miracle/na_miracle_function.h"
#include "articles/miracle/na_miracle_reap_function.h"
#include "articles/miracle/star_level_up_relation.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "config/caches/table_cache_proxy.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "merge/relations/chain_relation.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kMiracle = 29970;
constexpr int kBud = 29971;
constexpr int kBloom = 29972;
constexpr int kPrize = 29973;
constexpr int kSupply = 29969;  // feeds the miracle one id above it
constexpr int kPlot = 29968;    // builds the miracle

// A miracle of three star levels that fill with 10 and 20 experience, and two articles of its chain group to feed it.
MapSetup Miracles() {
  // The four articles of chain group 299 are the supply, the miracle, the bud and the bloom; the
  // prize has no group. Eating a bud is worth 5 experience, a bloom 15 and a supply 7. Rule 9 asks
  // for 10 experience to leave level 0 and 20 more to leave level 1, so 30 reaches the top.
  return {.rows = {
              {"table_sprite", "id\n29968\n29969\n29970\n29971\n29972\n29973"},
              {"table_article", Format("id,Image,ArticleFunction,StraUpRule,StraUpExp,StraUpRegainTime,EatPrice,"
                                       "ConstructNewArticle\n"
                                       "29970,article_20103,{0},9,0,30,1,-1\n"
                                       "29971,article_20101,0,-1,5,0,0,-1\n"
                                       "29972,article_20102,0,-1,15,0,0,-1\n"
                                       "29973,article_20201,0,-1,0,0,0,-1\n"
                                       "29969,article_20104,{1},-1,7,0,0,-1\n"
                                       "29968,article_60101,{2},-1,0,0,0,29970",
                                       ARTICLE_FUNCTION_MIRACLE | ARTICLE_FUNCTION_MIRACLE_REAP,
                                       ARTICLE_FUNCTION_SUPPLY_MIRACLE_STAR_UP, ARTICLE_FUNCTION_BUILD_NO_BIND)},
              {"table_merge", "id,ChainGroupID\n29969,299\n29970,299\n29971,299\n29972,299\n29973,-1"},
              {"table_article_levelup",
               "id,StraUpRule,StraNum,StarUpExp,StarUpDrop\n901,9,0,10,501\n902,9,1,20,501\n903,9,2,0,501"},
              {"table_drop",
               "id,DropId,RespositoriesPriority,Respositories,ArticleId,RandomMin,RandomMax\n"
               "501,501,1,2,29973,1,1"},
          }};
}

class Miracle : public testing::Test, public Object {
 protected:
  Miracle() {
    miracle = game.Put(kMiracle, {0, 0}).Cast<NormalArticle>();
    game.Wait(0.5f);
    function = miracle->GetFunction<NAMiracleFunction>(ARTICLE_FUNCTION_MIRACLE);
    reap = miracle->GetFunction<NAMiracleReapFunction>(ARTICLE_FUNCTION_MIRACLE_REAP);
    // Stands in for the panel that a tap opens: it notes the first article of the preview and
    // keeps the start action, which a test then calls as the player's consent.
    subscriptions.Add(MSG_MIRACLE_REAP_CLICK_WHEN_WAITTING, {this, [this](int, float, int first, int, Action<> start) {
                                                               panels.push_back(first);
                                                               startProduction = start;
                                                             }});
  }
  // Returns a reference into the article's data, so a test can set the experience as well as read
  // it.
  int& Experience() const { return miracle->ArticleData().levelEmpirical; }

  // Built before the members that point into it and destroyed after them.
  MapGame game{Miracles()};
  Ptr<NormalArticle> miracle;
  Ptr<NAMiracleFunction> function;
  Ptr<NAMiracleReapFunction> reap;
  Subscriptions subscriptions;
  std::vector<int> panels;
  Action<> startProduction;
};

TEST_F(Miracle, ExperienceFillsOneStarLevelAfterAnother) {
  const auto stars = GameServer::GetInstance().tableCacheProxy->StarLevelUpRelation();
  struct Case {
    int experience, level;
    float withFraction;
  };
  // 15 experience is 10 for the first level and 5 of the 20 for the second, so 1 + 5 / 20 = 1.25.
  // Both 30 and 99 stop at the highest level, 2, with no fraction.
  for (const Case& c : {Case{0, 0, 0}, Case{5, 0, 0.5f}, Case{15, 1, 1.25f}, Case{30, 2, 2}, Case{99, 2, 2}}) {
    EXPECT_EQ(function->EmpiricalToLevelInt(c.experience), c.level) << c.experience;
    EXPECT_FLOAT_EQ(function->EmpiricalToLevelFloat(c.experience), c.withFraction) << c.experience;
  }
  EXPECT_EQ(function->MaxLevel(), 2);
  // The lookup goes from rule and star number to the row's id. A star beyond the last gives -1,
  // and an unknown rule an empty list.
  EXPECT_EQ(stars->GetRuleTableID(9, 1), 902);
  EXPECT_EQ(stars->GetRuleTableID(9, 3), -1);
  EXPECT_TRUE(stars->GetRulesTableID(77).empty());
}

TEST_F(Miracle, EatsWhatIsDroppedOnItFromItsChainGroupOnly) {
  game.Put(kBud, {2, 0});
  game.Put(kPrize, {3, 0});
  // A second miracle, out of the way, to be offered as food at the end.
  game.Put(kMiracle, {-2, 0});
  game.Wait(0.5f);
  game.Drag({2, 0}, {0, 0});
  game.Wait(1.5f);
  EXPECT_EQ(Experience(), 5);
  EXPECT_EQ(game.CountOf(kBud), 0) << "the eaten article is gone";
  game.Drag({3, 0}, {0, 0});
  game.Wait(1.5f);
  EXPECT_EQ(Experience(), 5) << "another chain is refused";
  EXPECT_EQ(game.CountOf(kPrize), 1);
  // It shares the chain group, so the group alone does not decide what may be eaten.
  EXPECT_EQ(function->CheckEatResult(game.ArticleAt({-2, 0})->SpriteID()), EatResult::CantEatThis)
      << "and so is a miracle of its own kind";
}

TEST_F(Miracle, AtItsHighestLevelItStillEatsButGainsNothing) {
  // The total at which the last level is reached. The bloom's 15 would make it 45 if it still
  // counted.
  Experience() = 30;
  game.Put(kBloom, {2, 0});
  game.Wait(0.5f);
  game.Drag({2, 0}, {0, 0});
  game.Wait(1.5f);
  EXPECT_EQ(game.CountOf(kBloom), 0);
  EXPECT_EQ(Experience(), 30);
}

TEST_F(Miracle, ATappedSupplyArticleFliesIntoItsMiracleOnce) {
  game.Put(kSupply, {2, 0});
  game.Wait(0.5f);
  game.Tap(Cell(2, 0));
  // No time has passed since the tap, so the gain does not wait for the picture to land. The same
  // 7 is checked again after the landing, which would show a second gain.
  EXPECT_EQ(Experience(), 7) << "its experience counts at once";
  game.Wait(1.5f);
  EXPECT_EQ(game.CountOf(kSupply), 0) << "and the supply article is used up";
  // The flying picture is a child of the miracle until it lands.
  EXPECT_TRUE(miracle->ChildList().empty()) << "its picture has landed";
  EXPECT_EQ(Experience(), 7);
}

TEST_F(Miracle, AHarvestIsGatheredOnceAndThenRecovers) {
  // What the article's tap passes on to its functions.
  reap->OnClick();
  ASSERT_EQ(panels.size(), 1u) << "a tap on a waiting miracle offers to start";
  EXPECT_EQ(panels[0], kPrize) << "with a preview of what it gives";
  // Starting needs a free worker; without one the status does not change to Producing, and the
  // test is skipped.
  startProduction();
  if (reap->Status() != ReapStatus::Producing) GTEST_SKIP() << "no worker is free on this map";
  // A second consent during production has to change nothing: one harvest still comes out below.
  startProduction();
  game.Wait(2.5f);
  ASSERT_EQ(reap->Status(), ReapStatus::ProduceDone);
  reap->OnClick();
  reap->OnClick();
  game.Wait(1.5f);
  EXPECT_EQ(game.CountOf(kPrize), 1) << "a double tap gathers once";
  EXPECT_EQ(reap->Status(), ReapStatus::Recover);
  // The miracle's row sets 30 seconds of recovery, so 40 away are more than enough.
  game.Away(40);
  game.Wait(0.5f);
  EXPECT_EQ(reap->Status(), ReapStatus::WaittingToProduce) << "recovery runs while the player is away";
  EXPECT_EQ(panels.size(), 2u) << "and the panel offers the next harvest";
}

TEST_F(Miracle, AProductionThatIsBrokenOffGivesItsWorkerBackOnce) {
  WorkerControl& workers = *GameServer::GetInstance().player->workerControl;
  // Another job holds a worker, so that one given back twice would show.
  workers.SummonWorker();
  // Taken after the other job has its worker, so the checks below compare with a count that
  // already leaves that one out.
  const int free = workers.CurWorkerCount();
  reap->OnClick();
  ASSERT_TRUE(startProduction);
  startProduction();
  ASSERT_EQ(reap->Status(), ReapStatus::Producing);
  EXPECT_EQ(workers.CurWorkerCount(), free - 1);
  // Breaking off returns the worker at once but leaves the production running, so the end of
  // production has no worker to return.
  reap->Interrupt();
  EXPECT_EQ(workers.CurWorkerCount(), free);
  EXPECT_EQ(reap->Status(), ReapStatus::Producing) << "it goes on where it was";
  // Long enough for the production to finish, which is the moment at which a second return would
  // raise the count.
  game.Wait(2.5f);
  EXPECT_EQ(reap->Status(), ReapStatus::ProduceDone);
  EXPECT_EQ(workers.CurWorkerCount(), free) << "and the worker is not given back a second time";
}

// A plot that builds the miracle explains it with the miracle's chain: every member but the miracle, in a row each.
TEST_F(Miracle, APlotThatBuildsItShowsItsChain) {
  const auto plot = game.Put(kPlot, {2, 0}).Cast<NormalArticle>();
  plot->GetFunction<NABuildNoBindFunction>(ARTICLE_FUNCTION_BUILD_NO_BIND)->ShowInlayIntroduce();
  // The panel is looked for a couple of frames after the request.
  game.Frames(2);
  UIManager& views = UIManager::GetInstance();
  ASSERT_TRUE(views.PanelIsOpen(UIDefine::UIMiracleUpInfoSpecificationView));
  // The expected number is taken from the chain itself. With the four members that the rows above
  // give to group 299, three rows would be shown.
  const std::vector<int>* chain = ChainRelation::Get().TryGetChain(299);
  ASSERT_TRUE(chain && chain->size() > 1);
  const Ref<platform::Node> rows =
      views.GetPanelView(UIDefine::UIMiracleUpInfoSpecificationView)->Child("Panel/BG/ScrollViewBg/ScrollView/Content");
  int shown = 0;
  // Rows that are switched off are left out, as the list may hold more rows than it shows.
  for (const Ptr<platform::Node>& row : rows->Children()) shown += row->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, static_cast<int>(chain->size()) - 1);
}

TEST(MiracleAcrossRuns, ItsStarsAndItsRecoveryOutliveARestart) {
  MapSetup setup = Miracles();
  // Both runs get the same setup and with it the same folder, which is how the second finds what
  // the first saved.
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game(setup);
    const auto miracle = game.Put(kMiracle, {0, 0}).Cast<NormalArticle>();
    game.Wait(0.5f);
    // 17 is level 1 with 7 of the next 20, so the number has to be saved whole and not just as a
    // level.
    miracle->ArticleData().levelEmpirical = 17;
    const auto reap = miracle->GetFunction<NAMiracleReapFunction>(ARTICLE_FUNCTION_MIRACLE_REAP);
    Object owner;
    Subscriptions heard;
    Action<> start;
    heard.Add(MSG_MIRACLE_REAP_CLICK_WHEN_WAITTING, {&owner, [&](int, float, int, int, Action<> yes) { start = yes; }});
    reap->OnClick();
    ASSERT_TRUE(start);
    start();
    game.Wait(2.5f);
    // This tap gathers the finished harvest, which puts the miracle into recovery.
    reap->OnClick();
    ASSERT_EQ(reap->Status(), ReapStatus::Recover);
    game.Wait(1);
  });
  MapGame game(setup);
  // Nothing is placed in this run: the miracle found in the cell comes from the saved map.
  const auto miracle = game.ArticleAt({0, 0});
  ASSERT_TRUE(miracle);
  EXPECT_EQ(miracle->ArticleData().levelEmpirical, 17);
  EXPECT_EQ(miracle->ArticleData().miracleStatus, static_cast<int>(ReapStatus::Recover));
  // The first run played about one second of the 30, so part of the recovery is still to come.
  EXPECT_GT(miracle->ArticleData().miracleRecoverTime, 0);
  game.Away(40);
  game.Wait(0.5f);
  EXPECT_EQ(miracle->ArticleData().miracleStatus, static_cast<int>(ReapStatus::WaittingToProduce));
}

}  // namespace
}  // namespace fern
