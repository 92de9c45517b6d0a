#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/game_server.h"
#include "merge/normal_article.h"
#include "persistence/player/coin_type.h"
#include "persistence/save_soon.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"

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

}  // namespace
}  // namespace fern
