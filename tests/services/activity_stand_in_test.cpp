#include "services/activity_stand_in.h"

#include <nlohmann/json.hpp>
#include <set>

#include "account/user.h"
#include "net/net_work_helper.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "tests/support/services_fixture.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using platform::Clock;
using services::ActivityStandIn;

constexpr int64_t kDay = 86400;

// The web service's activities, asked as the game asks.
class ActivityStandInTest : public ServicesFixture {
 protected:
  ActivityStandInTest() {
    User::SetPlatformType(User::ePlatformType::APPLE);
    SignIn("player-1");
  }
  static void SignIn(const std::string& user) { User::SetUserID(user); }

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
  Json List(int level = 12) {
    return Ask(false, "activityRankingStarNew/getActivityList", {{"level", std::to_string(level)}}).at("result");
  }
  int Code(const std::string& path, RequestFields fields) {
    return Ask(true, path, std::move(fields)).value("code", 0);
  }

  // One activity that the operator wrote, its runs beginning ten seconds ago and every 1000 seconds.
  void Schedule(int64_t level = 9101) {
    const Json schedule = {{"activities",
                            {{{"act_id", 3101},
                              {"type", 1},
                              {"line_id", 50},
                              {"level_id", level},
                              {"anchor", Clock::UnixSeconds() - 10},
                              {"period", 1000},
                              {"preview", 0},
                              {"start", 100},
                              {"reward", 200},
                              {"close", 300}},
                             {{"act_id", 3102},
                              {"type", 1},
                              {"line_id", 60},
                              {"level_id", 9101},
                              {"anchor", Clock::UnixSeconds() + 5000},
                              {"period", 10000},
                              {"preview", 0},
                              {"start", 100},
                              {"reward", 200},
                              {"close", 300}}}}};
    platform::Files::Write(standIns.Folder() / "activities.json", schedule.dump());
  }
};

// The shipped calendar: the same answer at every call, some activity always running, the homeland's mystery jar (whose
// card in the map chooser is the way to the homeland) running at every hour of the week, a ranking to join at every
// hour, and no id or map both open and closed. The mining orders and Busy Builders, whose gates open their windows only
// while they run, are open only then: announced or left for their rewards, their gates would stand on the island and
// do nothing when tapped.
TEST_F(ActivityStandInTest, TheStandardCalendarAlwaysRunsSomethingAndNeverContradictsItself) {
  EXPECT_EQ(List(11).at("open"), Json::array()) << "not before the twelfth level";
  const Json first = List();
  EXPECT_EQ(List(), first);
  for (int step = 0; step < 4 * 7; ++step) {
    const Json list = List();
    const int64_t now = list.at("server_timestamp");
    std::set<int> open;
    bool running = false, jar = false, ranking = false;
    for (const Json& activity : list.at("open")) {
      open.insert(activity.at("act_id").get<int>());
      const bool started =
          activity.at("start_time").get<int64_t>() <= now && now < activity.at("reward_time").get<int64_t>();
      running |= started;
      jar |= started && activity.at("act_id").get<int>() == 3701;
      // A ranking that a player who has not entered it yet can still join: the score ranking or the level race.
      ranking |= started && (activity.at("act_id").get<int>() == 3201 || activity.at("act_id").get<int>() == 3501);
      if (activity.at("act_id").get<int>() == 3601) EXPECT_TRUE(started) << "the mining orders open idle, at " << now;
      if (activity.at("act_id").get<int>() == 3301) EXPECT_TRUE(started) << "Busy Builders open idle, at " << now;
    }
    EXPECT_TRUE(running) << "at " << now;
    EXPECT_TRUE(jar) << "the homeland's mystery jar, at " << now;
    EXPECT_TRUE(ranking) << "a ranking to join, at " << now;
    for (const Json& closed : list.at("close")) EXPECT_FALSE(open.contains(closed.get<int>())) << "at " << now;
    EXPECT_EQ(open.size() + list.at("close").size(), 8u);
    Pass(kDay / 4);
  }
}

// An operator's activity walks through its phases with the clock only, then comes back with its next run; the
// answer does not change with a restart of the service.
TEST_F(ActivityStandInTest, AScheduleMovesOnlyWithTheClock) {
  Schedule();
  const Json open = List().at("open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].at("line_id"), 50);
  EXPECT_EQ(open[0].at("play_number"), 1);
  EXPECT_EQ(open[0].at("start_time").get<int64_t>(), Clock::UnixSeconds() + 90);
  EXPECT_EQ(List().at("close"), Json::array()) << "the closed one shares the open one's map";
  {
    services::StandIns again(standIns.Folder());
    platform::Settings::Set("web.url", again.Url() + "/web");
    EXPECT_EQ(List().at("open"), open) << "a restarted service";
    platform::Settings::Set("web.url", standIns.Url() + "/web");
  }
  Pass(250);
  EXPECT_EQ(List().at("open"), open);
  Pass(60);
  EXPECT_EQ(List().at("open"), Json::array());
  EXPECT_EQ(List().at("close"), (Json{3101, 3102}));
  Pass(700);
  const Json next = List().at("open");
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].at("line_id"), 51);
  EXPECT_EQ(next[0].at("play_number"), 2);
}

// Entering, the shown reward, the score and deleting are each player's own; a deleted run is closed for that player
// alone.
TEST_F(ActivityStandInTest, EachPlayersRunIsKeptApart) {
  Schedule(9998);
  EXPECT_EQ(Code("activity/recordGamerCurrentActivity", {{"activity_id", "3101"}}), ActivityStandIn::kNotRunning)
      << "not before its start";
  Pass(100);
  EXPECT_EQ(Code("activity/recordGamerCurrentActivity", {{"activity_id", "3101"}}), 200);
  EXPECT_EQ(Code("ActivityNew/alreadyShowReward", {{"act_id", "3101"}, {"line_id", "49"}}), ActivityStandIn::kOtherRun);
  EXPECT_EQ(Code("ActivityNew/alreadyShowReward", {{"act_id", "3101"}, {"line_id", "50"}}), 200);
  EXPECT_EQ(Code("activityRankingStarNew/setScore",
                 {{"pool_id", "50"}, {"act_id", "3101"}, {"score", "x"}, {"rank", "0"}, {"level", "3"}}),
            400);
  EXPECT_EQ(Code("activityRankingStarNew/setScore",
                 {{"pool_id", "50"}, {"act_id", "3101"}, {"score", "40"}, {"rank", "0"}, {"level", "3"}}),
            200);
  EXPECT_EQ(Code("activity/recordUserDeletedAct", {{"activity_id", "3101"}}), 200);
  EXPECT_EQ(List().at("open"), Json::array());
  EXPECT_EQ(List().at("close"), (Json{3101, 3102}));
  EXPECT_EQ(Code("activity/recordGamerCurrentActivity", {{"activity_id", "3101"}}), ActivityStandIn::kNotRunning);

  SignIn("player-2");
  EXPECT_EQ(List().at("open").size(), 1u);
}

}  // namespace
}  // namespace fern
