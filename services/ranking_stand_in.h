#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cloudstore/database/sqlite_helper.h"
#include "net/request_fields.h"
#include "services/activity_stand_in.h"
#include "services/web_database.h"

namespace fern::services {

class WebService;

// The web service's rankings: the score ranking of a ranking activity and the star ranking of a level race. Each run
// of an activity (its pool, the run's line id) has one board per ranking type, of 49 rivals of the stand-in's own and
// every player who posted to it; the player who asks is always on it, at the place that their score earns.
//
// A rival's total grows evenly from the run's start to its reward phase, towards a final figure drawn from the
// activity, the pool, the type and the rival's seat, so a board is the same at every call and restart and moves only
// with the game's clock. A score board's type follows the grading the player posted with the score (72000 + grading);
// the star boards are all of type 71010. The group text of a board is "<type>:<line id>".
//
// What each player posted (stars and times of the race, nick names, the rewards accepted) is kept in the database;
// scores are the activity stand-in's.
class RankingStandIn {
 public:
  static constexpr int kRivals = 49;
  static constexpr int kScoreType = 72000;
  static constexpr int kStarType = 71010;
  // How often, in seconds, the lists say that they are refreshed.
  static constexpr int64_t kRefresh = 600;
  // A grading the game posts is from 1 to the few that its table holds, or 0 before it has one.
  static constexpr int kHighestGrading = 99;
  static constexpr size_t kLongestNickName = 64;
  static constexpr size_t kLongestGroup = 64;

  // The rivals' ids, which no player may post as: each is on a board once, as the stand-in's own.
  static bool IsRival(std::string_view userId) { return userId.starts_with("rival-"); }
  // Throws a refusal for a player who would post as a rival.
  static const std::string& PosterOf(const RequestFields& fields);

  RankingStandIn(WebDatabase& database, ActivityStandIn& activities);
  void AddRoutes(WebService& web);

  // A rival's final score or stars, and its seat's name; the same for the same figures.
  static int RivalFinal(int actId, int lineId, int type, int seat, bool stars);
  static std::string RivalName(int actId, int lineId, int seat);

 private:
  struct Entry {
    std::string userId;
    std::string nickName;
    int headIcon = 0;
    int grading = 0;
    int score = 0;     // or stars
    int playTime = 0;  // seconds, of the race
    int order = 0;     // as listed before sorting
  };

  // The run that the request names by "act_id" and "pool_id"; throws a refusal when it is not the open one.
  ActivityStandIn::Run RunOf(const RequestFields& fields);
  // Everyone on a board, best first, the caller among them.
  std::vector<Entry> Board(const ActivityStandIn::Run& run, int type, bool stars, int64_t now,
                           const std::string& caller);
  std::string NickName(const std::string& userId);
  static nlohmann::json Info(const ActivityStandIn::Run& run, int64_t now, size_t total);

  nlohmann::json GetRankList(const RequestFields& fields);
  nlohmann::json SetStar(const RequestFields& fields);
  nlohmann::json GetStarRankingList(const RequestFields& fields);
  nlohmann::json AcceptReward(const RequestFields& fields);
  nlohmann::json SetName(const RequestFields& fields);

  WebDatabase& database;
  ActivityStandIn& activities;
};

}  // namespace fern::services
