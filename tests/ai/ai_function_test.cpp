/*
 * Checks how a sprite gets its AI functions from a bit mask, how they are looked up, and how they
 * are told of its end. The fixture registers small probes under a sprite kind and a function bit;
 * a Creature then asks the registry for the functions of its mask. Probes report by appending to
 * one shared string, so a test clears it before the part it wants to observe. Comparing that
 * string checks both which functions were made and their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/functions/ai_function_roles.h"
#include "ai/functions/ai_instance.h"
#include "ai/functions/config_ai_function.h"
#include "core/game_constants.h"
#include "sprites/i_sprite.h"

namespace fern {
namespace {

using namespace GameConstants;

std::string made;

// Writes its letter when it is made, and whether it found the function under `earlier` on its sprite.
template <char kLetter, int64_t kEarlier = 0>
class Probe : public IAIFunction {
 public:
  // Defined below Creature, because the cast in its body needs that class to be complete.
  void Init(ISprite& sprite) override;
  void OnDead() override { made += "dead "; }
  void OnReleaseLevel() override { made += "left "; }
};

// Sprite and function holder in one object, so Think can pass itself as the sprite that its
// functions are made for. Think and End open the making and the ending to the tests.
class Creature final : public ISprite, public IAIInstance {
 public:
  void Think(int64_t kind, int64_t mask) { MakeFunctions(*this, ConfigAIFunctionMerge::Instance(), kind, mask); }
  void End(bool isExitLevel) { EndAI(isExitLevel); }
  bool CanRunningBT() override { return true; }
};

template <char kLetter, int64_t kEarlier>
void Probe<kLetter, kEarlier>::Init(ISprite& sprite) {
  made += kLetter;
  // The plus appears only if the earlier function can already be found while this one is being
  // initialised, which makes the order of creation visible.
  if (kEarlier != 0 && dynamic_cast<Creature&>(sprite).GetFunction(kEarlier)) made += '+';
}

// A thief is both a bound partner and a ticking one, through two roles that share contracts.
class Thief final : public IAIFunction, public IAIFunctionCSMSteal, public IAIFunctionCSMPollute {
 public:
  void Init(ISprite&) override { made += 'T'; }
  FunctionResultType Steal() override { return FunctionResultType::Done; }
  FunctionResultType Pollute() override { return FunctionResultType::Doing; }
  void SetTargetCell(Cell) override {}
  void BindCA(int, DecisionReason) override {}
  void ReadyCA(int) override {}
  void UnBindCA(int) override {}
  void OnUpdate(float) override { ++ticks; }
  bool MoveTarget(MoveTargetData&) override { return false; }
  void TaskProgress(int, int, const ProgressArgs&, FunctionResultType) override {}

  int ticks = 0;
};

class AIFunctions : public testing::Test {
 protected:
  AIFunctions() {
    // The registry is a shared instance and this runs before every test, so the same pairs are
    // configured repeatedly. The order of these calls is not the order of creation: attack comes
    // before transport here, yet the first test expects t before a.
    ConfigAIFunction& registry = ConfigAIFunctionMerge::Instance();
    registry.Config<Probe<'c'>>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_COLLECT);
    registry.Config<Probe<'a'>>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_ATTACK);
    registry.Config<Probe<'t'>>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_TRANSPORT);
    registry.Config<Probe<'m', CHARACTER_FUNCTION_TRANSPORT>>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_MOVE);
    registry.Config<Probe<'p'>>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
    registry.Config<Thief>(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_STEAL);
  }

  static std::string Make(int64_t kind, int64_t mask) {
    made.clear();
    // The temporary creature is gone before the string is read. End is not called on it, so
    // neither "dead" nor "left" appears in the result.
    Creature().Think(kind, mask);
    return made;
  }
};

TEST_F(AIFunctions, ASpriteGetsTheFunctionsOfItsBitsInTheRegistrysOrder) {
  // 0x32 has three bits set and gives t, a and m. With the top bit added the mask is negative and
  // gives nothing at all. 0x80000 gives p for an article but T for a biology sprite, since a bit
  // has its meaning only within its kind.
  const std::pair<int64_t, int64_t> masks[] = {
      {GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_COLLECT | ARTICLE_FUNCTION_GUIDE},
      {GAMEOBJECT_SPRITE_BIOLOGY, 0x32},
      {GAMEOBJECT_SPRITE_BIOLOGY, 0x32 | (1LL << 63)},
      {GAMEOBJECT_SPRITE_BIOLOGY, 0},
      {GAMEOBJECT_SPRITE_ARTICLE, 0x80000},
      {GAMEOBJECT_SPRITE_BIOLOGY, 0x80000},
      {GAMEOBJECT_SPRITE_THUNDER, 0x32},
  };
  std::string seen;
  for (const auto& [kind, mask] : masks) seen += Make(kind, mask) + "|";
  // Transport is registered before attack, and move finds transport already made.
  EXPECT_EQ(seen, "c|tam+|||p|T||");
}

TEST_F(AIFunctions, FunctionsAreFoundByTheirExactBitAndByWhatTheyOffer) {
  Creature creature;
  creature.Think(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_STEAL | CHARACTER_FUNCTION_ATTACK);
  // Both functions exist, but a lookup with two bits at once matches neither.
  EXPECT_FALSE(creature.GetFunction(MONSTER_FUNCTION_STEAL | CHARACTER_FUNCTION_ATTACK));
  EXPECT_FALSE(creature.GetFunction(CHARACTER_FUNCTION_BUILD));
  EXPECT_TRUE(creature.GetFunction<IAIFunctionCSMSteal>(MONSTER_FUNCTION_STEAL));
  EXPECT_FALSE(creature.GetFunction<IAIFunctionCSMSteal>(CHARACTER_FUNCTION_ATTACK));

  // Both roles tick, bind and move through one contract each.
  ASSERT_EQ(creature.FunctionsOf<IAIFunctionUpdate>().size(), 1u);
  // Were the thief listed once for each role, a caller walking this list would tick it twice per
  // frame.
  creature.FunctionsOf<IAIFunctionUpdate>()[0]->OnUpdate(0.1f);
  EXPECT_EQ(creature.GetFunction<Thief>(MONSTER_FUNCTION_STEAL)->ticks, 1);
  EXPECT_EQ(creature.FunctionsOf<IAIFunctionBind>().size(), 1u);
  EXPECT_EQ(creature.FunctionsOf<IAIFunctionCSMoveTarget>().size(), 1u);
}

TEST_F(AIFunctions, EachFunctionHearsOnceWhyItsSpriteEnds) {
  for (const bool isExitLevel : {false, true}) {
    Creature creature;
    creature.Think(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_ATTACK | CHARACTER_FUNCTION_TRANSPORT);
    // Drops the letters written while the functions were made, leaving just what End causes.
    made.clear();
    creature.End(isExitLevel);
    EXPECT_EQ(made, isExitLevel ? "left left " : "dead dead ");
    EXPECT_TRUE(creature.Functions().empty());
  }
}

}  // namespace
}  // namespace fern
