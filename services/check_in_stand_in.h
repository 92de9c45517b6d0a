#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "cloudstore/database/sqlite_helper.h"
#include "net/request_fields.h"
#include "services/web_database.h"

namespace fern::services {

class WebService;

// The web service's daily check-in: for each player, a cycle of days that starts when check-in opens for them, a free
// track and a paid one, what has been taken of each, and the make-up of missed days. Each day is a local calendar
// date on the game's clock. What the days give and cost is the operator's, in "checkin.json" of the stand-ins'
// folder, written with the standard cycle when it is missing.
//
// The day, the make-up and the paid track answer an empty text as their "result", as the game reads it; beside it the
// envelope holds what the grant handed out: a day's "drops" and "multiple", a make-up's "drops" (its days).
//
// Replies other than success: 200405 the day was taken, 200406 the day or the cycle is not the one the game asks
// about, 200407 the paid track was not bought, 200408 a day asked for is not one to make up.
class CheckInStandIn {
 public:
  static constexpr int kTaken = 200405;
  static constexpr int kChanged = 200406;
  static constexpr int kNotPaid = 200407;
  static constexpr int kMadeUp = 200408;

  CheckInStandIn(WebDatabase& database, const std::filesystem::path& cycleFile);
  void AddRoutes(WebService& web);
  // The console's reset, which only the test server has.
  void AddTestRoutes(WebService& web);

  // The standard cycle of 28 days, as the file holds it.
  static nlohmann::json StandardCycle();

 private:
  struct Player;

  Player Load(const std::string& userId);
  void Store(const Player& player);
  // Starts a new cycle when the last one is over.
  void Roll(Player& player, const nlohmann::json& cycle);
  // What the file holds, read once for each request.
  nlohmann::json Cycle();
  nlohmann::json Day(const nlohmann::json& cycle, const Player& player, int type, int dayNum) const;
  int Status(const Player& player, int type, int dayNum) const;

  nlohmann::json IsCanCheckin(const RequestFields& fields);
  nlohmann::json GetList(const RequestFields& fields);
  nlohmann::json Open(const RequestFields& fields);
  nlohmann::json Paid(const RequestFields& fields);
  nlohmann::json DoCheckin(const RequestFields& fields);
  nlohmann::json ShowMissing(const RequestFields& fields);
  nlohmann::json CheckinMissing(const RequestFields& fields);
  nlohmann::json ClearForTest(const RequestFields& fields);

  WebDatabase& database;
  std::filesystem::path cycleFile;
};

}  // namespace fern::services
