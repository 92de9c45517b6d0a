/*
 * Follows a hero's buff from the hero's arrival on the map through spent uses, recovery, tiredness
 * and upgrade. The heroes' functions find their records through the relay, their announcements
 * reach the homeland controller, and the controller's work shows in BuffManager. The fixture
 * supplies the records and listens to the same announcements, so a test can check both the buff
 * and how often a change was told.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "heroes/hero_altar_functions.h"
#include "heroes/hero_config.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "level/game_msg_center.h"
#include "sprites/creatures/character_sprite.h"
#include "tests/ai/creature_stage.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kHero = 4901;
constexpr int kTireless = 4902;  // its buff needs no uses
constexpr int kRainHero = 7;

// Sets the buff and hero tables as a side effect and returns the creature rows. As an argument of
// the base constructor it runs before the stage is built, so the tables are ready by then.
// Creature 4901 is of hero type 7, with two uses and 60 seconds of recovery; 4902 is of type 8,
// with neither.
std::string HeroRows() {
  SetRows("table_buff", "id,BuffType,BuffLevel,BuffParam\n9101,1,1,4803\n9201,2,1,4804");
  SetRows("table_hero", "id,HeroType,SkillCD,SkillCount\n907,7,60,2\n908,8,0,0");
  return Format(
      "id,CreatureType,HeroType,FunctionType,SP,Hp,Buff1,Tendency1,AIConfig\n"
      "4901,4194304,7,{0},5,10,9101,3,hero\n4902,4194304,8,{0},5,10,9201,3,hero",
      HERO_FUNCTION_RESET_IN_ALTAR | HERO_FUNCTION_BUFF_RECOVER | CHARACTER_FUNCTION_IDLE);
}

// A map with heroes on it, whose holder turns their announcements into buffs.
class HeroAltar : public CreatureStage {
 protected:
  HeroAltar() : CreatureStage("id,Type,ImageType,Direction\n4901,524288,1,4\n4902,524288,1,4", HeroRows()) {
    relay->AddGetHeroInfoData({ear.Get(), [this] { return heroes; }});
    heard.Add(MSG_HERO_BUFF_EVENT, {ear.Get(), [this](int tableId, bool on) { events.push_back({tableId, on}); }});
    // The manager is a singleton and would otherwise carry buffs over from an earlier test.
    BuffManager::GetInstance().Clean();
  }

  static bool Raining() { return static_cast<bool>(BuffManager::GetInstance().GetBuff(BuffType::RAIN_CLOUD)); }

  Ptr<Object> ear = Make<Object>();
  Ptr<HeroInfoData> heroes = Make<HeroInfoData>();
  Ptr<HeroBuffHomelandController> holder = Make<HeroBuffHomelandController>();
  Subscriptions heard;
  std::vector<std::pair<int, bool>> events;
};

// A new hero gets its first uses as it comes, and its buff is on at once; spent uses turn it off once, and the
// recovery turns it on again only when its time is over.
TEST_F(HeroAltar, ANewHerosBuffComesOnWithItsFirstUsesAndRecovers) {
  const Ptr<CharacterSprite> hero = Add(kHero);
  ASSERT_TRUE(hero);
  ASSERT_TRUE(hero->GetFunction(HERO_FUNCTION_RESET_IN_ALTAR));
  ASSERT_TRUE(HeroConfig::Configs(kRainHero));
  // Records are kept by hero type, here 7, and not by the creature's table id 4901.
  const Ptr<HeroItemData> record = heroes->GetItemData(kRainHero);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->creatureTableId, kHero);
  EXPECT_EQ(record->collectPreference, 3);
  EXPECT_EQ(record->buffTimes, 2);
  EXPECT_FLOAT_EQ(record->buffRecoverTime, 60);
  EXPECT_TRUE(Raining());
  EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{kHero, true}}));

  record->buffTimes = 0;
  Notify(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, kRainHero);
  Notify(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, kRainHero);
  Notify(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, 8);  // another hero's
  EXPECT_FALSE(Raining());
  // One event for the buff coming on and one for its going off; the repeated notice and the other
  // hero's add none.
  EXPECT_EQ(events.size(), 2u) << "the change is told once";

  const Ptr<CSHeroBuffRecoverFunction> recovery =
      hero->GetFunction<CSHeroBuffRecoverFunction>(HERO_FUNCTION_BUFF_RECOVER);
  ASSERT_TRUE(recovery);
  // Half of the 60 seconds pass, so the first Recover changes nothing. The 31 seconds added next
  // cover the remaining 30, and the second Recover restores both uses and the full 60 seconds.
  recovery->OnUpdate(30);
  recovery->Recover();
  EXPECT_EQ(record->buffTimes, 0) << "not yet";
  EXPECT_TRUE(recovery->AccelerateElapseTime(true, 31, 5) == false);
  recovery->Recover();
  EXPECT_EQ(record->buffTimes, 2);
  EXPECT_FLOAT_EQ(record->buffRecoverTime, 60);
  EXPECT_TRUE(Raining());

  hero->SetSP(0);
  EXPECT_FALSE(Raining()) << "a tired hero lends nothing";
  hero->SetSP(5);
  EXPECT_TRUE(Raining());
  hero->SetUpgradeHeroId(4903);
  EXPECT_FALSE(Raining()) << "nor does one bound for its upgrade";
}

// The saved uses hold after a restart: the buff is on as the hero comes, with no change of state.
TEST_F(HeroAltar, ASavedHerosBuffIsOnAsTheMapLoads) {
  // The record exists before the hero comes, as after loading a save. One use left, not the full
  // two, makes a refill visible.
  const Ptr<HeroItemData> saved = heroes->AddHero(kRainHero);
  saved->buffTimes = 1;
  saved->buffRecoverTime = 12;
  Add(kHero);
  EXPECT_TRUE(Raining());
  EXPECT_EQ(saved->buffTimes, 1) << "a started recovery is not refilled";
  EXPECT_FLOAT_EQ(saved->buffRecoverTime, 12);

  saved->buffTimes = 0;
  saved->buffRecoverTime = 12;
  // The buff from the first half is cleared and a new controller takes the old one's place, so
  // rain afterwards could only come from the hero added next.
  BuffManager::GetInstance().Clean();
  holder->Release();
  holder = Make<HeroBuffHomelandController>();
  Add(kHero);
  EXPECT_FALSE(Raining()) << "a hero without uses lends nothing";
}

TEST_F(HeroAltar, AHeroWhoseBuffNeedsNoUsesLendsItWheneverItIsFit) {
  const Ptr<CharacterSprite> hero = Add(kTireless);
  EXPECT_TRUE(BuffManager::GetInstance().GetBuff(BuffType::THUNDER_CLOUD));
  const Ptr<HeroItemData> record = heroes->GetItemData(8);
  ASSERT_TRUE(record);
  // Zero uses would keep the other hero's buff off, yet here the buff is already on.
  EXPECT_EQ(record->buffTimes, 0);
  EXPECT_EQ(record->buffRecoverTime, std::numeric_limits<float>::lowest()) << "no recovery runs";
  hero->SetSP(0);
  EXPECT_FALSE(BuffManager::GetInstance().GetBuff(BuffType::THUNDER_CLOUD));
}

}  // namespace
}  // namespace fern
