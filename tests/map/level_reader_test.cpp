/*
 * Reads levels from their text form and checks both the resulting configuration and the messages
 * for faulty text. A level is a list of lines: grids draw cells as letters, and the lines after a
 * grid explain each letter. Faults are thrown as parse errors when the reader is called directly,
 * but through the asset store they end as a log entry and an empty result.
 */
#include "map/asset/level_reader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "base/text.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/bundle.h"
#include "tests/support/error_log.h"

namespace fern {
namespace {

TEST(LevelReader, LaysGridsOverOneAnotherRoundTheOrigin) {
  // Both grids are 3 by 2 and centred, so columns run from -1 to 1 and rows from 0 at the top down
  // to -1. A dot leaves a place empty.
  const Ptr<LevelConfiguration> level = ReadLevel("levels/level7.level", R"(
camera at=1,2 size=4
layer cliff Back rim=rock side=-1,0
layer ground Front
grid
  . g i
  g g g
g ground=grass
i ground=grass state=Infected cure=10
grid
  . . b
  a . .
a article=101
b plot=3 bubble=1 drop=5
event type=GoneWithWind id=2 speed=3
path plot=3 weight=2 start=0,0 end=1,1
)");

  EXPECT_EQ(level->name, "level7");
  EXPECT_EQ(level->level.cameraPosition, Vec2(1, 2));
  ASSERT_EQ(level->map.cells.size(), 5u);
  // Cells are stored from the bottom row up, so the last is the top right one. Its state comes
  // from "i" in the first grid and its plot from "b" in the second, which lies over it.
  const CellData& corner = level->map.cells.back();
  EXPECT_EQ(std::tuple(corner.coordinate, corner.state, corner.infectedCure, corner.groupId),
            std::tuple(Cell3(1, 0, 0), CellState::Infected, 10, 3));
  ASSERT_EQ(level->sprites.size(), 2u);
  EXPECT_EQ(level->sprites[0].coordinate, Cell3(-1, -1, 0));
  EXPECT_EQ(level->sprites[1].articleState, ArticleState::Bubble);
  EXPECT_EQ(level->map.layers[0].tileSkins.size(), 2u) << "one cliff at the left end of each row";
  // The path line names no event; it belongs to the event line before it.
  EXPECT_EQ(level->level.events.at(0).extraPaths.at(0).groupId, 3);
}

TEST(LevelReader, NamesTheFileAndTheFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "bad.level: The level has no cells"},
      {"grid;  g g;  g", "bad.level:3: This row has 1 cells"},
      {"grid;  g x;g", "does not explain 'x'"},
      {"grid;  g;g colour=red", "bad.level:3: 'colour' means nothing"},
      {"grid;  g;g state=Soggy", "'Soggy' is no CellState"},
      {"grid;  g .;g;grid;  . a;a article=1", "bad.level:6: There is no ground at (0, 0)"},
      {"grid;  g;g;grid;  a;  a;a", "another height"},
      {"camera at=1", "not of the form x,y"},
  };
  for (const auto& [text, fault] : cases) {
    // A semicolon stands for a line break, so "bad.level:3" means the part after the second one.
    // Both the type of the error and a piece of its message have to match.
    EXPECT_THAT([&] { ReadLevel("bad.level", ReplaceAll(text, ";", "\n")); },
                testing::ThrowsMessage<ParseError>(testing::HasSubstr(fault)));
  }
}

TEST(LevelReader, ADamagedLevelIsNoAssetAndItsNameIsLogged) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "damaged_levels";
  std::filesystem::create_directories(folder / "levels");
  std::ofstream(folder / "levels/level5.level") << "grid\n  g g\ng state=Normal\n  g\n";
  std::ofstream(folder / "levels/level6.level") << "grid\n  g g\ng state=Normal\n";
  RegisterLevelLoaders();
  platform::AssetStore::Mount(platform::Bundle::OpenFolder(folder));

  // Has to exist before the load, or the message would go by unheard.
  const Ptr<ErrorLog> log = Make<ErrorLog>();
  EXPECT_FALSE(platform::AssetStore::Load<LevelConfiguration>("level5"));
  EXPECT_THAT(log->text, testing::HasSubstr("level5.level:4"));
  // The good neighbour loads from the same folder, which shows that the loader and the mount work
  // and that only the text of level5 is at fault.
  const Ptr<LevelConfiguration> sound = platform::AssetStore::Load<LevelConfiguration>("level6");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->map.cells.size(), 2u);
}

}  // namespace
}  // namespace fern
