#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "playtest/playtest.h"

namespace fern {

class NormalArticle;

// A map of a test's own, and whatever content it needs on top of the standard set.
struct MapSetup {
  // The text of the map (docs/levels.md). It gets a camera, a drop point and the layers `dead` and `ground` unless it
  // has its own. Empty for a bare meadow from (-4, -4) to (4, 4).
  std::string level = {};
  // By table, a topic file: {{"table_article", "id,Score\n900,5"}}.
  std::map<std::string, std::string> rows = {};
  // Any other content, by its path: {{"trees/test.tree", "..."}}.
  std::map<std::string, std::string> files = {};
  // A folder of content, under the three above.
  std::filesystem::path overlay = {};
  // To restart, give two runs the same folder and play the first InAnotherRun. Empty for a temporary one.
  std::filesystem::path dataFolder = {};
  uint64_t seed = 1;
  bool offline = true;
  // Whether a new player's daily check-in opens, as it does on the island's first load; off, it stays closed.
  bool checkIn = false;
};

// The real game, started and standing on that map as the new homeland. Put, Tap, Drag and Wait are Playtest's.
//
//   MapGame game({.rows = {{"table_article", "id,Score\n20101,5"}}});
//   for (int x : {0, 1, 3}) game.Put(20101, {x, 0});
//   game.Drag({3, 0}, {1, 0});
//   game.Settle();
//   EXPECT_EQ(game.TableIdAt({1, 0}), 20102);
class MapGame : public Playtest {
 public:
  explicit MapGame(const MapSetup& setup = {});

  // Waits long enough for a merge to play and for its outputs to be born.
  void Settle();

  // Empty, or 0, for a free cell.
  Ptr<NormalArticle> ArticleAt(Cell cell) const;
  int TableIdAt(Cell cell) const;
  // The sprites of any kind with this table id.
  int CountOf(int tableId) const;
  // The amount of a currency, by its figure.
  int Coins(int64_t figure) const;
};

}  // namespace fern
