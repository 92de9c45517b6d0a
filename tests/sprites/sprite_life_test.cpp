/*
 * Drives creatures through birth, life and death without a map and checks what they announce and
 * when. One fixture owns a registry, which holds the sprites, and a manager of state machines,
 * which moves them from stage to stage. Its tick advances the clock and updates the manager alone,
 * so tests about effects update the registry themselves. Messages heard along the way are written
 * as words into one story that tests compare or clear. Later tests use the same fixture for
 * stamina, health, dragging, resting and the population count.
 */
#include <gmock/gmock.h>

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/caches/table_cache_proxy.h"
#include "core/effects/effect_entity.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/app/clock.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_vitality.h"
#include "sprites/creatures/extra_sp_logic.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/life/sprite_state_machine.h"
#include "sprites/life/sprite_state_machine_manager.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/archive.h"
#include "tests/support/error_log.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Clock;
using testing::ElementsAre;

constexpr int kWorker = 40101;
constexpr int kMonster = 901;

// Creatures in a registry, with no map under them. A tick is an eighth of a second.
class CreatureTest : public InterfaceTest {
 protected:
  // Rows are written before LoadTableCaches, so that whatever the caches read is already there.
  // The registry is a member and therefore exists before this body hands it to the server.
  CreatureTest() {
    SetRows("table_sprite", "id,Type,ImageType,Direction\n901,524288,1,4");
    SetRows("table_creature", "id,CreatureType,Res\n901,2097152,creature_squirrel");
    SetRows("table_creature", "id,SP,CollectExpend,BuildExpend,AttackExpend\n40101,5,2,3,4");
    LoadTableCaches();
    LoadPlayer();
    GameServer::GetInstance().SetHandle(Make<HandleProxy>());
    GameServer::GetInstance().SetSpriteFeature(registry);
    Record(MSG_SPRITE_BORNING, "born");
    Record(MSG_SPRITE_BORNING_END, "grown");
    Record(MSG_SPRITE_LIVING, "living");
    Record(MSG_SPRITE_LIVING_END, "lived");
    Record(MSG_SPRITE_DYING, "dying");
    Record(MSG_SPRITE_REMOVE, "gone");
  }

  // The word is kept as a bare pointer, so it has to be a literal or something else that outlives
  // the fixture. The message's argument is dropped: the story tells what happened, not to which
  // sprite.
  void Record(Message<int> message, const char* word) {
    AddEventListener(message, {this, [this, word](int) { story.emplace_back(word); }});
  }

  // A sprite has to be known in two places: the registry finds it, and the manager runs its
  // stages. Without the second step it would never leave its initial state, since Tick updates
  // nothing but the manager.
  Ptr<CharacterSprite> Add(int tableId, bool whileLoading = false) {
    const auto record = Make<CharacterSpriteData>();
    record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld({0, 0}), true);
    const Ptr<BaseSprite> sprite = registry->AddNewSprite(record, whileLoading);
    lives.AddSprite(sprite->SpriteID());
    return sprite.Cast<CharacterSprite>();
  }

  void Tick(int count = 1) {
    for (int tick = 0; tick < count; ++tick) {
      // The time is moved first and the frame begun next, so the update already sees the later
      // time.
      Clock::Advance(0.125);
      Clock::BeginFrame();
      lives.Update();
    }
  }

  Ptr<SpriteProxy> registry = Make<SpriteProxy>();
  SpriteStateMachineManager lives;
  std::vector<std::string> story;
};

using SpriteLifeTest = CreatureTest;

TEST_F(SpriteLifeTest, ASpriteOfALoadingMapStartsAliveAndOwesNoBornDrop) {
  const auto sprite = Add(kWorker, true);
  sprite->Record()->HasBornDropDetection = true;
  // No state is entered on adding; -1 stands until the first update.
  EXPECT_EQ(sprite->GetStateID(), -1);
  Tick();
  EXPECT_THAT(story, ElementsAre("living"));
  EXPECT_FALSE(sprite->Record()->HasBornDropDetection);
}

TEST_F(SpriteLifeTest, OneKilledAtBirthStillGoesThroughEveryStage) {
  const auto sprite = Add(kWorker);
  // The same id is added a second time on purpose. The story still has one "born", so the manager
  // does not run a sprite twice.
  lives.AddSprite(sprite->SpriteID());
  sprite->Dying();
  // The mark of coming death is set at once, while the machine itself has still to pass through
  // birth and life.
  EXPECT_TRUE(sprite->IsInState(ARTICLE_ABOUTOF_DEAD));
  // Four ticks are half a second, and birth is still under way; it ends on the fifth.
  Tick(4);
  EXPECT_THAT(story, ElementsAre("born"));
  Tick();
  EXPECT_THAT(story, ElementsAre("born", "grown", "living"));
  Tick(2);
  // The first of these two ticks runs through the end of life, dying and "gone". Nobody takes the
  // sprite out of the manager, so the second tick says "gone" again.
  EXPECT_THAT(story, ElementsAre("born", "grown", "living", "lived", "dying", "gone", "gone"));
}

TEST_F(SpriteLifeTest, MayBeRemovedInTheMiddleOfATick) {
  const auto older = Add(kWorker, true);
  const auto newer = Add(kWorker, true);
  Tick();
  story.clear();
  // The first sprite to leave life removes both, itself included, while the manager is still
  // walking through them. The other was dying as well, yet one "lived" is all that is heard: its
  // machine is not run after its removal, and neither reaches "dying".
  AddEventListener(MSG_SPRITE_LIVING_END, {this, [&](int) {
                                             for (const int id : {older->SpriteID(), newer->SpriteID()}) {
                                               registry->RemoveSprite(id, false);
                                               lives.RemoveSprite(id);
                                             }
                                           }});
  older->Dying();
  newer->Dying();
  Tick(2);
  EXPECT_THAT(story, ElementsAre("lived"));
}

// A sprite that is simply alive is passed over without being looked at, yet it leaves life on the very tick on which
// it may: once it dies, or once a way out of life is added and holds.
TEST_F(SpriteLifeTest, ALivingSpriteWaitsUnseenAndLeavesLifeOnTime) {
  const auto killed = Add(kWorker, true);
  const auto led = Add(kWorker, true);
  Tick(3);
  EXPECT_THAT(story, ElementsAre("living", "living"));
  story.clear();
  // The added transition holds this flag by reference, so flipping it later opens the way out
  // without touching the machine again.
  bool leave = false;
  led->GetStateMachine()->AddTransition(SpriteStateConstants::StateID_Living, SpriteStateConstants::StateID_Dying,
                                        {this, [&leave] { return leave; }});
  Tick(2);
  EXPECT_THAT(story, ElementsAre());
  leave = true;
  Tick();
  EXPECT_THAT(story, ElementsAre("lived", "dying", "gone"));
  // Otherwise the led sprite would go on announcing "gone" and mix into the story of the killed
  // one.
  lives.RemoveSprite(led->SpriteID());
  Tick(2);
  story.clear();
  killed->Dying();
  Tick();
  EXPECT_THAT(story, ElementsAre("lived", "dying", "gone"));
}

// A sprite's tick looks at its effects only while it may have some: yet a played-out one still goes back to its pool
// on the next tick, one that loops stays, and one added long after the last one ended goes back in its turn.
TEST_F(SpriteLifeTest, APlayedOutEffectLeavesItsSpriteOnTheNextTick) {
  // Both effects get the same delay and differ only in looping, so looping alone decides which one
  // goes back to the pool.
  for (const char* name : {"puff", "glow"}) {
    const Ptr<platform::Node> effect = platform::Node::CreateDetached(name);
    const Ref<platform::ParticleSystem> particles = effect->AddComponent<platform::ParticleSystem>();
    particles->startDelay = 0.5f;
    particles->loop = effect->Name() == "glow";
    platform::AssetStore::Add(name, effect);
  }
  const auto sprite = Add(kWorker, true);
  const Ptr<EffectEntity> puff = sprite->AddEffect("puff", Vec3(0));
  const Ptr<EffectEntity> glow = sprite->AddEffect("glow", Vec3(0));
  ASSERT_TRUE(puff && glow);
  // No time has passed yet, so this update must leave the effect alone, even though its particles
  // are still waiting out their delay.
  registry->Update();
  EXPECT_FALSE(puff->inPool);
  Clock::Advance(5);
  registry->Update();
  EXPECT_TRUE(puff->inPool);
  EXPECT_FALSE(glow->inPool);

  // With the last effect gone, several updates pass with nothing to look at. Adding another must
  // make the sprite look again, or the new effect would never return to its pool.
  sprite->RemoveEffect(glow);
  for (int tick = 0; tick < 3; ++tick) registry->Update();
  const Ptr<EffectEntity> again = sprite->AddEffect("puff", Vec3(0));
  ASSERT_TRUE(again);
  // The pool may hand out the same entity as before, so the mark must have been taken off again.
  EXPECT_FALSE(again->inPool);
  Clock::Advance(5);
  registry->Update();
  EXPECT_TRUE(again->inPool);
}

TEST_F(SpriteLifeTest, AMachineAskedToStartInAStateThatIsNoneIsBorn) {
  DEBUG_MODEL = true;
  const ErrorLog errors;
  const auto sprite = Add(kWorker, true);
  // This machine is separate from the one that the manager runs for the sprite, and is updated by
  // hand below, so the single "born" comes from it.
  SpriteStateMachine machine(SpriteStateConstants::StateID_Root, *sprite);
  // AfterDead is not a state to start in. The machine logs the error and falls back to birth
  // instead of failing.
  machine.Init(SpriteStateConstants::StateID_AfterDead);
  EXPECT_EQ(errors.text, "Sprite Default State Error\n");
  EXPECT_EQ(machine.OwnerID(), sprite->SpriteID());
  machine.Update(0.125f);
  EXPECT_EQ(machine.CurrentStateID(), SpriteStateConstants::StateID_Borning);
  EXPECT_THAT(story, ElementsAre("born"));
}

using CharacterSpriteTest = CreatureTest;

TEST_F(CharacterSpriteTest, OnlyANewPersonGetsALastingIdAndASavedOneKeepsItsStamina) {
  const auto worker = Add(kWorker);
  EXPECT_EQ(registry->GetSpriteByStorageId(worker->Record()->StorageSpriteID), worker.Get());
  // A monster gets -1 for its storage id, so it cannot be looked up by one later.
  EXPECT_EQ(Add(kMonster)->Record()->StorageSpriteID, -1);

  worker->ChangeSP(-1);
  registry->RemoveSprite(worker->SpriteID(), true);
  const auto restored = registry->AddFromeArchive(worker->Record(), true).sprite.Cast<CharacterSprite>();
  // The row's full SP is 5. Coming back with 4 shows that a restored creature takes its stamina
  // from the record and is not filled up anew.
  EXPECT_EQ(restored->CharacterData->SP, 4);
}

TEST_F(CharacterSpriteTest, PaysStaminaOnlyWhereTheMapAsksForIt) {
  // The listener answers with whatever this holds at the time, so the test changes the map's rule
  // halfway by assigning to it.
  std::string costType = "none";
  AddEventListener(MSG_LEVEL_PROPERTY,
                   {this, [&](const std::string&, const Action<std::string>& answer) { answer(costType); }});
  const auto worker = Add(kWorker);
  worker->UseSP(CHARACTER_FUNCTION_BUILD);
  // The map's answer is still "none", so building costs nothing.
  EXPECT_EQ(worker->CharacterData->SP, 5);
  costType = "1";
  worker->UseSP(CHARACTER_FUNCTION_BUILD);
  EXPECT_FALSE(worker->NeedToSleep());
  worker->UseSP(CHARACTER_FUNCTION_ATTACK);
  // Building took 3 of 5 and left 2, which is not yet tired. Attacking takes 4 more: the cost is
  // charged in full, even below zero, and then sleep is needed.
  EXPECT_EQ(worker->CharacterData->SP, -2);
  EXPECT_TRUE(worker->NeedToSleep());

  SetCell("table_creature_vitality", 1, "DiamondVitality", 7);
  ExtraSpLogic::OnSleepDone(*worker, true);
  // From -2, a vitality of 7 leads to 5, which is also the SP in the worker's row.
  EXPECT_EQ(worker->CharacterData->SP, 5);
}

TEST_F(CharacterSpriteTest, AnnouncesItsHealthInWholePoints) {
  std::vector<int> heard;
  AddEventListener(MSG_CHARACTER_HP_CHANGE, {this, [&](int, int health) { heard.push_back(health); }});
  const auto worker = Add(kWorker);
  // Drops anything that was announced while the worker was being made.
  heard.clear();
  worker->SetHP(2.9f);
  worker->ChangeHP(-0.5f);
  EXPECT_FLOAT_EQ(worker->CharacterData->HP, 2.4f);
  // The fraction is cut off, not rounded: 2.9 and 2.4 are both told as 2. The second message is
  // sent although the whole number has not changed; the record keeps the fraction.
  EXPECT_THAT(heard, ElementsAre(2, 2));
}

TEST_F(CharacterSpriteTest, FollowsTheFingerUnlessItIsAMonster) {
  const auto worker = Add(kWorker, true);
  const auto monster = Add(kMonster, true);
  // Loaded sprites enter life on this first tick, so both are dragged while alive.
  Tick();
  const Vec3 finger(3, 2, 0);
  worker->OnDrag(finger);
  monster->OnDrag(finger);
  EXPECT_EQ(worker->TransformPos(), finger);
  // The drag moves both the node and the record, so a save made now would have the new place.
  EXPECT_EQ(worker->Record()->Position(), finger);
  EXPECT_TRUE(worker->GetBTBase()->Parameter(BTConstant::IsDrag));
  EXPECT_NE(monster->Position(), finger);
}

TEST_F(CharacterSpriteTest, StandsAtTheEdgeThatItComesFrom) {
  const auto worker = Add(kWorker);
  const auto standFor = [&](Cell cell) { return worker->MoveToCell(GlobalGrid::ConvertCellToWorld(cell)); };
  // The worker comes from cell (0, 0). The half is added on the coordinate that the two cells
  // share: y for (3, 0), x for (0, 3).
  EXPECT_EQ(standFor({3, 0}), GlobalGrid::ConvertCellInterpolatedToWorld({3, 0.5f}));
  EXPECT_EQ(standFor({0, 3}), GlobalGrid::ConvertCellInterpolatedToWorld({0.5f, 3}));
}

TEST_F(CharacterSpriteTest, RestsAfterAJobForAsLongAsItsPopulationsBandSays) {
  SetRows("table_creature_vitality", "id,BulildWaitMin,BulildWaitMax\n1,7,8");
  const auto worker = Add(kWorker);
  worker->ResetDecisionCD(CHARACTER_FUNCTION_BUILD);
  // The parameter is a moment on the clock, not a length of time. A band from 7 to 8 has to give
  // 7, so its upper end is not drawn.
  EXPECT_NEAR(worker->GetBTBase()->Parameter(BTConstant::ForceIdleTime), Clock::RealTimeSinceStartup() + 7, 0.01);
}

using CreatureVitalityTest = CreatureTest;

TEST_F(CreatureVitalityTest, CountsThePopulationAtMostEveryFifteenSeconds) {
  // Each worker counts for 10 heads, so the two added below make 20.
  SetCell("table_creature", kWorker, "Population", 10);
  ICreatureVitality& vitality = *GameServer::GetInstance().tableCacheProxy->CreatureVitality();
  vitality.SetIsHomeland(false);
  Add(kWorker);
  Add(kWorker);
  Clock::Advance(14);
  // Both workers are there already, but after 14 seconds the answer still rests on the older
  // count. At 16 seconds the heads are counted again and the band becomes 2.
  EXPECT_EQ(vitality.GetVitality().Id(), 1);
  Clock::Advance(2);
  EXPECT_EQ(vitality.GetVitality().Id(), 2);
  EXPECT_FALSE(vitality.GetVitality(-1));
}

}  // namespace
}  // namespace fern
