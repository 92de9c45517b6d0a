/*
 * Checks what a finished merge pays out: articles, drop groups, currencies and scores.
 * MergeOutputTest writes a merge row of its own, calls Output, and collects what is announced in
 * said, in the order it arrives. The number of merged articles sets how many passes are made over
 * the row. The rolls come from a seeded generator, so the expected lists depend on both the number
 * and the order of the draws.
 */
#include "merge/pipeline/merge_output.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/fixed_random.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/messages.h"
#include "merge/pipeline/score_generate.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/clock.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(MergeOutput, CountsMergesAndReturnsByTheRuleOfThreeAndFive) {
  struct Case {
    int articles, merges, returned;
  };
  // In these rows a full five counts as two merges and a rest of three or four as one more: 14 = 5
  // + 5 + 4 gives 2 + 2 + 1 = 5. One article is returned for 4, 7, 12 and 17, but none for 2,
  // where nothing merges.
  const Case cases[] = {{2, 0, 0}, {3, 1, 0},  {4, 1, 1},  {5, 2, 0},  {6, 2, 0},  {7, 2, 1},  {8, 3, 0},
                        {9, 3, 0}, {10, 4, 0}, {11, 4, 0}, {12, 4, 1}, {13, 5, 0}, {14, 5, 0}, {17, 6, 1}};
  for (const Case& c : cases) {
    const MergeOutput::MergeCount count = MergeOutput::GetMergeCount(c.articles);
    EXPECT_EQ(std::pair(count.mergeTimes, count.returnCount), std::pair(c.merges, c.returned)) << c.articles;
    EXPECT_EQ(MergeOutput::GetReturnCount(c.articles), c.returned);
  }
}

// One merge row, whose every roll draws from a generator with a known seed.
class MergeOutputTest : public MergeTest {
 protected:
  static constexpr int kPiece = 29910;

  MergeOutputTest() {
    // Group 502 has an id but no rate in this row, and no list below expects it. Group 504 has a
    // rate of 1, yet it appears only when the combo is 2.
    SetRows("table_merge",
            "id,ChainGroupID,OutputStandardID,OutputStandardCountMax,SkipLevelRate,AdditionalID_1,AdditionalRate_1,"
            "AdditionalID_2,SpecialID_1,SpecialRate_1,ComboMergeOutputID,ComboMergeOutputRate\n"
            "29910,-1,20102,2,0.5,501,0.5,502,503,1,504,1");
    output->AddDropArticleEvent(
        {this, [this](int mergeID, int combo, DropEntityData record) {
           said.push_back(Format("article {0} {1} #{2} x{3}", record.tableId, record.variable, mergeID, combo));
         }});
    output->AddDropGroupEvent(
        {this, [this](int, int, DropInputDropData request) {
           // The request carries the id of its merge row as a std::string; std::any_cast throws if
           // it holds another type.
           said.push_back(Format("group {0} from {1}", request.dropId, std::any_cast<std::string>(request.msgData)));
         }});
    AddEventListener(MSG_SPRITE_MERGED, {this, [this](int id, int count, int, int, int combo) {
                                           said.push_back(Format("merged {0} x{1} combo {2}", id, count, combo));
                                         }});
  }

  void Output(int articles, int combo = 1, std::vector<int> treasures = {4, -1, 6, 10}) {
    // The 7 is the merge id that comes back as #7 in the article lines. With no treasures, the
    // articles' variable is 0.
    output->Output(7, {0, 0}, articles, 0, 0, kPiece, combo, treasures, true, {{0, 0}});
  }

  // GoogleTest makes a new fixture for each test, so every test starts again at the first draw of
  // seed 7.
  Ptr<MergeOutput> output = Make<MergeOutput>(Make<FixedRandom>(7));
  std::vector<std::string> said;
};

// Skip roll, count, three treasure indexes per piece, then the drop groups in column order; a chance of 0 or an id of
// -1 draws nothing, and a chance of 1 still draws.
TEST_F(MergeOutputTest, RollsEveryOutputOfEachPassInColumnOrder) {
  Output(5);
  // Five articles make two passes. The first skips a level, from 20102 to its own output 20103,
  // and misses group 501; the second stays at 20102 and hits 501. Group 503 has a rate of 1 and
  // drops in both.
  EXPECT_THAT(said, ElementsAre("article 20103 20 #7 x1", "article 20103 -1 #7 x1", "group 503 from 29910",
                                "article 20102 -1 #7 x1", "article 20102 -1 #7 x1", "group 501 from 29910",
                                "group 503 from 29910", "merged 29910 x5 combo 1"));
}

TEST_F(MergeOutputTest, AStandardOutputForTheWholeGroupComesOnceAndACombosDropsAfterThePasses) {
  SetCell("table_merge", kPiece, "OutputStandardSingle", 1);
  SetCell("table_merge", kPiece, "SkipLevelRate", 0);
  SetCell("table_merge", kPiece, "OutputStandardCountMax", 1);
  SetCell("table_merge", kPiece, "AdditionalRate_1", 0);
  Output(6, 2, {});
  // Six articles also make two passes, which shows in the two drops of 503, while the single
  // article and the combo's 504 come once.
  EXPECT_THAT(said, ElementsAre("article 20102 0 #7 x2", "group 503 from 29910", "group 503 from 29910",
                                "group 504 from 29910", "merged 29910 x6 combo 2"));
}

TEST_F(MergeOutputTest, ABallDropsOnceAndThenWaitsOutItsCoolDownAcrossPassesAndMerges) {
  SetRows("table_merge", "id,OutputStandardID,BallID_1,BallRate_1\n29913,-1,505,1");
  output->Output(7, {0, 0}, 10, 0, 0, 29913, 1, {}, true, {{0, 0}});  // four passes
  output->Output(7, {0, 0}, 3, 0, 0, 29913, 1, {}, true, {{0, 0}});
  // Five passes in all, four for the ten articles and one for the three, share one drop although
  // the rate is 1.
  EXPECT_EQ(std::ranges::count(said, "group 505 from 29913"), 1);
  platform::Clock::Advance(301);  // the cool-down of base row 228, in real time
  // Without this the drop from before the cool-down would be counted again.
  said.clear();
  output->Output(7, {0, 0}, 3, 0, 0, 29913, 1, {}, true, {{0, 0}});
  EXPECT_EQ(std::ranges::count(said, "group 505 from 29913"), 1);
}

TEST_F(MergeOutputTest, FewerThanThreeYieldNothingButAreStillAnnounced) {
  Output(2);
  // Two articles make no pass, so even group 503, with its rate of 1, does not drop.
  EXPECT_THAT(said, ElementsAre("merged 29910 x2 combo 1"));
}

TEST_F(MergeOutputTest, ASkippedLevelWhoseNextHasNoOutputKeepsTheFirst) {
  // A skip takes the output of the row it would have made. With that set to -1 there is nothing to
  // skip to, and 20102 is made even at a skip rate of 1.
  SetCell("table_merge", 20102, "OutputStandardID", -1);
  SetCell("table_merge", kPiece, "SkipLevelRate", 1);
  SetCell("table_merge", kPiece, "OutputStandardCountMax", 1);
  Output(3, 1, {});
  EXPECT_EQ(said.front(), "article 20102 0 #7 x1");
}

TEST_F(MergeOutputTest, ChecksAheadWhetherARowCanBePaidOut) {
  EXPECT_TRUE(MergeOutput::CanOutput(kPiece));
  // The pipeline tests spoil a number in the seedling's row in a similar way and expect its search
  // to answer False.
  SetCell("table_merge", kPiece, "Type", "");
  EXPECT_FALSE(MergeOutput::CanOutput(kPiece)) << "an unused column must still hold a number";
  EXPECT_FALSE(MergeOutput::CanOutput(29999)) << "no row";
}

TEST_F(MergeOutputTest, PaysItsCurrenciesAtOnceAndTellsTheCounterOfAScore) {
  SetRows("table_merge",
          "id,OutputStandardID,CommentCoinType1,CommentCoinNumber1,CommentCoinType2,CommentCoinNumber2\n"
          "29911,-1,1014,4,0,9\n29912,-1,1014,0,1000,0");
  std::vector<std::string> told;
  AddEventListener(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD,
                   {this, [&](int64_t type, int count, int, Cell) { told.push_back(Format("{0} {1}", type, count)); }});
  // Only the difference is compared, so coins the player already has do not matter.
  const int before = GameServer::GetInstance().player->coin->CoinValue(1014);
  output->Output(7, {0, 0}, 6, 0, 0, 29911, 1, {}, true, {{0, 0}});  // two passes
  output->Output(7, {0, 0}, 3, 0, 0, 29912, 1, {}, true, {{0, 0}});  // nothing: an amount or a type of 0
  // Two passes pay 4 each, which makes 8, and each is announced by itself. The 9 beside a type of
  // 0 pays nothing.
  EXPECT_EQ(GameServer::GetInstance().player->coin->CoinValue(1014) - before, 8);
  EXPECT_THAT(told, ElementsAre("1014 4", "1014 4"));
}

TEST_F(MergeOutputTest, AMadeArticleScoresItsOwnScoreTimesTheCombosFactor) {
  std::vector<std::string> scores;
  AddEventListener(MSG_SCORE_ADDED, {this, [&](int amount, int, Cell, uint8_t) { scores.push_back(ToText(amount)); }});
  using namespace GameConstants;
  SetCell("table_article", 20103, "Score", 3);
  ScoreGenerate::MergeDropSprite(GAMEOBJECT_SPRITE_ARTICLE, 20103, 1, {0, 0});  // a daisy scores 3
  ScoreGenerate::MergeDropSprite(GAMEOBJECT_SPRITE_ARTICLE, 20103, 2, {0, 0});
  ScoreGenerate::MergeDropSprite(GAMEOBJECT_SPRITE_ARTICLE, 20103, 12, {0, 0});  // no such combo
  ScoreGenerate::MergeDropSprite(GAMEOBJECT_SPRITE_ARTICLE, 20101, 1, {0, 0});   // a seedling scores nothing
  ScoreGenerate::MergeDropSprite(GAMEOBJECT_SPRITE_ARTICLE | SPRITE_ARTICLE_NORMAL, 20103, 1, {0, 0});
  // The first call gives 3 and the second 3 × 1.5 = 4.5, told as 5. The other three add nothing;
  // the last fails on its type, which carries SPRITE_ARTICLE_NORMAL as well.
  EXPECT_THAT(scores, ElementsAre("3", "5")) << "4.5 rounds up";
}

}  // namespace
}  // namespace fern
