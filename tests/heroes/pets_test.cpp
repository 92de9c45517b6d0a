/*
 * Checks the arithmetic and edge rules behind the pets' backpack and feeding. The seat price is
 * worked out from table rows and the current capacity, and the area test from plain rectangles.
 * Feeding keeps state: food is added, spent and turned into score by separate calls, and two bus
 * messages tell of the changes.
 */
#include <gtest/gtest.h>

#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "heroes/messages.h"
#include "heroes/pets/feed_system.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "heroes/pets/pets_backpack_drag.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// A seat row from a size of 24 whose price rises by 5 every 4 seats, and one of a fixed price from 40.
TEST(PetsBackpackSeats, ThePriceRisesByStepsFromTheRowsLimit) {
  LoadTables();
  SetRows("table_pets_backpack_seats",
          "id,Seats,PayType,Price,Limit,Increase,IncreasePrice\n"
          "1,4,1002,10,24,4,5\n"
          "2,6,1002,50,40,0,0");
  // The row is the last whose Limit the capacity has reached, or the first below that. The price
  // adds 5 for each whole 4 seats past 24: 39 is 15 past, three steps, so 10 + 15 = 25. From 40
  // the second row's Increase of 0 means no steps.
  const struct {
    int capacity;
    int price;
    int seats;
  } cases[] = {{20, 10, 4}, {24, 10, 4}, {27, 10, 4}, {28, 15, 4}, {31, 15, 4},
               {32, 20, 4}, {39, 25, 4}, {40, 50, 6}, {60, 50, 6}};
  for (const auto& want : cases) {
    SCOPED_TRACE(want.capacity);
    PetsBackpackSeatsPrice price;
    price.Calculate(want.capacity);
    EXPECT_EQ(price.Price(), want.price);
    EXPECT_EQ(price.BuyGridCount(), want.seats);
    EXPECT_EQ(price.PayType(), 1002);
  }
}

TEST(PetsBackpackAreas, TouchingEdgesOverlapAndFlippedCornersCount) {
  const Rect area{0, 0, 100, 100};
  EXPECT_TRUE(RectsTouch(area, {100, 50, 10, 10})) << "touching the right edge";
  EXPECT_TRUE(RectsTouch(area, {50, 100, 0, 0})) << "a point on the top edge";
  EXPECT_FALSE(RectsTouch(area, {101, 50, 10, 10}));
  // This one spans y from -20 to -10, so it ends short of the area.
  EXPECT_FALSE(RectsTouch(area, {50, -20, 10, 10}));
  EXPECT_TRUE(RectsTouch(ScreenRect({100, 100}, {0, 0}), {50, 50, 0, 0})) << "corners given the wrong way round";
}

// Feeding with 30 a feeding and 100 a box: four feedings make a box, and collecting it keeps the rest.
TEST(Feeding, FoodIsSpentOnceAndAGiftBoxKeepsTheRestOfTheScore) {
  LoadTables();
  SetCell("table_baseconfig", 517, "Parameter1", 30);
  SetCell("table_baseconfig", 518, "Parameter1", 100);
  FeedSystem feeding;
  Object listener;
  int foodNews = 0;
  int giftNews = 0;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_FEED_COUNT_CHANGED, {&listener, [&] { ++foodNews; }});
  subscriptions.Add(MSG_FEED_GIFT_COUNT_CHANGED, {&listener, [&] { ++giftNews; }});

  EXPECT_FALSE(feeding.UseFood()) << "no food yet";
  EXPECT_EQ(foodNews, 0);
  for (int i = 0; i < 4; ++i) feeding.AddFood();
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(feeding.UseFood());
    feeding.AddGiftExp();
  }
  EXPECT_EQ(feeding.FoodCount(), 0);
  EXPECT_EQ(foodNews, 8);
  EXPECT_EQ(feeding.GiftScore(), 120);
  EXPECT_TRUE(feeding.HasGift());
  EXPECT_TRUE(feeding.UseGift());
  EXPECT_EQ(feeding.GiftScore(), 20);
  EXPECT_FALSE(feeding.HasGift());
  EXPECT_FALSE(feeding.UseGift()) << "a fifth of a box pays nothing";
  // Four score gains and one box collected; the refused UseGift sends nothing.
  EXPECT_EQ(giftNews, 5);
}

}  // namespace
}  // namespace fern
