#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "merge/normal_article.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "persistence/player/coin_type.h"
#include "persistence/save_soon.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
constexpr int kAcorn = 20201;
constexpr int kBasket = 30101;
constexpr int kLength = 5;
constexpr int kItemBubble = 1;  // the bubble that holds goods that found no cell, or that drop in one
constexpr int64_t kExperience = ToNumber(CoinTypeEnum::Score_Heroic);  // toward the next home level

// What the killed run leaves for the next: where its row starts, and a number the act is judged by.
struct Kept {
  Cell row;
  int before = -1;
  int after = -1;
};

void Write(const std::filesystem::path& file, const Kept& kept) {
  std::ofstream(file) << kept.row.x << ' ' << kept.row.y << ' ' << kept.before << ' ' << kept.after;
}

Kept Read(const std::filesystem::path& file) {
  Kept kept;
  std::ifstream(file) >> kept.row.x >> kept.row.y >> kept.before >> kept.after;
  return kept;
}

// The table ids along the row, 0 for a free cell.
std::vector<int> RowFrom(Cell start) {
  std::vector<int> line;
  for (int i = 0; i < kLength; ++i) line.push_back(TableIdAt(start + Cell(i, 0)));
  return line;
}

int Drops() { return LivingCountOf(kSeedling) + LivingCountOf(kAcorn); }

// A play on the new homeland: what it lays out (and has written, as an earlier save would have), what the player then
// does, and what the next start must find.
struct Act {
  const char* name;
  std::vector<std::pair<int, int>> laidOut;  // table id, place along the row
  std::function<void(Playtest&, Cell, Kept&)> play;
  std::function<void(Cell, const Kept&)> found;
};

const std::vector<Act>& Acts() {
  static const std::vector<Act> acts = {
      {"a move",
       {{kSeedling, 0}},
       [](Playtest& game, Cell row, Kept&) { game.Drag(row, row + Cell(3, 0)); },
       [](Cell row, const Kept&) { EXPECT_EQ(RowFrom(row), (std::vector<int>{0, 0, 0, kSeedling, 0})); }},
      {"a merge of three",
       {{kSeedling, 0}, {kSeedling, 1}, {kSeedling, 3}},
       [](Playtest& game, Cell row, Kept& kept) {
         kept.before = Coins(kExperience);
         game.Drag(row + Cell(3, 0), row + Cell(1, 0));
         game.Wait(0.5f);
         kept.after = Coins(kExperience);
       },
       [](Cell row, const Kept& kept) {
         EXPECT_EQ(RowFrom(row), (std::vector<int>{0, kSprig, 0, 0, 0}));
         EXPECT_GT(kept.after, kept.before) << "the merge earned no experience";
         EXPECT_EQ(Coins(kExperience), kept.after);
       }},
      {"a source's drop",
       {{kBasket, 2}},
       [](Playtest& game, Cell row, Kept& kept) {
         kept.before = Drops();
         game.Tap(row + Cell(2, 0));
         game.Wait(0.5f);
         kept.after = Drops();
       },
       [](Cell, const Kept& kept) {
         EXPECT_GT(kept.after, kept.before) << "the tap dropped nothing";
         EXPECT_EQ(Drops(), kept.after);
       }},
  };
  return acts;
}

// Play on the board reaches the disk a moment after it, well before the map's next save point: a kill soon after
// finds it at the next start, where it went back to what the last save had.
TEST(KilledAfterPlay, TheNextStartFindsWhatThePlayerHadJustDone) {
  for (const Act& act : Acts()) {
    for (const float after : {1.5f, 5.0f}) {
      SCOPED_TRACE(std::string(act.name) + " killed " + std::to_string(after) + " s later");
      const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
      const std::filesystem::path file = folder / "kept.txt";
      KilledIn([&] {
        Playtest game({.dataFolder = folder});
        game.Start();
        game.Wait(1);
        Kept kept{FreeRowStart(kLength)};
        for (const auto& [tableId, place] : act.laidOut) game.Put(tableId, kept.row + Cell(place, 0));
        game.Wait(2);  // they are born
        SaveSoon();
        game.Wait(1);
        act.play(game, kept.row, kept);
        Write(file, kept);
        game.Wait(after);
        kill(getpid(), SIGKILL);
      });
      ASSERT_TRUE(std::filesystem::exists(file)) << "the run was killed before the act";
      const Kept kept = Read(file);
      InAnotherRun([&] {
        Playtest game({.dataFolder = folder});
        game.Start();
        game.Wait(1);
        act.found(kept.row, kept);
      });
    }
  }
}

// A tap that turns one article into others: a box that opens, a coin or purse that pays, a source that drops. What the
// player saw it give is what the next start finds, however soon after the tap the game is killed: never the box back
// to be opened again for other goods, never the goods without the box spent.
struct Opening {
  const char* name;
  int tapped;                // what is put down and tapped once
  std::vector<int> watched;  // it, and every article its drop table can give
};

// How many of each watched article live on the map, then the gold beans, diamonds and item bubbles.
std::vector<int> Tally(const Opening& opening) {
  std::vector<int> tally;
  for (const int tableId : opening.watched) tally.push_back(LivingCountOf(tableId));
  tally.push_back(Coins(ToNumber(CoinTypeEnum::Gold_Heroic)));
  tally.push_back(Coins(ToNumber(CoinTypeEnum::Diamond)));
  tally.push_back(LivingCountOf(kItemBubble));
  return tally;
}

void WriteTally(const std::filesystem::path& file, const std::vector<int>& tally) {
  std::ofstream out(file);
  for (const int number : tally) out << number << ' ';
}

std::vector<int> ReadTally(const std::filesystem::path& file) {
  std::vector<int> tally;
  std::ifstream in(file);
  for (int number = 0; in >> number;) tally.push_back(number);
  return tally;
}

constexpr float kSoon = 0.1f;

TEST(KilledAfterPlay, WhatATapOpenedOrDroppedIsWhatTheNextStartFinds) {
  const std::vector<Opening> openings = {
      {"a crate", 20902, {20902, 20702, 20102, 20402, 21001}},
      {"a gift box", 20903, {20903, 20703, 20302, 20602, 20802}},
      {"a golden trunk", 20905, {20905, 20704, 20803, 20503, 21003}},
      {"a coin purse", 20704, {20704}},
      {"the garden basket", kBasket, {kBasket, kSeedling, kAcorn}},
  };
  for (const Opening& opening : openings) {
    for (const float after : {kSoon, 1.5f, 5.0f}) {
      SCOPED_TRACE(std::string(opening.name) + " killed " + std::to_string(after) + " s after its tap");
      const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
      const std::filesystem::path before = folder / "before.txt";
      const std::filesystem::path shown = folder / "shown.txt";
      KilledIn([&] {
        Playtest game({.dataFolder = folder});
        game.Start();
        game.Wait(1);
        const Cell cell = FreeRowStart(kLength) + Cell(2, 0);
        game.Put(opening.tapped, cell);
        game.Wait(2);  // it is born
        SaveSoon();
        game.Wait(1);
        WriteTally(before, Tally(opening));
        game.Tap(cell);
        // What the tap gave, before anything else on the map has had time to move on.
        game.Wait(kSoon);
        WriteTally(shown, Tally(opening));
        game.Wait(after - kSoon);
        kill(getpid(), SIGKILL);
      });
      ASSERT_TRUE(std::filesystem::exists(shown)) << "the run was killed before the tap";
      const std::vector<int> untouched = ReadTally(before);
      const std::vector<int> seen = ReadTally(shown);
      EXPECT_NE(seen, untouched) << "the tap gave nothing";
      InAnotherRun([&] {
        Playtest game({.dataFolder = folder});
        game.Start();
        game.Wait(1);
        EXPECT_EQ(Tally(opening), seen) << "what the tap gave was lost or drawn again";
      });
    }
  }
}

constexpr int kBear = 116002;      // orders porridge at once
constexpr int kPorridge = 118001;  // the bear's dish, which pays 60 when tapped
constexpr char kOrderPanel[] = "UIOrderSystemView/Panel/Content/OrderPanel/Valid";

OrderSystem& Orders() { return *GameServer::GetInstance().orderSystem; }

// Where the order stands: its state while it is the one that was cooked, and -1 once it is taken (the customer may
// already wish for a next one, even the same dish); then how many dishes were cooked, the dishes on the map, the gold
// beans, the diamonds and the two ingredients in store.
std::vector<int> OrderTally(int ordersBefore) {
  const Ptr<OrderItemData> order = Orders().GetOrder(kPorridge);
  const bool same = order && Orders().Data().TotalCount == ordersBefore;
  return {same ? static_cast<int>(order->State) : -1,
          Orders().CookedCount(),
          LivingCountOf(kPorridge),
          Coins(ToNumber(CoinTypeEnum::Gold_Heroic)),
          Coins(ToNumber(CoinTypeEnum::Diamond)),
          Orders().GetFood(117001) ? Orders().GetFood(117001)->count : 0,
          Orders().GetFood(117003) ? Orders().GetFood(117003)->count : 0};
}

void CookInTheWindow(Playtest& game) {
  game.Tap(std::string(kOrderPanel) + "/CookBtn");
  game.Wait(0.5f);
  game.Tap("UIOrderSystemView/Panel/LackPanel/Panel/BuyFood");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  game.Wait(0.5f);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
}

void CookAndWait(Playtest& game) {
  CookInTheWindow(game);
  game.Wait(32);
  ASSERT_EQ(Orders().GetOrder(kPorridge)->State, OrderState::COOKED);
}

void CookAndServe(Playtest& game, Cell bear) {
  CookAndWait(game);
  game.Tap("UIOrderSystemView/Panel/Content/Close");
  game.Wait(1);
  game.Tap(bear);
  game.Wait(3);
}

Cell DishBeside(Cell bear) {
  for (int dx = -3; dx <= 3; ++dx) {
    for (int dy = -3; dy <= 3; ++dy) {
      if (TableIdAt(bear + Cell(dx, dy)) == kPorridge) return bear + Cell(dx, dy);
    }
  }
  ADD_FAILURE() << "no dish beside the bear";
  return bear;
}

struct OrderStep {
  const char* name;
  std::function<void(Playtest&, Cell)> before;  // from the bear's open order to the moment before the step
  std::function<void(Playtest&, Cell)> step;
};

// An order from its cooking to its pay: the ingredients bought and put on the stove in the order's window, the cooked
// dish claimed there or served by a tap on its customer, and the served dish tapped for the customer's coins. However
// soon after any of these the game is killed, the next start finds what the player had seen: the order still open
// with no dish, or the order taken with its dish on the map (or its coins paid), never both and never neither, with
// the ingredients bought and the dish counted once. A served customer soon wishes again, often for the same dish: that
// is a new order, paid for on its own.
TEST(KilledAfterPlay, AnOrderKilledAroundItsCookingServingOrPayIsFoundAsThePlayerSawIt) {
  const std::vector<OrderStep> steps = {
      {"the cooking", [](Playtest&, Cell) {}, [](Playtest& game, Cell) { CookInTheWindow(game); }},
      {"the claim in its window", [](Playtest& game, Cell) { CookAndWait(game); },
       [](Playtest& game, Cell) { game.Tap(std::string(kOrderPanel) + "/ReceBtn"); }},
      {"the tap that serves it",
       [](Playtest& game, Cell) {
         CookAndWait(game);
         game.Tap("UIOrderSystemView/Panel/Content/Close");
         game.Wait(1);
       },
       [](Playtest& game, Cell bear) { game.Tap(bear); }},
      {"the tap on the served dish", [](Playtest& game, Cell bear) { CookAndServe(game, bear); },
       [](Playtest& game, Cell bear) { game.Tap(DishBeside(bear)); }},
  };
  for (const OrderStep& step : steps) {
    for (const float after : {0.1f, 0.4f, 1.5f}) {
      SCOPED_TRACE(std::string(step.name) + " killed " + std::to_string(after) + " s after");
      const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
      const std::filesystem::path before = folder / "before.txt";
      const std::filesystem::path seen = folder / "seen.txt";
      const std::filesystem::path orders = folder / "orders.txt";
      KilledIn([&] {
        Playtest game({.dataFolder = folder});
        game.Start();
        game.Wait(1);
        const Cell bear = FreeRowStart(1);
        game.Put(kBear, bear);
        game.Wait(2.5f);
        ASSERT_NE(Orders().GetOrder(kPorridge), nullptr) << "the bear wished for porridge";
        game.Tap(bear);
        WaitForView(game, UIDefine::UIOrderSystemView);
        game.Wait(1);
        const int wished = Orders().Data().TotalCount;
        std::ofstream(orders) << wished;
        step.before(game, bear);
        SaveSoon();  // as an earlier save could have written it
        game.Wait(1);
        WriteTally(before, OrderTally(wished));
        step.step(game, bear);
        game.Wait(after);
        WriteTally(seen, OrderTally(wished));
        kill(getpid(), SIGKILL);
      });
      ASSERT_TRUE(std::filesystem::exists(seen)) << "the run was killed before the step";
      int ordersBefore = 0;
      std::ifstream(orders) >> ordersBefore;
      const std::vector<int> untouched = ReadTally(before);
      const std::vector<int> shown = ReadTally(seen);
      EXPECT_NE(shown, untouched) << "the step did nothing";
      InAnotherRun([&] {
        Playtest game({.dataFolder = folder});
        game.Start();
        game.Frames(2);
        EXPECT_EQ(OrderTally(ordersBefore), shown) << "the order, its dish, its pay or its price is not as it was seen";
        // Once what was on its way has landed, the order is still one thing: open, or a dish, or its 60 beans.
        game.Wait(3);
        const std::vector<int> settled = OrderTally(ordersBefore);
        const int paid = settled[3] - untouched[3];
        EXPECT_EQ(paid % 60, 0);
        EXPECT_EQ((settled[0] != -1) + settled[2] + paid / 60, (untouched[0] != -1) + untouched[2])
            << "the order was lost or paid twice";
      });
    }
  }
}

constexpr int kBalloon = 801;  // sells a sprig for diamonds, the first ones at half price

// The balloons still for sale, the sprigs on the map and the diamonds.
std::vector<int> BalloonTally() {
  int forSale = 0;
  for (const Ptr<BaseSprite>& balloon : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kBalloon)) {
    if (!balloon->Record().Cast<AirBalloonSpriteData>()->ReadyDrop) ++forSale;
  }
  return {forSale, LivingCountOf(kSprig), Coins(ToNumber(CoinTypeEnum::Diamond))};
}

// A balloon bought for diamonds: however soon after the tap on Buy the game is killed, while the balloon opens, while
// its article flies or once it has landed, the next start finds the balloon still for sale with the diamonds unspent,
// or the article on the map with the diamonds spent; never neither, never both. The balloon is born a moment before
// the tap, with nothing written since but what its birth wrote.
//
// A kill in the frame of the tap may find either; from the next frame on, it finds the balloon bought.
TEST(KilledAfterPlay, ABalloonBoughtIsFoundStillForSaleOrOpenedNeverNeither) {
  for (const float after : {0.0f, 0.1f, 0.45f, 0.7f, 2.0f, 5.0f}) {
    SCOPED_TRACE("killed " + std::to_string(after) + " s after the tap on Buy");
    const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
    const std::filesystem::path before = folder / "before.txt";
    const std::filesystem::path seen = folder / "seen.txt";
    KilledIn([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(1);
      const Ptr<AirBalloonSpriteData> record = Make<AirBalloonSpriteData>();
      record->SetDataValue(kBalloon, GlobalGrid::ConvertCellToWorld(FreeRowStart(1)), true);
      record->ArticleId = kSprig;
      Notify(MSG_CREATE_SPRITE, record, nullptr);
      game.Wait(1);
      WriteTally(before, BalloonTally());
      const std::vector<Ptr<BaseSprite>> balloons =
          GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kBalloon);
      ASSERT_EQ(balloons.size(), 1u);
      balloons.front()->OnClick();
      game.WaitUntil("the offer", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UICommonPopUpView); }, 2);
      game.Wait(0.5f);
      game.Tap("UICommonPopUpView/BtnGroup/UIBuyButton");
      if (after > 0) game.Wait(after);
      WriteTally(seen, BalloonTally());
      kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(std::filesystem::exists(seen)) << "the run was killed before the tap";
    const std::vector<int> untouched = ReadTally(before);
    ASSERT_EQ(untouched[0], 1) << "no balloon for sale";
    ASSERT_EQ(ReadTally(seen)[2], untouched[2] - 5) << "the tap bought nothing";
    const std::vector<int> bought = {0, untouched[1] + 1, untouched[2] - 5};
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);  // a balloon found paid opens
      const std::vector<int> found = BalloonTally();
      EXPECT_TRUE(found == untouched || found == bought)
          << "found " << found[0] << " for sale, " << found[1] << " sprigs and " << found[2]
          << " diamonds; before the tap " << untouched[0] << ", " << untouched[1] << ", " << untouched[2];
      // The diamonds are written with the paid balloon at the end of the frame that spent them, as all play that
      // spends is, so a kill from the next frame on finds it bought.
      if (after > 0) EXPECT_EQ(found, bought) << "the purchase was undone";
    });
  }
}

}  // namespace
}  // namespace fern
