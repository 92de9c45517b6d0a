/*
 * Keeps each claim in the mailbox's archive until an answer with a code settles it. Claim records,
 * saves and sends; Answered either settles the claim or leaves it to RetryLater, which comes back
 * to Send. The archive holds what must survive a restart, while the callbacks, the retry counts
 * and the marks of claims on their way live only in memory. A settlement therefore has to be
 * registered by path for claims left over from an earlier run.
 */
#include "checkin_mail/grant_claims.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "map/map_transfer.h"
#include "platform/app/clock.h"
#include "shop/grant_save.h"

namespace fern {
namespace {

using Json = nlohmann::json;

constexpr int kTimeout = 5000;
constexpr int64_t kFirstRetry = 5000;
constexpr int64_t kLongestWait = 60000;
constexpr int kNewHomeland = 9998;

std::string ToText(const RequestFields& fields) {
  Json object = Json::object();
  for (const auto& [name, value] : fields) object[name] = value;
  return object.dump();
}

RequestFields FromText(const std::string& text) {
  RequestFields fields;
  // With exceptions turned off, damaged text parses to a value that is no object, and the result
  // is an empty set of fields.
  const Json object = Json::parse(text, nullptr, false);
  if (!object.is_object()) return fields;
  for (const auto& [name, value] : object.items()) {
    if (value.is_string()) fields.Set(name, value.get<std::string>());
  }
  return fields;
}

// The code of a readable answer; none when nothing can be told of what the service did.
std::optional<int> CodeOf(ConnectStage stage, const std::string& text) {
  if (stage != ConnectStage::Success) return std::nullopt;
  const Json reply = Json::parse(text, nullptr, false);
  // A refusal such as 200405 is still an integer code and settles the claim. A missing code, or
  // one sent as a string, leaves it open.
  if (!reply.is_object() || !reply.contains("code") || !reply["code"].is_number_integer()) return std::nullopt;
  return reply["code"].get<int>();
}

}  // namespace

void GrantClaims::SettleWith(std::string_view path, const Settle& settle) { byPath.Set(std::string(path), settle); }

GrantClaimData* GrantClaims::Find(const std::string& id) const {
  for (const Ptr<GrantClaimData>& claim : mailbox.Data().Claims) {
    if (claim->Id == id) return claim.Get();
  }
  return nullptr;
}

void GrantClaims::Save() {
  mailbox.SyncData();
  SaveGrantNow();
}

void GrantClaims::Claim(std::string_view path, const RequestFields& fields, const Settle& settle, std::string keep) {
  MailPostData& book = mailbox.Data();
  const Ptr<GrantClaimData> claim = Make<GrantClaimData>();
  // The counter is stored with the claims, so it goes on after a restart: the eighth claim gets
  // "8-" and the time. The time still tells ids apart if the count ever starts over.
  claim->Id = Format("{0}-{1}", ++book.ClaimsMade, platform::Clock::UnixMilliseconds());
  claim->Path = std::string(path);
  claim->Fields = ToText(fields);
  claim->Keep = std::move(keep);
  book.Claims.push_back(claim);
  byClaim.Set(claim->Id, settle);
  // On the disk before it leaves: a kill from now on finds it, and sends it again.
  Save();
  Send(claim->Id);
}

void GrantClaims::SendOpenClaims() {
  // The ids are copied first, so that a change to the claims during a send cannot upset the loop.
  std::vector<std::string> open;
  for (const Ptr<GrantClaimData>& claim : mailbox.Data().Claims) open.push_back(claim->Id);
  for (const std::string& id : open) Send(id);
}

void GrantClaims::Send(const std::string& id) {
  const GrantClaimData* claim = Find(id);
  // The insert tests and marks in one step: it reports false for a claim already on its way. A
  // retry whose claim has been settled meanwhile ends at the first test.
  if (!claim || !onTheirWay.insert(id).second) return;
  RequestFields fields = FromText(claim->Fields);
  // Added at each send and not stored among the fields; every attempt carries the same id, by
  // which the service knows a repeat.
  fields.Set("claim_id", id);
  NetWorkHelper::UserPostRequest(claim->Path, kTimeout, std::move(fields),
                                 {this, [this, id](ConnectStage stage, const std::string& text, int64_t status) {
                                    Answered(id, stage, text, status);
                                  }});
}

void GrantClaims::Answered(const std::string& id, ConnectStage stage, const std::string& text, int64_t status) {
  const GrantClaimData* claim = Find(id);
  if (!claim) return;
  // A copy, because byClaim drops its own before the settlement runs. The sender's callback goes
  // before the one registered for the path.
  Settle settle = byClaim.Contains(id) ? byClaim.At(id) : Settle{};
  if (!settle && byPath.Contains(claim->Path)) settle = byPath.At(claim->Path);
  // Waiting is no answer: the claim keeps its mark and no retry is planned.
  if (stage == ConnectStage::Wait) {
    if (settle) settle(stage, text, status);
    return;
  }
  // Without this, the retry would be turned away in Send as still under way.
  onTheirWay.erase(id);
  // Nothing is known of what the service did: the claim stays, and goes again. The caller hears of the first failure
  // only; the attempts after it are the book's own.
  const std::optional<int> code = CodeOf(stage, text);
  // A claim with a good code but nobody to settle it stays too. RetryLater makes the entry in
  // retries, so its absence marks the first failure of this run.
  if (!code || !settle) {
    if (settle && !retries.Contains(id)) settle(stage, text, status);
    return RetryLater(id);
  }
  // Out of the book before the settlement credits, so that the save that writes the goods writes this too.
  auto& claims = mailbox.Data().Claims;
  const auto at = std::ranges::find_if(claims, [&](const Ptr<GrantClaimData>& open) { return open->Id == id; });
  // Holds the record alive after the erase, since the settlement may read its Keep through
  // Settling.
  const Ptr<GrantClaimData> settled = *at;
  claims.erase(at);
  byClaim.Remove(id);
  retries.Remove(id);
  mailbox.SyncData();
  settling = settled;
  settle(stage, text, status);
  settling = nullptr;
  Save();
}

// With level 12 open, a levelId of 0 gives 12 and a levelId of 5 stays 5; with no map open, 0
// gives 9998.
int GrantClaims::ParcelLevel(int levelId) const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const int open = map ? map->LevelId() : 0;
  return levelId >= 1 ? levelId : (open >= 1 ? open : kNewHomeland);
}

void GrantClaims::Parcel(int levelId, int tableId, int64_t itemType, int count, int wrapId) {
  const int to = ParcelLevel(levelId);
  mailbox.SendMailBySprite(to, tableId, itemType, count, MailPostData::GetMailBundleID(), wrapId);
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // Takes everything that waits for this level, not just the parcel sent above.
  if (map && map->LevelId() == to) mailbox.PopMail(to);
}

void GrantClaims::ParcelDrop(int levelId, int dropId, int wrapId) {
  const int to = ParcelLevel(levelId);
  mailbox.SendMailByDrop(to, dropId, MailPostData::GetMailBundleID(), wrapId);
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (map && map->LevelId() == to) mailbox.PopMail(to);
}

void GrantClaims::RetryLater(const std::string& id) {
  int& tries = retries.GetOrAdd(id);
  // The waits run 5000, 10000, 20000, 40000, then 60000, as 5000 << 4 is 80000 and gets capped.
  // Holding the shift at 4 keeps it from overflowing after many tries.
  const int64_t wait = std::min(kLongestWait, kFirstRetry << std::min(tries, 4));
  ++tries;
  Scheduler::GetInstance().Schedule(wait, {this, [this, id] { Send(id); }}, TimeType::LocalTimeIngorePause);
}

}  // namespace fern
