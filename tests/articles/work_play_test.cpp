/*
 * Plays the work that articles on the homestead map offer: building, reaping, felling and picking.
 * A test puts an article on a free cell, catches the actions that its messages carry, and calls
 * them as a panel's button would. It then lets game time pass and compares workers, coins,
 * statistics and living articles with readings taken before. Many steps are done twice on purpose,
 * since a payment or a worker's return must happen once. The last test goes frame by frame and
 * compares the messages of a build with the state of its site and its bar.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "articles/functions/na_build_no_bind_function.h"
#include "articles/functions/na_crop_function.h"
#include "articles/functions/na_lop_function.h"
#include "articles/work/messages.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/progress_args.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/parts/hud_slider.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/statistic_proxy.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;
using namespace homestead;

// A free cell with free cells round it on open ground, for an article and what it drops.
Cell FreeSpot() { return FreeRowStart(1); }

// Read afresh at each call. The tests compare it with a count taken before the work starts, so
// they don't depend on how many workers a new game has.
int FreeWorkers() { return GameServer::GetInstance().player->workerControl->CurWorkerCount(); }
StatisticsData& Statistics() { return *GameServer::GetInstance().player->statistics->data; }

// What the work on the map announces, as the panels would hear it.
struct Heard {
  // Each handler overwrites what it kept before, so an action belongs to the latest announcement.
  // Building and felling share `start`, and reaping and felling share `product`. The handlers hold
  // `this`, so the object must stay where it was built.
  Heard() {
    AddEventListener(MSG_BUILD_APPEARED,
                     {owner.Get(), [this](int, bool, float, float, int64_t, int, Action<> start, Action<> fast) {
                        this->start = start;
                        this->fastForward = fast;
                      }});
    AddEventListener(MSG_BUILDING_NO_BIND_DONE, {owner.Get(), [this](int) { ++built; }});
    AddEventListener(MSG_CROP_APPEAR, {owner.Get(), [this](int, bool, int product, Action<> reap) {
                                         this->reap = reap;
                                         this->product = product;
                                       }});
    AddEventListener(MSG_CROP_REAP_DONE, {owner.Get(), [this](int) { ++reaped; }});
    AddEventListener(
        MSG_LOP_CLICK_WHEN_WAITTING_TO_LOP,
        {owner.Get(), [this](int, int, int, bool, std::pair<int64_t, int>, int product, bool, float, Action<> start) {
           this->start = start;
           this->product = product;
         }});
    AddEventListener(MSG_HUD_NOTIFIHYD_DROP_INFO,
                     {owner.Get(), [this](int, int64_t, int, int, Action<> take) { this->take = take; }});
  }

  // Declared below the constructor but made before its body runs, as member initialisers are, so
  // the listeners can already name it as their owner.
  Ptr<Object> owner = Make<Object>();
  // Empty until the matching message arrives, so a test must bring that message about before it
  // calls one.
  Action<> start, fastForward, reap, take;
  int product = 0;
  int built = 0;
  int reaped = 0;
};

// Starts a game with the listeners already in place. The members are built in the order of their
// declaration, the playtest and then the listeners, and only then does the constructor body start
// the game, so what is announced during the start is heard too.
class WorkOnTheMap : public testing::Test {
 protected:
  WorkOnTheMap() { game.Start(); }

  // Waits half a second between placing the article and asking for its function, which also gives
  // its first messages time to reach `heard`. The result can be empty, so some tests assert it
  // before use.
  template <class Function>
  Ptr<Function> Put(int tableId, int64_t bit, Cell cell) {
    const Ptr<NormalArticle> article = game.Put(tableId, cell).Cast<NormalArticle>();
    game.Wait(0.5f);
    return article->GetFunction<Function>(bit);
  }

  Playtest game;
  Heard heard;
};

TEST_F(WorkOnTheMap, APlotHoldsAWorkerWhileItBuildsAndLeavesACottageOnce) {
  const Cell cell = FreeSpot();
  const auto plot = Put<NABuildNoBindFunction>(kPlot, ARTICLE_FUNCTION_BUILD_NO_BIND, cell);
  ASSERT_TRUE(plot);
  EXPECT_TRUE(plot->IsInStatus(NABuildNoBindFunction::BuildingStatus::Wait));
  const int workers = FreeWorkers();
  ASSERT_GT(workers, 0);

  heard.start();
  EXPECT_TRUE(plot->IsInStatus(NABuildNoBindFunction::BuildingStatus::Building));
  EXPECT_EQ(FreeWorkers(), workers - 1) << "the build holds one worker";
  // The count stays at one worker less, not two. The refused start also logs an error, whose text
  // means "not in the waiting state", and the test declares it as expected.
  heard.start();
  EXPECT_EQ(FreeWorkers(), workers - 1) << "a second start is refused";
  game.ExpectError("非等待状态");

  // The plot takes 120 seconds: after 60 about 60 are left, and 61 more carry it just past the
  // end.
  game.Wait(60);
  EXPECT_NEAR(plot->LeftTime(), 60, 1);
  game.Wait(61);
  EXPECT_EQ(TableIdAt(cell), kCottage);
  EXPECT_EQ(heard.built, 1);
  EXPECT_EQ(Statistics().buildingDoneCount, 1);
  EXPECT_EQ(FreeWorkers(), workers) << "the worker comes back";
}

TEST_F(WorkOnTheMap, ADonePlotThatIsSteppedAgainPaysNothingMore) {
  const auto plot = Put<NABuildNoBindFunction>(kPlot, ARTICLE_FUNCTION_BUILD_NO_BIND, FreeSpot());
  heard.start();
  // Ends the build time without waiting two minutes. The steps that follow are then made by hand
  // through Build, so the test controls how often a finished plot is stepped.
  plot->CompleteRightNow();
  // Taken while the finished plot still holds its worker, so the first Build gives one back. A
  // second return would show as two more.
  const int workers = FreeWorkers();
  EXPECT_EQ(plot->Build(), FunctionResultType::Done);
  EXPECT_EQ(plot->Build(), FunctionResultType::Done);
  EXPECT_EQ(heard.built, 1);
  EXPECT_EQ(Statistics().buildingDoneCount, 1);
  EXPECT_EQ(FreeWorkers(), workers + 1);
  game.Wait(1);
  EXPECT_EQ(LivingCountOf(kCottage), 1);
}

TEST_F(WorkOnTheMap, TheLastHalfMinuteIsFreeAndAStopStartsOver) {
  const auto plot = Put<NABuildNoBindFunction>(kPlot, ARTICLE_FUNCTION_BUILD_NO_BIND, FreeSpot());
  // Receives the shortening action that a click on a plot under construction announces. It comes
  // from the first build and is used on the second.
  Action<int> shorten;
  AddEventListener(MSG_CLICK_BUILD_NO_BIND_WHEN_BUILDING,
                   {heard.owner.Get(), [&](int, float, float, bool, Action<int> reduce, Action<>, Action<>,
                                           SpeedUpPayType) { shorten = reduce; }});
  const int workers = FreeWorkers();
  heard.start();
  game.Wait(1);
  plot->OnClick();
  game.WaitUntil("the speed-up popup",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UISpeedUpPopUpView); });
  game.Wait(1);
  game.Tap("UISpeedUpPopUpView/Panel/BtnGroup_0/btn_Stop");
  game.Wait(1);
  EXPECT_TRUE(plot->IsInStatus(NABuildNoBindFunction::BuildingStatus::Wait));
  // The full 120 seconds are back, although some had already been worked off before the stop.
  EXPECT_EQ(plot->LeftTime(), 120) << "a stopped build starts over";
  EXPECT_EQ(FreeWorkers(), workers);

  heard.start();
  ASSERT_TRUE(shorten);
  // Takes 95 of the 120 seconds away and leaves 25, which is below the half minute, so the next
  // click finishes the build instead of asking for a price.
  shorten(95);
  plot->OnClick();
  EXPECT_EQ(plot->LeftTime(), 0) << "25 seconds left are skipped for free";
  game.Wait(1);
  EXPECT_EQ(heard.built, 1);
}

TEST_F(WorkOnTheMap, ARedWorkerGivesItsSecondsAndComesBackWithTheRestAfterAPause) {
  const Cell cell = FreeSpot();
  const auto plot = Put<NABuildNoBindFunction>(kPlot, ARTICLE_FUNCTION_BUILD_NO_BIND, cell);
  game.Put(kRedWorker, cell + Cell(0, 2));
  game.Wait(0.5f);
  // Read with the red worker already on the map. The same number at the end shows that its trip
  // was neither counted as a loss nor counted twice.
  const int usedUp = GameServer::GetInstance().player->workerControl->GetArticleWorkerCount();
  // Gives the seconds held by a living red worker, and 0 both when none is alive and when one
  // carries nothing. Articles that are already dying are passed over.
  const auto carried = [] {
    float seconds = 0;
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if (article->TableID() == kRedWorker && !article->MonitorDead())
        seconds = article->ArticleData().buildNoBindFFWorkerTime;
    }
    return seconds;
  };

  heard.fastForward();
  EXPECT_TRUE(plot->IsInStatus(NABuildNoBindFunction::BuildingStatus::FastForward));
  EXPECT_EQ(plot->LeftTime(), 0);
  // The worker comes back with what it still carries once the two seconds of its flight are over.
  game.Wait(1.8f);
  EXPECT_EQ(carried(), 0) << "not before the pause ends";
  EXPECT_TRUE(plot->IsInStatus(NABuildNoBindFunction::BuildingStatus::FastForward));
  // The first wait of 1.8 seconds stops short of the two-second pause and this one brings the
  // total to 2.2, so the return is pinned between the two.
  game.Wait(0.4f);
  // What the worker still has after the plot's 120 seconds have been given.
  EXPECT_EQ(carried(), 180);
  game.Wait(3);
  EXPECT_EQ(TableIdAt(cell), kCottage);
  EXPECT_EQ(LivingCountOf(kRedWorker), 1);
  EXPECT_EQ(GameServer::GetInstance().player->workerControl->GetArticleWorkerCount(), usedUp);
}

TEST_F(WorkOnTheMap, AWheatPatchIsReapedThreeTimesAndLeavesSoilThatGrowsItAgain) {
  const Cell cell = FreeSpot();
  const auto crop = Put<NACropFunction>(kWheat, ARTICLE_FUNCTION_CROP, cell);
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->Status(), NACropFunction::CropStatus::ProduceDone) << "a new crop is ripe";
  EXPECT_EQ(heard.product, kStrawBale);

  // Each round reaps one bale, so the round number is also the expected count of reapings and
  // bales. Only after the first two does the crop grow again, in about a minute; the third is its
  // last, and the patch gives way to soil.
  for (int harvest = 1; harvest <= 3; ++harvest) {
    heard.reap();
    heard.reap();  // a double tap reaps once
    EXPECT_EQ(heard.reaped, harvest);
    game.Wait(1);
    EXPECT_EQ(LivingCountOf(kStrawBale), harvest);
    if (harvest < 3) {
      EXPECT_EQ(crop->Status(), NACropFunction::CropStatus::Producing);
      game.Wait(61);
      EXPECT_EQ(crop->Status(), NACropFunction::CropStatus::ProduceDone);
    }
  }
  game.Wait(1);
  EXPECT_EQ(TableIdAt(cell), kSoil);
  EXPECT_EQ(LivingCountOf(kStrawBale), 3);
  EXPECT_EQ(Statistics().cropTimes, 3);
  // The soil grows its wheat again in five minutes, and the field is ripe to reap once more in its place.
  game.Wait(290);
  // About two seconds have gone by since the last reaping, so this is near 292 seconds, short of
  // the 300 that the soil needs. The next wait passes them.
  EXPECT_EQ(TableIdAt(cell), kSoil);
  game.Wait(12);
  EXPECT_EQ(TableIdAt(cell), kWheat);
  EXPECT_EQ(LivingCountOf(kSoil), 0);
  TapWidget(game, cell, HUDType::IconMark_Heroic, "");
  game.Wait(1);
  EXPECT_EQ(heard.reaped, 4) << "the new patch is ripe, and reaped at a tap on its mark";
  EXPECT_EQ(LivingCountOf(kStrawBale), 4);
}

TEST_F(WorkOnTheMap, AfterItsLastHarvestACropReapsNoMore) {
  const auto crop = Put<NACropFunction>(kWheat, ARTICLE_FUNCTION_CROP, FreeSpot());
  // Ripens, steps and reaps the crop by hand, so three harvests need no waiting. The calls after
  // the loop find a crop with no harvest left, through the mark's callback and through a click
  // alike.
  for (int i = 0; i < 3; ++i) {
    crop->CompleteRightNow();
    crop->CheckStatus();
    crop->ReapHudCB();
  }
  EXPECT_EQ(heard.reaped, 3);
  crop->ReapHudCB();
  crop->OnClick();
  EXPECT_EQ(heard.reaped, 3);
  EXPECT_EQ(crop->CheckStatus(), FunctionResultType::Done);
}

TEST_F(WorkOnTheMap, APineIsFelledInTwoStepsThatEachCostEnergyAndPayOnce) {
  const Cell cell = FreeSpot();
  const auto pine = Put<NALopFunction>(kPine, ARTICLE_FUNCTION_LOP, cell);
  ASSERT_TRUE(pine);
  ASSERT_EQ(pine->GetMaxTimes(), 2);
  // A reference to the live purse, so later readings through it show the current amount.
  const CoinProxy& coins = *GameServer::GetInstance().player->coin;
  const int gold = coins.CoinValue(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  const int workers = FreeWorkers();
  // Asks for the energy at each call; `full` keeps the value from before the first step as the
  // base of both comparisons.
  const auto energy = [] { return GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical(); };
  const int full = energy();

  pine->OnClick();
  EXPECT_EQ(heard.product, kTimber);
  heard.start();
  EXPECT_EQ(energy(), full - 15) << "the first step's energy";
  EXPECT_EQ(pine->Status(), NALopFunction::LopStatus::Lopping);
  EXPECT_EQ(FreeWorkers(), workers - 1);
  game.Wait(61);
  EXPECT_EQ(pine->Status(), NALopFunction::LopStatus::LoppingDone);
  EXPECT_EQ(FreeWorkers(), workers);
  ASSERT_TRUE(heard.take);
  // Taking twice must yield one timber and 5 gold, and the tree then waits for its second step.
  heard.take();
  heard.take();
  game.Wait(1);
  EXPECT_EQ(LivingCountOf(kTimber), 1);
  EXPECT_EQ(coins.CoinValue(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + 5);
  EXPECT_EQ(pine->Status(), NALopFunction::LopStatus::WaittingLop);

  pine->OnClick();
  heard.start();
  EXPECT_EQ(energy(), full - 30) << "and the second's, the same, with nothing regained within the first step's minute";
  game.Wait(91);
  // This time a click on the finished tree collects the drop, instead of the action from the
  // message.
  pine->OnClick();
  game.Wait(1);
  // The totals include the first step: 1 timber and then 2 more, 5 gold and then 8 more.
  EXPECT_EQ(LivingCountOf(kTimber), 3);
  EXPECT_EQ(coins.CoinValue(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + 13);
  EXPECT_EQ(TableIdAt(cell), kStump);

  // The island has one pine, and tasks that ask for a felling come after it has fallen: its stump grows a new one in
  // ten minutes, where it stood.
  game.Wait(590);
  // Some 591 seconds after the stump appeared it must still stand. The 15 seconds that follow pass
  // the ten minutes.
  EXPECT_EQ(TableIdAt(cell), kStump);
  game.Wait(15);
  EXPECT_EQ(TableIdAt(cell), kPine);
  EXPECT_EQ(LivingCountOf(kStump), 0);
}

// A plot with two minutes left is tapped: the speed-up popup prices the time in diamonds, and paying finishes the
// build; a second tap on the button of a closed popup pays nothing more.
TEST_F(WorkOnTheMap, DiamondsFinishABuildFromTheSpeedUpPopup) {
  const Cell cell = FreeSpot();
  const auto plot = Put<NABuildNoBindFunction>(kPlot, ARTICLE_FUNCTION_BUILD_NO_BIND, cell);
  heard.start();
  game.Wait(1);
  const CoinProxy& coins = *GameServer::GetInstance().player->coin;
  // Fills the purse before the amount is noted, so the price can be paid and the comparison sees
  // only the purchase.
  CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath{});
  const int diamonds = coins.CoinValue(GAMEOBJECT_FIGURE_DIAMOND);
  plot->OnClick();
  game.WaitUntil("the speed-up popup",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UISpeedUpPopUpView); });
  game.Wait(1);
  game.Tap("UISpeedUpPopUpView/Panel/BtnGroup_0/UIBuyButton");
  game.Wait(1);
  // Only asks that something was paid, so the test holds whatever the price of the remaining time
  // is.
  EXPECT_LT(coins.CoinValue(GAMEOBJECT_FIGURE_DIAMOND), diamonds);
  EXPECT_EQ(TableIdAt(cell), kCottage);
  EXPECT_EQ(heard.built, 1);
}

// Villagers find the work themselves: they build the frame into a cottage and pick the bush bare, once each time.
TEST_F(WorkOnTheMap, VillagersBuildAFrameAndPickABushBare) {
  constexpr int kFrame = 60201;
  constexpr int kBush = 60202;
  constexpr int kBerries = 60203;
  const Cell frame = FreeSpot();
  game.Put(kFrame, frame);
  game.Put(40101, frame + Cell(0, 1));
  game.WaitUntil("the cottage", [&] { return TableIdAt(frame) == kCottage; }, 120);
  EXPECT_EQ(LivingCountOf(kCottage), 1);

  // Looked for only now, when the cottage already occupies its cell, so the bush gets another one.
  // No further villager is put down for it.
  const Cell bush = FreeSpot();
  game.Put(kBush, bush);
  game.WaitUntil("the bush picked bare", [&] { return TableIdAt(bush) != kBush; }, 180);
  game.Wait(1);
  EXPECT_EQ(LivingCountOf(kBerries), 2);
}

// Each step of a build tells every creature bound to the site, and the site, how far it is, in whole seconds of the
// work, and refreshes the bar over the site while the work goes on.
TEST_F(WorkOnTheMap, EveryStepOfABuildReachesEachBuilderAndTheSiteAndItsBar) {
  constexpr int kFrame = 60201;
  const Cell cell = FreeSpot();
  const Ptr<NormalArticle> site = game.Put(kFrame, cell).Cast<NormalArticle>();
  const int siteId = site->SpriteID();
  const float need = site->TableData().BuildNeedTime;
  game.Put(40101, cell + Cell(0, 1));
  int refreshed = 0;
  std::vector<int> builders;
  std::vector<std::pair<float, float>> shares;  // told, and as the site stands
  // Notes who worked and which share was told, next to the share worked out from the site itself.
  // Reports about other sites, and steps that don't end in Doing, are left out.
  AddEventListener(MSG_SPRITE_TASK_PROGRESS,
                   {heard.owner.Get(), [&](int worker, int64_t, int passive, int64_t, ProgressArgs args,
                                           FunctionResultType result, Action<std::string>) {
                      if (passive != siteId || result != FunctionResultType::Doing) return;
                      builders.push_back(worker);
                      // Cut to whole seconds as the bar does it: with a need of 20 and 12.4 left,
                      // 7.6 becomes 7 and the share is 7/20, or 0.35.
                      const int done = static_cast<int>(need - site->ArticleData().buildLeftTime);
                      shares.emplace_back(args.progress,
                                          static_cast<float>(done) / static_cast<float>(static_cast<int>(need)));
                    }});
  AddEventListener(MSG_HUD_NOTIFYHUD_REFRESH,
                   {heard.owner.Get(), [&](int passive, int64_t, int, int64_t, ProgressArgs, Action<std::string>) {
                      if (passive == siteId) ++refreshed;
                    }});
  int announced = 0;  // refreshes of a widget over the site
  AddEventListener(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE,
                   {heard.owner.Get(), [&](int id) { announced += id == siteId; }});
  // The measuring starts only once a builder has reported, since the walk to the site has no steps
  // to compare.
  game.WaitUntil("the build under way", [&] { return !builders.empty(); }, 60);

  // The ids of the creatures bound to build this site, sorted because the reports of a frame may
  // come in another order.
  const auto bound = [&] {
    std::vector<int> ids;
    for (const RelationItem& item :
         GameServer::GetInstance().aiRelationProxy->GetMissionRelation(siteId, ARTICLE_FUNCTION_BUILD)) {
      ids.push_back(item.SpriteId);
    }
    std::ranges::sort(ids);
    return ids;
  };
  // What the bar's widget shows now, or nothing when it is missing or hidden, so that its
  // appearance counts as a change too.
  const auto shown = [&]() -> std::optional<ProgressArgs> {
    const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(siteId, HUDType::Building);
    if (!widget || !widget->IsShowing()) return std::nullopt;
    return widget->Model().As<HUDModel>()->progressArgs;
  };
  int steps = 0, quiet = 0;
  // Looks at no more than 60 frames, and at fewer if the build ends sooner.
  for (int frame = 0; frame < 60 && site->ArticleData().buildLeftTime > 0; ++frame) {
    const std::vector<int> bindings = bound();
    const std::optional<ProgressArgs> before = shown();
    // The counters are emptied right before the frame, so afterwards they hold what this one frame
    // did.
    refreshed = 0;
    announced = 0;
    builders.clear();
    shares.clear();
    game.Frames(1);
    // A frame that ends the build or changes who is bound can't be compared with the list taken
    // before it, so it is skipped, though it still counts towards the 60.
    if (site->ArticleData().buildLeftTime <= 0 || bound() != bindings) continue;
    std::ranges::sort(builders);
    EXPECT_EQ(builders, bindings) << "frame " << frame;
    // The site's bar is told once for each builder, so two builders make two refreshes in a frame.
    EXPECT_EQ(refreshed, static_cast<int>(builders.size())) << "frame " << frame;
    for (const auto& [told, share] : shares) EXPECT_FLOAT_EQ(told, share) << "frame " << frame;
    const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(siteId, HUDType::Building);
    ASSERT_TRUE(widget && widget->IsShowing());
    const Ref<HUDSlider> bar = widget->TryGet<HUDSlider>("sprite_Slider");
    ASSERT_TRUE(bar);
    ASSERT_FALSE(shares.empty());
    // With several reports in a frame, the bar must stand at the last one.
    EXPECT_FLOAT_EQ(bar->Value, shares.back().first);
    // The widget is refreshed on the frame that what it shows changes, and only then.
    EXPECT_EQ(announced, before == shown() ? 0 : 1) << "frame " << frame;
    // Counts the frames in which the shown second didn't move on.
    quiet += announced == 0;
    ++steps;
  }
  // Guards the loop against passing on nothing: more than ten frames must have been compared, and
  // at least one of them without a change on the widget.
  EXPECT_GT(steps, 10);
  EXPECT_GT(quiet, 0);
}

}  // namespace
}  // namespace fern
