#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ai/energy/worker_control.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/core/hud_view_base.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/widgets/hud_text.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "platform/app/application.h"
#include "platform/app/files.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "playtest/playtest.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

using namespace GameConstants;
using namespace homestead;

// Where the shipped island has them: the meadow's bubble, chest, wheat patch and old pine, and the front shore's
// cottage plot, which opens at home level 2.
const Cell kBubbleCell{1, -2};
const Cell kChestCell{-2, -4};
const Cell kWheatCell{3, -2};
const Cell kPineCell{-3, 0};
const Cell kPlotCell{0, -8};
constexpr int kFrontShore = 1;
// The cure arrow in the middle of the meadow's bad ground, the four cells of its cross, and bad ground beyond them.
const Cell kArrowCell{-4, -2};
const Cell kBadGroundBesideTheArrow{-3, -2};
const std::vector<Cell> kTheArrowsCross{{-3, -2}, {-5, -2}, {-4, -1}, {-4, -3}};
const Cell kBadGroundFarther{-5, 0};

constexpr int kChest = 91201;
constexpr int kArrow = 91601;

// Long enough for a level's worth of merges on the meadow.
constexpr float kMostSecondsToTheShore = 20 * 60;

int Bubbles() {
  int bubbles = 0;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    bubbles += dynamic_cast<BubbleArticle*>(sprite.Get()) ? 1 : 0;
  }
  return bubbles;
}

int Articles() { return static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size()); }
int FreeWorkers() { return GameServer::GetInstance().player->workerControl->CurWorkerCount(); }

// Puts the task cards away as a player taps them, and a card that waits for a payout to land as well.
void PutTheTaskCardsAway(Playtest& game) {
  const auto open = [] {
    return IsOpen(UIDefine::UINewHomeCreateTaskView) || IsOpen(UIDefine::UINewHomeCompleteTaskView);
  };
  for (int card = 0; card < 6 && (open() || PopupHeld()); ++card) {
    game.Wait(1.5f);
    if (open()) {
      game.Tap(std::string(IsOpen(UIDefine::UINewHomeCreateTaskView) ? UIDefine::UINewHomeCreateTaskView
                                                                     : UIDefine::UINewHomeCompleteTaskView) +
               "/BG");
    }
    game.Wait(1);
  }
}

// The plot's panel, from its mark or the plot itself, and its button that sends a worker of the pool.
void SendWorker(Playtest& game) {
  if (!WidgetShowing(kPlotCell, HUDType::BuildingPanel_Heroic)) {
    if (WidgetShowing(kPlotCell, HUDType::BuildingMark_Heroic)) {
      TapWidget(game, kPlotCell, HUDType::BuildingMark_Heroic, "");
    } else {
      game.Tap(kPlotCell);
      game.Wait(0.5f);
    }
  }
  TapWidget(game, kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
}

// The pine's panel and its button that starts a felling step.
void StartFelling(Playtest& game) {
  game.Tap(kPineCell);
  game.Wait(0.5f);
  TapWidget(game, kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest");
}

// A new player on the shipped island, from the first screen and by taps alone: pops the meadow's bubble, opens its
// chest, reaps the wheat and sees it ripen again, fells the pine for timber, merges their way to the front shore, and
// builds the cottage there with a worker, hurried for diamonds. A second player, from the same point, leaves with the
// build, the wheat and a felling step under way: a restart at once finds each where it was, and one after time away
// finds each finished.
TEST(IslandByTaps, ANewPlayerBuildsFellsReapsOpensPopsAndHurriesByTapsAlone) {
  const std::filesystem::path first = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = first});
    game.Start();
    game.Wait(2);
    ASSERT_EQ(HomeLevel(), 1);

    // The bubble lets out what it holds at a tap.
    ASSERT_EQ(Bubbles(), 1);
    int articles = Articles();
    game.Tap(kBubbleCell);
    game.Wait(2);
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_GT(Articles(), articles);

    // The wooden chest opens at a tap and leaves what it held.
    articles = Articles();
    game.Tap(kChestCell);
    game.Wait(3);
    EXPECT_EQ(LivingCountOf(kChest), 0);
    EXPECT_GT(Articles(), articles - 1);

    // The ripe wheat's mark reaps a straw bale; the patch grows again, and its mark comes back when it is ripe.
    TapWidget(game, kWheatCell, HUDType::IconMark_Heroic, "");
    game.Wait(1);
    EXPECT_EQ(LivingCountOf(kStrawBale), 1);
    EXPECT_FALSE(WidgetShowing(kWheatCell, HUDType::IconMark_Heroic));
    game.Wait(61);
    EXPECT_TRUE(WidgetShowing(kWheatCell, HUDType::IconMark_Heroic));

    // The pine's first felling step, and its timber and gold taken from the mark when it is done.
    StartFelling(game);
    EXPECT_TRUE(WidgetShowing(kPineCell, HUDType::FellingCD_Heroic));
    game.Wait(61);
    const int gold = Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
    TapWidget(game, kPineCell, HUDType::IconMark_Heroic, "");
    game.Wait(1);
    EXPECT_EQ(LivingCountOf(kTimber), 1);
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + 5);

    // Merges on the meadow raise the home level, and the front shore opens.
    IslandPlayer player(game);
    player.doesChores = false;
    while (!ShoreOpen(kFrontShore) && player.Now() < kMostSecondsToTheShore) player.Step();
    ASSERT_TRUE(ShoreOpen(kFrontShore)) << "after " << player.Now() << " s at home level " << HomeLevel();
    ASSERT_EQ(TableIdAt(kPlotCell), kPlot);
    // Opening it did the shore task that the level brought: its card and the next task's are put away.
    PutTheTaskCardsAway(game);
    game.Wait(1);
  });

  // A second player who got as far.
  const std::filesystem::path second = platform::Files::MakeTemporaryFolder();
  std::filesystem::copy(first, second, std::filesystem::copy_options::recursive);

  InAnotherRun([&] {
    Playtest game({.dataFolder = first});
    game.Start();
    game.Wait(1);

    // The plot's panel sends a worker, whom the build holds.
    const int workers = FreeWorkers();
    SendWorker(game);
    EXPECT_EQ(FreeWorkers(), workers - 1);
    game.Wait(1);
    EXPECT_TRUE(WidgetShowing(kPlotCell, HUDType::BuildingCD_Heroic));

    // A tap on the plot offers to finish it for diamonds; paying stands the cottage there and frees the worker.
    const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
    game.Tap(kPlotCell);
    game.WaitUntil("the speed-up popup", [] { return IsOpen(UIDefine::UISpeedUpPopUpView); });
    game.Wait(1);
    game.Tap("UISpeedUpPopUpView/Panel/BtnGroup_0/UIBuyButton");
    game.Wait(2);
    EXPECT_LT(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds);
    // The build was the cottage task: the island waits under its card, and the cottage stands once it is put away.
    PutTheTaskCardsAway(game);
    EXPECT_EQ(TableIdAt(kPlotCell), kCottage);
    EXPECT_EQ(FreeWorkers(), workers);
  });

  // The second player sets off the build, reaps the wheat that has ripened again and starts the pine's last step,
  // and quits while all three run.
  InAnotherRun([&] {
    Playtest game({.dataFolder = second});
    game.Start();
    game.Wait(1);
    SendWorker(game);
    TapWidget(game, kWheatCell, HUDType::IconMark_Heroic, "");
    StartFelling(game);
    game.Wait(10);
    ASSERT_EQ(ArticleAt(kPlotCell)->ArticleData().buildNoBindStatus, 2);
    ASSERT_FALSE(WidgetShowing(kWheatCell, HUDType::IconMark_Heroic));
    ASSERT_EQ(ArticleAt(kPineCell)->ArticleData().lopStatus, 1);
  });

  // Straight back: each carries on from where it was, neither started again nor lost.
  InAnotherRun([&] {
    Playtest game({.dataFolder = second});
    game.Start();
    game.Wait(1);
    const NormalArticleData& plot = ArticleAt(kPlotCell)->ArticleData();
    EXPECT_EQ(plot.buildNoBindStatus, 2);
    EXPECT_GT(plot.buildNoBindLeftTime, 90);
    EXPECT_LT(plot.buildNoBindLeftTime, 112);
    EXPECT_TRUE(WidgetShowing(kPlotCell, HUDType::BuildingCD_Heroic));
    const NormalArticleData& wheat = ArticleAt(kWheatCell)->ArticleData();
    EXPECT_FALSE(wheat.cropIsReady);
    EXPECT_GT(wheat.cropProduceTime, 0);
    EXPECT_LT(wheat.cropProduceTime, 52);
    const NormalArticleData& pine = ArticleAt(kPineCell)->ArticleData();
    EXPECT_EQ(pine.lopStatus, 1);
    EXPECT_GT(pine.lopLeftTime, 0);
    EXPECT_TRUE(WidgetShowing(kPineCell, HUDType::FellingCD_Heroic));
    game.Wait(2);
  });

  // Five minutes away: the cottage stands, the worker is back, the wheat is ripe and the felling step is done.
  Playtest::StayClosed(second, 5 * 60);
  Playtest game({.dataFolder = second});
  game.Start();
  game.Wait(1);
  EXPECT_EQ(TableIdAt(kPlotCell), kCottage);
  EXPECT_TRUE(WidgetShowing(kWheatCell, HUDType::IconMark_Heroic));
  EXPECT_TRUE(WidgetShowing(kPineCell, HUDType::IconMark_Heroic));
  // The cottage did its task while the game was shut: that card comes first, and the new task's after it.
  PutTheTaskCardsAway(game);
  const int timber = LivingCountOf(kTimber);
  TapWidget(game, kPineCell, HUDType::IconMark_Heroic, "");
  game.Wait(1);
  EXPECT_EQ(LivingCountOf(kTimber), timber + 2) << "the last step's drop";
  game.Wait(2);
  EXPECT_EQ(TableIdAt(kPineCell), kStump);
}

// The cure arrow on the meadow, tapped, heals the bad ground in a cross round it, once, and is used up. It stands in
// the middle of the bad ground, so that the one tap that the first healing task's Go leads to heals the task's three
// cells and more: nothing can be put down on bad ground for a merge there.
TEST(IslandByTaps, TheCureArrowHealsTheBadGroundBesideItEnoughForTheFirstHealingTask) {
  constexpr int kFirstHealing = 1009;
  Playtest game;
  game.Start();
  game.Wait(2);
  NewHomelandTaskControl& tasks = *GameServer::GetInstance().player->newHomeTaskControl;
  tasks.UnlockAllNewHomeTask(kFirstHealing);
  game.Wait(1);
  for (int popup = 0; popup < 5 && IsOpen(UIDefine::UINewHomeCreateTaskView); ++popup) {
    game.Wait(1.5f);
    game.Tap(std::string(UIDefine::UINewHomeCreateTaskView) + "/BG");
    game.Wait(1);
  }
  ASSERT_TRUE(tasks.TaskIsArise(kFirstHealing));
  const MapTransfer& map = *GameServer::GetInstance().mapProxy;
  ASSERT_TRUE(map.IsState(kArrowCell, CellState::Normal)) << "the arrow stands on healthy ground, which takes taps";
  for (const Cell cell : kTheArrowsCross)
    ASSERT_TRUE(map.IsState(cell, CellState::Infected)) << cell.x << "," << cell.y;
  ASSERT_TRUE(map.IsState(kBadGroundFarther, CellState::Infected));
  game.Tap(kArrowCell);
  game.Tap(kArrowCell);
  game.Wait(3);
  for (const Cell cell : kTheArrowsCross) EXPECT_TRUE(map.IsState(cell, CellState::Normal)) << cell.x << "," << cell.y;
  EXPECT_TRUE(map.IsState(kBadGroundFarther, CellState::Infected)) << "out of the arrow's reach";
  game.WaitUntil("the healing task is done", [&] { return tasks.CheckTaskIsFinished(kFirstHealing); }, 10);
  // Its card holds the island until it is tapped away; then the arrow, used up, goes.
  game.Wait(1.5f);
  if (IsOpen(UIDefine::UINewHomeCompleteTaskView)) game.Tap(std::string(UIDefine::UINewHomeCompleteTaskView) + "/BG");
  game.Wait(3);
  EXPECT_EQ(LivingCountOf(kArrow), 0);
}

// Every merge of seedlings, acorns or mushrooms heals a little of the nearest bad ground, and the meadow's arrow goes
// off by itself once a cell of its cross heals, so a player who merges a lot has no bad ground left on the meadow by
// the first healing task. The task still finds what its words and its Go name when it is given: bad ground enough and a
// Cure Arrow in the middle of it, whose one tap heals the task's three cells.
TEST(IslandByTaps, TheFirstHealingTaskComesWithBadGroundAndAnArrowAfterTheMeadowsHasHealed) {
  constexpr int kFirstHealing = 1009;
  constexpr int kNewHomeland = 9998;
  Playtest game;
  game.Start();
  game.Wait(2);
  const MapTransfer& map = *GameServer::GetInstance().mapProxy;
  NewHomelandTaskControl& tasks = *GameServer::GetInstance().player->newHomeTaskControl;
  for (const Cell cell : map.GetCellsInState(CellState::Infected)) Notify(MSG_CELL_DO_CURE, cell);
  game.Wait(3);
  ASSERT_EQ(map.GetCellsInState(CellState::Infected).size(), 0u) << "the meadow has healed";
  ASSERT_EQ(LivingCountOf(kArrow), 0) << "and its arrow went off";

  // The chain as a player goes through it, opening the front shore for its shore task.
  for (int task = 1001; task <= 1008 && !tasks.TaskIsArise(kFirstHealing); ++task) {
    if (task == 1005) {
      Notify(MSG_MAP_GROUP_UNLOCK, kFrontShore);
      game.Wait(2);
    }
    tasks.OnNewHomeTaskComplete(kNewHomeland, task);
    game.Wait(0.5f);
  }
  ASSERT_TRUE(tasks.TaskIsArise(kFirstHealing));
  ASSERT_FALSE(tasks.CheckTaskIsFinished(kFirstHealing));
  const std::vector<Cell> bad = map.GetCellsInState(CellState::Infected);
  EXPECT_GE(bad.size(), 3u) << "bad ground for the task's three cells";
  const std::vector<Ptr<NormalArticle>> arrows =
      GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kArrow);
  ASSERT_EQ(arrows.size(), 1u) << "an arrow for its Go";
  const Cell arrow = arrows[0]->Coordinate();
  int crossed = 0;
  for (const Cell arm : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)})
    crossed += map.IsState(arrow + arm, CellState::Infected);
  EXPECT_GE(crossed, 3) << "its cross heals the task's three cells";

  // The player puts the cards away and taps the task's Go, which brings the arrow into reach; a tap on it where it
  // stands heals the three cells, and the task counts them. A card held while a payout's coins fly comes as they land.
  const auto shown = [] {
    return IsOpen(UIDefine::UINewHomeCreateTaskView)     ? UIDefine::UINewHomeCreateTaskView
           : IsOpen(UIDefine::UINewHomeCompleteTaskView) ? UIDefine::UINewHomeCompleteTaskView
                                                         : nullptr;
  };
  for (int popup = 0; popup < 8 && (shown() || PopupHeld()); ++popup) {
    game.Wait(1.5f);
    if (const char* card = shown()) game.Tap(std::string(card) + "/BG");
    game.Wait(1);
  }
  const auto counted = [&] {
    for (const Ptr<TaskModel>& task : tasks.GetNewHomelandTasks())
      if (task->TaskIdNumber() == kFirstHealing) return task->taskOwnedNum;
    return -1;
  };
  ASSERT_EQ(counted(), 0) << "the task begins at 0/3";
  const TableRow row("table_task_newhome", std::to_string(kFirstHealing));
  std::optional<bool> found;
  Notify(MSG_FOCUS_GUIDE, row.Int("Focus", -1), row.Long("FocusName", -1), row.Text("TaskAimPara6"),
         Action<bool>::Unowned([&found](bool answer) { found = answer; }));
  EXPECT_EQ(found, true) << "the task's Go finds the arrow";
  game.Wait(3);
  const Vec2 at(platform::Camera::Main()->WorldToScreenPoint(arrows[0]->SpriteSceneObject()->Position()));
  const Rect screen{0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
  ASSERT_TRUE(screen.Contains(at)) << "the arrow on the screen after the Go, at " << at.x << "," << at.y;
  for (const platform::Hit& hit : platform::HitTestAll(at))
    ASSERT_FALSE(hit.isWidget && hit.camera != platform::Camera::Main()) << "the arrow under " << hit.node->Path();
  game.TapAt(at);
  game.TapAt(at);
  game.WaitUntil("the healing task is done", [&] { return tasks.CheckTaskIsFinished(kFirstHealing); }, 10);
}

// An article dropped on free bad ground goes back to where it was, and the player is told why and how the ground heals.
TEST(IslandByTaps, AnArticleDroppedOnBadGroundGoesBackAndSaysWhy) {
  constexpr int kAcorn = 20201;
  Playtest game;
  game.Start();
  game.Wait(2);
  const Cell from = kBadGroundFarther + Cell(1, 0);
  ASSERT_TRUE(GameServer::GetInstance().mapProxy->IsState(from, CellState::Normal));
  ASSERT_EQ(TableIdAt(from), 0);
  ASSERT_EQ(TableIdAt(kBadGroundFarther), 0);
  game.Put(kAcorn, from);
  game.Wait(2);
  game.Drag(from, kBadGroundFarther);
  game.Wait(0.5f);
  EXPECT_THAT(ShownTips(), testing::Contains(Localize("污染地块放不下飘字")));
  game.Wait(1);
  EXPECT_EQ(TableIdAt(from), kAcorn) << "it went back";
  EXPECT_EQ(TableIdAt(kBadGroundFarther), 0);

  // A drop on healthy ground says nothing of it.
  game.Wait(4);
  game.Drag(from, from + Cell(1, 1));
  game.Wait(0.5f);
  EXPECT_THAT(ShownTips(), testing::Not(testing::Contains(Localize("污染地块放不下飘字"))));
}

// The first task's popups, done or new, put away with a tap on their backgrounds.
void PutAwayTheTaskPopups(Playtest& game) {
  for (const char* popup : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
    for (int tries = 0; tries < 4 && IsOpen(popup); ++tries) {
      game.Wait(1);
      if (IsOpen(popup)) game.Tap(std::string(popup) + "/BG");
      game.Wait(1);
    }
  }
}

// Fourteen taps of the basket, more than its taps allow, putting away the task popups they bring on the way.
void SpendTheBasket(Playtest& game, Cell basket) {
  for (int tap = 0; tap < 14; ++tap) {
    PutAwayTheTaskPopups(game);
    game.Tap(basket);
    game.Wait(0.7f);
  }
}

// The garden basket holds fourteen taps, which fill up again after a while. A tap after the last one drops nothing, and
// says over the basket when its taps come back, once for each such tap; the taps before it say nothing. When that time
// has passed, the basket drops again.
TEST(IslandByTaps, ASourceWhoseTapsAreSpentSaysWhenTheyComeBack) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const Cell basket{-4, 2};
  const Ptr<Object> listener = Make<Object>();
  std::vector<std::string> tips;
  AddEventListener(MSG_TIPS, {listener.Get(), [&tips](int, bool, std::string key, float) { tips.push_back(key); }});
  // What the basket drops: seedlings, acorns and the next of each.
  const auto drops = [] {
    return LivingCountOf(20101) + LivingCountOf(20201) + LivingCountOf(20102) + LivingCountOf(20202);
  };
  const int before = drops();
  // The first task, three taps of the basket, is done on the way, and its popups are put away.
  const auto putAway = [&game] { PutAwayTheTaskPopups(game); };
  SpendTheBasket(game, basket);
  game.Wait(1);
  putAway();
  // The seconds that a tip says the taps come back in, or -1 for another tip.
  const auto comeBackIn = [](const std::string& tip) {
    for (int s = 1; s <= 60; ++s) {
      if (tip == Localize("点击掉落补充倒计时", Format("{0}s", s))) return s;
    }
    return tip == "点击掉落补充中" ? 0 : -1;
  };
  for (const std::string& tip : tips) EXPECT_EQ(comeBackIn(tip), -1) << tip;
  const int dropped = drops();
  EXPECT_GT(dropped, before);
  tips.clear();
  game.Tap(basket);
  game.Wait(1);
  EXPECT_EQ(drops(), dropped) << "the spent basket drops nothing";
  ASSERT_EQ(tips.size(), 1u) << "and says when its taps come back";
  const int seconds = comeBackIn(tips.front());
  ASSERT_GT(seconds, 0) << tips.front();
  EXPECT_LE(seconds, TableRow("table_article", 30101).Int("ClickProductCD1", 0));
  game.Wait(static_cast<float>(seconds) + 1);
  putAway();
  game.Tap(basket);
  game.Wait(1);
  EXPECT_GT(drops(), dropped) << "the basket drops again once that time has passed";
}

// On a small screen and a slow machine, the spent basket's words are typed out whole, with the time its taps come back
// in, and stay up whole for their hold after the last letter, however slowly the game draws.
TEST(IslandByTaps, ASpentSourcesWordsAreTypedOutWholeAndHeldOnASmallSlowScreen) {
  Playtest game;
  game.Start();
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(1);
  const Cell basket{-4, 2};
  const auto putAway = [&game] { PutAwayTheTaskPopups(game); };
  SpendTheBasket(game, basket);
  game.Wait(6);
  putAway();
  const int usual = platform::Application::TargetFrameRate();
  const Ptr<NormalArticle> source = ArticleAt(basket);
  ASSERT_TRUE(source);
  for (const int rate : {usual, 4}) {
    platform::Application::SetTargetFrameRate(rate);
    game.Tap(basket);
    const Ptr<HUDBase> words =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(source->SpriteID(), HUDType::PureText);
    ASSERT_TRUE(words) << rate << " frames a second";
    const Ref<platform::WorldText> text = words->Get<platform::WorldText>("Bubble/Text");
    const Ref<platform::Node> bubble = words->Child("Bubble");
    const auto up = [&] {
      return words->IsShowing() && words->HudObject()->ActiveInHierarchy() && bubble->LocalScale().y > 0.9f;
    };
    const std::string line = words->Model()->desc;
    const std::string withTime = Localize("点击掉落补充倒计时", "#");
    ASSERT_TRUE(line.starts_with(withTime.substr(0, withTime.find('#'))) && line.ends_with("s.")) << line;
    std::optional<double> whole;
    double heldWhole = 0;
    double now = 0;
    std::string last;
    bool popped = false;
    for (int frame = 0; frame < rate * 20; ++frame) {
      if (!up() && popped) break;
      popped = popped || up();
      if (popped) {
        last = text->GetText();
        if (last == line && !whole) whole = now;
        if (last == line && whole) heldWhole = now - *whole;
      }
      game.Frames(1);
      now += std::min(1.0 / rate, 1.0 / 3);
    }
    ASSERT_TRUE(whole) << rate << " frames a second: gone at \"" << last << "\" of \"" << line << "\"";
    EXPECT_GE(heldWhole, HUDText::HoverTime - 1.0 / rate) << rate << " frames a second";
    platform::Application::SetTargetFrameRate(usual);
    game.Wait(3);
    putAway();
  }
}

// The healing bar over a cell, when one shows there.
Ptr<HUDViewBase> HealingShownAt(Cell cell) {
  const Ptr<HUDViewBase> widget = HUDManager::GetInstance().GetHUDAtCell(cell);
  return widget && widget->Kind() == HUDType::Treating && widget->IsShowing() &&
                 widget->HudObject()->ActiveInHierarchy()
             ? widget
             : nullptr;
}

// Bad ground, tapped, shows how far its healing has come, over the cell that was tapped.
TEST(IslandByTaps, BadGroundTappedShowsItsHealing) {
  Playtest game;
  game.Start();
  game.Wait(2);
  ASSERT_TRUE(GameServer::GetInstance().mapProxy->IsState(kBadGroundFarther, CellState::Infected));
  EXPECT_FALSE(HealingShownAt(kBadGroundFarther));
  game.Tap(kBadGroundFarther);
  game.Wait(0.5f);
  EXPECT_TRUE(HealingShownAt(kBadGroundFarther));
}

// Where a widget is drawn on the screen.
std::optional<Rect> DrawnOnScreen(const HUDViewBase& widget) {
  std::optional<Rect> area;
  for (const Ref<platform::Renderer>& renderer : widget.HudObject()->GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Rect world = renderer->Bounds();
    const Vec2 low(platform::Camera::Main()->WorldToScreenPoint({world.Min(), 0}));
    const Vec2 high(platform::Camera::Main()->WorldToScreenPoint({world.Max(), 0}));
    const Rect part = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    area = area ? platform::Union(*area, part) : part;
  }
  return area;
}

// Two neighbouring cells of bad ground tapped one after the other show their healing each where it is read whole, not
// one over the other, and each goes once its moment is over; a restart brings none back.
TEST(IslandByTaps, TheHealingOfTwoNeighboursShowsEachClearOfTheOtherForAMoment) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1280, 720)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(window.x);
      const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
      InAnotherRun([&folder, window] {
        Playtest game({.dataFolder = folder});
        platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        game.Start();
        game.Wait(2);
        game.Tap(kBadGroundBesideTheArrow);
        game.Wait(0.2f);
        game.Tap(kBadGroundFarther);
        game.Wait(0.5f);
        const Ptr<HUDViewBase> first = HealingShownAt(kBadGroundBesideTheArrow);
        const Ptr<HUDViewBase> second = HealingShownAt(kBadGroundFarther);
        ASSERT_TRUE(first && second) << "a tap on bad ground shows its healing";
        const std::optional<Rect> one = DrawnOnScreen(*first);
        const std::optional<Rect> other = DrawnOnScreen(*second);
        ASSERT_TRUE(one && other);
        EXPECT_FALSE(one->Overlaps(*other)) << "the two healing bars lie one over the other";
        game.Wait(2.5f);
        EXPECT_FALSE(HealingShownAt(kBadGroundBesideTheArrow)) << "a healing bar stays past its moment";
        EXPECT_FALSE(HealingShownAt(kBadGroundFarther)) << "a healing bar stays past its moment";
        game.Tap(kBadGroundFarther);
        game.Wait(0.5f);
        ASSERT_TRUE(HealingShownAt(kBadGroundFarther));
        game.Quit();
      });
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);
      EXPECT_FALSE(HealingShownAt(kBadGroundBesideTheArrow)) << "after a restart";
      EXPECT_FALSE(HealingShownAt(kBadGroundFarther)) << "after a restart";
      game.Quit();
    });
    if (testing::Test::HasFailure()) break;
  }
}

constexpr int kSeedling = 20101;

// Where the articles on open ground are drawn on the screen, by the middle half of each picture, the part of it that a
// player looks for and taps, with what each is.
std::vector<std::pair<std::string, Rect>> ArticleMiddles() {
  std::vector<std::pair<std::string, Rect>> middles;
  MapTransfer& map = *GameServer::GetInstance().mapProxy;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    if (sprite->MonitorDead() || !sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE)) continue;
    const CellProxy* cell = map.Logic().GetCell(sprite->Coordinate());
    if (!cell || cell->State() == CellState::Null || cell->State() == CellState::Locked) continue;
    const Ref<platform::Node> drawn = sprite->Graphic() ? sprite->Graphic()->GetSceneObject() : nullptr;
    if (!drawn || !drawn->ActiveInHierarchy()) continue;
    std::optional<Rect> area;
    for (const Ref<platform::Renderer>& renderer : drawn->GetComponentsInChildren<platform::Renderer>()) {
      const Rect world = renderer->Bounds();
      const Vec2 low(platform::Camera::Main()->WorldToScreenPoint({world.Min(), 0}));
      const Vec2 high(platform::Camera::Main()->WorldToScreenPoint({world.Max(), 0}));
      const Rect part = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
      area = area ? platform::Union(*area, part) : part;
    }
    if (!area) continue;
    middles.emplace_back(
        Format("{0} at {1},{2}", sprite->TableID(), sprite->Coordinate().x, sprite->Coordinate().y),
        Rect{area->x + area->width / 4, area->y + area->height / 4, area->width / 2, area->height / 2});
  }
  return middles;
}

// The healing of the cell beside the Cure Arrow and of the one farther on show off the articles round them, for the
// player to see and tap them while they show, at 1024 x 640 and 1280 x 720.
TEST(IslandByTaps, TheHealingStandsOffTheArticlesBesideIt) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1280, 720)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(window.x);
      Playtest game;
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(2);
      // Seedlings on the open ground round the two cells, where the healing would show over them.
      MapTransfer& map = *GameServer::GetInstance().mapProxy;
      for (const Cell bad : {kBadGroundBesideTheArrow, kBadGroundFarther}) {
        for (int dx = -1; dx <= 2; ++dx) {
          for (int dy = -1; dy <= 2; ++dy) {
            const Cell cell = bad + Cell(dx, dy);
            if (!map.IsState(cell, CellState::Normal) ||
                !GameServer::GetInstance().treasureProxy->IsEmpty(RectInt::At(cell, {1, 1})))
              continue;
            game.Put(kSeedling, cell);
          }
        }
      }
      game.Wait(1);
      game.Tap(kBadGroundBesideTheArrow);
      game.Wait(0.2f);
      game.Tap(kBadGroundFarther);
      game.Wait(0.5f);
      std::vector<std::pair<std::string, Rect>> plates;
      for (const Cell cell : {kBadGroundBesideTheArrow, kBadGroundFarther}) {
        const Ptr<HUDViewBase> healing = HealingShownAt(cell);
        ASSERT_TRUE(healing) << "a tap on bad ground shows its healing";
        const std::optional<Rect> area = DrawnOnScreen(*healing);
        ASSERT_TRUE(area);
        plates.emplace_back(Format("the healing over {0},{1}", cell.x, cell.y), *area);
      }
      if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots)
        game.Shot(std::filesystem::path(shots) / Format("healing_{0}x{1}.png", window.x, window.y));
      const Rect screen{0, 0, window.x, window.y};
      for (const auto& [plate, area] : plates) {
        for (const auto& [article, middle] : ArticleMiddles()) {
          if (!screen.Overlaps(middle)) continue;
          EXPECT_FALSE(area.Overlaps(middle)) << plate << " lies over article " << article;
        }
      }
      game.Quit();
    });
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace fern
