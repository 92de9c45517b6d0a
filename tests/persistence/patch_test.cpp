/*
 * Checks how hotfix conditions and coordinates are read out of text, and how the commands of a
 * version then change a level's saved cells. The fixture fills two small tables, AddVersion takes
 * up the rows of one version, and ExecudeCell later applies the waiting commands to the cells of a
 * save. The order counts: tables first, then versions, then cells.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "config/levels/level_config.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "map/asset/level_configuration.h"
#include "persistence/messages.h"
#include "persistence/patch/command_manager.h"
#include "persistence/patch/patch_utils.h"
#include "tests/support/tables.h"

namespace fern::Patch {
namespace {

// Odd conditions hold. Gives the value, and then the conditions that were tested.
std::string Judge(std::string_view text) {
  std::string tested;
  const bool value = Sentence(text).Evaluate(Sentence::Test::Unowned([&](int id) {
    tested += " " + ToText(id);
    return id % 2 == 1;
  }));
  // The sentence is evaluated in a statement of its own; within one expression it would be open
  // whether tested is read before the callbacks fill it.
  return ToText(value) + tested;
}

// Without brackets, 1 or 3 and 2 is (1 or 3) and 2: 1 settles the first group, 3 is skipped and 2
// makes the whole false.
TEST(PatchSentence, GroupsFromTheLeftAndTestsOnlyWhatMatters) {
  EXPECT_EQ(Judge("1 or 3 and 2"), "False 1 2");
  EXPECT_EQ(Judge("1 or (3 and 2)"), "True 1");
  EXPECT_EQ(Judge("11 AND (12 x -13)"), "True 11 12 13");
  EXPECT_EQ(Judge("(2 a 1) or ((4 or 5) and 7)"), "True 2 4 5 7");
  EXPECT_EQ(Judge("1 2"), "False 2");
  for (const char* malformed : {"", "1 and", "(1", "1)", "or"}) EXPECT_THROW(Judge(malformed), ParseError) << malformed;
}

TEST(PatchUtils, ReadsCoordinatesOutOfAnyText) {
  for (const char* text : {"(3,-2)", "3 -2", "x3y-2", "3-2"}) EXPECT_EQ(Utils::ParseVector2Int(text), Cell(3, -2));
  EXPECT_THROW(Utils::ParseVector2Int("1,2,3"), ParseError);
  // The list form drops a group that has no full pair, such as the last 5, while the single form
  // throws on a third number.
  EXPECT_EQ(Utils::ParseVector2Ints("1,2;3,4;5"), (std::vector<Cell>{{1, 2}, {3, 4}}));
}

class PatchCommands : public testing::Test, public Object {
 protected:
  PatchCommands() {
    LoadTables();
    SetRows("table_hotfix_condition", "id,Operators,Parameter1,Parameter2\n901,1,0,5 5\n902,5,-1,");
    SetRows("table_hotfix",
            "id,Versions,TargetType,Method,Parameter1,Value,ConditionID\n"
            "901,0.1.0,0,0,0,7,901\n"
            "902,0.1.0,0,0,0,99,\n"
            "903,0.1.0,1,2,1,12,\n"
            "904,0.2.0,0,1,0,5,902");
    for (Cell at : {Cell(5, 5), Cell(4, 4)}) {
      const auto cell = save->data->cellDatas.emplace_back(Make<CellModelData>());
      cell->coordinate = at;
      cell->state = CellState::Infected;
      cell->cure = 2;
      cell->totalCure = 10;
    }
  }

  std::string ApplyToCells() {
    commands.ExecudeCell(*Make<LevelConfig>(Make<LevelConfiguration>()), *save);
    std::string cells;
    for (const auto& cell : save->data->cellDatas)
      cells += Format("{0} {1}/{2};", cell->state, cell->cure, cell->totalCure);
    return cells;
  }

  CommandManager& commands = CommandManager::GetInstance();
  Ptr<LevelPersistentController> save = Make<LevelPersistentController>();
};

TEST_F(PatchCommands, LevelsAreResetAtOnceAndCellsWaitForTheirMap) {
  std::vector<int> reset;
  AddEventListener(MSG_HOTFIX_RESET_LEVEL, {this, [&](int levelId) { reset.push_back(levelId); }});
  commands.AddVersion("0.1.0");
  commands.AddVersion("0.2.0");
  EXPECT_EQ(reset, std::vector{12});
  // Cell (5,5) meets the condition of row 901 and ends with its 7 as the total; (4,4) gains the 5
  // of row 904 in both numbers, from 2/10 to 7/15. The 99 of row 902, which has no condition,
  // shows nowhere.
  EXPECT_EQ(ApplyToCells(), "Normal 0/7;Infected 7/15;");
}

TEST_F(PatchCommands, WaitingCommandsNeverReachAnotherAccount) {
  // Row 904 alone would turn (4,4) into 7/15, so unchanged cells show that the waiting command is
  // gone.
  commands.AddVersion("0.2.0");
  SingletonManager::ChangeUser();
  EXPECT_EQ(ApplyToCells(), "Infected 2/10;Infected 2/10;");
}

}  // namespace
}  // namespace fern::Patch
