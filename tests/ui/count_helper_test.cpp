/*
 * Pins how scores and large amounts are shortened for display, with cases on both sides of the
 * limits where the form or the rounding changes.
 */
#include <gtest/gtest.h>

#include "ui/widgets/count_helper.h"

namespace fern {
namespace {

TEST(CountHelperTest, ScoresShortenAsTheyGrow) {
  struct Case {
    int score, needed;
    const char* shown;
  };
  // The needed score rounds up, 6789 to 7K and 123456 to 124K, while the score itself is cut down
  // to 123K. If either number is negative the text is empty.
  for (const Case& test : {Case{40, 99, "40/99"}, Case{1234, 5678, "1234/5678"}, Case{12345, 6789, "12345/7K"},
                           Case{123456, 123456, "123K/124K"}, Case{-1, 5, ""}, Case{5, -1, ""}}) {
    EXPECT_EQ(CountHelper::Convert_HeroicScore_2_String(test.score, test.needed), test.shown) << test.shown;
  }
}

TEST(CountHelperTest, LargeAmountsKeepFourFiguresCutOff) {
  EXPECT_EQ(CountHelper::ConvertNumber_M_B(9'999'999), "9999999");
  EXPECT_EQ(CountHelper::ConvertNumber_M_B(10'000'000), "10M");
  EXPECT_EQ(CountHelper::ConvertNumber_M_B(12'345'678), "12.34M");
  EXPECT_EQ(CountHelper::ConvertNumber_M_B(123'456'789), "123.4M");
  // The largest int still ends in M.
  EXPECT_EQ(CountHelper::ConvertNumber_M_B(2'147'483'647), "2147M");
  EXPECT_EQ(CountHelper::ConvertNumber_k_Ceil(1000), "1K");
  EXPECT_EQ(CountHelper::ConvertNumber_k_Ceil(1001), "2K");
  EXPECT_EQ(CountHelper::ConvertNumber_k_Ceil(0), "0K");
  EXPECT_EQ(CountHelper::ConvertNumber_k_Floor(1999), "1K");
  // Cut, not rounded: rounding would give 100.
  EXPECT_FLOAT_EQ(CountHelper::Keep4Digits(99.999f), 99.99f);
  EXPECT_FLOAT_EQ(CountHelper::Keep4Digits(1234.5f), 1234);
}

}  // namespace
}  // namespace fern
