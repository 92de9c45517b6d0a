/*
 * Runs the timed and clicked drops of an article on slots the test fills in by hand, second by
 * second and over time spent away. Slots lends its slots and saved records to TimeDropLogic and
 * ClickDropLogic, which write their progress into those records, so a test can read or change them
 * between calls. Because a new logic carries on from the records it finds, tests clear them before
 * starting afresh. The last test checks how a level chooses its crop drop and keeps it.
 */
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/util/fixed_random.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/drops/crop_drop_table_data_cache.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/drops/sources/click_drop_logic.h"
#include "merge/drops/sources/time_drop_logic.h"
#include "merge/normal_article.h"
#include "platform/app/random.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;

// Timed slots of an article, kept by the test.
class Slots : public ITimeDrop, public IClickDrop {
 public:
  std::span<const TimeDrop> GetTimeDropData() const override { return timeSlots; }
  // Handed out as a reference to the list itself: the logic adds its records here, and the tests
  // see each change at once.
  StorageList<Ptr<TimeDropSerializeData>>& GetTimeDropSerializeData() override { return timeRecords; }
  int64_t GetTimeDropSourceType() const override { return 128; }
  int BodyChildCount() const override { return body; }
  int InnerChildCount() const override { return 0; }
  std::span<const ClickDrop> GetClickDropData() const override { return clickSlots; }
  StorageList<Ptr<ClickDropSerializeData>>& GetClickDropSerializeData() override { return clickRecords; }

  std::array<TimeDrop, 2> timeSlots{};
  StorageList<Ptr<TimeDropSerializeData>> timeRecords;
  std::array<ClickDrop, 2> clickSlots{};
  StorageList<Ptr<ClickDropSerializeData>> clickRecords;
  // Set by a test to pretend that this many things already sit on the article's body.
  int body = 0;
};

// The logics need the sprite id of an article on the map, so a seedling is placed first. Each
// MSG_DROP sent is noted in `dropped` by its drop id.
class DropTimers : public MergeTest {
 protected:
  DropTimers() {
    article = Put(kSeedling, {0, 0});
    subscriptions.Add(MSG_DROP, {this, [this](const DropInputDropData& input) { dropped.push_back(input.dropId); }});
  }

  // Seconds at which a slot drops over a span, in whole-second steps.
  std::vector<int> DropTimes(const TimeDrop& slot, int seconds) {
    slots.timeSlots[0] = slot;
    TimeDropLogic logic(article->SpriteID(), slots);
    std::vector<int> times;
    for (int t = 1; t <= seconds; ++t) {
      // A frame of one second moves the clock and Drop then tries the roll, so a time in the list
      // is the second at whose end the drop came.
      bool dies = false;
      logic.OnFrame(1, dies);
      if (logic.Drop()) times.push_back(t);
    }
    return times;
  }

  Ptr<NormalArticle> article;
  Slots slots;
  std::vector<int> dropped;
  Subscriptions subscriptions;
};

// In the second case the window is open for 10 seconds and shut for 20. The drop at 8 leaves 2
// seconds, too few for another 8, and the interval starts anew when the window opens at 30, giving
// 38. An interval of 15 never fits into a window of 10, and TimeRanLimit ends the fourth case
// after two drops.
TEST_F(DropTimers, ASlotDropsWhenItsIntervalIsUpAndOnlyWhileItsWindowIsOpen) {
  struct Case {
    TimeDrop slot;
    std::vector<int> times;
  };
  const Case cases[] = {
      {{.Rate = 1, .DropID = 5, .MinTime = 5, .MaxTime = 5}, {5, 10, 15, 20, 25, 30, 35, 40}},
      {{.Rate = 1, .DropID = 5, .MinTime = 8, .MaxTime = 8, .AvalidTime = 10, .CD = 20}, {8, 38}},
      {{.Rate = 1, .DropID = 5, .MinTime = 15, .MaxTime = 15, .AvalidTime = 10, .CD = 20}, {}},
      {{.Rate = 1, .DropID = 5, .MinTime = 5, .MaxTime = 5, .TimeRanLimit = 2}, {5, 10}},
      {{.Rate = 0, .DropID = 5, .MinTime = 5, .MaxTime = 5}, {}},
  };
  for (const Case& c : cases) {
    // Without this, a case would go on with the clock and drop count of the one before.
    slots.timeRecords.clear();
    EXPECT_EQ(DropTimes(c.slot, 40), c.times) << c.slot.MinTime << " " << c.slot.AvalidTime;
  }
}

TEST_F(DropTimers, AMissStillDrawsANewIntervalAndASlotWithoutAnIntervalRollsOnceACall) {
  slots.timeSlots[0] = {.Rate = 0.3f, .DropID = 5, .MinTime = 0, .MaxTime = 0};
  TimeDropLogic logic(article->SpriteID(), slots);
  // The roll hits when it is not above the Rate: 0.5 misses 0.3 and 0.2 hits it. No frame is run
  // in between, as an interval of 0 is up at once, and a miss leaves DropCount alone.
  platform::Random::Script({0.5f});
  EXPECT_FALSE(logic.Drop());
  EXPECT_EQ(slots.timeRecords[0]->DropCount, 0);
  platform::Random::Script({0.2f});
  EXPECT_TRUE(logic.Drop());
  EXPECT_EQ(slots.timeRecords[0]->DropCount, 1);
  EXPECT_THAT(dropped, ElementsAre(5));
  // Catching up on such a slot with a window of under a second, on a map without room, ends.
  subscriptions.Add(MSG_DROP_CELL_CHECK, {this, [](int, Cell, int, const Action<bool>& answer) { answer(false); }});
  // Window and pause together last one second, so a single slice of 5 seconds spans several of
  // them, with a drop due at any moment and no cell to put it on. The call has to return all the
  // same.
  slots.timeSlots[0] = {.Rate = 1, .MinTime = 0, .MaxTime = 0, .AvalidTime = 0.5f, .CD = 0.5f};
  slots.timeRecords.clear();
  TimeDropLogic windowless(article->SpriteID(), slots);
  EXPECT_FALSE(windowless.AccelerateElapseTime(true, 60, 5));
  slots.timeSlots[0] = {.Rate = 1, .MinTime = 0, .MaxTime = 2, .AvalidTime = 3, .CD = 3};
  slots.timeRecords.clear();
  TimeDropLogic instant(article->SpriteID(), slots);
  // Makes the drop due at once, whatever interval between 0 and 2 was drawn when the record was
  // made.
  slots.timeRecords[0]->NextDropTime = 0;
  EXPECT_FALSE(instant.AccelerateElapseTime(true, 61, 5));
  // Neither catch-up sent a drop; the 5 is still the one from the hit above.
  EXPECT_THAT(dropped, ElementsAre(5));
}

TEST_F(DropTimers, DiesAfterItsLastDropAndAFullBodyStopsTheSlot) {
  slots.timeSlots[0] = {.Rate = 1,
                        .DropID = 5,
                        .PlaceType = TimeDropPlaceType::Self,
                        .MinTime = 1,
                        .MaxTime = 1,
                        .BodyLimit = 2,
                        .DieCount = 3};
  TimeDropLogic logic(article->SpriteID(), slots);
  bool dies = false;
  for (int i = 0; i < 3; ++i) {
    logic.OnFrame(1, dies);
    logic.Drop();
  }
  // After the third drop it takes one more frame for the death to be reported, since OnFrame is
  // what sets the flag.
  logic.OnFrame(1, dies);
  EXPECT_TRUE(dies);
  // The old record holds three drops and would count as dead, which would hide the effect of the
  // full body tested next.
  slots.timeRecords.clear();
  slots.body = 2;
  TimeDropLogic full(article->SpriteID(), slots);
  full.OnFrame(5, dies);
  // Five seconds are well past the interval of 1, yet nothing comes due, because the body holds as
  // many things as BodyLimit allows.
  EXPECT_FALSE(full.OnFrame(1, dies));
  // Tries a single slot without the logic around it, on the record that `full` has just made:
  // catching up respects the full body too.
  NATimeDropItem worker(article->SpriteID(), slots.timeSlots[0], slots.timeRecords[0], slots);
  EXPECT_FALSE(worker.AccelerateElapseTime(true, 60, 5));
}

TEST_F(DropTimers, RecordsWithoutASlotNumberTakeTheirPositionsOrTheSlotTheirClicksBelongTo) {
  slots.timeRecords = {Make<TimeDropSerializeData>(), Make<TimeDropSerializeData>()};
  TimeDropLogic timed(article->SpriteID(), slots);
  // Slot numbers start at 1, so the record at position 0 belongs to slot 1.
  EXPECT_EQ(slots.timeRecords[0]->Index, 1);
  EXPECT_EQ(slots.timeRecords[1]->Index, 2);

  slots.clickSlots[1] = {.Rate = 1, .DropID = 9, .ClickTimesMin = 4, .ClickTimesMax = 4};
  const auto old = Make<ClickDropSerializeData>();
  old->IsSetData = true;
  old->EnableDropTimes = 4;
  const auto first = Make<ClickDropSerializeData>();
  first->IsSetData = true;
  first->Index = 1;
  // By position, `old` would be slot 1, but `first` already has that number. Its 4 clicks fit the
  // range 4 to 4 of the second slot, so it becomes 2.
  slots.clickRecords = {old, first};
  ClickDropLogic clicks(article->SpriteID(), slots);
  EXPECT_EQ(old->Index, 2);
  std::vector<int> ids;
  EXPECT_TRUE(clicks.Drop(Action<int>::Unowned([&](int dropId) { ids.push_back(dropId); })));
  // Just the second slot answers; the first was left empty and has nothing to drop.
  EXPECT_THAT(ids, ElementsAre(9));
}

TEST_F(DropTimers, AClickRollsWithTheSeedOfItsPreviewAndUsesItsStockHitOrMiss) {
  slots.clickSlots[0] = {.Rate = 0.5f,
                         .DropID = 7,
                         .OutputCD = 20.7f,
                         .ClickTimesMin = 3,
                         .ClickTimesMax = 3,
                         .DieType = ClickDieType::RandomTimes};
  ClickDropLogic clicks(article->SpriteID(), slots);
  // The cool-down is cut to whole seconds, 20.7 to 20.
  EXPECT_EQ(slots.clickRecords[0]->NextCDTime, 20);
  for (int click = 0; click < 3; ++click) {
    // The seed is read before the click. Preview and click then roll the same number from it: at a
    // Rate of 0.5 a roll of 50 hits and 51 misses. The preview itself uses up no stock.
    const int seed = clicks.GetSeed();
    const bool expected = 0.5f >= FixedRandom(seed).Next(1, 100) * 0.01f;
    bool previewed = false;
    clicks.TryDrop(Action<int, int>::Unowned([&](int, int) { previewed = true; }));
    EXPECT_EQ(previewed, expected);
    EXPECT_EQ(clicks.Drop(), expected);
  }
  bool dies = false;
  // Three clicks have emptied the stock of 3, whether they hit or missed, and with this DieType an
  // empty stock means the article dies.
  EXPECT_EQ(clicks.OnFrame(1, dies), 0);
  EXPECT_TRUE(dies);
  EXPECT_FALSE(clicks.Drop());
  // The cool-down draws the stock anew, whatever was left.
  clicks.OnFrame(20, dies);
  // The frame of 0 seconds passes no time and just reads the stock after the refill. The death
  // flag is written anew by each frame, so it is gone again.
  EXPECT_EQ(clicks.OnFrame(0, dies), 3);
  EXPECT_FALSE(dies);
}

TEST_F(DropTimers, CatchingUpOnClicksStopsAtEachSlotsFirstRefill) {
  // With 7 seconds to go, the first slice of 5 leaves 2 and the second refills the stock. The
  // cool-down then starts at the full 20 and the 3 seconds left over are dropped. The third slice
  // no longer touches it.
  slots.clickSlots[0] = {.Rate = 1, .DropID = 7, .OutputCD = 20, .ClickTimesMin = 1, .ClickTimesMax = 1};
  ClickDropLogic clicks(article->SpriteID(), slots);
  slots.clickRecords[0]->NextCDTime = 7;
  slots.clickRecords[0]->EnableDropTimes = 0;
  // The empty second slot never refills, so the time away is used up.
  EXPECT_TRUE(clicks.AccelerateElapseTime(true, 60, 5));
  EXPECT_EQ(slots.clickRecords[0]->EnableDropTimes, 0);
  EXPECT_TRUE(clicks.AccelerateElapseTime(false, 55, 5));
  EXPECT_EQ(slots.clickRecords[0]->EnableDropTimes, 1);
  EXPECT_EQ(slots.clickRecords[0]->NextCDTime, 20);
  EXPECT_TRUE(clicks.AccelerateElapseTime(false, 50, 5));
  EXPECT_EQ(slots.clickRecords[0]->NextCDTime, 20);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

class CropDrops : public MergeTest {};

// The seedling's chain is 201, so of the first level's slots the second wins with drop 12,
// although it is not listed first. The third slot has a drop id of 0 and is passed over. Asking
// three times shows that the answer stays the same.
TEST_F(CropDrops, ALevelKeepsTheBegunChainAsItsTargetAndIgnoresEmptySlots) {
  SetRows("table_article_crops",
          "id,CropsExtraDrop1,CropsExtraDrop1Group,CropsExtraDrop2,CropsExtraDrop2Group,CropsExtraDrop3,"
          "CropsExtraDrop3Group\n9998,11,202,12,201,0,299\n9997,13,202,0,0,0,0");
  IllustrationRuntimeController::Get().BuildDataFromTable();
  IllustrationRuntimeController::Get().TryAddIllustration(kSeedling, Vec3(0));
  CropDropTableDataCache cache;
  cache.CacheConfig();
  for (int i = 0; i < 3; ++i) {
    const std::optional<CropDropItem> item = cache.GetCropDrop(9998);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->DropID, 12);
    EXPECT_EQ(item->ChainID, 201);
  }
  // Nothing begun: one is drawn, and kept.
  const std::optional<CropDropItem> drawn = cache.GetCropDrop(9997);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->DropID, 13);
  // A level without a row gives no answer at all.
  EXPECT_FALSE(cache.GetCropDrop(12345));
}

}  // namespace
}  // namespace fern
