/*
 * Sets the season in a config table and asks SubstituteBySeason what an article on the map would
 * turn into, whether it should, and whether at once.
 */
#include <gmock/gmock.h>

#include "merge/normal_article.h"
#include "merge/substitution/substitute_by_season.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// The seedling turns into a sprig, acorn, tulip or nothing by the season on every map, and into a rose on this one.
const Rows kReplacements = {
    {"table_article_replace",
     "id,ArticleId,Position,Season0,Season1,Season2,Season3,SeasonMode\n"
     "1,20101,-1,20102,20201,20104,0,2\n2,20201,9998,20105,20105,20105,20105,1\n3,20201,-1,20102,20102,20102,20102,2"},
};

class SeasonTest : public MergeTest {
 protected:
  SeasonTest() : MergeTest({}, {}, kReplacements) {}

  void Season(int value) { SetCell("table_baseconfig", 2001, "Parameter1", value); }
};

TEST_F(SeasonTest, EachSeasonReadsItsOwnColumn) {
  const SubstituteBySeason season(*Put(kSeedling, {0, 0}));
  struct Case {
    int season, target;
    bool should;
  };
  // Seasons 8, 16, 2 and 4 read Season0 to Season3 in that order. Season 1 matches no column and
  // gives -1; neither that nor a target of 0 leads to a substitution.
  for (const Case& c :
       {Case{8, 20102, true}, Case{16, 20201, true}, Case{2, 20104, true}, Case{4, 0, false}, Case{1, -1, false}}) {
    // The season changes under an object already built, so its answers must follow the table at
    // each call.
    Season(c.season);
    EXPECT_EQ(season.GetTargetID(), c.target) << c.season;
    EXPECT_EQ(season.ShouldSubstitute(), c.should) << c.season;
  }
  Season(8);
  EXPECT_FALSE(season.ShouldSubstituteRightNow()) << "the player is asked first";
}

TEST_F(SeasonTest, TheRowOfThisMapWinsOverTheOneForEveryMap) {
  Season(2);
  const SubstituteBySeason season(*Put(kAcorn, {0, 0}));
  // Both acorn rows fit here. Season 2 reads 20105 from the row with Position 9998 and 20102 from
  // the one with -1, so the result shows which was used.
  EXPECT_EQ(season.GetTargetID(), 20105);
  EXPECT_TRUE(season.ShouldSubstituteRightNow());
  EXPECT_FALSE(SubstituteBySeason(*Put(kSprig, {1, 0})).ShouldSubstitute()) << "no row at all";
}

}  // namespace
}  // namespace fern
