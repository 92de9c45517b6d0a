#include <gtest/gtest.h>

#include "persistence/player.h"
#include "progression/epitaph_proxy.h"
#include "progression/ui_box_data.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using Statu = TreasureBoxStatu;

Ptr<TreasureBoxData> Chest(int id) { return Make<TreasureBoxData>(id, 600, 60, "", "", 300); }

class ChestSlots : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    chests = LoadPlayer().epitaph.Get();
  }

  EpitaphProxy* chests = nullptr;
};

// A new player has three empty slots; a chest placed while another unlocks waits for diamonds; a fourth finds none.
TEST_F(ChestSlots, ChestsFillTheSlotsInOrderAndOnlyOneUnlocksAtATime) {
  ASSERT_EQ(chests->Datas().size(), 3u);
  for (const Ptr<TreasureBoxData>& slot : chests->Datas()) EXPECT_EQ(slot->Advertisement, 3600);
  EXPECT_EQ(chests->HasEmptyNum(), 3);
  EXPECT_FALSE(chests->JudgeEpitaphHaveEmpty());

  EXPECT_TRUE(chests->JudgeEpitaphHaveEmpty(Chest(20902)));
  const Ptr<TreasureBoxData> first = chests->Datas()[0];
  first->statu = Statu::Unlocking;
  chests->SetEpitaphDatas(first, 0, Statu::Locked);
  EXPECT_TRUE(chests->JudgeEpitaphHaveEmpty(Chest(20903)));
  EXPECT_EQ(chests->Datas()[1]->statu, Statu::ReceivedByDimond);
  EXPECT_TRUE(chests->JudgeEpitaphHaveEmpty(Chest(20904)));
  EXPECT_TRUE(chests->JudgeEpitaphHaveEmpty()) << "all three hold a chest";
  EXPECT_FALSE(chests->JudgeEpitaphHaveEmpty(Chest(20905)));
  EXPECT_EQ(chests->Datas()[2]->BoxId, 20904);

  int unlocking = -1;
  EXPECT_TRUE(chests->JudgeEpitaphHaveUnlock(unlocking));
  EXPECT_EQ(unlocking, 0);
  // The unlock ends: the others may be started again.
  first->statu = Statu::CanReceive;
  chests->SetEpitaphDatas(first, 0, Statu::Unlocking);
  EXPECT_EQ(chests->Datas()[1]->statu, Statu::Locked);
  EXPECT_EQ(chests->Datas()[2]->statu, Statu::Locked);
  EXPECT_FALSE(chests->EpitaphAdIsReady());

  chests = ReloadPlayer().epitaph.Get();
  EXPECT_EQ(chests->Datas()[0]->BoxId, 20902);
  EXPECT_EQ(chests->Datas()[0]->statu, Statu::CanReceive);
  EXPECT_EQ(chests->Datas()[2]->BoxId, 20904);
}

// Without a played advert no answer moves the end time; an answer of another id or a failure neither.
TEST_F(ChestSlots, AnAdvertOfAnotherIdOrAFailedOneLeavesTheEndTimeAlone) {
  chests->JudgeEpitaphHaveEmpty(Chest(20902));
  const Ptr<TreasureBoxData> slot = chests->Datas()[0];
  slot->statu = Statu::Unlocking;
  slot->UnLockTime = 10000;
  chests->PlayAdCallBack(chests->AdId, true);
  EXPECT_EQ(slot->UnLockTime, 10000) << "no advert was playing";
  chests->PlayEpitaphAd(0);
  chests->PlayAdCallBack(chests->AdId + 1, true);
  EXPECT_EQ(slot->UnLockTime, 10000);
  chests->PlayEpitaphAd(0);
  chests->PlayAdCallBack(chests->AdId, false);
  EXPECT_EQ(slot->UnLockTime, 10000);
}

// The rows of a box type are tiers by the home map's size; the second chest comes on three outcomes in ten for 30 or
// 35, never for 0.
TEST(ChestDraw, ATypesRowsAreTiersByTheHomesSizeAndTheSecondChestTakesItsTenths) {
  LoadTables();
  SetRows("table_level_box",
          "id,BoxType,JudgeValue,Box1Id,Box1Value,Box1Time,Box2Id,Box2Value,Box2Time\n"
          "1,1,100,11,70,60,12,30,120\n2,1,500,21,65,60,22,35,120\n3,2,100,31,100,60,32,0,120");
  UIBoxData draw;
  EXPECT_EQ(draw.GetBoxId(1, 80), 11);
  EXPECT_EQ(draw.GetBoxId(1, 300), 21);
  EXPECT_EQ(draw.GetBoxId(1, 600), -1);
  EXPECT_EQ(draw.GetBoxData(1, 600), nullptr);
  int second = 0;
  for (int roll = 0; roll < 400; ++roll) {
    const Ptr<TreasureBoxData> box = draw.GetBoxData(1, 80);
    ASSERT_TRUE(box->BoxId == 11 || box->BoxId == 12);
    second += box->BoxId == 12;
    EXPECT_EQ(box->UnlockMaxTimer, box->BoxId == 12 ? 120 : 60);
    EXPECT_EQ(box->statu, TreasureBoxStatu::Locked);
  }
  EXPECT_GT(second, 60);
  EXPECT_LT(second, 180);
  for (int roll = 0; roll < 50; ++roll) EXPECT_EQ(draw.GetBoxData(2, 10)->BoxId, 31);
}

}  // namespace
}  // namespace fern
