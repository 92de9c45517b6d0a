#include "services/ranking_stand_in.h"

#include <nlohmann/json.hpp>

#include "account/user.h"
#include "net/net_work_helper.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "tests/support/services_fixture.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using platform::Clock;
using services::RankingStandIn;

// The web service's ranking boards, asked as the game asks.
class RankingStandInTest : public ServicesFixture {
 protected:
  RankingStandInTest() {
    User::SetPlatformType(User::ePlatformType::APPLE);
    User::SetUserID("player-1");
    // A ranking and a race, their runs beginning now and running 1000 seconds before 200 of rewards.
    const Json schedule = {{"activities",
                            {{{"act_id", 3201},
                              {"type", 2},
                              {"line_id", 70},
                              {"level_id", 9998},
                              {"anchor", Clock::UnixSeconds()},
                              {"period", 2000},
                              {"start", 0},
                              {"reward", 1000},
                              {"close", 1200}},
                             {{"act_id", 3501},
                              {"type", 5},
                              {"line_id", 80},
                              {"level_id", 9998},
                              {"anchor", Clock::UnixSeconds()},
                              {"period", 2000},
                              {"start", 0},
                              {"reward", 1000},
                              {"close", 1200}}}}};
    platform::Files::Write(standIns.Folder() / "activities.json", schedule.dump());
  }

  Json Ask(bool post, const std::string& path, RequestFields fields = {}) {
    std::optional<std::string> reply;
    const auto done = NetWorkHelper::Callback::Unowned([&](ConnectStage stage, const std::string& text, int64_t) {
      if (stage != ConnectStage::Wait) reply = stage == ConnectStage::Success ? text : "{}";
    });
    if (post) {
      NetWorkHelper::UserPostRequest(path, 5000, std::move(fields), done);
    } else {
      NetWorkHelper::UserGetRequest(path, 5000, std::move(fields), done);
    }
    RunUntil([&] { return reply.has_value(); });
    return Json::parse(*reply);
  }
  void PostScore(int score, int grading = 1) {
    ASSERT_EQ(Ask(true, "activityRankingStarNew/setScore",
                  {{"pool_id", "70"},
                   {"act_id", "3201"},
                   {"score", std::to_string(score)},
                   {"rank", std::to_string(grading)},
                   {"level", "12"}})
                  .value("code", 0),
              200);
  }
  Json Board() {
    return Ask(false, "activityRankingStarNew/getRankList", {{"pool_id", "70"}, {"act_id", "3201"}}).at("result");
  }
  static const Json& Own(const Json& board) {
    for (const Json& row : board.at("rankingList")) {
      if (row.at("user_id") == "player-1") return row;
    }
    throw std::runtime_error("the player is not on the board");
  }
};

// The player stands where their score puts them among 49 rivals; a better score passes rivals and moves them up.
TEST_F(RankingStandInTest, APlayerStandsWhereTheirScoreEarnsAndClimbsPastRivals) {
  Pass(500);  // half way: the rivals have half their final scores
  Json board = Board();
  ASSERT_EQ(board.at("rankingList").size(), 50u) << "the player is listed before their first score";
  EXPECT_EQ(board.at("info").at("total"), 50);
  EXPECT_EQ(Own(board).at("ranking"), 50);
  EXPECT_EQ(Own(board).at("group_id"), "72001:70");

  PostScore(200);
  board = Board();
  const int place = Own(board).at("ranking");
  int better = 0;
  int previous = INT32_MAX;
  for (const Json& row : board.at("rankingList")) {
    EXPECT_LE(row.at("score").get<int>(), previous) << "best first";
    previous = row.at("score").get<int>();
    if (row.at("score").get<int>() > 200) ++better;
    EXPECT_EQ(row.at("ranking").get<int>(), &row - &board.at("rankingList")[0] + 1);
  }
  EXPECT_EQ(place, better + 1) << "one place behind everyone who did strictly better";

  // Past the rival just ahead.
  const Json& ahead = board.at("rankingList")[place - 2];
  PostScore(ahead.at("score").get<int>() + 1);
  EXPECT_LT(Own(Board()).at("ranking").get<int>(), place);

  // A player of another grading is on another board.
  PostScore(200, 3);
  EXPECT_EQ(Own(Board()).at("group_id"), "72003:70");
}

// Rivals move only with the clock: the same board at every call, higher later, fixed in the reward phase.
TEST_F(RankingStandInTest, RivalsMoveOnlyWithTheClock) {
  Pass(100);
  const Json early = Board();
  EXPECT_EQ(Board(), early);
  Pass(400);
  const Json later = Board();
  int sumEarly = 0;
  int sumLater = 0;
  for (const Json& row : early.at("rankingList")) sumEarly += row.at("score").get<int>();
  for (const Json& row : later.at("rankingList")) sumLater += row.at("score").get<int>();
  EXPECT_GT(sumLater, sumEarly);
  Pass(550);  // in the reward phase
  const Json final = Board();
  Pass(100);
  EXPECT_EQ(Board().at("rankingList"), final.at("rankingList"));
  EXPECT_EQ(Ask(false, "activityRankingStarNew/getRankList", {{"pool_id", "69"}, {"act_id", "3201"}}).at("code"),
            services::ActivityStandIn::kOtherRun);
}

// The race's board ranks by stars, then by the shorter time; a reward is accepted once.
TEST_F(RankingStandInTest, TheStarBoardRanksByStarsThenTimeAndARewardIsAcceptedOnce) {
  Pass(999);  // the last second before the reward phase, in which stars are no longer taken
  const auto starBoard = [&] {
    return Ask(false, "activityRankingStarNew/getStarRankingList", {{"pool_id", "80"}, {"act_id", "3501"}})
        .at("result")
        .at("rankingList");
  };
  Json list = starBoard();
  for (size_t i = 1; i < list.size(); ++i) {
    const Json& a = list[i - 1];
    const Json& b = list[i];
    EXPECT_TRUE(a.at("star_num") > b.at("star_num") ||
                (a.at("star_num") == b.at("star_num") && a.at("play_time_long") <= b.at("play_time_long")));
  }
  ASSERT_EQ(Ask(true, "activityRankingStarNew/setStar",
                {{"pool_id", "80"}, {"act_id", "3501"}, {"star", "21"}, {"play_time_long", "30"}, {"level", "12"}})
                .value("code", 0),
            200);
  list = starBoard();
  EXPECT_EQ(list[0].at("user_id"), "player-1") << "more stars than any rival can have";
  EXPECT_EQ(list[0].at("group_id"), "71010:80");

  const RequestFields accept = {{"act_id", "3501"}, {"group_id", "71010:80"}};
  EXPECT_EQ(Ask(true, "activityRankingStarNew/acceptReward", accept).at("result").at("accepted"), 1);
  EXPECT_EQ(Ask(true, "activityRankingStarNew/acceptReward", accept).at("result").at("accepted"), 0);
}

}  // namespace
}  // namespace fern
