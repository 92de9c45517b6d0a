/*
 * Turns a test's setup into a content folder on disk and starts a playtest on it. The level is
 * completed with default lines for whatever it leaves out, then table rows and loose files are
 * written over the copied overlay. Once the game runs, the queries about the map go to the shared
 * free functions.
 */
#include "tests/support/map_game.h"

#include <fstream>
#include <sstream>

#include "merge/normal_article.h"
#include "platform/app/files.h"
#include "tests/support/map_queries.h"

namespace fern {

namespace {

constexpr float kSettleSeconds = 3;

// What a test's map stands on unless it says otherwise.
constexpr std::string_view kCamera = "camera at=0,0 size=6 min=-9,-6 max=9,8\n";
constexpr std::string_view kDrop = "drop at=0,0 radius=1\n";
constexpr std::string_view kLayers = "layer dead Default\nlayer ground TileFrontLayer\n";
// Only the default meadow gets this legend; a level given by the test brings its own.
constexpr std::string_view kLegend = "g dead=tile_dead_1 ground=tile_grass_1\n";

std::string Meadow() {
  std::string level = "grid\n";
  for (int row = 0; row < 9; ++row) level += "  g g g g g g g g g\n";
  return level + std::string(kLegend);
}

// Matches at the very start of a line, so an indented "  layer " does not count.
bool HasLine(const std::string& text, std::string_view start) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// The test's content in a folder of its own, laid over the folder that the test names.
std::filesystem::path MakeOverlay(const MapSetup& setup) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  if (!setup.overlay.empty()) {
    std::filesystem::copy(setup.overlay, folder, std::filesystem::copy_options::recursive);
  }
  std::string level = setup.level.empty() ? Meadow() : setup.level;
  // One layer line in the level is enough to keep both defaults out.
  if (!HasLine(level, "layer ")) level = std::string(kLayers) + level;
  if (!HasLine(level, "drop ")) level = std::string(kDrop) + level;
  if (!HasLine(level, "camera ")) level = std::string(kCamera) + level;
  WriteFile(folder / "levels" / "level9998.level", level);
  for (const auto& [table, rows] : setup.rows) WriteFile(folder / "tables" / table / "map_game.csv", rows);
  // Written last, so a file here replaces a level or table file of the same path.
  for (const auto& [path, text] : setup.files) WriteFile(folder / path, text);
  return folder;
}

}  // namespace

MapGame::MapGame(const MapSetup& setup)
    : Playtest({.dataFolder = setup.dataFolder,
                .content = MakeOverlay(setup),
                .seed = setup.seed,
                .offline = setup.offline,
                .checkIn = setup.checkIn}) {
  Start();
}

void MapGame::Settle() { Wait(kSettleSeconds); }

// Without the fern:: the name would find this member itself, not the free function.
Ptr<NormalArticle> MapGame::ArticleAt(Cell cell) const { return fern::ArticleAt(cell); }

int MapGame::TableIdAt(Cell cell) const { return fern::TableIdAt(cell); }

int MapGame::CountOf(int tableId) const { return fern::CountOf(tableId); }

int MapGame::Coins(int64_t figure) const { return fern::Coins(figure); }

}  // namespace fern
