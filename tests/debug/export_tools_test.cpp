/*
 * Checks the stopwatch's text and its start, pause and stop, then the collecting of interface
 * picture names from the tables and the prefix test for such names. The picture test puts its own
 * rows into two tables after loading them, and looks for those names in the collected list, which
 * has one name to a line.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "debug/consume_time_statistics.h"
#include "debug/export_tools.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using console::ExportUIAssetsInConfig;
using console::GetConfiguredPictures;
using ProDebug::ConsumeTimeStatistics;

TEST(Stopwatch, ShowsItsTimeWithDaysAndFractionsOnlyWhenThereAreAny) {
  using namespace std::chrono;
  // 90061 seconds are 86400 + 3600 + 60 + 1, hence one day and 01:01:01. The fraction has seven
  // places, so 100 ns is its smallest step and 99 ns leaves no fraction at all.
  const struct {
    ConsumeTimeStatistics::Clock::duration elapsed;
    const char* text;
  } cases[] = {
      {nanoseconds(0), "00:00:00"},
      {milliseconds(1500), "00:00:01.5000000"},
      {seconds(90061) + nanoseconds(100), "1.01:01:01.0000001"},
      {seconds(-1), "-00:00:01"},
      {nanoseconds(99), "00:00:00"},  // below the seventh place
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConsumeTimeStatistics::Text(duration_cast<ConsumeTimeStatistics::Clock::duration>(c.elapsed)), c.text);
  }
}

TEST(Stopwatch, StoppedAtOnceItMeasuredNothingAndAfterAStopItStartsFromZero) {
  ConsumeTimeStatistics watch("load");
  EXPECT_EQ(watch.Stop(), "00:00:00");
  watch.Start();
  watch.Pause();
  watch.Pause();  // a second pause keeps the time
  // Start and the first pause may lie less than 100 ns apart, which would read as zero, so the
  // text is only required not to be empty.
  EXPECT_NE(watch.Stop(), "");
  EXPECT_EQ(watch.Stop(), "00:00:00") << "the stop before set it to zero";
}

TEST(PictureExport, EachInterfacePictureOnceAtItsFirstPlaceAndOnlyThoseThatBeginAsOurs) {
  LoadTables();
  SetRows("table_article",
          "id,Image,BoxUnlockImage\n990001,ui_zz_first,fx_zz_effect\n990002,ui_zz_second,ui_zz_first\n");
  SetRows("table_token", "id,TokenIcon,SpecialRes\n990003,UI_zz_upper, ui_zz_blank\n990004,ui_zz_second,ui_zz_third\n");
  const std::string list = GetConfiguredPictures().Collect();
  // The line break put in front lets the first name be found like the others, as a whole line
  // between two breaks.
  const std::string lines = "\n" + list;
  const auto at = [&lines](std::string_view name) { return lines.find("\n" + std::string(name) + "\n"); };
  ASSERT_NE(at("ui_zz_first"), std::string::npos) << list;
  EXPECT_LT(at("ui_zz_first"), at("ui_zz_second"));
  EXPECT_LT(at("ui_zz_second"), at("ui_zz_third"));
  // The first and the last occurrence are the same, so the name stands there once, although two
  // columns hold it.
  EXPECT_EQ(list.find("ui_zz_first"), list.rfind("ui_zz_first")) << "once";
  EXPECT_EQ(list.find("ui_zz_second"), list.rfind("ui_zz_second"));
  for (const char* skipped : {"fx_zz_effect", "UI_zz_upper", " ui_zz_blank"}) {
    EXPECT_EQ(list.find(skipped), std::string::npos) << skipped;
  }
  // A second collection must not add to the first.
  EXPECT_EQ(GetConfiguredPictures().Collect(), list) << "the same tables, the same list";
}

TEST(UIAssetExport, APrefixCountsOnlyAtTheVeryStartInItsOwnCase) {
  // fx_ui_glow holds ui_ further in, so a search anywhere in the text would wrongly accept it.
  for (const auto& [text, ours] : {std::pair{"ui_button", true},
                                   {"mg_tile", true},
                                   {"UI_button", false},
                                   {" ui_button", false},
                                   {"fx_ui_glow", false},
                                   {"", false}}) {
    EXPECT_EQ(ExportUIAssetsInConfig::CheckField(text), ours) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace fern
