#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/activity_config.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_gate_view.h"
#include "activities/views/ui_activity_model.h"
#include "activities/views/ui_activity_windows.h"
#include "articles/functions/na_build_no_bind_function.h"
#include "articles/work/messages.h"
#include "assets/resource_manager.h"
#include "base/errors.h"
#include "base/format.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "specials/bubbles/messages.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/arrival_windows.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tests/support/screens.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/photo_text_helper.h"

namespace fern {
namespace {

using platform::Files;

constexpr int kBuff = 3301;
constexpr int kOrder = 3601;
constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;

// Each window that opens, by name, in order.
struct Opened : Object {
  std::vector<std::string> views;
  int customers = 0;
  Subscriptions subscriptions;
  Opened() {
    subscriptions.Add(MSG_UI_VIEW_OPEN, {this, [this](std::string view) { views.push_back(view); }});
    subscriptions.Add(MSG_DROP_BUBBLE_SUPER, {this, [this](DropEntityData) { ++customers; }});
  }
  int Count(std::string_view view) const { return static_cast<int>(std::ranges::count(views, view)); }
};

// The buff and the mining orders, announced ten seconds before the game starts, each phase an hour long.
std::filesystem::path Scheduled() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array();
  for (const auto& [id, type] : {std::pair{kBuff, 3}, std::pair{kOrder, 6}}) {
    activities.push_back({{"act_id", id},
                          {"type", type},
                          {"line_id", id * 100},
                          {"level_id", 9998},
                          {"anchor", kFirstMorning - 10},
                          {"period", 7 * 24 * kHour},
                          {"preview", 0},
                          {"start", kHour},
                          {"reward", 2 * kHour},
                          {"close", 3 * kHour}});
  }
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

bool GateShown(MapGame& game, std::string_view name) {
  try {
    const Ref<platform::Node> gate = game.Find(std::string("UIActivityGateView/") + std::string(name));
    return gate && gate->ActiveInHierarchy();
  } catch (const Error&) {
    return false;  // not made yet
  }
}

ActivityState StateOf(int id) {
  const Ptr<ActivityBundle> bundle = GameServer::GetInstance().operationalActivities->Bundle(id);
  return bundle ? bundle->ActivityState : ActivityState::WAIT;
}

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// As a player meets an activity: its gate along the top, tapped once it shows, opens its window.
void OpenByItsGate(MapGame& game, std::string_view gate, std::string_view window) {
  game.WaitUntil("the gate", [&] { return GateShown(game, gate); });
  game.Wait(1);
  game.Tap(Format("UIActivityGateView/{0}/Btn", gate));
  game.WaitUntil("its window", [&] { return Open(window); });
}

// Both activities show on their gates when the island loads; the clock walks them through their phases, and each
// gate opens the window of its phase, each time it is tapped and only then.
TEST(ActivitiesInPlay, TheBuffAndTheMiningOrdersWalkThroughTheirPhasesOnTheirGates) {
  MapGame game({.dataFolder = Scheduled(), .offline = false});
  Opened opened;
  game.WaitUntil("both gates",
                 [&] { return GateShown(game, "ActivityGate_Buff") && GateShown(game, "ActivityGate_Order"); });
  EXPECT_EQ(StateOf(kBuff), ActivityState::PRE);
  EXPECT_EQ(StateOf(kOrder), ActivityState::PRE);
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIActivityBuffStartView)) << "announced, the buff's window closes as it opens";

  game.Tap("UIActivityGateView/ActivityGate_Order/Btn");
  game.Wait(0.5f);
  EXPECT_EQ(opened.Count(UIDefine::UIActivityOrderStartView), 0) << "the orders open only while they run";

  const int arrived = opened.Count(UIDefine::UIActivityBuffStartView);
  game.Away(kHour);
  game.Wait(1);
  EXPECT_EQ(StateOf(kBuff), ActivityState::START);
  EXPECT_EQ(StateOf(kOrder), ActivityState::START);
  EXPECT_EQ(opened.Count(UIDefine::UIActivityBuffStartView), arrived) << "the arrival windows open once, at arrival";
  game.Tap("UIActivityGateView/ActivityGate_Buff/Btn");
  game.WaitUntil("the buff's window", [] { return Open(UIDefine::UIActivityBuffStartView); });
  game.Wait(0.5f);
  game.Tap("UIActivityBuffStartView/CodeControl/Ok");
  game.WaitUntil("the buff's window closes", [] { return !Open(UIDefine::UIActivityBuffStartView); });

  // The first look at the orders brings the miners and their first articles to the island, once.
  game.Tap("UIActivityGateView/ActivityGate_Order/Btn");
  game.WaitUntil("the orders' window", [] { return Open(UIDefine::UIActivityOrderStartView); });
  EXPECT_EQ(opened.customers, 4) << "two miners and two articles";
  game.Wait(0.5f);
  game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
  game.WaitUntil("the orders' window closes", [] { return !Open(UIDefine::UIActivityOrderStartView); });
  game.Tap("UIActivityGateView/ActivityGate_Order/Btn");
  game.WaitUntil("the orders' window", [] { return Open(UIDefine::UIActivityOrderStartView); });
  EXPECT_EQ(opened.customers, 4);

  // The reward phase closes the orders' window by itself; the gates stay until the activities close.
  game.Away(kHour);
  game.Wait(1);
  EXPECT_EQ(StateOf(kOrder), ActivityState::REWARD);
  EXPECT_FALSE(Open(UIDefine::UIActivityOrderStartView));
  EXPECT_TRUE(GateShown(game, "ActivityGate_Order"));
  game.Away(kHour);
  game.Wait(1);
  EXPECT_FALSE(GateShown(game, "ActivityGate_Buff"));
  EXPECT_FALSE(GateShown(game, "ActivityGate_Order"));
  EXPECT_EQ(opened.Count(UIDefine::UIActivityBuffStartView), arrived + 1) << "only the tap opened it again";
}

// While the mining orders run, the articles on the island that an order asks for carry the order's prompt, and the
// others none.

// One activity alone on the calendar in this folder: on the new homeland, announced with its start on the first
// morning, its reward phase and its close the seconds after that are given, once a week.
void WriteOneActivity(const std::filesystem::path& folder, int id, int type, int64_t reward, int64_t close) {
  const nlohmann::json activity = {{"act_id", id},
                                   {"type", type},
                                   {"line_id", id * 100},
                                   {"level_id", 9998},
                                   {"anchor", kFirstMorning - 10},
                                   {"period", 7 * 24 * kHour},
                                   {"preview", 0},
                                   {"start", 0},
                                   {"reward", reward},
                                   {"close", close}};
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json",
               nlohmann::json{{"activities", nlohmann::json::array({activity})}}.dump());
}

// While Busy Builders runs, a plot put down on the island builds in half its time, and its panel shows both times.
TEST(ActivitiesInPlay, WhileTheBuildersBuffRunsAPlotBuildsInHalfTheTime) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  WriteOneActivity(folder, kBuff, 3, kHour, 2 * kHour);
  MapGame game({.dataFolder = folder, .offline = false});
  game.WaitUntil("the buff runs", [] { return StateOf(kBuff) == ActivityState::START; });
  float shown = -1;
  float struck = -1;
  Object listener;
  AddEventListener(MSG_BUILD_APPEARED,
                   {&listener, [&](int, bool, float left, float original, int64_t, int, Action<>, Action<>) {
                      shown = left;
                      struck = original;
                    }});
  const Cell cell = FreeRowStart(1);
  const Ptr<NormalArticle> plot = game.Put(homestead::kPlot, cell).Cast<NormalArticle>();
  game.Wait(0.5f);
  const auto build = plot->GetFunction<NABuildNoBindFunction>(GameConstants::ARTICLE_FUNCTION_BUILD_NO_BIND);
  ASSERT_TRUE(build);
  EXPECT_FLOAT_EQ(build->LeftTime(), 60);
  EXPECT_FLOAT_EQ(shown, 60) << "the panel's time";
  EXPECT_FLOAT_EQ(struck, 120) << "the time without the buff, struck through beside it";
}

// Where the player sees a gate's button, on the screen.
Rect GateOnScreen(MapGame& game, std::string_view name) {
  const Ref<platform::Node> button = game.Find(std::string("UIActivityGateView/") + std::string(name) + "/Btn");
  const platform::RectLayout* layout = platform::RectLayout::Of(*button);
  const Rect local = layout->LocalRect();
  const Vec2 low = layout->LocalToScreen(local.Min());
  const Vec2 high = layout->LocalToScreen(local.Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// On a 4:3 screen, where there is room for few gates between the home level panel and the buttons down the right, the
// gates still stand in one row along the top, off the island; and when the mining orders end and their gate hides, the
// buff's gate beside it stays where the player's finger was going.
TEST(ActivitiesInPlay, TheGatesStandInOneRowAlongTheTopAndStayPutWhenOneEnds) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array();
  for (const auto& [id, type, close] : {std::tuple{kBuff, 3, 4 * kHour}, std::tuple{kOrder, 6, 3 * kHour}}) {
    activities.push_back({{"act_id", id},
                          {"type", type},
                          {"line_id", id * 100},
                          {"level_id", 9998},
                          {"anchor", kFirstMorning - 10},
                          {"period", 7 * 24 * kHour},
                          {"preview", 0},
                          {"start", kHour},
                          {"reward", 2 * kHour},
                          {"close", close}});
  }
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  MapGame game({.dataFolder = folder, .offline = false});
  platform::Screen::SetWindowSize(1440, platform::Screen::kHeight);
  game.WaitUntil("both gates",
                 [&] { return GateShown(game, "ActivityGate_Buff") && GateShown(game, "ActivityGate_Order"); });
  game.Wait(1);
  const Rect buff = GateOnScreen(game, "ActivityGate_Buff");
  const Rect order = GateOnScreen(game, "ActivityGate_Order");
  EXPECT_NEAR(buff.y, order.y, 1) << "one row";
  EXPECT_LT(buff.Max().x, order.x) << "side by side";
  EXPECT_GT(order.y, platform::Screen::kHeight * 0.65f) << "along the top";

  for (int hour = 0; hour < 3; ++hour) {
    game.Away(kHour);
    game.Wait(1);
  }
  ASSERT_FALSE(GateShown(game, "ActivityGate_Order")) << "the orders have closed";
  ASSERT_TRUE(GateShown(game, "ActivityGate_Buff"));
  const Rect after = GateOnScreen(game, "ActivityGate_Buff");
  EXPECT_NEAR(after.x, buff.x, 0.5f) << "the buff's gate moved";
  EXPECT_NEAR(after.y, buff.y, 0.5f) << "the buff's gate moved";
}

TEST(ActivitiesInPlay, TheArticlesThatTheMiningOrdersAskForAreMarked) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  WriteOneActivity(folder, kOrder, 6, kHour, 2 * kHour);
  MapGame game({.dataFolder = folder, .offline = false});
  OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
  game.Wait(1);
  game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
  const Ptr<ActivityBundle> bundle = GameServer::GetInstance().operationalActivities->Bundle(kOrder);
  ASSERT_TRUE(bundle && bundle->ActivityData->isInit);
  const OrderData& first = *bundle->ActivityData->orderList.begin()->second;
  ASSERT_FALSE(first.needId.empty());
  const int asked = first.needId.front();
  const int other = asked == 20101 ? 20201 : 20101;
  const Cell askedAt{1, 1};
  const Cell otherAt{-1, 1};
  game.Put(asked, askedAt);
  game.Put(other, otherAt);
  game.Wait(2);
  EXPECT_TRUE(WidgetShowing(askedAt, HUDType::OrderArticle_Tips_Heroic));
  EXPECT_FALSE(WidgetShowing(otherAt, HUDType::OrderArticle_Tips_Heroic));

  // Back after ten minutes away, the orders' check catches up every second in one frame. What it makes and lets go of
  // waits for that frame's end to be freed, so it must not grow with the seconds away: the monkey's days away built
  // up gigabytes so. A probe on the same beat fires after the check's catch-up, in the same frame.
  size_t waiting = 0;
  Opened probeOwner;
  const int probe = Scheduler::GetInstance().Schedule(
      1000, 1000, 0, {&probeOwner, [&](int) { waiting = std::max(waiting, ObjectsAwaitingFree()); }},
      TimeType::LocalTimeIngorePause);
  game.Wait(1.5f);
  const size_t aSecond = waiting;
  waiting = 0;
  // Nor must the work: after days away a check for every second made the first frame back take minutes.
  int checks = 0;
  Subscriptions counted;
  counted.Add(MSG_ACTIVITY_ORDER_ARTICLE_FLAG, {&probeOwner, [&](std::set<int>) { ++checks; }});
  game.Away(600);
  counted.Clear();
  Scheduler::GetInstance().Unschedule(probe);
  EXPECT_LT(waiting, aSecond + 200) << "a second's check left " << aSecond;
  EXPECT_LT(checks, 60) << "the orders were checked for every second away";
  game.Wait(1);
  EXPECT_TRUE(WidgetShowing(askedAt, HUDType::OrderArticle_Tips_Heroic));
  EXPECT_FALSE(WidgetShowing(otherAt, HUDType::OrderArticle_Tips_Heroic));
}

// The mining orders alone, running from the first morning for two hours, on the calendar in this folder.
std::filesystem::path OrdersRunning(const std::filesystem::path& folder) {
  WriteOneActivity(folder, kOrder, 6, 2 * kHour, 3 * kHour);
  return folder;
}

constexpr int kMoss = 23101;    // the first miner, of order group 361
constexpr int kGarnet = 23201;  // the second, of group 362
constexpr int kShopBubble = 10;

Cell CellOf(int tableId) {
  const std::vector<Ptr<BaseSprite>> sprites = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(tableId);
  if (sprites.empty()) throw Error(Format("no sprite {0} on the island", tableId));
  return GlobalGrid::ConvertWorldToCell(sprites.front()->Position());
}

ActivityData& OrderRecord() { return *GameServer::GetInstance().operationalActivities->Bundle(kOrder)->ActivityData; }

// The stage prizes handed to the map's shop bubbles, by drop id.
struct StagePrizes : Object {
  std::vector<int> drops;
  Subscriptions subscriptions;
  StagePrizes() {
    subscriptions.Add(MSG_SHOP_BUBBLE_WITH_DATA, {this, [this](ShopBubbleData data) { drops.push_back(data.id); }});
  }
};

void CloseOrders(MapGame& game) {
  game.Wait(1);
  game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
  game.WaitUntil("the orders' window closes", [] { return !Open(UIDefine::UIActivityOrderStartView); });
}

// Brings what the miner's current order asks for onto free cells of the meadow's top row, taps the miner, and hands
// the order in with the window's exchange button. The miner takes what it asked for and gives its award.
void HandIn(MapGame& game, int miner, int award, int awarded) {
  const OrderData* order = nullptr;
  for (const auto& [group, data] : OrderRecord().orderList) {
    if (data->orderPeopleId == miner) order = data.Get();
  }
  if (!order) throw Error(Format("miner {0} has no order", miner));
  const std::vector<int> ids(order->needId.begin(), order->needId.end());
  const std::vector<int> counts(order->needCount.begin(), order->needCount.end());
  int x = -4;
  for (size_t i = 0; i < ids.size(); ++i) {
    for (int n = 0; n < counts[i]; ++n) {
      while (game.TableIdAt({x, 4}) != 0) ++x;
      game.Put(ids[i], {x, 4});
    }
  }
  game.Wait(1);
  std::map<int, int> expected{{award, game.CountOf(award) + awarded}};
  for (size_t i = 0; i < ids.size(); ++i) expected[ids[i]] = game.CountOf(ids[i]) + (ids[i] == award ? awarded : 0);
  for (size_t i = 0; i < ids.size(); ++i) expected[ids[i]] -= counts[i];
  game.Tap(CellOf(miner));
  game.WaitUntil("the miner's order", [] { return Open(UIDefine::UIActivityOrderStartView); });
  game.Wait(0.5f);
  game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Exchange");
  game.WaitUntil("the order is handed in", [] { return !Open(UIDefine::UIActivityOrderStartView); });
  game.Wait(4);
  for (const auto& [id, count] : expected) EXPECT_EQ(game.CountOf(id), count) << "article " << id;
}

// A tapped miner shows its order; handing it in takes the articles and pays the order's award and its points, and the
// points that reach a stage of the track bring that stage's prize once: the bubble lands as the window closes and a
// tap opens it. After a restart the points are kept, and the next orders pay only the stage they reach.
TEST(ActivitiesInPlay, AMinersOrderPaysItsPointsAndEachStageOfTheTrackPaysOnce) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  constexpr int kFirstStagePrize = 20704;  // of drop 36011
  // The orders' window greets the start here.
  InAnotherRun([&] {
    MapGame game({.files = {ArrivalWindows({kOrder})}, .dataFolder = folder, .offline = false});
    Opened opened;
    StagePrizes prizes;
    game.WaitUntil("the orders' window", [] { return Open(UIDefine::UIActivityOrderStartView); });
    CloseOrders(game);
    game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1 && game.CountOf(kGarnet) == 1; });
    ASSERT_EQ(OrderRecord().activityScore, 0);
    const int windows = opened.Count(UIDefine::UIActivityOrderStartView);

    HandIn(game, kMoss, 20701, 2);
    EXPECT_EQ(OrderRecord().activityScore, 10) << "the first order pays its ten points";
    game.WaitUntil("the stage's window", [] { return Open(UIDefine::UIActivityOrderStartView); });
    EXPECT_EQ(opened.Count(UIDefine::UIActivityOrderStartView), windows + 2) << "the tap and the stage reached";
    EXPECT_EQ(prizes.drops, std::vector<int>{36011});
    const int bubbles = game.CountOf(kShopBubble);
    CloseOrders(game);
    game.Wait(3);
    ASSERT_EQ(game.CountOf(kShopBubble), bubbles + 1) << "the prize lands as the window closes";
    game.Tap(CellOf(kShopBubble));
    game.Wait(3);
    EXPECT_EQ(game.CountOf(kFirstStagePrize), 1) << "the first stage's prize";
    EXPECT_EQ(prizes.drops, std::vector<int>{36011}) << "once";
    game.Wait(130);  // saved
  });
  InAnotherRun([&] {
    MapGame game({.files = {ArrivalWindows({kOrder})}, .dataFolder = folder, .offline = false});
    Opened opened;
    StagePrizes prizes;
    game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1 && game.CountOf(kGarnet) == 1; });
    game.Wait(2);
    if (Open(UIDefine::UIActivityOrderStartView)) CloseOrders(game);
    EXPECT_EQ(OrderRecord().activityScore, 10) << "the points are kept";
    EXPECT_EQ(game.CountOf(kFirstStagePrize), 1);

    HandIn(game, kGarnet, 20801, 2);
    EXPECT_EQ(OrderRecord().activityScore, 20);
    game.Wait(2);
    EXPECT_FALSE(Open(UIDefine::UIActivityOrderStartView)) << "no stage reached";
    HandIn(game, kMoss, 20704, 1);
    EXPECT_EQ(OrderRecord().activityScore, 35) << "the first miner's second order pays fifteen";
    game.WaitUntil("the stage's window", [] { return Open(UIDefine::UIActivityOrderStartView); });
    CloseOrders(game);
    EXPECT_EQ(prizes.drops, std::vector<int>{36012}) << "only the second stage pays";
  });
}

// The window shows and tests two needed articles: an order that asks for a third one, not on the island, can still be
// handed in once the first two are there.
TEST(ActivitiesInPlay, AnOrdersExchangeWaitsOnlyForItsFirstTwoArticles) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
  CloseOrders(game);
  game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1; });
  for (const auto& [group, data] : OrderRecord().orderList) {
    if (data->orderPeopleId != kMoss) continue;
    data->needId = StorageList<int>(std::vector<int>{20101, 20201, 20301});
    data->needCount = StorageList<int>(std::vector<int>{1, 1, 1});
  }
  const auto exchange = [&] {
    game.Tap(CellOf(kMoss));
    game.WaitUntil("the miner's order", [] { return Open(UIDefine::UIActivityOrderStartView); });
    game.Wait(0.5f);
    const bool usable = game.Find("UIActivityOrderStartView/MainPanel/CodeControl/Exchange")
                            ->GetComponent<platform::Button>()
                            ->Interactable();
    CloseOrders(game);
    return usable;
  };
  game.Put(20101, {-4, 4});
  EXPECT_FALSE(exchange()) << "the second is missing";
  game.Put(20201, {-3, 4});
  EXPECT_TRUE(exchange()) << "the third is not tested";
}

// What a miner's board over its head shows for each article its order asks: the count and whether the tick is up.
std::vector<std::pair<std::string, bool>> Board(int miner) {
  const Ptr<BaseSprite> sprite = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(miner).front();
  const Ptr<HUDBase> board =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(sprite->SpriteID(), HUDType::MultiIconMark_Heroic);
  if (!board || !board->IsShowing()) throw Error(Format("miner {0} shows no board", miner));
  std::vector<std::pair<std::string, bool>> items;
  for (const Ptr<platform::Node>& item : board->HudObject()->Find("Content")->Children()) {
    if (!item->ActiveSelf()) continue;
    const std::string& count = item->Find("text_count")->GetComponent<platform::WorldText>()->GetText();
    items.emplace_back(std::regex_replace(count, std::regex("<[^>]*>"), ""), item->Find("Mark")->ActiveSelf());
  }
  return items;
}

// A miner's board ticks an article only when its order can take it: one in a bubble or on polluted ground stays out
// of the count, as it does in the window, whose Hand over stays grey for it.
TEST(ActivitiesInPlay, AMinersBoardTicksOnlyWhatItsOrderCanTake) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
  CloseOrders(game);
  game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1; });
  constexpr int kSprig = 20102;
  for (const auto& [group, data] : OrderRecord().orderList) {
    if (data->orderPeopleId != kMoss) continue;
    data->needId = StorageList<int>(std::vector<int>{kSprig});
    data->needCount = StorageList<int>(std::vector<int>{1});
  }
  const auto handOver = [&] {
    game.Tap(CellOf(kMoss));
    game.WaitUntil("the miner's order", [] { return Open(UIDefine::UIActivityOrderStartView); });
    game.Wait(0.5f);
    const bool usable = game.Find("UIActivityOrderStartView/MainPanel/CodeControl/Exchange")
                            ->GetComponent<platform::Button>()
                            ->Interactable();
    CloseOrders(game);
    return usable;
  };
  Cell bubbleAt{-4, 4};
  while (game.TableIdAt(bubbleAt) != 0) ++bubbleAt.x;
  const Ptr<NormalArticleData> bubbled = Make<NormalArticleData>();
  bubbled->SetDataValue(kSprig, GlobalGrid::ConvertCellToWorld(bubbleAt), true);
  bubbled->articleStateType = GameConstants::ARTICLE_STATE_BUBBLE_BIG;
  bubbled->bubbleBigId = 1;
  Notify(MSG_CREATE_SPRITE, Ptr<BaseSpriteData>(bubbled), Ptr<SpriteSequenceAniData>());
  game.Wait(2);
  ASSERT_EQ(game.CountOf(kSprig), 1) << "the sprig stands in its bubble";
  using Shown = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(Board(kMoss), (Shown{{"0/1", false}})) << "a sprig in a bubble";
  EXPECT_FALSE(handOver());

  Cell freeAt = bubbleAt;
  while (game.TableIdAt(freeAt) != 0) ++freeAt.x;
  game.Put(kSprig, freeAt);
  game.Wait(2);
  EXPECT_EQ(Board(kMoss), (Shown{{"1/1", true}})) << "a sprig free on the island";
  EXPECT_TRUE(handOver());
}

// The miners stand among the island's diners but order no dish: however long the player waits, neither carries a
// dish's mark, and a tap on either opens the miners' window, never the cooking orders.
TEST(ActivitiesInPlay, AMinerOrdersNoDishAndATapOnItAlwaysOpensTheMinersWindow) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
  CloseOrders(game);
  game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1 && game.CountOf(kGarnet) == 1; });
  game.Away(40 * 60);  // many rounds of the diners' orders
  game.Wait(2);
  const Ptr<OrderSystem>& orders = GameServer::GetInstance().orderSystem;
  for (const auto& [id, order] : orders->GetAllOrder(OrderType::FOOD)) {
    EXPECT_NE(order->ActorId, kMoss) << "dish " << id;
    EXPECT_NE(order->ActorId, kGarnet) << "dish " << id;
  }
  for (const int miner : {kMoss, kGarnet}) {
    EXPECT_FALSE(WidgetShowing(CellOf(miner), HUDType::IconMark_Heroic)) << miner << " shows a dish's mark";
    game.Tap(CellOf(miner));
    game.WaitUntil("the miner's order", [] { return Open(UIDefine::UIActivityOrderStartView); });
    EXPECT_FALSE(Open(UIDefine::UIOrderSystemView)) << miner;
    CloseOrders(game);
  }
}

// The miners stand apart on the island, each with an order of its own: a tap on one opens the window on its order,
// and the window says whose it is, over what that miner gives for it ("Have / wanted" stands over what it asks for);
// opened from the gate, it names the miner whose order it shows.
TEST(ActivitiesInPlay, TheMinersWindowSaysWhoseOrderItShows) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  const auto whose = [&game] {
    return game.Find("UIActivityOrderStartView/MainPanel/CodeControl/Miner")->GetComponent<platform::Text>()->GetText();
  };
  OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
  game.Wait(1);
  const std::string first = whose();
  EXPECT_TRUE(first == "Miner Moss gives" || first == "Miner Garnet gives") << first;
  CloseOrders(game);
  game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1 && game.CountOf(kGarnet) == 1; });
  game.Wait(3);  // their bubbles land
  for (const auto& [miner, name] : {std::pair{kMoss, "Miner Moss gives"}, std::pair{kGarnet, "Miner Garnet gives"}}) {
    game.Tap(CellOf(miner));
    game.WaitUntil("the miner's order", [] { return Open(UIDefine::UIActivityOrderStartView); });
    game.Wait(1);
    EXPECT_EQ(whose(), name);
    CloseOrders(game);
  }
}

// The window's words stand within their own boxes, clear of each other, on small laptop windows and on phones: the
// line of how to play ends above "Toward the next prize" rather than running into it.
TEST(ActivitiesInPlay, TheMinersWindowsWordsStandApartOnEveryWindow) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  const std::string window = "UIActivityOrderStartView/MainPanel/CodeControl/";
  // Where a text's lines are drawn, in the world.
  const auto drawn = [&](const std::string& name) {
    const Ref<platform::Node> node = game.Find(window + name);
    if (!node) throw Error("no " + name);
    const platform::RectLayout& layout = *platform::RectLayout::Of(*node);
    const Rect box = layout.LocalRect();
    const Rect lines = node->GetComponent<platform::Text>()->Layout().Bounds();
    const Rect world = layout.WorldBounds();
    const Vec2 scale{world.width / box.width, world.height / box.height};
    return Rect{world.x + (lines.x - box.x) * scale.x, world.y + (lines.y - box.y) * scale.y, lines.width * scale.x,
                lines.height * scale.y};
  };
  for (const auto& [width, height] :
       {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
    const std::string shape = Format("{0}x{1}", width, height);
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
    game.Wait(1);
    if (const char* shots = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shots) / Format("orders_words_{0}.png", shape));
    }
    const std::vector<std::string> words{"Name", "Desc2", "Desc3", "Miner", "Desc1"};
    for (size_t i = 0; i < words.size(); ++i) {
      const Rect box = platform::RectLayout::Of(*game.Find(window + words[i]))->WorldBounds();
      const Rect lines = drawn(words[i]);
      EXPECT_TRUE(lines.y >= box.y - 0.5f && lines.Max().y <= box.Max().y + 0.5f)
          << words[i] << " runs out of its box at " << shape;
      for (size_t j = i + 1; j < words.size(); ++j) {
        const Rect other = drawn(words[j]);
        EXPECT_FALSE(lines.Overlaps(other))
            << words[i] << " runs into " << words[j] << " at " << shape
            << Format(": {0},{1} {2}x{3} and {4},{5} {6}x{7}", lines.x, lines.y, lines.width, lines.height, other.x,
                      other.y, other.width, other.height);
      }
      for (const char* part : {"TimeBg", "Detail", "Close", "Points", "Rewards", "OrderBg"}) {
        if (words[i] == "Miner" || words[i] == "Desc1") break;  // the order's headings stand on its card
        const Rect there = platform::RectLayout::Of(*game.Find(window + part))->WorldBounds();
        EXPECT_FALSE(lines.Overlaps(there))
            << words[i] << " runs into " << part << " at " << shape
            << Format(": {0},{1} {2}x{3} and {4},{5} {6}x{7}", lines.x, lines.y, lines.width, lines.height, there.x,
                      there.y, there.width, there.height);
      }
    }
    CloseOrders(game);
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// The info page names each of the miners' chains over its own row, clear of every card, and its cross, as well as a
// tap on the page, leads back to the orders.
TEST(ActivitiesInPlay, TheMinersInfoPageNamesEachChainClearOfItsCardsAndClosesByItsCross) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  const std::string page = "UIActivityOrderStartView/DetailPanel/Root/";
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    const std::string shape = Format("{0}x{1}", width, height);
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
    game.Wait(1);
    game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Detail");
    game.Frames(2);
    ASSERT_TRUE(game.Find(page + "Text2")->ActiveInHierarchy()) << shape;
    for (const char* name : {"Text1", "Text2"}) {
      const Rect heading = platform::RectLayout::Of(*game.Find(page + name))->WorldBounds();
      for (int line = 1; line <= 2; ++line) {
        for (int slot = 0; slot < 10; ++slot) {
          const Ref<platform::Node> card =
              game.Find(page + Format("Scroll View{0}/Viewport/Content/Reward{1}/IconBg", line, slot));
          if (!card || !card->ActiveInHierarchy()) continue;
          const Rect there = platform::RectLayout::Of(*card)->WorldBounds();
          EXPECT_FALSE(heading.Overlaps(there))
              << name << " covers card " << slot << " of row " << line << " at " << shape;
        }
      }
    }
    game.Tap(page + "Close");
    game.Frames(2);
    EXPECT_FALSE(game.Find(page)->ActiveInHierarchy()) << shape;
    EXPECT_TRUE(game.Find("UIActivityOrderStartView/MainPanel")->ActiveInHierarchy()) << shape;
    CloseOrders(game);
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// A stage's prize reached by an order waits in its bubble on the orders' window until the window closes: the bubble
// and its note stand inside the window, clear of its words, its bar, its prizes, the order and the buttons, on small
// laptop windows and on phones alike.
TEST(ActivitiesInPlay, TheMinersPrizeWaitsInItsBubbleInsideTheWindowClearOfWhatItShows) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
  CloseOrders(game);
  game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1 && game.CountOf(kGarnet) == 1; });
  game.Wait(3);  // their bubbles land
  const std::string window = "UIActivityOrderStartView/MainPanel/CodeControl/";
  const auto bounds = [&](const std::string& path) {
    const Ref<platform::Node> node = game.Find(path);
    if (!node) throw Error("no " + path);
    return platform::RectLayout::Of(*node)->WorldBounds();
  };
  const auto check = [&](const std::string& shape) {
    const Ref<platform::Node> icon = game.Find("UIShopBubbleView/Panel/Bubble/Icon");
    const Ref<platform::Node> note = game.Find("UIShopBubbleView/Panel/Bubble/Note");
    ASSERT_TRUE(icon && note && note->ActiveInHierarchy()) << shape;
    if (const char* shots = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shots) / Format("orders_bubble_{0}.png", shape));
    }
    const Rect frame = bounds("UIActivityOrderStartView/MainPanel/CodeControl");
    for (const Rect& part :
         {bounds("UIShopBubbleView/Panel/Bubble/Icon"), bounds("UIShopBubbleView/Panel/Bubble/Note")}) {
      EXPECT_TRUE(part.x >= frame.x && part.y >= frame.y && part.Max().x <= frame.Max().x &&
                  part.Max().y <= frame.Max().y)
          << "off the window at " << shape
          << Format(": {0},{1} {2}x{3} in {4},{5} {6}x{7}", part.x, part.y, part.width, part.height, frame.x, frame.y,
                    frame.width, frame.height);
      for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(part.Overlaps(bounds(Format("{0}Rewards/Reward{1}/Btn", window, k)))) << k << " at " << shape;
      // The room between the bar and the order is a little lower than the bubble: it may lap the foot of the points
      // picture at the bar's end and, on squarer screens, the order card's blank top border, never what they show.
      for (const char* other : {"Name", "TimeBg", "Detail", "Desc2", "Desc3", "Points", "Miner", "Desc1", "Need",
                                "Rece", "Exchange", "Close"}) {
        const Rect there = bounds(window + other);
        EXPECT_FALSE(part.Overlaps(there))
            << other << " at " << shape
            << Format(": the bubble at {0},{1} {2}x{3}, it at {4},{5} {6}x{7}", part.x, part.y, part.width, part.height,
                      there.x, there.y, there.width, there.height);
      }
    }
  };

  // The stage reached by a handed-in order opens the window with its prize flying in.
  HandIn(game, kMoss, 20701, 2);
  game.WaitUntil("the stage's window", [] { return Open(UIDefine::UIActivityOrderStartView); });
  game.Wait(2);
  check("as_it_opens");
  CloseOrders(game);
  game.WaitUntil("the prize landed", [] { return !Open(UIDefine::UIShopBubbleView); });

  for (const auto& [width, height] :
       {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
    game.Wait(1);
    Notify(MSG_SHOP_BUBBLE_WITH_DATA, ShopBubbleData{.uIShopBubbleType = UIShopBubbleType::SPRITE,
                                                     .id = 20703,
                                                     .itemType = 1,
                                                     .count = 1,
                                                     .toLevelId = -1,
                                                     .bubbleUIPos = game.Find(window + "EndPos")->Position(),
                                                     .itemUIPos = game.Find(window + "StartPos")->Position()});
    game.Wait(2);
    check(Format("{0}x{1}", width, height));
    CloseOrders(game);
    Notify(MSG_SHOP_BUBBLE_END);  // as the window does after the prizes it gave
    game.WaitUntil("the bubble landed", [] { return !Open(UIDefine::UIShopBubbleView); });
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// The window's bar gives each prize of the track a sixth and fills to the last prize reached: each prize stands where
// its sixth ends, so a bar that has just reached a prize stops at that prize's tick, and "Toward the next prize" counts
// on from there.
TEST(ActivitiesInPlay, TheMinersBarStopsAtThePrizeItHasReached) {
  const std::filesystem::path folder = OrdersRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  OpenByItsGate(game, "ActivityGate_Order", UIDefine::UIActivityOrderStartView);
  CloseOrders(game);
  const std::vector<Ptr<PointItem2>>& stages =
      GameServer::GetInstance().operationalActivities->Bundle(kOrder)->ActivityInfo->orderPointInnfo->items;
  ASSERT_EQ(stages.size(), 6u);
  const std::string window = "UIActivityOrderStartView/MainPanel/CodeControl";
  for (size_t reached = 0; reached < stages.size(); ++reached) {
    OrderRecord().activityScore = stages[reached]->Score;
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = GameServer::GetInstance().operationalActivities->Bundle(kOrder);
    UIManager::GetInstance().Open(UIDefine::UIActivityOrderStartView, model);
    game.WaitUntil("the orders' window", [] { return Open(UIDefine::UIActivityOrderStartView); });
    game.Wait(1);
    const platform::Node& points = *game.Find(window + "/Points");
    const Rect bar = platform::RectLayout::Of(points)->WorldBounds();
    const float fillEnd = bar.Min().x + bar.Size().x * points.GetComponent<platform::Slider>()->NormalizedValue();
    const platform::Node& tick = *game.Find(Format("{0}/Rewards/Reward{1}/Complete", window, reached));
    EXPECT_TRUE(tick.ActiveInHierarchy()) << "stage " << reached;
    const Rect prize = platform::RectLayout::Of(tick)->WorldBounds();
    EXPECT_GT(fillEnd, prize.Min().x) << "stage " << reached << " reached at " << stages[reached]->Score;
    EXPECT_LT(fillEnd, prize.Max().x) << "stage " << reached << " reached at " << stages[reached]->Score;
    // Each prize says its points, so that the bar that stops at one reads with the figures that count on from it.
    for (size_t stage = 0; stage < stages.size(); ++stage) {
      const Ref<platform::Node> label = game.Find(Format("{0}/Rewards/Reward{1}/Score", window, stage));
      ASSERT_TRUE(label && label->ActiveInHierarchy()) << "stage " << stage;
      EXPECT_EQ(label->GetComponent<platform::Text>()->GetText(), Format("{0}", stages[stage]->Score));
    }
    CloseOrders(game);
  }
}

constexpr int kTidePools = 3101;
constexpr int kCasual = 3401;

// The tide pools, the buffs, the fair and the mining orders, announced ten seconds before the game starts, each phase
// an hour long; the season pass open from the start.
MapSetup AllFourScheduled(const std::filesystem::path& folder) {
  nlohmann::json activities = nlohmann::json::array();
  for (const auto& [id, type, level] : {std::tuple{kTidePools, 1, 9101}, std::tuple{kBuff, 3, 9998},
                                        std::tuple{kCasual, 4, 9998}, std::tuple{kOrder, 6, 9998}}) {
    activities.push_back({{"act_id", id},
                          {"type", type},
                          {"line_id", id * 100},
                          {"level_id", level},
                          {"anchor", kFirstMorning - 10},
                          {"period", 7 * 24 * kHour},
                          {"preview", 0},
                          {"start", kHour},
                          {"reward", 2 * kHour},
                          {"close", 3 * kHour}});
  }
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  // The windows that the activities open by themselves are what this calendar is for.
  return {
      .files = {{"tables/table_system_open/pass.csv", "id,OpenExpression,ConditionOpen0\n220,0,0\n"}, ArrivalWindows()},
      .dataFolder = folder,
      .offline = false};
}

// The windows that greet an arrival, and the pass's.
constexpr const char* kArrivalWindows[] = {UIDefine::UIActivityPreView,
                                           UIDefine::UIActivityStartView,
                                           UIDefine::UIActivityRewardView,
                                           UIDefine::UIActivityCasualStartView,
                                           UIDefine::UIActivityCasualRewardView,
                                           UIDefine::UIActivityBuffStartView,
                                           UIDefine::UIActivityOrderStartView,
                                           UIDefine::UIPassPreView,
                                           UIDefine::UIPassStartView};

std::map<std::string, int> Counted(const Opened& opened) {
  std::map<std::string, int> counts;
  for (const char* view : kArrivalWindows) {
    if (const int count = opened.Count(view)) counts[view] = count;
  }
  return counts;
}

bool Tappable(MapGame& game, const std::string& path) {
  try {
    const Ref<platform::Node> node = game.Find(path);
    return node && node->ActiveInHierarchy();
  } catch (const Error&) {
    return false;
  }
}

// Taps the first of these that shows; false when none does.
bool TapShown(MapGame& game, std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    if (!Tappable(game, path)) continue;
    game.Tap(path);
    game.Wait(1);
    return true;
  }
  return false;
}

// Whatever the popup queue shows, put away as a player does, until it has shown nothing for a while. The level
// activity's reward is turned down: the make-up, then the bet, each with the question's OK.
void PutAwayPopups(MapGame& game) {
  for (int quiet = 0, round = 0; quiet < 3 && round < 30; ++round) {
    game.Wait(1);
    const bool tapped = TapShown(
        game, {"UIPureTextPopUpView/Panel/BtnGroup/btn_OK", "UIActivityPreView/CodeControl/Ok",
               "UIActivityStartView/CodeControl/Close", "UIActivityRewardView/Panel/BuyPanel/CodeControl/Close",
               "UIActivityRewardView/Panel/BettingPanel/CodeControl/Close",
               "UIActivityCasualStartView/MainPanel/CodeControl/Close", "UIActivityCasualRewardView/Panel/Offer/Close",
               "UIActivityBuffStartView/CodeControl/Ok", "UIActivityOrderStartView/MainPanel/CodeControl/Close",
               "UINewActivityTaskGiftView/Panel/btn_Close", "UINewHomeCompleteTaskView/BG",
               "UINewHomeCreateTaskView/BG", "UISystemOpenIconFlyView/BG"});
    quiet = tapped ? 0 : quiet + 1;
  }
}

// Points earned while the activities run are kept over a restart, and every window that greets an arrival opens once
// in each phase: at the game's first word from the web service of a run, for the phase then running, and never again
// as the phases move on, as the list is fetched again every ten minutes, or as the island is loaded.
TEST(ActivitiesInPlay, ARestartInTheMiddleOfTheActivitiesKeepsTheirPointsAndGreetsEachPhaseOnce) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const std::filesystem::path counts = folder / "windows.json";
  const auto keep = [&](const Opened& opened) {
    nlohmann::json before =
        Files::Exists(counts) ? nlohmann::json::parse(Files::Read(counts).value_or("{}")) : nlohmann::json::object();
    for (const auto& [view, count] : Counted(opened)) before[view] = before.value(view, 0) + count;
    Files::Write(counts, before.dump());
  };
  using Windows = std::map<std::string, int>;

  // Announced: the tide pools' announcement greets the player. The buffs' and the fair's windows, queued outside their
  // running phase, close as they open, and the orders have none yet.
  InAnotherRun([&] {
    MapGame game(AllFourScheduled(folder));
    Opened opened;
    game.WaitUntil("the gates", [&] { return GateShown(game, "ActivityGate_Order"); });
    PutAwayPopups(game);
    EXPECT_EQ(StateOf(kTidePools), ActivityState::PRE);
    EXPECT_EQ(Counted(opened), (Windows{{UIDefine::UIActivityPreView, 1}})) << testing::PrintToString(opened.views);

    // The start comes while the player is here: it opens nothing by itself.
    game.Away(kHour);
    PutAwayPopups(game);
    ASSERT_EQ(StateOf(kOrder), ActivityState::START);
    EXPECT_EQ(Counted(opened), (Windows{{UIDefine::UIActivityPreView, 1}})) << "nothing opened at the start";

    // The tide pools' points, as its own map gives them: five stages. They are saved with the orders' below.
    GameServer::GetInstance().operationalActivities->Bundle(kTidePools)->ActivityData->activityScore = 250;
    // The orders' gate shows the miners; one order handed in pays its ten points and reaches the first stage.
    game.Tap("UIActivityGateView/ActivityGate_Order/Btn");
    game.WaitUntil("the orders' window", [] { return Open(UIDefine::UIActivityOrderStartView); });
    CloseOrders(game);
    game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1; });
    HandIn(game, kMoss, 20701, 2);
    game.WaitUntil("the stage's window", [] { return Open(UIDefine::UIActivityOrderStartView); });
    CloseOrders(game);
    ASSERT_EQ(OrderRecord().activityScore, 10);
    EXPECT_EQ(opened.Count(UIDefine::UIActivityOrderStartView), 3) << "the gate, the miner and the stage";
    game.Wait(5);
    keep(opened);
  });

  // Back half an hour later, in the middle of the running phase: each running activity greets the player once.
  Playtest::StayClosed(folder, 1800);
  InAnotherRun([&] {
    MapGame game(AllFourScheduled(folder));
    Opened opened;
    game.WaitUntil("the gates", [&] { return GateShown(game, "ActivityGate_Order"); });
    PutAwayPopups(game);
    ASSERT_EQ(StateOf(kOrder), ActivityState::START);
    EXPECT_EQ(OrderRecord().activityScore, 10) << "the orders' points are kept";
    EXPECT_EQ(GameServer::GetInstance().operationalActivities->Bundle(kTidePools)->ActivityData->activityScore, 250);
    EXPECT_EQ(Counted(opened), (Windows{{UIDefine::UIActivityStartView, 1},
                                        {UIDefine::UIActivityCasualStartView, 1},
                                        {UIDefine::UIActivityBuffStartView, 1},
                                        {UIDefine::UIActivityOrderStartView, 1}}))
        << testing::PrintToString(opened.views);
    // The list is fetched again every ten minutes, and the island loaded again after a visit elsewhere: nothing opens.
    game.Away(1200);
    PutAwayPopups(game);
    EXPECT_EQ(Counted(opened).size(), 4u);
    EXPECT_EQ(OrderRecord().activityScore, 10);
    keep(opened);
  });

  // Back in the reward phase: the tide pools' reward greets the player. The buffs' window closes as it opens, the
  // orders have none, and the fair, whose points reached too few stages, has no reward phase.
  Playtest::StayClosed(folder, kHour);
  MapGame game(AllFourScheduled(folder));
  Opened opened;
  game.WaitUntil("the tide pools", [] { return StateOf(kTidePools) == ActivityState::REWARD; });
  PutAwayPopups(game);
  EXPECT_EQ(Counted(opened), (Windows{{UIDefine::UIActivityRewardView, 1}})) << testing::PrintToString(opened.views);
  EXPECT_EQ(OrderRecord().activityScore, 10);
  EXPECT_TRUE(GameServer::GetInstance().operationalActivities->Bundle(kTidePools)->ActivityData->hateReward)
      << "turned down";
  game.Away(kHour);
  PutAwayPopups(game);
  EXPECT_FALSE(GateShown(game, "ActivityGate_Order"));
  keep(opened);

  // Over the three runs, every window greeted its phase once, and the pass's open only from its gate.
  const nlohmann::json total = nlohmann::json::parse(Files::Read(counts).value_or("{}"));
  EXPECT_EQ(total.value(UIDefine::UIActivityPreView, 0), 1);
  EXPECT_EQ(total.value(UIDefine::UIActivityStartView, 0), 1);
  EXPECT_EQ(total.value(UIDefine::UIActivityRewardView, 0), 1);
  EXPECT_EQ(total.value(UIDefine::UIActivityCasualStartView, 0), 1);
  EXPECT_EQ(total.value(UIDefine::UIActivityCasualRewardView, 0), 0);
  EXPECT_EQ(total.value(UIDefine::UIActivityBuffStartView, 0), 1);
  EXPECT_EQ(total.value(UIDefine::UIPassPreView, 0) + total.value(UIDefine::UIPassStartView, 0), 0);
}

// As the game ships, no activity greets a start with its windows: a returning player meets them on their gates. Over a
// start while they are announced and one while they run, not one of their windows opens by itself, the gates show,
// and a tap on a gate opens its window.
TEST(ActivitiesInPlay, AsShippedNoActivityOpensItsWindowsByItselfAtAStart) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const auto shipped = [&] {
    MapSetup setup = AllFourScheduled(folder);
    std::erase_if(setup.files, [](const auto& file) { return file.first.find("arrival") != std::string::npos; });
    return setup;
  };
  InAnotherRun([&] {
    MapGame game(shipped());
    Opened opened;
    game.WaitUntil("the gates", [&] { return GateShown(game, "ActivityGate_Casual"); });
    PutAwayPopups(game);
    EXPECT_EQ(StateOf(kTidePools), ActivityState::PRE);
    EXPECT_EQ(Counted(opened), (std::map<std::string, int>{})) << testing::PrintToString(opened.views);
    game.Wait(5);
  });
  Playtest::StayClosed(folder, 1800 + kHour);
  MapGame game(shipped());
  Opened opened;
  game.WaitUntil("the gates", [&] { return GateShown(game, "ActivityGate_Order"); });
  PutAwayPopups(game);
  ASSERT_EQ(StateOf(kCasual), ActivityState::START);
  EXPECT_EQ(Counted(opened), (std::map<std::string, int>{})) << testing::PrintToString(opened.views);
  game.Tap("UIActivityGateView/ActivityGate_Casual/Btn");
  game.WaitUntil("the fair's window", [] { return Open(UIDefine::UIActivityCasualStartView); });
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// The fair alone, running from the first morning for a day.
std::filesystem::path FairRunning(const std::filesystem::path& folder) {
  WriteOneActivity(folder, kCasual, 4, 24 * kHour, 25 * kHour);
  return folder;
}

constexpr int kRose = 20105;  // the fifth of its chain: a merge of it now and then gives the fair three points

Ptr<ActivityBundle> Fair() { return GameServer::GetInstance().operationalActivities->Bundle(kCasual); }

// Where the shop bubbles stand.
std::vector<Cell> BubbleCells() {
  std::vector<Cell> cells;
  for (const Ptr<BaseSprite>& bubble : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble)) {
    cells.push_back(GlobalGrid::ConvertWorldToCell(bubble->Position()));
  }
  return cells;
}

// The stage rewards that the fair's window hands to the shop bubbles, as (article, count).
struct FairPrizes : Object {
  std::vector<std::pair<int, int>> given;
  Subscriptions subscriptions;
  FairPrizes() {
    subscriptions.Add(MSG_SHOP_BUBBLE, {this, [this](UIShopBubbleType, int id, int64_t, int count, int, Vec3, Vec3) {
                                          given.emplace_back(id, count);
                                        }});
  }
};

// What a merge may bring up, put away as a player does: the level-up and what comes with it, offer packs, and the
// fair's windows (its stage window with its Close, its hidden prizes with a tap beside them).
void PutAwayAfterMerging(Playtest& game, bool keepTheFairsWindow = false) {
  std::vector<std::pair<const char*, const char*>> popups(PopupsAfterAMerge().begin(), PopupsAfterAMerge().end());
  popups.emplace_back(UIDefine::UIActivityCasualStartView, "UIActivityCasualStartView/MainPanel/CodeControl/Close");
  for (int quiet = 0, round = 0; quiet < 2 && round < 20; ++round) {
    game.Wait(1);
    bool tapped = false;
    for (const auto& [view, close] : popups) {
      if (!Open(view)) continue;
      if (keepTheFairsWindow && view == std::string_view(UIDefine::UIActivityCasualStartView)) return;
      game.Wait(1.5f);
      if (Open(view)) game.Tap(close);
      game.Wait(1);
      tapped = true;
    }
    if (Open(UIDefine::UIActivityCasualPointRewardView)) {
      game.Wait(1.5f);
      game.TapAt(platform::Screen::Size() * Vec2(0.05f, 0.5f));
      game.Wait(1);
      tapped = true;
    }
    quiet = tapped ? 0 : quiet + 1;
  }
}

// Five roses in a free row, the last dragged onto the fourth: two merges at once.
void MergeFiveRoses(MapGame& game) {
  const Cell row = FreeRowStart(6);
  for (const int x : {0, 1, 2, 3, 5}) game.Put(kRose, row + Cell(x, 0));
  game.Wait(0.5f);
  while (Open(UIDefine::UILevelUpView)) PutAwayAfterMerging(game);
  game.Drag(row + Cell(5, 0), row + Cell(3, 0));
  game.Settle();
}

// While the fair runs, merging on the island now and then gives its points, three at a time for a rose. The points
// that reach its first stage open its window with that stage's reward, which lands as a shop bubble when the window
// closes and gives the stage's articles when tapped: once, however the merging goes on.
TEST(ActivitiesInPlay, MergingOnTheIslandEarnsTheFairsPointsAndItsFirstStagePaysOnce) {
  const std::filesystem::path folder = FairRunning(Files::MakeTemporaryFolder());
  MapGame game({.dataFolder = folder, .offline = false});
  platform::Random::Seed(11);  // which merges score
  FairPrizes prizes;
  game.WaitUntil("the fair", [] { return Fair() && Fair()->ActivityState == ActivityState::START; });
  OpenByItsGate(game, "ActivityGate_Casual", UIDefine::UIActivityCasualStartView);
  game.Wait(1);
  // It says where its tokens come from.
  const auto text = [&](std::string_view part) {
    return game.Find(Format("UIActivityCasualStartView/MainPanel/CodeControl/{0}", part))
        ->GetComponent<platform::Text>()
        ->GetText();
  };
  EXPECT_EQ(text("Desc1"), "About one merge in three on Home Island or the Pets' Island gives tokens.");
  EXPECT_EQ(text("Desc2"),
            "The further up its chain, the more tokens a merge gives. Gems, boxes, eggs and the coins for gold beans "
            "give none.");
  PutAwayAfterMerging(game);
  ASSERT_EQ(Fair()->ActivityData->activityScore, 0);
  const PointList* stages = Fair()->ActivityInfo->PointInfo();
  ASSERT_TRUE(stages && stages->items.size() >= 2);
  const PointItem& first = *stages->items[0];
  const int before = game.CountOf(first.TypeId);

  int merges = 0;
  while (Fair()->ActivityData->activityScore < first.Score && merges < 20) {
    const int points = Fair()->ActivityData->activityScore;
    MergeFiveRoses(game);
    merges += 2;
    const int gained = Fair()->ActivityData->activityScore - points;
    EXPECT_TRUE(gained == 0 || gained == 3 || gained == 6) << "three for each rose merge that scores, not " << gained;
    if (Fair()->ActivityData->activityScore < first.Score) PutAwayAfterMerging(game);
  }
  ASSERT_GE(Fair()->ActivityData->activityScore, first.Score) << "after " << merges << " merges";
  // The stage's window waits in the popup queue behind what the merges brought up.
  PutAwayAfterMerging(game, true);
  game.WaitUntil("the stage's window", [] { return Open(UIDefine::UIActivityCasualStartView); });
  EXPECT_EQ(prizes.given, (std::vector<std::pair<int, int>>{{first.TypeId, first.TypeNum}}));
  const std::vector<Cell> bubbles = BubbleCells();  // the level-ups' too
  PutAwayAfterMerging(game);
  game.Wait(3);
  std::vector<Cell> landed = BubbleCells();
  std::erase_if(landed, [&](Cell cell) { return std::ranges::find(bubbles, cell) != bubbles.end(); });
  // Bubbles land on cells of their own, so the level-ups' gifts that come down with the window's close stand beside
  // the prize: the fair's own prize is counted by what it handed over, above.
  ASSERT_GE(landed.size(), 1u) << "the prize lands as the window closes";
  EXPECT_EQ(game.CountOf(first.TypeId), before) << "still in its bubble";
  PutAwayAfterMerging(game);
  for (const Cell cell : landed) {
    game.Tap(cell);
    game.Wait(3);
    PutAwayAfterMerging(game);
  }
  EXPECT_EQ(game.CountOf(first.TypeId), before + first.TypeNum) << "the first stage's articles";

  // Merging on: the first stage does not pay again (the second may come, with its own reward).
  const int points = Fair()->ActivityData->activityScore;
  MergeFiveRoses(game);
  MergeFiveRoses(game);
  PutAwayAfterMerging(game);
  EXPECT_EQ(std::ranges::count(prizes.given, std::pair(first.TypeId, first.TypeNum)), 1);
  if (Fair()->ActivityData->activityScore < stages->items[1]->Score) {
    EXPECT_EQ(prizes.given.size(), 1u) << "from " << points << " points";
    EXPECT_EQ(BubbleCells().size(), bubbles.size()) << "no other bubble of the fair";
  }
}

// Announced, the fair's gate stands along the top with its first prize's count. A tap on it shows the fair's
// announcement, which stays until its OK: which fair, when it starts and what gives its tokens. The start window
// would close as it opened and leave the tap with nothing.
TEST(ActivitiesInPlay, ATapOnAnAnnouncedFairsGateShowsItsAnnouncementUntilItsOk) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const nlohmann::json fair = {{"act_id", kCasual},
                               {"type", 4},
                               {"line_id", kCasual * 100},
                               {"level_id", 9998},
                               {"anchor", kFirstMorning - 10},
                               {"period", 7 * 24 * kHour},
                               {"preview", 0},
                               {"start", kHour},
                               {"reward", 2 * kHour},
                               {"close", 3 * kHour}};
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json",
               nlohmann::json{{"activities", nlohmann::json::array({fair})}}.dump());
  MapGame game({.dataFolder = folder, .offline = false});
  Opened opened;
  game.WaitUntil("the fair", [] { return Fair() && Fair()->ActivityState == ActivityState::PRE; });
  OpenByItsGate(game, "ActivityGate_Casual", UIDefine::UIActivityPreView);
  game.Wait(2);
  EXPECT_TRUE(Open(UIDefine::UIActivityPreView)) << "it stays open";
  EXPECT_EQ(opened.Count(UIDefine::UIActivityCasualStartView), 0);
  const auto text = [&](std::string_view part) {
    return game.Find(Format("UIActivityPreView/CodeControl/{0}", part))->GetComponent<platform::Text>()->GetText();
  };
  EXPECT_EQ(text("Name"), "Seaside Fair");
  EXPECT_EQ(text("How"), "About one merge in three on Home Island or the Pets' Island gives tokens.");
  EXPECT_TRUE(text("Time").starts_with("Starts in ")) << text("Time");
  game.Tap("UIActivityPreView/CodeControl/Ok");
  game.WaitUntil("the announcement closes", [] { return !Open(UIDefine::UIActivityPreView); });

  // Once it runs, the same gate opens the fair's own window.
  game.Away(kHour);
  game.WaitUntil("the start", [] { return Fair()->ActivityState == ActivityState::START; });
  game.Tap("UIActivityGateView/ActivityGate_Casual/Btn");
  game.WaitUntil("the fair's window", [] { return Open(UIDefine::UIActivityCasualStartView); });
}

// The fair lends its buff on the pets' island as well, whose own chains are its pets: merging them there now and then
// gives its points, two at a time for a hen.
TEST(ActivitiesInPlay, MergingPetsOnThePetsIslandEarnsTheFairsPointsToo) {
  constexpr int kHen = 47103;  // the third of its chain
  const std::filesystem::path folder = FairRunning(Files::MakeTemporaryFolder());
  const std::filesystem::path content = Files::MakeTemporaryFolder();
  Files::Write(content / "tables/table_system_open/pets_island_open.csv", "id,ConditionOpen0\n214,0\n213,0\n");
  Playtest game({.dataFolder = folder, .content = content, .offline = false});
  game.Start();
  platform::Random::Seed(11);
  game.WaitUntil("the fair", [] { return Fair() && Fair()->ActivityState == ActivityState::START; });
  PutAwayAfterMerging(game);
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  game.WaitUntil("the chooser", [] { return Open(UIDefine::UIEntranceView); });
  game.Wait(1);
  game.Tap("UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/SecondHomeCard/Bg/ButtonPanel/btn_Go");
  game.WaitUntil("the pets' island", [] { return Open(UIDefine::UIPetsEdenView); }, 60);
  PutAwayAfterMerging(game);
  ASSERT_EQ(Fair()->ActivityData->activityScore, 0);

  int merges = 0;
  while (Fair()->ActivityData->activityScore == 0 && merges < 20) {
    const Cell row = FreeRowStart(6);
    for (const int x : {0, 1, 2, 3, 5}) game.Put(kHen, row + Cell(x, 0));
    game.Wait(0.5f);
    PutAwayAfterMerging(game);
    game.Drag(row + Cell(5, 0), row + Cell(3, 0));
    game.Wait(3);
    merges += 2;
    const int gained = Fair()->ActivityData->activityScore;
    EXPECT_TRUE(gained == 0 || gained == 2 || gained == 4) << "two for each hen merge that scores, not " << gained;
    PutAwayAfterMerging(game);
  }
  EXPECT_GT(Fair()->ActivityData->activityScore, 0) << "after " << merges << " merges on the pets' island";
}

// The level activity's reward window writes the levels of its stages' rewards, in the list and in the detail of the
// stage to make up, in the game's picture numerals.
TEST(ActivitiesInPlay, TheRewardWindowWritesItsLevelsInPictureNumerals) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  WriteOneActivity(folder, kTidePools, 1, 60, kHour);
  MapGame game({.dataFolder = folder, .offline = false});
  game.WaitUntil("the tide pools", [] { return StateOf(kTidePools) == ActivityState::START; });
  GameServer::GetInstance().operationalActivities->Bundle(kTidePools)->ActivityData->activityScore = 250;
  PutAwayPopups(game);
  game.Away(90);
  game.WaitUntil("the reward phase", [] { return StateOf(kTidePools) == ActivityState::REWARD; });
  game.Wait(1);
  game.Tap("UIActivityGateView/ActivityGate_Tide/Btn");
  game.WaitUntil("the reward window", [] { return Open(UIDefine::UIActivityRewardView); });
  game.Wait(1);
  const auto numerals = [](const Ref<platform::Node>& node) {
    const std::string text = node->GetComponent<platform::Text>()->GetText();
    return text.find("Lv.") == std::string::npos && text.find("<sprite=") != std::string::npos;
  };
  const std::string panel = "UIActivityRewardView/Panel/BuyPanel/CodeControl/";
  EXPECT_TRUE(numerals(game.Find(panel + "Desc/Details/BG/Level")));
  int levels = 0;
  for (const Ref<platform::Node>& item : game.Find(panel + "Rewards")->ChildList()) {
    if (!item->ActiveSelf()) continue;
    const Ref<platform::Node> level = item->Find("Level");
    if (!level || level->GetComponent<platform::Text>()->GetText().empty()) continue;
    EXPECT_TRUE(numerals(level));
    ++levels;
  }
  EXPECT_GT(levels, 0);
}

// The hidden prizes' window says "Tap to continue": a tap on that line, or on its title, closes it as a tap beside it
// does, and credits its diamonds once.
TEST(ActivitiesInPlay, ATapOnTheHiddenPrizesWindowClosesItAndPaysItsDiamonds) {
  MapGame game;
  const auto diamonds = [] {
    return GameServer::GetInstance().player->coin->CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  };
  for (const char* where : {"Panel/Content/ContinueText", "Panel/Content/Text"}) {
    SCOPED_TRACE(where);
    const Ptr<UIPointRewardModel> model = Make<UIPointRewardModel>();
    model->startIndex = 3;
    const Ptr<PointItem> prize = Make<PointItem>();
    prize->Type = static_cast<int>(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
    prize->TypeId = prize->Type;
    prize->TypeNum = 30;
    model->rewards.push_back(prize);
    const int before = diamonds();
    UIManager::GetInstance().Open(UIDefine::UIActivityCasualPointRewardView, model);
    game.Wait(1.5f);
    ASSERT_TRUE(Open(UIDefine::UIActivityCasualPointRewardView));
    const Ref<platform::Node> node = game.Find(std::string("UIActivityCasualPointRewardView/") + where);
    game.TapAt(Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(node->Position())));
    game.Wait(1.5f);
    EXPECT_FALSE(Open(UIDefine::UIActivityCasualPointRewardView)) << "the tap was ignored";
    EXPECT_EQ(diamonds(), before + 30);
  }
}

// The task award's popup names each article or creature of the award with its level, in picture numerals.
TEST(ActivitiesInPlay, TheTaskAwardsPopupWritesItsLevelsInPictureNumerals) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  WriteOneActivity(folder, kTidePools, 1, kHour, 2 * kHour);
  MapGame game({.dataFolder = folder, .offline = false});
  game.WaitUntil("the tide pools", [] { return StateOf(kTidePools) == ActivityState::START; });
  PutAwayPopups(game);
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  activities.SetCurActivityBundle(activities.Bundle(kTidePools));
  UIManager::GetInstance().Open(UIDefine::UIActivityTaskRewardView);
  game.WaitUntil("the task award", [] { return Open(UIDefine::UIActivityTaskRewardView); });
  game.Wait(1);
  int levels = 0;
  const std::vector<Ptr<RewardItem>>& award = activities.Bundle(kTidePools)->ActivityInfo->RewardInfo;
  for (size_t slot = 0; slot < award.size() && slot < 3; ++slot) {
    if (award[slot]->Type != 1 && award[slot]->Type != 524288) continue;
    const Ref<platform::Node> count =
        game.Find("UIActivityTaskRewardView/Panel/Content")->ChildList().front()->Find(Format("Reward{0}/Count", slot));
    ASSERT_TRUE(count);
    const std::string text = count->GetComponent<platform::Text>()->GetText();
    EXPECT_EQ(text.find("Lv."), std::string::npos) << text;
    EXPECT_NE(text.find("<sprite="), std::string::npos) << text;
    ++levels;
  }
  EXPECT_GT(levels, 0);
}

// The fair's start window opens on its row of stages scrolled to the first stage still ahead, a tenth of the row for
// each stage reached, and counts each stage's prizes in picture numerals.
TEST(ActivitiesInPlay, TheFairsWindowScrollsToTheStageAheadAndCountsInPictureNumerals) {
  MapGame game({.dataFolder = FairRunning(Files::MakeTemporaryFolder()), .offline = false});
  game.WaitUntil("the fair", [] { return Fair() && Fair()->ActivityState == ActivityState::START; });
  PutAwayPopups(game);
  const PointList& stages = *Fair()->ActivityInfo->PointInfo();
  ASSERT_GE(stages.items.size(), 5u);
  Fair()->ActivityData->activityScore = stages.items[3]->Score;  // four stages reached
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = Fair();
  UIManager::GetInstance().Open(UIDefine::UIActivityCasualStartView, model);
  game.WaitUntil("the fair's window", [] { return Open(UIDefine::UIActivityCasualStartView); });
  game.Wait(1);
  const std::string main = "UIActivityCasualStartView/MainPanel/CodeControl/";
  EXPECT_NEAR(game.Find(main + "Scroll View")->GetComponent<platform::ScrollView>()->HorizontalPosition(), 0.4f, 0.01f);
  const std::string count = game.Find(main + "Scroll View/Viewport/Content")
                                ->ChildList()
                                .back()
                                ->Find("Free/IconBg/Count")
                                ->GetComponent<platform::Text>()
                                ->GetText();
  EXPECT_EQ(count, PhotoTextHelper::ConvertString2RichText_NumAndLevel(Format("x{0}", stages.items.back()->TypeNum)));
}

// The fair's bar gives each stage a tenth of its length and runs under the prizes, one prize to the tenth, so that its
// fill ends under the prize that the tokens now count toward: the first, one in the middle and the last.
TEST(ActivitiesInPlay, TheFairsBarFillsUpToThePrizeThatItsTokensCountToward) {
  MapGame game({.dataFolder = FairRunning(Files::MakeTemporaryFolder()), .offline = false});
  game.WaitUntil("the fair", [] { return Fair() && Fair()->ActivityState == ActivityState::START; });
  PutAwayPopups(game);
  const PointList& stages = *Fair()->ActivityInfo->PointInfo();
  ASSERT_GE(stages.items.size(), 4u);
  const std::string content = "UIActivityCasualStartView/MainPanel/CodeControl/Scroll View/Viewport/Content";
  for (const size_t ahead : {size_t{0}, size_t{2}, stages.items.size() - 1}) {
    const int from = ahead == 0 ? 0 : stages.items[ahead - 1]->Score;
    Fair()->ActivityData->activityScore = (from + stages.items[ahead]->Score) / 2;
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = Fair();
    UIManager::GetInstance().Open(UIDefine::UIActivityCasualStartView, model);
    game.WaitUntil("the fair's window", [] { return Open(UIDefine::UIActivityCasualStartView); });
    game.Wait(1);
    const platform::Node& points = *game.Find(content + "/Points");
    const Rect bar = platform::RectLayout::Of(points)->WorldBounds();
    const float fillEnd = bar.Min().x + bar.Size().x * points.GetComponent<platform::Slider>()->NormalizedValue();
    // The stages' cells are the last children of the list, in stage order.
    const std::vector<Ref<platform::Node>> cells = game.Find(content)->ChildList();
    const platform::Node& prize = *cells[cells.size() - stages.items.size() + ahead]->Find("Free");
    const Rect cell = platform::RectLayout::Of(prize)->WorldBounds();
    EXPECT_GT(fillEnd, cell.Min().x) << "stage " << ahead << " of " << Fair()->ActivityData->activityScore << " tokens";
    EXPECT_LT(fillEnd, cell.Max().x) << "stage " << ahead << " of " << Fair()->ActivityData->activityScore << " tokens";
    UIManager::GetInstance().Close(UIDefine::UIActivityCasualStartView);
    game.WaitUntil("the fair's window closes", [] { return !Open(UIDefine::UIActivityCasualStartView); });
  }
}

// The label that rises where an activity's points drop, on a level as on the island, shows that activity's own picture
// of its points: a picture that is not found leaves the label's stand-in star, and the points read as stars won.
TEST(ActivitiesInPlay, EachActivitysPointsShowTheirOwnPicture) {
  Playtest game;
  game.Start();
  int pictured = 0;
  for (const std::string& id : TableDatas::GetIds("table_activity")) {
    const std::string icon(TableDatas::GetData("table_activity", id, "PointIcon").value_or(""));
    if (icon.empty()) continue;
    const std::string atlas(TableDatas::GetData("table_activity", id, "PointIconAtlas").value_or(""));
    EXPECT_TRUE(ResourceManager::GetInstance().LoadSpriteImage(atlas, icon)) << id << ": " << atlas << " " << icon;
    ++pictured;
  }
  EXPECT_GT(pictured, 5);
}

}  // namespace
}  // namespace fern
