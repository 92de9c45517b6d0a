/*
 * Has the tool write its generated ranking list, reads the list back and checks its header fields
 * and every row, then writes a second time to see that the size stays fifty.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/user.h"
#include "platform/app/files.h"
#include "ranking/level_rank_data.h"

namespace fern {
namespace {

TEST(RankTestList, TheWrittenListReadsBackAsFiftyPlayersWithTheSignedInPlayerThird) {
  // A fresh folder comes first: the next check needs one in which no list was written.
  platform::Files::SetDataFolder(platform::Files::MakeTemporaryFolder());
  EXPECT_FALSE(LevelRankServerDataTool::GetData()) << "nothing written yet";

  LevelRankServerDataTool::CreateTestData();
  const std::optional<LevelRankServerData> list = LevelRankServerDataTool::GetData();
  // An assertion rather than an expectation, since the lines below dereference the list.
  ASSERT_TRUE(list);
  EXPECT_EQ(list->code, 200);
  EXPECT_EQ(list->msg, "");
  ASSERT_TRUE(list->result && list->result->info && list->result->rankingList);
  EXPECT_EQ(list->result->info->ttl, 1000);
  const std::vector<LevelRank>& rows = *list->result->rankingList;
  ASSERT_EQ(rows.size(), 50u);
  for (int i = 1; i <= 50; ++i) {
    const LevelRank& row = rows[i - 1];
    SCOPED_TRACE(i);
    EXPECT_EQ(row.ranking, i);
    EXPECT_EQ(row.star_num, 98);
    EXPECT_EQ(row.play_time_long, i);
    EXPECT_EQ(row.group_id, "71010109:1");
    if (i == 3) {
      EXPECT_EQ(row.user_id, User::GetUID());
      EXPECT_EQ(row.nick_name, "Self");
    } else {
      EXPECT_EQ(row.user_id, std::to_string(i));
      // The letter is 'a' plus the place modulo 25: 1 gives b, 24 gives y, 25 gives a and 26 gives
      // b again, so z never occurs.
      EXPECT_EQ(row.nick_name, std::string(1, static_cast<char>('a' + i % 25)));
    }
  }
  EXPECT_EQ(rows[0].nick_name, "b");
  EXPECT_EQ(rows[24].nick_name, "a") << "the letters go round after y";

  // Written again, the file is replaced, not added to.
  LevelRankServerDataTool::CreateTestData();
  EXPECT_EQ(LevelRankServerDataTool::GetData()->result->rankingList->size(), 50u);
}

}  // namespace
}  // namespace fern
