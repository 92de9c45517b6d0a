#include "services/web_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "net/signatures.h"
#include "platform/app/clock.h"
#include "services/grant_claims.h"

namespace fern::services {
namespace {

using Json = nlohmann::json;
using platform::Clock;

constexpr int kAccepted = 200;
constexpr int kPayloadTooLarge = 413;
constexpr size_t kRememberedRequests = 100;
constexpr size_t kRememberedBytes = 256 << 10;

// Every path that the game sends, with its method, and whether the game adds the player's "user_id" to it.
struct Path {
  std::string_view name;
  std::string_view method;
  bool userId;
};

constexpr Path kPaths[] = {
    {"activityRankingStarNew/getActivityList", "GET", true},
    {"activityRankingStarNew/getRankList", "GET", true},
    {"activityRankingStarNew/getStarRankingList", "GET", true},
    {"checkin/clearForTest", "GET", true},
    {"checkinNew/getList", "GET", true},
    {"checkinNew/isCanCheckin", "GET", true},
    {"checkinNew/showCheckinMissingItem", "GET", true},
    {"email/getList", "GET", true},
    {"email/pullEmail", "GET", true},
    {"email/readEmail", "GET", true},
    {"Time/getServerTimestamp", "GET", true},
    {"activity/recordGamerCurrentActivity", "POST", true},
    {"activity/recordUserDeletedAct", "POST", true},
    {"ActivityNew/alreadyShowReward", "POST", true},
    {"activityRankingStarNew/acceptReward", "POST", true},
    {"activityRankingStarNew/setScore", "POST", true},
    {"activityRankingStarNew/setStar", "POST", true},
    {"checkinNew/checkinMissing", "POST", true},
    {"checkinNew/doCheckinAndGetItem", "POST", true},
    {"checkinNew/open", "POST", true},
    {"checkinNew/paid", "POST", true},
    {"email/delete", "POST", true},
    {"email/deleteRead", "POST", true},
    {"email/receiveAllItems", "POST", true},
    {"email/receiveItem", "POST", true},
    {"feedback/send", "POST", true},
    {"gamer/add", "POST", true},
    {"gamer/setGrayscale", "POST", true},
    {"Gamer/setHeadIcon", "POST", true},
    {"gamer/setName", "POST", true},
    {"gamer/choseUseUidFromStorage", "POST", false},
    {"gamer/exchangeAgree", "POST", false},
    {"gamer/exchangeUid", "POST", false},
};

const Path& PathOf(std::string_view name) {
  for (const Path& path : kPaths) {
    if (path.name == name) return path;
  }
  throw Refusal(kNotFound, "no such path");
}

// A GET carries its values as the game wrote them into the address; a form is encoded by the game's HTTP client.
RequestFields FieldsOf(const Request& request, const Path& path) {
  if (request.method != path.method) throw Refusal(kMethodNotAllowed, "not with this method");
  if (request.query.size() + request.body.size() > WebService::kLargestRequest) {
    throw Refusal(kPayloadTooLarge, "the request is too large");
  }
  const std::string_view text = request.method == "GET" ? request.query : request.body;
  if (static_cast<size_t>(std::ranges::count(text, '&')) >= WebService::kMostFields) {
    throw Refusal(kBadRequest, "too many fields");
  }
  return request.method == "GET" ? RawQuery(text) : DecodeForm(text);
}

// The paths that the game sends without it carry their ids in fields of their own, one of them also named "user_id".
void RequireUserId(const RequestFields& fields, const Path& path) {
  const std::string* userId = fields.Find("user_id");
  if (path.userId && (!userId || userId->empty())) throw Refusal(kBadRequest, "user_id is missing");
  if (userId && userId->size() > WebService::kLongestUserId) throw Refusal(kBadRequest, "user_id is too long");
}

size_t BytesOf(const RequestFields& fields) {
  size_t bytes = 0;
  for (const auto& [name, value] : fields) bytes += name.size() + value.size();
  return bytes;
}

WebService::Route Always(Json result) {
  return [result = std::move(result)](const RequestFields&) { return result; };
}

// The route's part of the envelope, and its code and message.
std::string Envelope(int code, std::string_view message, Json envelope) {
  if (!envelope.is_object()) envelope = Json::object();
  if (!envelope.contains("result")) envelope["result"] = nullptr;
  envelope["code"] = code;
  envelope["msg"] = message;
  return envelope.dump();
}

}  // namespace

WebService::WebService() {
  SetRoute("Time/getServerTimestamp", [](const RequestFields&) { return Json(Clock::UnixMilliseconds()); });
  SetRoute("activityRankingStarNew/getActivityList", [](const RequestFields&) {
    return Json{{"open", Json::array()}, {"close", Json::array()}, {"server_timestamp", Clock::UnixSeconds()}};
  });
  SetRoute("email/pullEmail", Always({{"have_redpoint", 0}}));
  SetRoute("checkinNew/isCanCheckin", Always({{"normal", false}, {"paid", false}}));
  for (const char* notice :
       {"gamer/add", "gamer/setGrayscale", "gamer/setName", "Gamer/setHeadIcon", "gamer/exchangeUid",
        "gamer/exchangeAgree", "gamer/choseUseUidFromStorage", "feedback/send"}) {
    SetRoute(notice, Always(Json::object()));
  }
  SetRoute("checkinNew/open", Always(""));
}

void WebService::SetRoute(const std::string& path, Route route) {
  SetEnvelopeRoute(path, [route = std::move(route)](const RequestFields& fields) {
    Json envelope = Json::object();
    envelope["result"] = route(fields);
    return envelope;
  });
}

void WebService::SetEnvelopeRoute(const std::string& path, EnvelopeRoute route) {
  const std::lock_guard guard(lock);
  routes[path] = std::move(route);
}

std::vector<RequestFields> WebService::Received(const std::string& path) {
  const std::lock_guard guard(lock);
  const auto history = received.find(path);
  if (history == received.end()) return {};
  return {history->second.requests.begin(), history->second.requests.end()};
}

void WebService::Remember(const std::string& path, const RequestFields& fields) {
  History& history = received[path];
  history.requests.push_back(fields);
  history.bytes += BytesOf(fields);
  while (history.requests.size() > kRememberedRequests || history.bytes > kRememberedBytes) {
    history.bytes -= BytesOf(history.requests.front());
    history.requests.pop_front();
  }
}

uint64_t WebService::TakeTurn() {
  const std::lock_guard guard(lock);
  return nextTurn++;
}

void WebService::EndTurn(uint64_t turn) {
  {
    const std::lock_guard guard(lock);
    endedEarly.insert(turn);
    while (!endedEarly.empty() && *endedEarly.begin() == firstUnended) {
      endedEarly.erase(endedEarly.begin());
      ++firstUnended;
    }
  }
  turnEnded.notify_all();
}

// The game sends some requests without waiting for the answer of the one before, a score after each merge, so the
// routes keep the order in which the requests came. Nothing between taking a turn and its end waits on a client.
std::string WebService::Answer(const Request& request, const std::string& path, std::string_view salt) {
  // Ends however the answer ends.
  struct Turn {
    WebService& web;
    uint64_t number;
    ~Turn() { web.EndTurn(number); }
  } const turn{*this, TakeTurn()};
  const Path& protocol = PathOf(path);
  RequestFields fields = FieldsOf(request, protocol);
  const std::string sign = fields.GetOr("sign");
  fields.Remove("sign");
  RequireSign(sign, SignFields(fields, salt));
  RequireUserId(fields, protocol);

  std::unique_lock guard(lock);
  turnEnded.wait(guard, [this, &turn] { return firstUnended == turn.number; });
  const auto route = routes.find(path);
  if (route == routes.end()) throw Refusal(kNotFound, "no such path");
  Remember(path, fields);
  try {
    return Envelope(kAccepted, "", claims ? claims->Answer(path, fields, route->second) : route->second(fields));
  } catch (const Refusal& refusal) {
    return Envelope(refusal.status, refusal.what(), Json::object());
  }
}

}  // namespace fern::services
