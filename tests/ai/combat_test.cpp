/*
 * Plays out fights between one monster and one fighter and checks health, stamina, deaths, drops
 * and the attack line that is spoken. A test places both creatures, binds them through StartFight,
 * and then alternates Attack calls with Frame, which moves the manual clock and lets pending
 * strikes land. Attack does not change health itself: the relay passes the shot to the bullet
 * manager, and the hit shows after later frames. Deaths and drops come back as messages, which the
 * fixture collects in killed and drops. The tree named in the creature rows has to be in the
 * behaviour store before a creature is added.
 */
#include <gmock/gmock.h>

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ai/combat/bullet_manager.h"
#include "ai/combat/cs_attack_function.h"
#include "ai/combat/cs_be_attack_function.h"
#include "ai/combat/messages.h"
#include "ai/functions/config_ai_function.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/data_center.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "level/game_msg_center.h"
#include "level/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "pack/tree_outline.h"
#include "platform/app/clock.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/messages.h"
#include "tests/ai/creature_stage.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Clock;

// These ids are typed out again in the table rows of the constructor, so a change here has to be
// made there too.
constexpr int kMonster = 982;
constexpr int kFighter = 983;
// Goes into the monster's DeadDrop column and is expected back as the dropId of the drop message.
constexpr int kLoot = 4242;

// A fighter beside a monster with little health, on an empty map.
class Combat : public CreatureStage {
 protected:
  // The numbers that the tests work with: the monster has 2 health, no stamina and a reach of 2;
  // the fighter has 5 stamina, hits for 1.5, pays 3 for an attack, reaches 2 cells, waits 2
  // seconds between swings and has half a second in both delay columns. Only the monster carries
  // the BEATTACK bit, so only it can be hit.
  Combat()
      : CreatureStage(
            "id,Type,ImageType,Direction\n982,524288,1,4\n983,524288,1,4",
            Format("id,CreatureType,Res,FunctionType,Hp,DeadDrop,SP,AtkSpeed,Atk,AtkDis,AttackExpend,CombatEffect,"
                   "DelayAtkEffectFront,DelayAtkEffectBack,AIConfig\n"
                   "982,{0},creature_squirrel,{1},2.0,{2},0,2.0,1.0,2.0,1,0,0,0,fighter\n"
                   "983,{3},creature_squirrel,{4},10.0,0,5,2.0,1.5,2.0,3,0,0.5,0.5,fighter",
                   SPRITE_CHARACTER_MONSTER, CHARACTER_FUNCTION_BEATTACK | CHARACTER_FUNCTION_ATTACK, kLoot,
                   SPRITE_CHARACTER_PERSON, CHARACTER_FUNCTION_ATTACK)) {
    // Both rows name the tree "fighter" in AIConfig. It can only be added here, after the base
    // constructor has put a new BehaviorData in place.
    DataCenter::behaviorData->Analysis(pack::CompileOutline("fighter", "CSActionBeAttack\n")->ToJson());
    // The map's relay hands the shots on, and tells both sides how the fight stands.
    relay->AddAttackEvent({bullets.Get(), &BulletManager::AddBullet});
    // The property is asked for by name and returned through the callback. Only CostType gets an
    // answer; a question about another field is left without one.
    heard.Add(MSG_LEVEL_PROPERTY, {this, [](const std::string& field, const Action<std::string>& answer) {
                                     if (field == "CostType") answer("1");
                                   }});
    heard.Add(MSG_SPRITE_KILLED, {this, [this](int id) { killed.push_back(id); }});
    heard.Add(MSG_DROP, {this, [this](const DropInputDropData& drop) { drops.push_back(drop); }});
  }
  ~Combat() override {
    // The relay belongs to the base class and would outlive bullets, although it was handed a
    // callback on that object. Both are therefore released here, while both still exist.
    bullets->Release();
    relay->Release();
  }

  // Goes through the same two messages for each fight: first the pair is bound, then it is told to
  // be ready. The relay passes them to both sides, which is how the monster's AttackerCount
  // becomes 1. Attack is called only after this.
  void StartFight(const CharacterSprite& fighter, const CharacterSprite& monster) {
    Notify(MSG_BIND_CHARACTER_ARTICLE, fighter.SpriteID(), CHARACTER_FUNCTION_ATTACK, monster.SpriteID(),
           CHARACTER_FUNCTION_BEATTACK, DecisionReason::MissionAlloc);
    Notify(MSG_ON_READY_TO_START_FUNCTION, fighter.SpriteID(), CHARACTER_FUNCTION_ATTACK, monster.SpriteID(),
           CHARACTER_FUNCTION_BEATTACK);
  }

  // One frame of the map's shots and the fighter's timers.
  void Frame(CSAttackFunction& attack, float dt) {
    // The clock moves before the two updates, so that the attack's timers and the bullets see the
    // same new time. Bullets come last, and a shot released by OnUpdate can be handled in the same
    // frame.
    Clock::Advance(dt);
    Clock::BeginFrame();
    attack.OnUpdate(dt);
    bullets->Update();
  }

  Ptr<BulletManager> bullets = Make<BulletManager>();
  Subscriptions heard;
  std::vector<int> killed;
  std::vector<DropInputDropData> drops;
};

// Follows one kill from the first swing to the loot, with the times chosen to fall just before and
// just after each limit. The fighter needs two strikes of 1.5 against 2 health, and a third shot
// is still in the air when the monster dies.
TEST_F(Combat, AMonsterBeatenToNothingDiesOnceAndDropsItsLoot) {
  const Ptr<CharacterSprite> monster = Add(kMonster, {0, 0});
  const Ptr<CharacterSprite> fighter = Add(kFighter, {1, 0});
  fighter->SetSP(5);  // whatever it was given on arrival
  const auto attack = fighter->GetFunction<CSAttackFunction>(CHARACTER_FUNCTION_ATTACK);
  ASSERT_TRUE(attack);
  EXPECT_TRUE(attack->CanDoAttack()) << "5 stamina pays for an attack of 3";
  StartFight(*fighter, *monster);
  EXPECT_EQ(monster->GetBTBase()->Parameter(BTConstant::AttackerCount), 1);

  // The first swing comes at once; its strike waits half a second.
  EXPECT_EQ(attack->Attack(), FunctionResultType::Doing);
  // Attack has answered Doing, yet the health is untouched, because the strike is still waiting
  // out its delay.
  EXPECT_FLOAT_EQ(monster->CharacterData->HP, 2.0f);
  Frame(*attack, 0.25f);
  EXPECT_FLOAT_EQ(monster->CharacterData->HP, 2.0f);
  // 0.25 + 0.3 = 0.55 seconds, just past the half second, so the strike lands: 2.0 - 1.5 = 0.5.
  Frame(*attack, 0.3f);
  EXPECT_FLOAT_EQ(monster->CharacterData->HP, 0.5f);

  EXPECT_EQ(attack->Attack(), FunctionResultType::Doing) << "within the two seconds between swings";
  // Another 1.5 seconds make 2.05 since the first swing, which is past the two seconds between
  // swings. The next Attack can therefore start a second strike.
  for (int i = 0; i < 5; ++i) Frame(*attack, 0.3f);
  EXPECT_EQ(attack->Attack(), FunctionResultType::Doing);
  // A second fighter's strike still on its way when the monster dies does nothing more.
  BulletData late;
  late._ownerSpriteId = fighter->SpriteID();
  late._targetSpriteId = monster->SpriteID();
  late._damage = 1;
  // Longer than the half second of the fighter's own strike, so this one arrives second. In frames
  // of 0.3 the strike lands at 0.6 and takes health from 0.5 to -1, and the late bullet follows at
  // 0.9 to find a dead target.
  late._delayAtkEffect = 0.8f;
  bullets->AddBullet(late);
  for (int i = 0; i < 5; ++i) Frame(*attack, 0.3f);

  EXPECT_LE(monster->CharacterData->HP, 0.0f);
  // Exactly one entry, although two bullets reached the monster. A second death message would also
  // mean a second drop.
  EXPECT_THAT(killed, testing::ElementsAre(monster->SpriteID()));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].dropId, kLoot);
  EXPECT_EQ(drops[0].sourceType, SPRITE_SOURCE_BEATTACK_DEAD_DROP);
  EXPECT_EQ(drops[0].sourceSpriteId, monster->SpriteID());
  EXPECT_TRUE(monster->MonitorDead());
  // The death has to dissolve the relation as well; otherwise the fighter would stay bound to a
  // dead target and the next Attack could not answer Interrupted.
  EXPECT_EQ(relations->TotalCount(monster->SpriteID(), CHARACTER_FUNCTION_BEATTACK), 0);
  EXPECT_EQ(attack->Attack(), FunctionResultType::Interrupted) << "nobody left to fight";
  // 5 - 3 = 2. Two swings were made, so paying for each of them would have needed 6.
  EXPECT_EQ(fighter->CharacterData->SP, 2) << "the kill cost the fighter its attack's stamina, once";
}

// A hit on a monster at zero health must not report a death again. The health is set directly, so
// no kill message comes from an earlier strike and killed has to stay empty.
TEST_F(Combat, AMonsterWithNoHealthLeftTakesNoMoreHits) {
  const Ptr<CharacterSprite> monster = Add(kMonster, {0, 0});
  const Ptr<CharacterSprite> person = Add(kFighter, {1, 0});
  EXPECT_FALSE(person->GetFunction<CSBeAttackFunction>(CHARACTER_FUNCTION_BEATTACK)) << "not without the bit";

  const auto monsterSide = monster->GetFunction<CSBeAttackFunction>(CHARACTER_FUNCTION_BEATTACK);
  ASSERT_TRUE(monsterSide);
  monster->SetHP(0);
  EXPECT_FALSE(monsterSide->CanBeAttacked(false, 0)) << "no health left";
  monsterSide->BeAttack(5);
  EXPECT_TRUE(killed.empty()) << "a hit on nothing is ignored";
}

// A binding that is there already, and news of one that is not, are refused and change nothing.
TEST_F(Combat, TheMonsterCountsEachOfItsAttackersOnce) {
  // Works on the monster's side directly, without StartFight, so that the same attacker can be
  // bound twice and an unknown one can be announced.
  const Ptr<CharacterSprite> monster = Add(kMonster, {0, 0});
  const Ptr<CharacterSprite> fighter = Add(kFighter, {1, 0});
  const auto side = monster->GetFunction<CSBeAttackFunction>(CHARACTER_FUNCTION_BEATTACK);
  ASSERT_TRUE(side);
  // Reads the count from the tree's parameters at each call, since that is where the attacked side
  // publishes it.
  const auto count = [&] { return monster->GetBTBase()->Parameter(BTConstant::AttackerCount); };
  side->BindCA(fighter->SpriteID(), DecisionReason::MissionAlloc);
  side->BindCA(fighter->SpriteID(), DecisionReason::MissionAlloc);
  EXPECT_EQ(count(), 1);
  // An id that was not bound. Neither making it ready nor unbinding it may move the count, or the
  // tree would believe in one attacker too many or too few.
  side->ReadyCA(fighter->SpriteID() + 100);
  side->UnBindCA(fighter->SpriteID() + 100);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(side->BeAttacked(), FunctionResultType::Doing);
  // A single unbind is enough after two binds, because the repeated bind added nothing. A plain
  // counter would still stand at 1 here.
  side->UnBindCA(fighter->SpriteID());
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(side->BeAttacked(), FunctionResultType::Interrupted) << "nobody attacks it any more";
}

// Covers two different reasons to stop. Distance is judged by Attack, which ends with Done and not
// Interrupted because the target still exists; stamina is judged by CanDoAttack, where 2 is less
// than the price of 3.
TEST_F(Combat, AFighterOutOfReachOrWithoutStaminaStops) {
  const Ptr<CharacterSprite> monster = Add(kMonster, {0, 0});
  const Ptr<CharacterSprite> fighter = Add(kFighter, {5, 0});
  const auto attack = fighter->GetFunction<CSAttackFunction>(CHARACTER_FUNCTION_ATTACK);
  StartFight(*fighter, *monster);
  EXPECT_EQ(attack->Attack(), FunctionResultType::Done) << "five cells off, with a reach of two";
  fighter->SetSP(2);
  EXPECT_FALSE(attack->CanDoAttack());
  // The monster's row gives it 0 stamina and a price of 1, so the fighter's rule would refuse it.
  const auto monsterAttack = monster->GetFunction<CSAttackFunction>(CHARACTER_FUNCTION_ATTACK);
  ASSERT_TRUE(monsterAttack);
  EXPECT_TRUE(monsterAttack->CanDoAttack()) << "a monster fights without stamina";
}

// The player's or the decider's fighter says its line as it starts, and the start is counted.
TEST_F(Combat, AnOrderedAttackIsAnnouncedAndCounted) {
  // All three texts are the same, so the expected line does not depend on which of them is picked,
  // and odds of 1 make the fighter speak. The monster has odds of 0 and no text.
  SetRows("table_creature", Format("id,Name,AttackTextOdds,AttackText1,AttackText2,AttackText3\n{0},Sly squirrel,0,,,\n"
                                   "{1},,1,Have at you,Have at you,Have at you",
                                   kMonster, kFighter));
  DataCenter::behaviorData->Analysis(pack::CompileOutline("striker", "CSActionAttack\n")->ToJson());
  const Ptr<CharacterSprite> monster = Add(kMonster, {0, 0});
  const Ptr<CharacterSprite> fighter = Add(kFighter, {1, 0});
  std::vector<std::string> said;
  std::vector<BIParameters> gathered;
  heard.Add(MSG_SPRITE_SPEAK, {this, [&](int id, int kind, const std::string& text) {
                                 said.push_back(Format("{0} {1} {2}", id, kind, text));
                               }});
  heard.Add(MSG_BI_EVENT, {this, [&](const std::string& event, const BIParameters& parameters) {
                             if (event == "gather") gathered.push_back(parameters);
                           }});
  StartFight(*fighter, *monster);
  // The reason is read from the tree's parameters, so it has to be there before the leaf runs.
  fighter->GetBTBase()->UpdateParameter(BTConstant::DoFunctionReason, static_cast<int>(DecisionReason::MissionAlloc));
  // The leaf as the fighter's tree would run it.
  const Ptr<BTConcrete> striker = Make<BTConcrete>(fighter.Get(), CHARACTER_FUNCTION_ATTACK, "striker");
  // One update is enough to start the attack; the line and the count are both expected exactly
  // once.
  striker->Update();

  EXPECT_THAT(said, testing::ElementsAre(Format("{0} {1} Have at you", fighter->SpriteID(), SPEAK_TYPE_ATTACK)));
  ASSERT_EQ(gathered.size(), 1u);
  // The event describes the target, not the attacker: its name and id come from the monster's row.
  // The energy cost is the fighter's AttackExpend of 3.
  EXPECT_EQ(gathered[0].At("itemname"), "Sly squirrel");
  EXPECT_EQ(gathered[0].At("itemID"), Format("{0}", kMonster));
  EXPECT_EQ(gathered[0].At("method"), "2");
  EXPECT_EQ(gathered[0].At("action"), "3");
  EXPECT_EQ(gathered[0].At("energy_cost"), "3");
}

}  // namespace
}  // namespace fern
