/*
 * Steps a monster's pollute function by hand on a small map and checks how a run ends: completed,
 * broken off because the cell fell ill, or interrupted on the way. The fixture fills the tables
 * and the tree, then adds the monster, and its listeners collect the messages in shown and
 * infected. Setting a target shuts the monster's activity gate, and each of these endings has to
 * open it again after a rest.
 */
#include <gmock/gmock.h>

#include "ai/monsters/monster_pollute_function.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/caches/table_cache_proxy.h"
#include "config/data_center.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "level/game_msg_center.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "pack/tree_outline.h"
#include "platform/app/clock.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/map/cell_map.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Clock;

// A polluting monster on a small healthy map.
class Pollution : public CellMapTest {
 protected:
  // The monster is added last because its creature row, tree and function come from what is set up
  // before it.
  Pollution() {
    SetRows("table_sprite", "id,Type,ImageType,Direction\n984,524288,1,4");
    // A run takes 3 s and infects by 2. Both ends of the activity range are 10, so the rest that
    // follows is exactly 10 s.
    SetRows("table_creature", Format("id,CreatureType,Res,FunctionType,AIConfig,PolluteTime,PolluteValue,"
                                     "ActivityCDMin,ActivityCDMax\n984,{0},creature_squirrel,{1},polluter,3,2,10,10",
                                     SPRITE_CHARACTER_MONSTER, MONSTER_FUNCTION_POLLUTE));
    LoadTableCaches();
    LoadPlayer();
    DataCenter::behaviorData = Make<BehaviorData>();
    DataCenter::behaviorData->Analysis(pack::CompileOutline("polluter", "MActionPollute\n")->ToJson());
    BehaviorConfigNode::Instance();
    GameServer::GetInstance().SetAIRelation(relations);
    Draw({". . .", ". . .", ". . ."});
    AddEventListener(MSG_HUD_NOTIFYHUD_POLLUTE, {this, [this](Cell, float progress) { shown.push_back(progress); }});
    // Progress runs from 0 to 1, so -1 can mark a break in the same list and keep its place in the
    // order.
    AddEventListener(MSG_HUD_NOTIFYHUD_POLLUTE_BREAK, {this, [this](Cell) { shown.push_back(-1); }});
    AddEventListener(MSG_CELL_DO_INFECT,
                     {this, [this](Cell cell, int amount) { infected.emplace_back(cell, amount); }});
    const auto record = Make<CharacterSpriteData>();
    record->SetDataValue(984, GlobalGrid::ConvertCellToWorld({0, 0}), true);
    monster = registry->AddNewSprite(record, false).Cast<CharacterSprite>();
    function = monster->GetFunction<MonsterPolluteFunction>(MONSTER_FUNCTION_POLLUTE);
  }

  float Gate() const { return monster->GetBTBase()->Parameter(BTConstant::MonsterEnableActiveTime); }
  float Now() const { return static_cast<float>(Clock::RealTimeSinceStartup()); }

  Ptr<AIActionRelationProxy> relations = Make<AIActionRelationProxy>();
  Ptr<GameMsgCenter> relay = Make<GameMsgCenter>();  // hands the relation messages on
  Ptr<CharacterSprite> monster;
  Ptr<MonsterPolluteFunction> function;
  std::vector<float> shown;
  std::vector<std::pair<Cell, int>> infected;
};

TEST_F(Pollution, StandingOnAHealthyCellFoulsItOnceTheTimeIsUp) {
  ASSERT_TRUE(function);
  EXPECT_TRUE(monster->GetBTBase()->Parameter(BTConstant::CanPollute));
  function->SetTargetCell({1, 0});
  EXPECT_EQ(Gate(), -1) << "shut while the monster is busy";
  // Pollute reports before OnUpdate adds its second, so the four calls see 0, 1, 2 and 3 of the 3
  // s. The last one returns Done and infects the target, not the monster's own cell (0, 0).
  for (int step = 0; step < 4; ++step) {
    EXPECT_EQ(function->Pollute(), step < 3 ? FunctionResultType::Doing : FunctionResultType::Done) << step;
    function->OnUpdate(1);
  }
  EXPECT_THAT(shown, testing::ElementsAre(0.0f, 1.0f / 3, 2.0f / 3, 1.0f));
  EXPECT_THAT(infected, testing::ElementsAre(std::pair(Cell(1, 0), 2)));
  EXPECT_FLOAT_EQ(Gate(), Now() + 10) << "open again after the monster's rest";
}

TEST_F(Pollution, ACellThatFallsIllMeanwhileBreaksThePollutionOff) {
  function->SetTargetCell({1, 0});
  EXPECT_EQ(function->Pollute(), FunctionResultType::Doing);
  At({1, 0}).state.SetData(CellState::Infected);  // another monster was quicker
  Pollute({1, 0}, 3);
  // No time has been added since the first call, so the cell's new state alone ends the run.
  EXPECT_EQ(function->Pollute(), FunctionResultType::Interrupted);
  EXPECT_THAT(shown, testing::ElementsAre(0.0f, -1.0f)) << "the widget is hidden";
  EXPECT_TRUE(infected.empty());
  EXPECT_FLOAT_EQ(Gate(), Now() + 10);
}

// Broken off before it reached the cell, a pollution still lets the monster act again later.
TEST_F(Pollution, AnInterruptOnTheWayReopensTheGate) {
  function->SetTargetCell({1, 0});
  // Pollute has not run yet, so Interrupt must replace the -1 that SetTargetCell left; otherwise
  // the gate would stay shut.
  function->Interrupt();
  EXPECT_FLOAT_EQ(Gate(), Now() + 10);
  EXPECT_TRUE(shown.empty()) << "no widget was up";
}

}  // namespace
}  // namespace fern
