// A purchase killed after the store took the money and before the game granted it, or after the grant was saved and
// before the store had forgotten the purchase: the next start holds it once, and no later start grants it again. The
// same for what the web service hands out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "base/enums.h"
#include "config/localization.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_bubble_controller.h"
#include "shop/shop_in_bubble_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/safety/kill_scenes.h"
#include "tests/support/another_run.h"
#include "tests/support/bubbles_in_sight.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace GameConstants;

// Where the run dies: as the store's answer reaches the game, before anything is granted; or once the grant is on
// disk, as the game tells the store that it may forget the purchase.
struct KillMoment {
  const char* name;
  bool atTheFinish;
};

// The run that is killed: it notes its diamonds, pays for 80 and dies at that moment.
[[noreturn]] void PayAndDie(const fs::path& folder, int pipe, const KillMoment& moment) {
  try {
    Playtest game({.dataFolder = folder});
    // Heard before the game's own listeners, which tell the store to forget the purchase.
    static bool armed = false;
    if (moment.atTheFinish) {
      AddEventListener(MSG_PAY_FINISH_PRODUCT, Action<std::string>::Unowned([](const std::string&) {
                         if (armed) raise(SIGKILL);
                       }));
    }
    game.Start();
    game.Wait(130);  // past an auto-save, so that the account is on disk
    const std::string diamonds = std::to_string(Coins(GAMEOBJECT_FIGURE_DIAMOND)) + "\n";
    [[maybe_unused]] const ssize_t written = write(pipe, diamonds.data(), diamonds.size());
    platform::Settings::Set("store.pretend_answer", "pay");
    armed = true;
    if (!moment.atTheFinish) {
      AddEventListener(MSG_BI_EVENT, Action<std::string, BIParameters>::Unowned([](std::string key, BIParameters) {
                         if (key == "payment_verification") raise(SIGKILL);
                       }));
    }
    PayProxy::PayCoin(ToNumber(PayType::USD), -1, "fern.diamonds.80", BI::ObtainPath::空);
    game.Frames(10);
  } catch (...) {
  }
  platform::Files::DeleteOwnTemporaryFolders();
  std::_Exit(EXIT_FAILURE);
}

// The purchases that the pretend store still holds unfinished.
size_t Unfinished(const fs::path& folder) {
  const std::optional<std::string> text = platform::Files::Read(folder / "pretend_store.json");
  const nlohmann::json store = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
  return store.is_object() ? store.value("orders", nlohmann::json::array()).size() : 0;
}

// Whether the window that a settled payment brings stands open, saying that the purchase is complete.
bool PurchaseCompleteShows(Playtest& game) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView)) return false;
  const Ref<platform::Node> title = game.Find("UIPureTextPopUpView/Panel/img_TitleBg/text_Title");
  return title && title->ActiveInHierarchy() &&
         title->GetComponent<platform::Text>()->GetText() == Localize("弹窗支付成功标题");
}

class PurchaseKilled : public testing::TestWithParam<KillMoment> {};

TEST_P(PurchaseKilled, APackPaidForWhenTheGameWasKilledIsHeldOnceFromTheNextStartOn) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ends[0]);
    PayAndDie(folder, ends[1], GetParam());
  }
  close(ends[1]);
  int status = 0;
  waitpid(child, &status, 0);
  char buffer[64] = {};
  const ssize_t count = read(ends[0], buffer, sizeof buffer - 1);
  close(ends[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not killed: " << status;
  ASSERT_GT(count, 0);
  const int before = std::atoi(buffer);
  EXPECT_EQ(Unfinished(folder), 1u) << "the store forgot the purchase before the kill";

  for (int start = 0; start < 2; ++start) {
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);
      EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), before + 80) << "start " << start;
      // Granted as the map ends loading, with the shower over the diamond counter that a purchase of diamonds always
      // has, and no window: the store settles what it held over from the last run without a word.
      if (start == 0 && !GetParam().atTheFinish) {
        EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPlayEffectView));
      }
      game.Wait(130);  // saved again
    });
    EXPECT_EQ(Unfinished(folder), 0u) << "start " << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, PurchaseKilled,
                         testing::Values(KillMoment{"BeforeTheGrant", false}, KillMoment{"AfterTheGrant", true}),
                         [](const testing::TestParamInfo<KillMoment>& info) { return info.param.name; });

// "Pay later", and the game killed before the payment came: the store settles it while the game is away, and hands it
// in among what it restores at the next start. That start grants the diamonds once, with the shower over the diamond
// counter, and opens no window over the map: what the store restores is settled without a word, as a purchase killed
// before its grant is. A later start neither grants nor shows anything again.
TEST(PurchaseKilled, APaymentMadeLaterThatCameAfterAKillIsGrantedOnceAtTheNextStartWithoutAWindow) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  const fs::path kept = folder / "diamonds.txt";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(130);  // past an auto-save, so that the account is on disk
    platform::Files::Write(kept, std::to_string(Coins(GAMEOBJECT_FIGURE_DIAMOND)));
    platform::Settings::Set("store.pretend_answer", "pending");
    PayProxy::PayCoin(ToNumber(PayType::USD), -1, "fern.diamonds.80", BI::ObtainPath::空);
    game.Frames(10);
    ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UITopMaskView)) << "the payment waits";
    std::fflush(nullptr);
    raise(SIGKILL);
  });
  const int before = std::atoi(platform::Files::Read(kept).value_or("0").c_str());
  ASSERT_GT(before, 0);
  EXPECT_EQ(Unfinished(folder), 1u) << "the store holds the payment";
  for (int start = 0; start < 2; ++start) {
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);
      EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), before + 80) << "start " << start;
      EXPECT_EQ(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPlayEffectView), start == 0) << "start " << start;
      EXPECT_FALSE(PurchaseCompleteShows(game)) << "start " << start;
      EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView)) << "start " << start;
      game.Wait(130);
    });
    EXPECT_EQ(Unfinished(folder), 0u) << "start " << start;
  }
}

// Killed while the pretend store wrote its file, just after Pay: the draft that the write left holds the order as
// paid, but the store's file never took it. As with a phone's store, the order was never charged: the next start
// grants nothing, reads nothing from the draft, and removes it.
TEST(PurchaseKilled, AnOrderKilledWhileTheStoreWroteItIsNeverChargedAndItsDraftGoes) {
  const auto diamondsAtStart = [](const fs::path& folder) {
    int diamonds = 0;
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);
      diamonds = static_cast<int>(Coins(GAMEOBJECT_FIGURE_DIAMOND));
    });
    return diamonds;
  };
  const fs::path plain = platform::Files::MakeTemporaryFolder();
  const fs::path killed = platform::Files::MakeTemporaryFolder();
  for (const fs::path& folder : {plain, killed}) {
    ASSERT_TRUE(platform::Files::Write(folder / "pretend_store.json", R"({"next": 1, "orders": []})"));
  }
  const fs::path draft = killed / ".pretend_store.json.Xk3q9Z";
  ASSERT_TRUE(platform::Files::Write(
      draft, R"({"next": 2, "orders": [{"orderID": "pretend-1", "productID": "fern.diamonds.80", "paid": true}]})"));
  const fs::path otherDraft = killed / ".preferences.json.Xk3q9Z";
  ASSERT_TRUE(platform::Files::Write(otherDraft, "{}"));

  const int expected = diamondsAtStart(plain);
  EXPECT_EQ(diamondsAtStart(killed), expected) << "the draft's order was granted";
  EXPECT_FALSE(platform::Files::Exists(draft)) << "the store's draft outlived the start";
  EXPECT_TRUE(platform::Files::Exists(otherDraft)) << "the store removed a draft of another file";
  EXPECT_EQ(Unfinished(killed), 0u);
  EXPECT_EQ(diamondsAtStart(killed), expected) << "a later start";
}

// The check-in's day and a mail's goods, killed as soon as the web service's answer has been handled, before any
// save point: the service has handed them out, and from the next start the player holds them, once.
class GrantKilled : public testing::TestWithParam<Grant> {};

TEST_P(GrantKilled, WhatTheWebServiceHandedOutBeforeAKillIsHeldOnce) {
  const Grant grant = GetParam();
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  const fs::path kept = folder / "before.json";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .checkIn = grant == Grant::CheckIn});
    game.Start();
    CleanScreen(game);
    if (grant == Grant::CheckIn) {
      if (!OpenCheckIn(game)) return;
    } else {
      PostMailAndOpenTheMailbox(game);
    }
    const auto [held, sent] = Tally(grant);
    platform::Files::Write(kept, nlohmann::json{{"held", held}, {"sent", sent}}.dump());
    if (grant == Grant::CheckIn) {
      game.Tap("UICheckInView/btn_Receive");
      game.Wait(1);
    } else {
      game.Tap("UIMailView/btn_TakeItAll");
      game.WaitUntil("the gifts", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMailRewardView); });
    }
    raise(SIGKILL);
  });
  const nlohmann::json before = nlohmann::json::parse(platform::Files::Read(kept).value_or("{}"), nullptr, false);
  ASSERT_TRUE(before.contains("held")) << "the run was killed before the grant";
  for (int start = 0; start < 2; ++start) {
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);
      const auto [held, sent] = Tally(grant);
      for (size_t figure = 0; figure < held.size(); ++figure) {
        EXPECT_GT(sent[figure], before["sent"][figure].get<int>()) << "nothing was handed out, figure " << figure;
        EXPECT_EQ(held[figure] - before["held"][figure].get<int>(), sent[figure] - before["sent"][figure].get<int>())
            << "start " << start << ", figure " << figure;
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Grants, GrantKilled, testing::Values(Grant::CheckIn, Grant::Mail),
                         [](const testing::TestParamInfo<Grant>& info) {
                           return info.param == Grant::CheckIn ? "TheCheckInsDay" : "AMailsGoods";
                         });

// The day's good leaves the shop's bubble window for the island as the check-in closes: the window's record gives it
// up and a bubble with it appears on the map. A save point on that very frame, or a few frames on, and a kill; the
// next start is on the next day, as a player's would be.
class BubbleHandOverKilled : public testing::TestWithParam<int> {};

int GoodsInTheBubblesRecord() {
  int pending = 0;
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (data) pending = static_cast<int>(data->_itemDataList.size());
         }));
  return pending;
}

TEST_P(BubbleHandOverKilled, TheCheckInsGoodIsHeldOnceFromTheNextStart) {
  const int framesAfter = GetParam();
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  const fs::path kept = folder / "before.json";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .checkIn = true});
    game.Start();
    CleanScreen(game);
    if (!OpenCheckIn(game)) return;
    const auto [held, sent] = Tally(Grant::CheckIn);
    game.Tap("UICheckInView/btn_Receive");
    game.WaitUntil("the day's good", [&] { return GoodsInTheBubblesRecord() > 0; });
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the bubble on the island", [] { return GoodsInTheBubblesRecord() == 0; });
    game.Frames(framesAfter);
    SaveGrantNow();  // a save point that falls on that frame
    platform::Files::Write(kept, nlohmann::json{{"held", held}, {"sent", sent}}.dump());
    raise(SIGKILL);
  });
  const nlohmann::json before = nlohmann::json::parse(platform::Files::Read(kept).value_or("{}"), nullptr, false);
  ASSERT_TRUE(before.contains("held")) << "the run was killed before the hand-over";
  Playtest::StayClosed(folder, 86400);
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    const auto [held, sent] = Tally(Grant::CheckIn);
    EXPECT_EQ(sent[0] - before["sent"][0].get<int>(), 1);
    EXPECT_EQ(held[0] - before["held"][0].get<int>(), 1);
  });
}

INSTANTIATE_TEST_SUITE_P(Grants, BubbleHandOverKilled, testing::Values(0, 3, 30),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "FramesOn";
                         });

// A map that holds as many bubbles as it may, as a new player's does with the limit at one: the day's good leaves the
// window for the map's save, to wait there for room, and the run dies before the next save point. From the next start,
// a day later, it is the player's once, waiting still or on the map.
TEST(Grants, ACheckInsGoodThatWaitsForRoomOnTheMapOutlivesAKill) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  const fs::path content = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(content / "tables/table_baseconfig/bubble_limit.csv", "id,Parameter1\n515,1\n");
  const fs::path kept = folder / "before.json";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .content = content, .checkIn = true});
    game.Start();
    CleanScreen(game);
    if (!OpenCheckIn(game)) return;
    const auto [held, sent] = Tally(Grant::CheckIn);
    game.Tap("UICheckInView/btn_Receive");
    game.WaitUntil("the day's good", [&] { return GoodsInTheBubblesRecord() > 0; });
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the good off to the map", [] { return GoodsInTheBubblesRecord() == 0; });
    game.Frames(3);
    if (CountOf(ShopBubbleController::kDefaultBubble) != 0) return;  // the map had room after all
    platform::Files::Write(kept, nlohmann::json{{"held", held}, {"sent", sent}}.dump());
    raise(SIGKILL);
  });
  const nlohmann::json before = nlohmann::json::parse(platform::Files::Read(kept).value_or("{}"), nullptr, false);
  ASSERT_TRUE(before.contains("held")) << "the good did not wait for room on the map";
  Playtest::StayClosed(folder, 86400);
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = content});
    game.Start();
    game.Wait(3);
    const auto [held, sent] = Tally(Grant::CheckIn);
    EXPECT_EQ(sent[0] - before["sent"][0].get<int>(), 1);
    EXPECT_EQ(held[0] - before["held"][0].get<int>(), 1);
  });
}

bool Shows(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// What a week of the check-in pays, each good to its own counter: the gold, the diamonds, the energy, the gift boxes
// and the purses on the map.
std::vector<int> CheckInCounters() {
  return {Coins(1013), Coins(GAMEOBJECT_FIGURE_DIAMOND),
          GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical(), CountOf(20903), CountOf(20704)};
}

// A week of missed days made up for diamonds and today's day taken put seven goods of five kinds into one bubble, and
// the run dies as that bubble reaches the map, before the next save point. From the next start the make-up's price is
// spent once, and one tap on the bubble pays every good once, to its own counter.
TEST(Grants, EveryGoodOfAMadeUpWeekOutlivesAKillAndIsPaidOnceToItsOwnCounter) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  const fs::path kept = folder / "before.json";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .checkIn = true});
    game.Start();
    CleanScreen(game);
    // Day 1 is shown and left, and so are the five days after it.
    if (!OpenCheckIn(game)) return;
    game.Tap("UICheckInView/btn_Close");
    game.Wait(1);
    game.Away(6 * 86400);
    if (!OpenCheckIn(game)) return;
    game.Tap("UICheckInView/btn_Repair");
    game.WaitUntil("day 5's choice", [] { return Shows(UIDefine::UICheckInSelectRewardView); });
    game.Wait(0.5f);
    game.Tap("UICheckInSelectRewardView/btn_Start");
    game.WaitUntil("the make-up", [] { return Shows(UIDefine::UICheckInMissingRewardView); });
    game.Wait(0.5f);
    game.Tap("UICheckInMissingRewardView/UIBuyButton");
    game.WaitUntil("the make-up is done", [] { return !Shows(UIDefine::UICheckInMissingRewardView); });
    game.Wait(1);
    game.Tap("UICheckInView/btn_Receive");
    game.WaitUntil("the day's good", [&] { return GoodsInTheBubblesRecord() > 0; });
    game.Wait(1);
    platform::Files::Write(kept, nlohmann::json{{"held", CheckInCounters()}}.dump());
    game.Tap("UICheckInView/btn_Close");
    game.WaitUntil("the goods off to the map", [] { return GoodsInTheBubblesRecord() == 0; });
    raise(SIGKILL);
  });
  const nlohmann::json before = nlohmann::json::parse(platform::Files::Read(kept).value_or("{}"), nullptr, false);
  ASSERT_TRUE(before.contains("held")) << "the week was not made up";
  const std::vector<int> held = before["held"].get<std::vector<int>>();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    CleanScreen(game);
    EXPECT_EQ(CheckInCounters(), held) << "nothing is paid before the bubble is popped, and the price stays spent";
    const std::vector<Ptr<BaseSprite>> bubbles =
        GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(ShopBubbleController::kDefaultBubble);
    ASSERT_EQ(bubbles.size(), 1u) << "one bubble holds the week";
    EXPECT_EQ(bubbles.front()->Record().As<BubbleSpriteData>()->ItemDataList.size(), 7u);
    game.TapAt(OnScreen(*bubbles.front()).Center());
    game.WaitUntil("the bubble pops", [] { return CountOf(ShopBubbleController::kDefaultBubble) == 0; });
    game.Wait(3);
    EXPECT_EQ(CheckInCounters(), (std::vector<int>{held[0] + 100, held[1] + 5, held[2] + 45, held[3] + 1, held[4] + 1}))
        << "day 1's gold, day 7's diamonds, the energy of days 2, 4 and 6, day 3's gift box and day 5's purse";
  });
}

}  // namespace
}  // namespace fern
