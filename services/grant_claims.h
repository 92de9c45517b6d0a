#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "cloudstore/database/sqlite_helper.h"
#include "net/request_fields.h"

namespace fern::services {

// Makes each grant of the web service safe to ask for again. A request on a path that hands out goods may carry a
// "claim_id" of the game's making. The first request of a claim is answered by the path's route; once the route has
// handed the goods out, every repeat of that claim is answered with the same envelope, with "repeat": 1 beside its
// "result", however long after and whatever has happened since, so that a game whose answer was lost learns what it
// was given.
// A claim that the route refused was handed nothing, and its repeat is answered afresh. Without a "claim_id" a path
// answers as it always did. A claim id belongs to one player and one path.
class GrantClaims {
 public:
  // To the envelope but its code and message, as the web service's routes answer.
  using Route = std::function<nlohmann::json(const RequestFields&)>;

  explicit GrantClaims(SQLiteHelper& database);

  // Whether the path hands out goods, or takes a price for them.
  static bool Grants(std::string_view path);
  // The route's envelope for the request, or the one that it gave the claim before. Throws the route's Refusal.
  nlohmann::json Answer(std::string_view path, const RequestFields& fields, const Route& route);

 private:
  SQLiteHelper& database;
};

}  // namespace fern::services
