/*
 * Runs small trees on a monster and checks when three different leaves let the branch behind them
 * go on. Each tree is a sequence of the leaf under test and one that changes the monster's
 * function to 4096, so reading 4096 after an update shows that the first leaf succeeded. The tests
 * move the clock, set tree parameters or script the random draw between updates.
 */
#include <gmock/gmock.h>

#include "ai/functions/config_ai_function.h"
#include "ai/messages.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/data_center.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "pack/tree_outline.h"
#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "sprites/creatures/character_sprite.h"
#include "tests/ai/creature_stage.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Clock;

constexpr int kMonster = 980;
constexpr int kPerson = 981;

// A monster on an empty map, whose tree is written by each test.
class Monsters : public CreatureStage {
 protected:
  Monsters()
      : CreatureStage("id,Type,ImageType,Direction\n980,524288,1,4\n981,524288,1,4",
                      Format("id,CreatureType,Res,FunctionType,AIConfig\n980,{0},creature_squirrel,{1},monster\n"
                             "981,{2},creature_squirrel,0,",
                             SPRITE_CHARACTER_MONSTER, MONSTER_FUNCTION_DECISION, SPRITE_CHARACTER_PERSON)) {}

  // The outline is stored under the name that row 980 gives as its AIConfig, so the tests call
  // this before they add a monster.
  void Tree(const char* outline) {
    DataCenter::behaviorData->Analysis(pack::CompileOutline("monster", outline)->ToJson());
  }
};

// The decision leaf opens its branch once a second, and never while the monster fights.
TEST_F(Monsters, DecideAtMostOnceASecondAndNotWhileFighting) {
  Tree(R"(
select
  sequence
    MActionDecision
    CSMActionChangeToDoFunction ChangeToDoFunction=4096 ChangeFunctionReason=5
)");
  const Ptr<CharacterSprite> monster = Add(kMonster);
  BTConcrete& tree = *monster->GetBTBase();

  // The leaf is shut on the very first update, so its second counts from the start and not from a
  // first decision.
  tree.Update();
  EXPECT_EQ(tree.GetDoFunctionType(), CHARACTER_FUNCTION_IDLE) << "a monster told nothing idles";
  EXPECT_EQ(tree.GetDoFunctionReason(), DecisionReason::BySelfWhenIdle);

  Clock::Advance(1.05);
  tree.Update();
  EXPECT_EQ(tree.GetDoFunctionType(), 4096) << "the branch ran once the first second was over";

  // The last update left 4096 behind. Without this reset the next check could not tell a new
  // decision from the old one.
  tree.DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
  Clock::Advance(0.5);
  tree.Update();
  EXPECT_EQ(tree.GetDoFunctionType(), CHARACTER_FUNCTION_IDLE) << "within the second";

  tree.DoFunction(CHARACTER_FUNCTION_ATTACK, DecisionReason::BySelfWhenIdle);
  Clock::Advance(5);
  // Five seconds is well past the cool-down, so only the fight can be holding the branch shut.
  for (int tick = 0; tick < 3; ++tick) tree.Update();
  EXPECT_EQ(tree.GetDoFunctionType(), CHARACTER_FUNCTION_ATTACK) << "a fight is not redirected";

  // The fight left the cool-down alone, so the branch opens as soon as the monster idles again.
  tree.DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
  tree.Update();
  EXPECT_EQ(tree.GetDoFunctionType(), 4096);
}

TEST_F(Monsters, TheActivityGateOpensOnlyAfterItsTime) {
  Tree(R"(
select
  sequence
    MConditionActiveCD
    CSMActionChangeToDoFunction ChangeToDoFunction=4096 ChangeFunctionReason=5
)");
  const Ptr<CharacterSprite> monster = Add(kMonster);
  BTConcrete& tree = *monster->GetBTBase();
  // Going back to idle first means that 4096 can only come from this update, so the calls do not
  // affect each other.
  const auto opens = [&] {
    tree.DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
    tree.Update();
    return tree.GetDoFunctionType() == 4096;
  };
  EXPECT_TRUE(opens()) << "never closed";
  const float now = static_cast<float>(Clock::RealTimeSinceStartup());
  tree.UpdateParameter(BTConstant::MonsterEnableActiveTime, -1.0f);
  EXPECT_FALSE(opens()) << "a theft or pollution is under way";
  // The clock stands still here, so the gate's time equals the present and the leaf must ask for
  // strictly later; 0.25 s on, it opens.
  tree.UpdateParameter(BTConstant::MonsterEnableActiveTime, now);
  EXPECT_FALSE(opens()) << "not at the moment itself";
  Clock::Advance(0.25);
  EXPECT_TRUE(opens());
}

// Now and then an idle monster asks for someone to fight, and takes only a creature that it may attack.
TEST_F(Monsters, AnIdleMonsterPicksAFightOnlyWithAVictimItMayAttack) {
  Tree(R"(
select
  sequence
    MActionIdleFunctionDecision
    CSMActionChangeToDoFunction ChangeToDoFunction=4096 ChangeFunctionReason=5
)");
  const Ptr<CharacterSprite> monster = Add(kMonster);
  const Ptr<CharacterSprite> other = Add(kMonster);
  const Ptr<CharacterSprite> person = Add(kPerson);
  BTConcrete& tree = *monster->GetBTBase();

  int asked = 0;
  // A negative answer makes the reply report that no target was found.
  int answer = -1;
  Subscriptions decider;
  decider.Add(MSG_CS_TRY_GET_NEW_CREATING_MISSION, {this, [&](int, const Action<bool, int, int64_t>& reply) {
                                                      ++asked;
                                                      reply(answer >= 0, answer, CHARACTER_FUNCTION_BEATTACK);
                                                    }});

  struct Case {
    float draw;
    int target;
    int asks;
    const char* why;
  };
  // A draw of 0.70 counts as 7000, under the bar of 7500, so no request goes out; 0.90 counts as
  // 9000 and sends one. The answers are then nobody, a fellow monster and a person, and none of
  // them is taken.
  for (const Case& c : {Case{0.70f, other->SpriteID(), 0, "the draw is 7500 or less"},
                        Case{0.90f, -1, 1, "nobody to fight"}, Case{0.90f, other->SpriteID(), 1, "a fellow monster"},
                        Case{0.90f, person->SpriteID(), 1, "a person who cannot be attacked"}}) {
    asked = 0;
    answer = c.target;
    platform::Random::Script({c.draw});
    tree.DoFunction(CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
    tree.Update();
    EXPECT_EQ(asked, c.asks) << c.why;
    // The leaf succeeds whether it did not ask or turned the answer down, so the sequence still
    // reaches its second leaf.
    EXPECT_EQ(tree.GetDoFunctionType(), 4096) << c.why << ": the idle branch goes on";
  }
}

}  // namespace
}  // namespace fern
