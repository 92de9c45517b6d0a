/*
 * Checks how lent buffs compete in the shared BuffManager, and how hero records and the hero table
 * are kept. The fixture writes a small buff table and two lending creatures, empties the manager
 * and records which hero is told of a buff's use. One test drives the manager directly; the other
 * sends announcements over the bus, where a live controller turns a creature's id into buffs to
 * add or delete. The last two tests need no fixture and read HeroInfoData and HeroConfig.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "heroes/hero_config.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// Buffs of two kinds at two levels, and a hero that lends one of each kind with gaps between them.
class HeroBuffs : public testing::Test {
 protected:
  static constexpr int kLender = 49001;
  static constexpr int kOtherLender = 49002;

  HeroBuffs() {
    LoadTables();
    // 9101 and 9103 share BuffType 1 at levels 1 and 3, so they compete for one kind, while 9201
    // and 9301 are each alone in theirs.
    SetRows("table_buff",
            "id,BuffType,BuffLevel,BuffParam\n"
            "9101,1,1,4803\n9103,1,3,4805\n9201,2,1,4804\n9301,3,1,0.25");
    SetRows("table_creature", "id,HeroType,Buff1,Buff2\n49001,7,9101,0\n49002,8,9301,9201");
    SetCell("table_creature", kLender, "Buff3", "-1");
    // The manager is a singleton that outlives a test, so buffs left by an earlier one would
    // otherwise show up here.
    BuffManager::GetInstance().Clean();
    subscriptions.Add(MSG_HERO_USE_BUFF, {ear.Get(), [this](int heroType) { used.push_back(heroType); }});
  }

  static std::string Active(BuffType type) {
    const Ptr<Buff> buff = BuffManager::GetInstance().GetBuff(type);
    return buff ? buff->Id : "none";
  }

  Ptr<Object> ear = Make<Object>();
  Subscriptions subscriptions;
  std::vector<int> used;
};

TEST_F(HeroBuffs, TheHighestLevelOfAKindAppliesAndTheFirstSourceStays) {
  BuffManager& buffs = BuffManager::GetInstance();
  buffs.AddBuff(BuffHelp::__INVALID_ID__, 1);
  EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "none");
  buffs.UseBuff(BuffType::RAIN_CLOUD);
  EXPECT_TRUE(used.empty()) << "no buff of the kind: nothing is told";

  buffs.AddBuff("9101", 1);
  buffs.AddBuff("9103", 2);
  buffs.AddBuff("9103", 3);  // already active: keeps hero 2
  EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "9103");
  EXPECT_EQ(buffs.GetBuff(BuffType::RAIN_CLOUD)->BuffParam, "4805");
  buffs.UseBuff(BuffType::RAIN_CLOUD);
  // The use is credited to hero 2: 9103 outranks hero 1's 9101, and hero 3's repeat did not take
  // the buff over.
  EXPECT_EQ(used, std::vector<int>{2});

  // The weaker 9101 was kept while 9103 covered it, so it comes back without being added again.
  buffs.DeleteBuff("9103");
  EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "9101");
  buffs.DeleteBuff("9103");  // gone already
  buffs.DeleteBuff("-1");
  EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "9101");
  EXPECT_EQ(Active(BuffType::THUNDER_CLOUD), "none");

  buffs.Clean();
  EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "none");
  buffs.AddBuff("9201", 4);
  buffs.ChangeUser();
  EXPECT_EQ(Active(BuffType::THUNDER_CLOUD), "none") << "a new account inherits no buff";
}

// A holder hears the heroes' announcements only while it is there; the home maps never take an activity-score buff.
TEST_F(HeroBuffs, HoldersTurnAnnouncementsIntoBuffs) {
  {
    const Ptr<HeroBuffHomelandController> home = Make<HeroBuffHomelandController>();
    Notify(MSG_HERO_BUFF_EVENT, kLender, true);
    EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "9101") << "Buff2 0 and Buff3 -1 lend nothing";
    // The source is the creature's HeroType, 7, not the id 49001 that was announced.
    EXPECT_EQ(BuffManager::GetInstance().GetBuff(BuffType::RAIN_CLOUD)->BuffSource, 7);
    Notify(MSG_HERO_BUFF_EVENT, kOtherLender, true);
    // The refusal is per buff: of the two that 49002 lends, 9301 is dropped and 9201 still goes
    // in.
    EXPECT_EQ(Active(BuffType::ACTIVITY_SCORE), "none");
    EXPECT_EQ(Active(BuffType::THUNDER_CLOUD), "9201");
    Notify(MSG_HERO_BUFF_EVENT, kLender, false);
    EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "none");
    home->Release();
    Notify(MSG_HERO_BUFF_EVENT, kLender, true);
    EXPECT_EQ(Active(BuffType::RAIN_CLOUD), "none") << "a released holder hears nothing";
    EXPECT_EQ(Active(BuffType::THUNDER_CLOUD), "9201") << "releasing withdraws nothing";
  }
  const Ptr<HeroBuffActivityController> activity = Make<HeroBuffActivityController>();
  Notify(MSG_HERO_BUFF_EVENT, kOtherLender, true);
  EXPECT_EQ(Active(BuffType::ACTIVITY_SCORE), "9301");
  activity->Release();
  // A different holder can withdraw what the activity one added, since the buffs live in the
  // manager and not in the holder.
  const Ptr<HeroBuffLevelController> level = Make<HeroBuffLevelController>();
  Notify(MSG_HERO_BUFF_EVENT, kOtherLender, false);
  EXPECT_EQ(Active(BuffType::ACTIVITY_SCORE), "none");
  level->Release();
}

TEST(HeroRecords, AMapKeepsOneRecordForEachHeroType) {
  HeroInfoData heroes;
  EXPECT_FALSE(heroes.AddHero(0));
  EXPECT_FALSE(heroes.AddHero(-1));
  EXPECT_TRUE(heroes.heroDataList.empty());
  const Ptr<HeroItemData> first = heroes.AddHero(2);
  ASSERT_TRUE(first);
  EXPECT_EQ(heroes.AddHero(2), first);
  EXPECT_EQ(heroes.heroDataList.size(), 1u);
  EXPECT_EQ(heroes.GetItemData(2), first);
  EXPECT_FALSE(heroes.GetItemData(3));
  // lowest() is the most negative float; min() would be the smallest positive one.
  EXPECT_EQ(first->buffRecoverTime, std::numeric_limits<float>::lowest()) << "recovery has never started";
  EXPECT_TRUE(heroes.inviteData->isFirstEnter);
  EXPECT_FALSE(heroes.inviteData->isAlreadyClickInvite);
}

// The shipped heroes: each row has four collect rules and as many skins as it says.
TEST(HeroRecords, TheHeroTableIsReadWhole) {
  LoadTables();
  LoadTableCaches();
  const HeroConfig* owl = HeroConfig::Configs(1);
  ASSERT_TRUE(owl);
  EXPECT_EQ(owl->SkinConfigs.size(), 2u);
  EXPECT_EQ(owl->CollectConfigs.size(), 4u);
  EXPECT_EQ(owl->CollectConfigs[1].Param, 2);
  EXPECT_EQ(owl->SkinConfigs[1].Switch, HeroConfig::SkinConfig::SkinSwitchType::LEVEL_STARS);
  EXPECT_EQ(owl->SkinConfigs[1].Param2, 3);
  EXPECT_EQ(owl->SkillCD, 600);
  // The result points into the config's own SkinConfigs, so it is valid only while that vector
  // stays as it is.
  EXPECT_EQ(HeroConfig::FindSkin(1, 1), &owl->SkinConfigs[1]);
  EXPECT_FALSE(HeroConfig::FindSkin(1, 2));
  EXPECT_FALSE(HeroConfig::FindSkin(99, 0));
  EXPECT_FALSE(HeroConfig::Configs(99));
  for (const auto& [type, config] : HeroConfig::HeroConfigs()) {
    EXPECT_EQ(config->CollectConfigs.size(), 4u) << type;
    EXPECT_EQ(static_cast<int>(config->SkinConfigs.size()), config->SkinCount) << type;
  }
}

}  // namespace
}  // namespace fern
