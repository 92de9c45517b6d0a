/*
 * Builds an activity run's score and star boards afresh at each list request, and stores stars,
 * nick names and accepted rewards. A list route finds the user and the open run, then calls Board,
 * which joins stored players with rivals made from seeded draws and sorts them; the route writes
 * the entries out as JSON beside Info. The posting routes check their fields before they write to
 * the tables that the constructor makes. No rival is stored: Seed, Draw and Progress give the same
 * figures again for the same run and second.
 */
#include "services/ranking_stand_in.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/parse.h"
#include "base/text.h"
#include "platform/app/clock.h"
#include "services/service.h"
#include "services/web_service.h"

namespace fern::services {
namespace {

using Json = nlohmann::json;
using platform::Clock;

constexpr char kStars[] = "race_stars";
constexpr char kNames[] = "ranking_names";
constexpr char kAccepted[] = "ranking_rewards";
constexpr int kHeadIcons = 6;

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

// A number from 0 to 1 that depends only on its inputs.
double Draw(uint64_t seed) {
  seed += 0x9E3779B97F4A7C15ull;
  seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ull;
  seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBull;
  seed ^= seed >> 31;
  // The top 53 bits fit a double exactly and are at most 2^53 - 1, so the result stays below 1.
  // RivalName needs that to stay inside its arrays.
  return static_cast<double>(seed >> 11) / static_cast<double>(uint64_t{1} << 53);
}

// The salt separates one seat's draws: 0 and 1 for final figures, 3 for race time, 5 for grading,
// 7 and 11 for the name. Salts below 131 keep seats apart: seat 1 with salt 7 gives 138, while
// seat 2 starts at 262. Changing a shift or a salt changes the rivals of boards already running.
uint64_t Seed(int actId, int lineId, int type, int seat, int salt) {
  return (static_cast<uint64_t>(actId) << 40) ^ (static_cast<uint64_t>(lineId) << 20) ^
         (static_cast<uint64_t>(type) << 8) ^ static_cast<uint64_t>(seat * 131 + salt);
}

// How far a run's rivals have come: nothing at its start, everything from its reward phase on.
double Progress(const ActivityStandIn::Run& run, int64_t now) {
  // Without time between start and reward the division would be by zero, so the rivals are at
  // their final figures at once. Otherwise a run from 1000 to 2000 gives 0.25 at 1250.
  if (run.reward <= run.start) return 1;
  return std::clamp(static_cast<double>(now - run.start) / static_cast<double>(run.reward - run.start), 0.0, 1.0);
}

std::string GroupText(int type, int lineId) { return std::to_string(type) + ":" + std::to_string(lineId); }

// A text that other players are shown, or that is kept: of a bounded length, well-formed, and without control
// characters.
std::string Bounded(const RequestFields& fields, std::string_view name, size_t longest) {
  const std::string text = fields.GetOr(name);
  // The limit counts bytes, not characters: 64 hold 21 letters of three bytes each. An empty text
  // passes.
  if (text.size() > longest) throw Refusal(kBadRequest, std::string(name) + " is too long");
  for (size_t offset = 0; offset < text.size();) {
    const size_t at = offset;
    const char32_t c = NextCodePoint(text, offset);
    // U+FFFD can stand for broken bytes or be that very character in the text; comparing the bytes
    // just read with its own encoding lets the real one through.
    const bool replaced = c == 0xFFFD && text.compare(at, offset - at, "\xEF\xBF\xBD") != 0;
    if (replaced || c < 0x20 || c == 0x7F) throw Refusal(kBadRequest, std::string(name) + " is not plain text");
  }
  return text;
}

}  // namespace

const std::string& RankingStandIn::PosterOf(const RequestFields& fields) {
  const std::string& user = UserOf(fields);
  if (IsRival(user)) throw Refusal(kForbidden, "that is a rival's id");
  return user;
}

RankingStandIn::RankingStandIn(WebDatabase& database, ActivityStandIn& activities)
    : database(database), activities(activities) {
  // The key allows one row per player and run, which SetStar's INSERT OR REPLACE relies on. The
  // column name matters too: WebStandIns::ExchangeUid finds a player's rows by it when a guest
  // takes an account's id.
  database->CreateTableIfNotExist(kStars,
                                  "user_id TEXT, act_id INTEGER, line_id INTEGER, star INTEGER DEFAULT 0, "
                                  "play_time INTEGER DEFAULT 0, PRIMARY KEY (user_id, act_id, line_id)");
  database->CreateTableIfNotExist(kNames, "user_id TEXT PRIMARY KEY, nick_name TEXT");
  database->CreateTableIfNotExist(kAccepted,
                                  "user_id TEXT, act_id INTEGER, group_id TEXT, accepted_at INTEGER, "
                                  "PRIMARY KEY (user_id, act_id, group_id)");
}

void RankingStandIn::AddRoutes(WebService& web) {
  // Each route holds this object's address, so the object must outlive the routes' use.
  const auto bind = [this](Json (RankingStandIn::*route)(const RequestFields&)) {
    return [this, route](const RequestFields& fields) { return (this->*route)(fields); };
  };
  web.SetRoute("activityRankingStarNew/getRankList", bind(&RankingStandIn::GetRankList), WebService::Access::Reads);
  web.SetRoute("activityRankingStarNew/setStar", bind(&RankingStandIn::SetStar));
  web.SetRoute("activityRankingStarNew/getStarRankingList", bind(&RankingStandIn::GetStarRankingList),
               WebService::Access::Reads);
  web.SetRoute("activityRankingStarNew/acceptReward", bind(&RankingStandIn::AcceptReward));
  web.SetRoute("gamer/setName", bind(&RankingStandIn::SetName));
}

int RankingStandIn::RivalFinal(int actId, int lineId, int type, int seat, bool stars) {
  const double u = Draw(Seed(actId, lineId, type, seat, stars ? 1 : 0));
  // Most rivals are modest and a few are keen, so a player who keeps at it climbs past many of them.
  if (stars) return 1 + static_cast<int>(u * 20);
  // Squaring pulls the draw down: 0.5 gives 40 + 375 = 415, in a range of 40 to 1539.
  return 40 + static_cast<int>(std::pow(u, 2.0) * 1500);
}

std::string RankingStandIn::RivalName(int actId, int lineId, int seat) {
  static constexpr std::array<std::string_view, 16> kFirst = {"Bramble", "Tansy",  "Willow", "Hazel",   "Moss", "Rowan",
                                                              "Clover",  "Fennel", "Sorrel", "Juniper", "Pip",  "Reed",
                                                              "Thistle", "Wren",   "Yarrow", "Briar"};
  static constexpr std::array<std::string_view, 12> kLast = {"brook", "dale",  "field", "ford", "glen",  "hill",
                                                             "holt",  "marsh", "mere",  "shaw", "stead", "wick"};
  // Type 0 gives a seat the same name on the run's score and star boards. Two draws of 0.5 pick
  // places 8 and 6, "Sorrelholt". Seats may share a name; their ids still differ.
  const double u = Draw(Seed(actId, lineId, 0, seat, 7));
  const double v = Draw(Seed(actId, lineId, 0, seat, 11));
  return std::string(kFirst[static_cast<size_t>(u * kFirst.size())]) +
         std::string(kLast[static_cast<size_t>(v * kLast.size())]);
}

ActivityStandIn::Run RankingStandIn::RunOf(const RequestFields& fields) {
  const std::optional<ActivityStandIn::Run> run = activities.OpenRun(Number(fields, "act_id"), Clock::UnixSeconds());
  if (!run) throw Refusal(ActivityStandIn::kNotRunning, "the activity is not open");
  // A client that still names an earlier run of the same activity is stopped here, so its post
  // cannot land in the new run.
  if (run->lineId != Number(fields, "pool_id")) throw Refusal(ActivityStandIn::kOtherRun, "that run is over");
  return *run;
}

std::string RankingStandIn::NickName(const std::string& userId) {
  const std::vector<SQLiteHelper::Row> rows =
      database->ExecuteQuery(std::string("SELECT nick_name FROM ") + kNames + " WHERE user_id = ?", {userId});
  return rows.empty() ? std::string() : SQLiteHelper::TextOf(rows.front(), "nick_name").value_or("");
}

std::vector<RankingStandIn::Entry> RankingStandIn::Board(const ActivityStandIn::Run& run, int type, bool stars,
                                                         int64_t now, const std::string& caller) {
  std::vector<Entry> board;
  const double progress = Progress(run, now);
  if (stars) {
    for (const SQLiteHelper::Row& row : database->ExecuteQuery(
             std::string("SELECT user_id, star, play_time FROM ") + kStars + " WHERE act_id = ? AND line_id = ?",
             {int64_t{run.actId}, int64_t{run.lineId}})) {
      const std::string user = SQLiteHelper::TextOf(row, "user_id").value_or("");
      // The seat loop below adds every rival id itself, so a stored row under one would put it on
      // the board twice.
      if (IsRival(user)) continue;
      board.push_back({.userId = user,
                       .nickName = NickName(user),
                       .score = static_cast<int>(std::get<int64_t>(row.At("star"))),
                       .playTime = static_cast<int>(std::get<int64_t>(row.At("play_time")))});
    }
  } else {
    for (const auto& [user, posted] : activities.PostedScores(run)) {
      // A posted grading of 0 counts as 1, as in GetRankList, so that player is on board 72001;
      // grading 3 is found only on 72003.
      if (IsRival(user) || kScoreType + std::max(1, posted.grading) != type) continue;
      board.push_back({.userId = user, .nickName = NickName(user), .grading = posted.grading, .score = posted.score});
    }
  }
  // The player who asks is on the board even before their first score; one who names a rival sees the rival only.
  if (!IsRival(caller) && std::ranges::none_of(board, [&](const Entry& entry) { return entry.userId == caller; }))
    board.push_back({.userId = caller, .nickName = NickName(caller), .grading = stars ? 0 : type - kScoreType});
  // Figures are the final ones times progress, cut to whole numbers: a final 415 at 0.25 shows
  // 103. Icons run from 1 to 6, and seat 6 wraps to 1.
  for (int seat = 1; seat <= kRivals; ++seat) {
    Entry rival{.userId = "rival-" + std::to_string(seat),
                .nickName = RivalName(run.actId, run.lineId, seat),
                .headIcon = 1 + seat % kHeadIcons,
                .score = static_cast<int>(RivalFinal(run.actId, run.lineId, type, seat, stars) * progress)};
    if (stars) {
      rival.playTime = static_cast<int>((60 + Draw(Seed(run.actId, run.lineId, type, seat, 3)) * 900) * progress);
    } else {
      // A rival of a board keeps near its grading: one below, the same or one above.
      rival.grading =
          std::max(1, type - kScoreType - 1 + static_cast<int>(Draw(Seed(run.actId, run.lineId, type, seat, 5)) * 3));
    }
    board.push_back(std::move(rival));
  }
  // Players, listed first, stay before rivals of the same figures: a place is lost only to one who did better.
  for (size_t i = 0; i < board.size(); ++i) board[i].order = static_cast<int>(i);
  // This sort is not stable, so order has to settle the last tie. Of two racers with 12 stars, 300
  // seconds goes before 340; score boards ignore play time.
  std::ranges::sort(board, [&](const Entry& a, const Entry& b) {
    if (a.score != b.score) return a.score > b.score;
    if (stars && a.playTime != b.playTime) return a.playTime < b.playTime;
    return a.order < b.order;
  });
  return board;
}

Json RankingStandIn::Info(const ActivityStandIn::Run& run, int64_t now, size_t total) {
  // Before the reward phase this counts down to the next multiple of kRefresh since the start:
  // 1250 seconds in, 1250 % 600 is 50, so 550 remain. From then on the rivals stand still and it
  // counts to the close, where the floor of 1 replaces 0.
  const int64_t ttl = now >= run.reward ? run.close - now : kRefresh - (now - run.start) % kRefresh;
  return {{"ttl", std::max<int64_t>(ttl, 1)}, {"total", total}};
}

Json RankingStandIn::GetRankList(const RequestFields& fields) {
  const std::string& userId = UserOf(fields);
  const ActivityStandIn::Run run = RunOf(fields);
  const int64_t now = Clock::UnixSeconds();
  const std::optional<ActivityStandIn::Posted> own = activities.PostedScore(userId, run);
  // The caller's own grading picks the board. With no post, or a grading of 0, it is board 72001.
  const int grading = std::max(1, own ? own->grading : 1);
  const int type = kScoreType + grading;
  const std::vector<Entry> board = Board(run, type, false, now, userId);
  Json list = Json::array();
  for (size_t place = 0; place < board.size(); ++place) {
    const Entry& entry = board[place];
    list.push_back({{"user_id", entry.userId},
                    {"nick_name", entry.nickName},
                    {"head_icon_id", entry.headIcon},
                    {"head_frame_id", 0},
                    {"ranking", place + 1},
                    {"rank", entry.grading},
                    {"score", entry.score},
                    {"group_id", GroupText(type, run.lineId)}});
  }
  return {{"info", Info(run, now, board.size())}, {"rankingList", list}};
}

// Stars count from the race's start until its reward phase, when the board is settled: they are answered then, as the
// game expects, but not taken.
Json RankingStandIn::SetStar(const RequestFields& fields) {
  const std::string& userId = PosterOf(fields);
  const ActivityStandIn::Run run = RunOf(fields);
  const int64_t now = Clock::UnixSeconds();
  if (activities.Deleted(userId, run) || now < run.start) {
    throw Refusal(ActivityStandIn::kNotRunning, "the activity is not running");
  }
  // The numbers are checked ahead of the reward phase test, so a malformed post is refused then
  // too. The level must be a number but is not kept.
  const int star = Number(fields, "star");
  const int playTime = Number(fields, "play_time_long");
  Number(fields, "level");
  if (star < 0 || playTime < 0) throw Refusal(kBadRequest, "stars and times are not negative");
  if (now >= run.reward) return Json::object();
  // The stars of a race only grow, and the game posts them after every level without waiting for the answer, so a
  // post that arrives after a later one is passed over.
  const std::vector<SQLiteHelper::Row> before = database->ExecuteQuery(
      std::string("SELECT star FROM ") + kStars + " WHERE user_id = ? AND act_id = ? AND line_id = ?",
      {userId, int64_t{run.actId}, int64_t{run.lineId}});
  // Only a lower count is passed over. An equal one replaces the row: after 9 stars in 300
  // seconds, a post of 9 in 320 leaves 320.
  if (!before.empty() && std::get<int64_t>(before.front().At("star")) > star) return Json::object();
  database->ExecuteQuery(std::string("INSERT OR REPLACE INTO ") + kStars +
                             " (user_id, act_id, line_id, star, play_time) VALUES (?, ?, ?, ?, ?)",
                         {userId, int64_t{run.actId}, int64_t{run.lineId}, int64_t{star}, int64_t{playTime}});
  return Json::object();
}

Json RankingStandIn::GetStarRankingList(const RequestFields& fields) {
  const std::string& userId = UserOf(fields);
  const ActivityStandIn::Run run = RunOf(fields);
  const int64_t now = Clock::UnixSeconds();
  // Star boards have one type, so no grading is looked up; an entry's score holds the stars here.
  const std::vector<Entry> board = Board(run, kStarType, true, now, userId);
  Json list = Json::array();
  for (size_t place = 0; place < board.size(); ++place) {
    const Entry& entry = board[place];
    list.push_back({{"user_id", entry.userId},
                    {"nick_name", entry.nickName},
                    {"head_icon_id", entry.headIcon},
                    {"head_frame_id", 0},
                    {"ranking", place + 1},
                    {"star_num", entry.score},
                    {"play_time_long", entry.playTime},
                    {"group_id", GroupText(kStarType, run.lineId)}});
  }
  return {{"info", Info(run, now, board.size())}, {"rankingList", list}};
}

// Also after the activity has closed: a ranking's rewards are settled when its data is dropped.
Json RankingStandIn::AcceptReward(const RequestFields& fields) {
  const std::string& userId = UserOf(fields);
  // RunOf would refuse a closed activity, so the id is read directly.
  const int actId = Number(fields, "act_id");
  const std::string group = Bounded(fields, "group_id", kLongestGroup);
  const std::vector<SQLiteHelper::Row> before = database->ExecuteQuery(
      std::string("SELECT accepted_at FROM ") + kAccepted + " WHERE user_id = ? AND act_id = ? AND group_id = ?",
      {userId, int64_t{actId}, group});
  // The rows were read ahead of the insert, so the reply is 1 for the first call and 0 for a
  // repeat, which also leaves the first time in place.
  if (before.empty()) {
    database->ExecuteQuery(
        std::string("INSERT INTO ") + kAccepted + " (user_id, act_id, group_id, accepted_at) VALUES (?, ?, ?, ?)",
        {userId, int64_t{actId}, group, Clock::UnixSeconds()});
  }
  return {{"accepted", before.empty() ? 1 : 0}};
}

Json RankingStandIn::SetName(const RequestFields& fields) {
  // Both checks run before the query, so a refusal leaves the old name. Boards look names up when
  // built, so a new one shows at the next list.
  database->ExecuteQuery(std::string("INSERT OR REPLACE INTO ") + kNames + " (user_id, nick_name) VALUES (?, ?)",
                         {PosterOf(fields), Bounded(fields, "nickname", kLongestNickName)});
  return Json::object();
}

}  // namespace fern::services
