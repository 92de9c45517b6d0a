#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cloudstore/database/sqlite_helper.h"
#include "net/request_fields.h"
#include "services/web_database.h"

namespace fern::services {

class WebService;

// The web service's timed activities. The schedule is the operator's, in "activities.json" of the stand-ins' folder,
// written with the standard calendar when it is missing and read again at every request. Each activity repeats: run k
// begins at `anchor` + k × `period`, and its phases begin `preview`, `start`, `reward` and `close` seconds after that.
// So an answer is the same at every call and after a restart, and moves on only with the game's clock. An activity
// with a `min_level` opens only to players whose new-homeland level has reached it.
//
// What each player did in a run (entered it, saw its reward, deleted it, its score) is kept in the database. A run
// the player deleted is closed for them.
//
// Replies other than success: 200501 the activity is not running, 200502 the run is not the one the game asks about.
class ActivityStandIn {
 public:
  static constexpr int kNotRunning = 200501;
  static constexpr int kOtherRun = 200502;

  ActivityStandIn(WebDatabase& database, const std::filesystem::path& scheduleFile);
  void AddRoutes(WebService& web);

  // One activity of each type on a weekly calendar of Mondays, staggered so that some activity is always running, for
  // players from the twelfth new-homeland level on; and, under "season_pass", the seasons of the pass.
  static nlohmann::json StandardSchedule();

  // The run of one scheduled activity that holds a moment.
  struct Run {
    int actId = 0;
    int levelId = 0;
    int lineId = 0;
    int playNumber = 0;
    int64_t preview = 0;
    int64_t start = 0;
    int64_t reward = 0;
    int64_t close = 0;
  };
  // What a player posted in a run: the score and the grading it came with.
  struct Posted {
    int score = 0;
    int grading = 0;
  };

  // The run of the activity that is open at that moment, from its announcement to its close.
  std::optional<Run> OpenRun(int actId, int64_t now);
  // Nothing when the player posted no score in that run.
  std::optional<Posted> PostedScore(const std::string& userId, const Run& run);
  // Every player who posted a score in the run, by user id.
  std::vector<std::pair<std::string, Posted>> PostedScores(const Run& run);
  bool Deleted(const std::string& userId, const Run& run);

 private:
  nlohmann::json Schedule();
  static std::optional<Run> RunAt(const nlohmann::json& activity, int64_t now);
  // Writes one column of the player's record of a run, making the record when missing.
  void Record(const std::string& userId, const Run& run, const SQLiteHelper::Row& changes);

  nlohmann::json GetActivityList(const RequestFields& fields);
  nlohmann::json RecordCurrent(const RequestFields& fields);
  nlohmann::json AlreadyShowReward(const RequestFields& fields);
  nlohmann::json RecordDeleted(const RequestFields& fields);
  nlohmann::json SetScore(const RequestFields& fields);

  WebDatabase& database;
  std::filesystem::path scheduleFile;
};

}  // namespace fern::services
