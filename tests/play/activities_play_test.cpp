#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_gate_view.h"
#include "activities/views/ui_activity_windows.h"
#include "base/errors.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "merge/drops/drop_entity_data.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "specials/bubbles/messages.h"
#include "tests/support/map_game.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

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
TEST(ActivitiesInPlay, TheArticlesThatTheMiningOrdersAskForAreMarked) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const nlohmann::json order = {{"act_id", kOrder},
                                {"type", 6},
                                {"line_id", kOrder * 100},
                                {"level_id", 9998},
                                {"anchor", kFirstMorning - 10},
                                {"period", 7 * 24 * kHour},
                                {"preview", 0},
                                {"start", 0},
                                {"reward", kHour},
                                {"close", 2 * kHour}};
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json",
               nlohmann::json{{"activities", nlohmann::json::array({order})}}.dump());
  MapGame game({.dataFolder = folder, .offline = false});
  game.WaitUntil("the orders' window", [] { return Open(UIDefine::UIActivityOrderStartView); });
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
}

}  // namespace
}  // namespace fern
