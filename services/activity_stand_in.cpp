#include "services/activity_stand_in.h"

#include <set>

#include "base/errors.h"
#include "base/parse.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "services/ranking_stand_in.h"
#include "services/service.h"
#include "services/web_service.h"

namespace fern::services {
namespace {

using Json = nlohmann::json;
using platform::Clock;
using platform::Files;

constexpr char kRuns[] = "activity_runs";
constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;
constexpr int64_t kFirstMonday = 1767571200;  // 2026-01-05 00:00 UTC
constexpr int64_t kPassSeason = 4 * kWeek;
// The calendar opens to a player once the island is established, past its first half hour.
constexpr int kStandardLevel = 12;
// The two home maps: every activity played there shares them, and closing one never resets them.
constexpr int kHomeMaps[] = {9997, 9998};

bool IsHomeMap(int levelId) { return std::ranges::find(kHomeMaps, levelId) != std::end(kHomeMaps); }

int Number(const RequestFields& fields, std::string_view name) {
  const std::optional<int> value = TryParseInt(fields.GetOr(name));
  if (!value) throw Refusal(kBadRequest, std::string(name) + " is not a number");
  return *value;
}

const std::string& UserOf(const RequestFields& fields) {
  const std::string* user = fields.Find("user_id");
  if (!user || user->empty()) throw Refusal(kBadRequest, "user_id is missing");
  return *user;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

ActivityStandIn::ActivityStandIn(WebDatabase& database, const std::filesystem::path& scheduleFile)
    : database(database), scheduleFile(scheduleFile) {
  database->CreateTableIfNotExist(
      kRuns,
      "user_id TEXT, act_id INTEGER, line_id INTEGER, current INTEGER DEFAULT 0, "
      "shown INTEGER DEFAULT 0, deleted INTEGER DEFAULT 0, score INTEGER DEFAULT 0, "
      "rank INTEGER DEFAULT 0, level INTEGER DEFAULT 0, PRIMARY KEY (user_id, act_id, line_id)");
}

void ActivityStandIn::AddRoutes(WebService& web) {
  const auto bind = [this](Json (ActivityStandIn::*route)(const RequestFields&)) {
    return [this, route](const RequestFields& fields) { return (this->*route)(fields); };
  };
  web.SetRoute("activityRankingStarNew/getActivityList", bind(&ActivityStandIn::GetActivityList),
               WebService::Access::Reads);
  web.SetRoute("activity/recordGamerCurrentActivity", bind(&ActivityStandIn::RecordCurrent));
  web.SetRoute("ActivityNew/alreadyShowReward", bind(&ActivityStandIn::AlreadyShowReward));
  web.SetRoute("activity/recordUserDeletedAct", bind(&ActivityStandIn::RecordDeleted));
  web.SetRoute("activityRankingStarNew/setScore", bind(&ActivityStandIn::SetScore));
}

// A day announced, four running, one for the rewards and a day closed, every week, staggered over the week.
// The score ranking runs from Thursday to Sunday and the level race from Sunday to Wednesday, so that a player always
// finds a ranking to join, whichever of the two has ended. The mining orders open their window only while they run, so
// they are neither announced nor left for their rewards: they run from Friday to Monday and close.
// Busy Builders, whose gate opens its window only while it runs, is likewise neither announced nor left for rewards
// that it does not have: it runs from Tuesday to Friday and closes. The homeland's mystery jar runs the whole week, one
// run after another: its card in the map chooser is the way to the homeland, and from there to the world map and the
// outposts, so it is never missing.
Json ActivityStandIn::StandardSchedule() {
  struct Phases {
    int64_t start;
    int64_t reward;
    int64_t close;
  };
  constexpr Phases kWeekly{kDay, 5 * kDay, 6 * kDay};
  constexpr Phases kOnlyRunning{0, 4 * kDay, 4 * kDay};
  constexpr Phases kAllWeek{0, kWeek, kWeek};
  struct Entry {
    int actId;
    int type;
    int levelId;
    int day;  // of the week, from Monday, on which it is announced or, with no announcement, starts
    Phases phases = kWeekly;
  };
  constexpr Entry kEntries[] = {
      {3301, 3, 9998, 1, kOnlyRunning},  // buffs
      {3401, 4, 9998, 1},                // casual
      {3101, 1, 9101, 2},                // level
      {3601, 6, 9998, 4, kOnlyRunning},  // mining orders
      {3201, 2, 9998, 2},                // score ranking
      {3501, 5, 9998, 5},                // level race
      {3402, 4, 9102, 6},                // casual, on its own map
      {3701, 3, 9999, 3, kAllWeek},      // the homeland's mystery jar
  };
  Json activities = Json::array();
  for (const Entry& entry : kEntries) {
    activities.push_back({{"act_id", entry.actId},
                          {"type", entry.type},
                          {"line_id", entry.actId * 100},
                          {"level_id", entry.levelId},
                          {"anchor", kFirstMonday + entry.day * kDay - kWeek},
                          {"min_level", kStandardLevel},
                          {"period", kWeek},
                          {"preview", 0},
                          {"start", entry.phases.start},
                          {"reward", entry.phases.reward},
                          {"close", entry.phases.close}});
  }
  // The season pass, which the game reads from its own tables: consecutive seasons of four weeks from the same Monday,
  // each announced three days before it starts and with its last day for the rewards. Listed so that the operator
  // sees it beside the activities; the game does not ask for it.
  const Json pass = {{"anchor", kFirstMonday},       {"period", kPassSeason}, {"preview", -3 * kDay}, {"start", 0},
                     {"reward", kPassSeason - kDay}, {"close", kPassSeason}};
  return {{"activities", activities}, {"season_pass", pass}};
}

// Read again for every request, so that the operator's changes hold from the next one.
Json ActivityStandIn::Schedule() {
  std::optional<std::string> text = Files::Read(scheduleFile);
  if (!text) {
    WebDatabase::RequireWriting();
    Files::Write(scheduleFile, StandardSchedule().dump(2));
    text = Files::Read(scheduleFile);
  }
  Json read = Json::parse(text.value_or(""), nullptr, false);
  if (!read.is_object() || !read["activities"].is_array()) throw Error("activities.json holds no list of activities");
  std::set<int> ids;
  for (const Json& activity : read["activities"]) {
    const int64_t period = activity.value("period", int64_t{0});
    const int64_t preview = activity.value("preview", int64_t{0});
    const int64_t start = activity.value("start", int64_t{0});
    const int64_t reward = activity.value("reward", int64_t{0});
    const int64_t close = activity.value("close", int64_t{0});
    if (!activity.contains("act_id") || !activity.contains("anchor") || period <= 0 ||
        !(preview <= start && start <= reward && reward <= close && close - preview <= period))
      throw Error("activities.json: an activity needs act_id, anchor, a period and phases in order within it");
    if (!ids.insert(activity.at("act_id").get<int>()).second)
      throw Error("activities.json: an activity is listed twice");
  }
  return read;
}

// The run whose phases hold `now`, if any.
std::optional<ActivityStandIn::Run> ActivityStandIn::RunAt(const Json& activity, int64_t now) {
  const int64_t anchor = activity.at("anchor").get<int64_t>();
  const int64_t period = activity.at("period").get<int64_t>();
  const int64_t k = FloorDiv(now - anchor, period);
  if (k < 0) return std::nullopt;
  const int64_t begins = anchor + k * period;
  Run run{.actId = activity.at("act_id").get<int>(),
          .levelId = activity.value("level_id", 0),
          .lineId = activity.value("line_id", 0) + static_cast<int>(k),
          .playNumber = static_cast<int>(k) + 1,
          .preview = begins + activity.value("preview", int64_t{0}),
          .start = begins + activity.value("start", int64_t{0}),
          .reward = begins + activity.value("reward", int64_t{0}),
          .close = begins + activity.value("close", int64_t{0})};
  if (now < run.preview || now >= run.close) return std::nullopt;
  return run;
}

std::optional<ActivityStandIn::Run> ActivityStandIn::OpenRun(int actId, int64_t now) {
  const Json schedule = Schedule();
  for (const Json& activity : schedule.at("activities")) {
    if (activity.at("act_id").get<int>() == actId) return RunAt(activity, now);
  }
  return std::nullopt;
}

bool ActivityStandIn::Deleted(const std::string& userId, const Run& run) {
  const std::vector<SQLiteHelper::Row> rows = database->ExecuteQuery(
      std::string("SELECT deleted FROM ") + kRuns + " WHERE user_id = ? AND act_id = ? AND line_id = ?",
      {userId, int64_t{run.actId}, int64_t{run.lineId}});
  return !rows.empty() && std::get<int64_t>(rows.front().At("deleted")) != 0;
}

std::optional<ActivityStandIn::Posted> ActivityStandIn::PostedScore(const std::string& userId, const Run& run) {
  const std::vector<SQLiteHelper::Row> rows = database->ExecuteQuery(
      std::string("SELECT score, rank, level FROM ") + kRuns + " WHERE user_id = ? AND act_id = ? AND line_id = ?",
      {userId, int64_t{run.actId}, int64_t{run.lineId}});
  // A level is posted with every score, so a record without one was only entered or seen.
  if (rows.empty() || std::get<int64_t>(rows.front().At("level")) == 0) return std::nullopt;
  return Posted{.score = static_cast<int>(std::get<int64_t>(rows.front().At("score"))),
                .grading = static_cast<int>(std::get<int64_t>(rows.front().At("rank")))};
}

std::vector<std::pair<std::string, ActivityStandIn::Posted>> ActivityStandIn::PostedScores(const Run& run) {
  std::vector<std::pair<std::string, Posted>> posted;
  for (const SQLiteHelper::Row& row :
       database->ExecuteQuery(std::string("SELECT user_id, score, rank FROM ") + kRuns +
                                  " WHERE act_id = ? AND line_id = ? AND level <> 0 AND deleted = 0",
                              {int64_t{run.actId}, int64_t{run.lineId}})) {
    posted.emplace_back(SQLiteHelper::TextOf(row, "user_id").value_or(""),
                        Posted{.score = static_cast<int>(std::get<int64_t>(row.At("score"))),
                               .grading = static_cast<int>(std::get<int64_t>(row.At("rank")))});
  }
  return posted;
}

void ActivityStandIn::Record(const std::string& userId, const Run& run, const SQLiteHelper::Row& changes) {
  database->ExecuteQuery(std::string("INSERT OR IGNORE INTO ") + kRuns + " (user_id, act_id, line_id) VALUES (?, ?, ?)",
                         {userId, int64_t{run.actId}, int64_t{run.lineId}});
  for (const auto& [column, value] : changes) {
    // The names are this file's own constants.
    database->ExecuteQuery(
        std::string("UPDATE ") + kRuns + " SET " + column + " = ? WHERE user_id = ? AND act_id = ? AND line_id = ?",
        {value, userId, int64_t{run.actId}, int64_t{run.lineId}});
  }
}

// An activity is open from its announcement to its close; every other one of the schedule is listed as closed, unless
// an open one is played on its map, which the game would then make afresh.
Json ActivityStandIn::GetActivityList(const RequestFields& fields) {
  const std::string& userId = UserOf(fields);
  const int64_t now = Clock::UnixSeconds();
  const int level = TryParseInt(fields.GetOr("level")).value_or(0);
  Json open = Json::array();
  std::vector<std::pair<int, int>> closed;  // id, level
  std::set<int> openLevels;
  const Json schedule = Schedule();
  for (const Json& activity : schedule.at("activities")) {
    const std::optional<Run> run = RunAt(activity, now);
    if (!run || level < activity.value("min_level", 0) || Deleted(userId, *run)) {
      closed.emplace_back(activity.at("act_id").get<int>(), activity.value("level_id", 0));
      continue;
    }
    openLevels.insert(run->levelId);
    open.push_back({{"act_id", run->actId},
                    {"line_id", run->lineId},
                    {"play_number", run->playNumber},
                    {"preview_time", run->preview},
                    {"start_time", run->start},
                    {"reward_time", run->reward},
                    {"close_time", run->close},
                    {"is_restart", 0}});
  }
  Json close = Json::array();
  for (const auto& [id, level] : closed) {
    if (!IsHomeMap(level) && openLevels.contains(level)) continue;
    close.push_back(id);
  }
  return {{"open", open}, {"close", close}, {"server_timestamp", now}};
}

Json ActivityStandIn::RecordCurrent(const RequestFields& fields) {
  const std::string& userId = UserOf(fields);
  const int64_t now = Clock::UnixSeconds();
  const std::optional<Run> run = OpenRun(Number(fields, "activity_id"), now);
  if (!run || Deleted(userId, *run) || now < run->start || now >= run->reward)
    throw Refusal(kNotRunning, "the activity is not running");
  database->ExecuteQuery(std::string("UPDATE ") + kRuns + " SET current = 0 WHERE user_id = ?", {userId});
  Record(userId, *run, {{"current", int64_t{1}}});
  return "recorded";
}

Json ActivityStandIn::AlreadyShowReward(const RequestFields& fields) {
  const std::string& userId = UserOf(fields);
  const std::optional<Run> run = OpenRun(Number(fields, "act_id"), Clock::UnixSeconds());
  if (!run) throw Refusal(kNotRunning, "the activity is not open");
  if (run->lineId != Number(fields, "line_id")) throw Refusal(kOtherRun, "that run is over");
  Record(userId, *run, {{"shown", int64_t{1}}});
  return Json::object();
}

Json ActivityStandIn::RecordDeleted(const RequestFields& fields) {
  const std::string& userId = UserOf(fields);
  const std::optional<Run> run = OpenRun(Number(fields, "activity_id"), Clock::UnixSeconds());
  if (!run) throw Refusal(kNotRunning, "the activity is not open");
  Record(userId, *run, {{"deleted", int64_t{1}}, {"current", int64_t{0}}});
  return Json::object();
}

// A score counts from the run's start until its reward phase, when the board is settled and a score is answered but
// not taken. It comes with the player's
// grading, which chooses the board, and their level, which marks the record as one with a score.
Json ActivityStandIn::SetScore(const RequestFields& fields) {
  const std::string& userId = RankingStandIn::PosterOf(fields);
  const int64_t now = Clock::UnixSeconds();
  const std::optional<Run> run = OpenRun(Number(fields, "act_id"), now);
  if (!run || Deleted(userId, *run)) throw Refusal(kNotRunning, "the activity is not open");
  if (run->lineId != Number(fields, "pool_id")) throw Refusal(kOtherRun, "that run is over");
  if (now < run->start) throw Refusal(kNotRunning, "the activity is not running");
  const int score = Number(fields, "score");
  if (score < 0) throw Refusal(kBadRequest, "a score is not negative");
  const int grading = Number(fields, "rank");
  if (grading < 0 || grading > RankingStandIn::kHighestGrading) throw Refusal(kBadRequest, "no such grading");
  const int level = Number(fields, "level");
  if (level < 1) throw Refusal(kBadRequest, "a level is from 1");
  // The game posts its score once more as the rewards are handed out, and waits for the answer; the board stands.
  if (now >= run->reward) return Json::object();
  // A run's score only grows, and the game posts it after every merge without waiting for the answer, so one that
  // arrives after a later one is passed over.
  const std::optional<Posted> before = PostedScore(userId, *run);
  if (before && before->grading == grading && before->score > score) return Json::object();
  Record(userId, *run, {{"score", int64_t{score}}, {"rank", int64_t{grading}}, {"level", int64_t{level}}});
  return Json::object();
}

}  // namespace fern::services
