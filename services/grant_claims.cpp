#include "services/grant_claims.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/app/clock.h"
#include "services/service.h"

namespace fern::services {
namespace {

using Json = nlohmann::json;

constexpr char kClaims[] = "grant_claims";
constexpr size_t kLongestClaimId = 64;

constexpr std::string_view kGrantingPaths[] = {
    "activityRankingStarNew/acceptReward",
    "checkinNew/checkinMissing",
    "checkinNew/doCheckinAndGetItem",
    "checkinNew/paid",
    "email/receiveAllItems",
    "email/receiveItem",
};

}  // namespace

// A claim's "result" keeps the whole envelope that its route answered, but the code and message.
GrantClaims::GrantClaims(SQLiteHelper& database) : database(database) {
  database.CreateTableIfNotExist(kClaims,
                                 "user_id TEXT, claim_id TEXT, path TEXT, result TEXT, answered_at INTEGER, "
                                 "PRIMARY KEY (user_id, claim_id)");
}

bool GrantClaims::Grants(std::string_view path) {
  for (const std::string_view granting : kGrantingPaths) {
    if (granting == path) return true;
  }
  return false;
}

// The grant and the record of its answer are one transaction, so that a service stopped between the two cannot have
// handed out what it will not know again.
Json GrantClaims::Answer(std::string_view path, const RequestFields& fields, const Route& route) {
  const std::string claimId = fields.GetOr("claim_id");
  if (!Grants(path) || claimId.empty()) return route(fields);
  if (claimId.size() > kLongestClaimId) throw Refusal(kBadRequest, "claim_id is too long");
  const std::string userId = fields.GetOr("user_id");
  Json answer;
  std::optional<Refusal> refused;
  database.ExecuteInTransaction([&] {
    const std::vector<SQLiteHelper::Row> before = database.ExecuteQuery(
        "SELECT path, result FROM grant_claims WHERE user_id = ? AND claim_id = ?", {userId, claimId});
    if (!before.empty()) {
      if (SQLiteHelper::TextOf(before.front(), "path").value_or("") != path) {
        throw Refusal(kBadRequest, "the claim_id is another path's");
      }
      // A kept answer that a bad disk or a cut-off write has spoilt is refused: the route handed its goods out once
      // already, and answering it afresh would hand them out again.
      const auto kept = SQLiteHelper::TextOf(before.front(), "result");
      answer = Json::parse(kept.value_or(""), nullptr, false);
      if (answer.is_discarded()) throw Refusal(kConflict, "the claim's answer cannot be read");
      // Claims answered before the envelope was kept whole kept their result alone.
      if (!answer.is_object() || !answer.contains("result")) answer = Json{{"result", answer}};
      answer["repeat"] = 1;
      return;
    }
    // What the route did before it refused stays, as it would without a claim.
    try {
      answer = route(fields);
    } catch (const Refusal& refusal) {
      refused = refusal;
      return;
    }
    database.InsertCol(kClaims, {{"user_id", userId},
                                 {"claim_id", claimId},
                                 {"path", std::string(path)},
                                 {"result", answer.dump()},
                                 {"answered_at", platform::Clock::UnixSeconds()}});
  });
  if (refused) throw *refused;
  return answer;
}

}  // namespace fern::services
