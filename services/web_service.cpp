#include "services/web_service.h"

#include <algorithm>
#include <future>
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
constexpr int kUnavailable = 503;
// The most requests whose routes run in one transaction: the first of them waits for the others' routes.
constexpr size_t kMostTogether = 32;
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

WebService::~WebService() { Stop(); }

void WebService::Stop() {
  {
    const std::lock_guard guard(queueLock);
    if (stopping) return;
    stopping = true;
  }
  queued.notify_all();
  if (routesThread.joinable()) routesThread.join();
  std::map<uint64_t, Waiting> left;
  {
    const std::lock_guard guard(queueLock);
    left.swap(waiting);
  }
  for (auto& [turn, request] : left) {
    request.respond(Outcome::Failed(std::make_exception_ptr(Refusal(kUnavailable, "the service is stopping"))));
  }
}

void WebService::SetRoute(const std::string& path, Route route) {
  SetEnvelopeRoute(path, [route = std::move(route)](const RequestFields& fields) {
    Json envelope = Json::object();
    envelope["result"] = route(fields);
    return envelope;
  });
}

void WebService::SetEnvelopeRoute(const std::string& path, EnvelopeRoute route) {
  const std::lock_guard guard(routesLock);
  routes[path] = std::move(route);
}

std::vector<RequestFields> WebService::Received(const std::string& path) {
  const std::lock_guard guard(receivedLock);
  const auto history = received.find(path);
  if (history == received.end()) return {};
  return {history->second.requests.begin(), history->second.requests.end()};
}

void WebService::Remember(const std::string& path, const RequestFields& fields) {
  const std::lock_guard guard(receivedLock);
  History& history = received[path];
  history.requests.push_back(fields);
  history.bytes += BytesOf(fields);
  while (history.requests.size() > kRememberedRequests || history.bytes > kRememberedBytes) {
    history.bytes -= BytesOf(history.requests.front());
    history.requests.pop_front();
  }
}

// The game sends some requests without waiting for the answer of the one before, a score after each merge, so the
// routes keep the order in which the requests came: each takes its turn as it arrives, and the service's thread runs
// the turns in that order. Nothing on the server's threads waits for a route.
void WebService::Answer(const Request& request, const std::string& path, std::string_view salt, Respond respond) {
  std::unique_lock guard(queueLock);
  if (stopping) {
    guard.unlock();
    return respond(Outcome::Failed(std::make_exception_ptr(Refusal(kUnavailable, "the service is stopping"))));
  }
  const uint64_t turn = nextTurn++;
  if (!routesThread.joinable()) routesThread = std::thread([this] { Run(); });
  guard.unlock();

  Waiting read{.path = path, .respond = std::move(respond)};
  try {
    const Path& protocol = PathOf(path);
    read.fields = FieldsOf(request, protocol);
    const std::string sign = read.fields.GetOr("sign");
    read.fields.Remove("sign");
    RequireSign(sign, SignFields(read.fields, salt));
    RequireUserId(read.fields, protocol);
  } catch (...) {
    read.refused = std::current_exception();
  }
  guard.lock();
  waiting.emplace(turn, std::move(read));
  const bool next = turn == firstUnended;
  guard.unlock();
  if (next) queued.notify_all();
}

std::string WebService::Answer(const Request& request, const std::string& path, std::string_view salt) {
  std::promise<Outcome> promise;
  std::future<Outcome> outcome = promise.get_future();
  Answer(request, path, salt, [&promise](Outcome given) { promise.set_value(std::move(given)); });
  return outcome.get().Take().body;
}

void WebService::Run() {
  std::unique_lock guard(queueLock);
  while (true) {
    queued.wait(guard, [this] { return stopping || waiting.contains(firstUnended); });
    if (stopping) return;
    std::vector<Waiting> together;
    for (auto next = waiting.find(firstUnended); next != waiting.end() && together.size() < kMostTogether;
         next = waiting.find(firstUnended)) {
      together.push_back(std::move(next->second));
      waiting.erase(next);
      ++firstUnended;
    }
    guard.unlock();
    RunTogether(together);
    guard.lock();
  }
}

// A route that fails but for a refusal leaves nothing of what it did. A failure that undoes the whole transaction, or a
// commit that fails, leaves nothing of them all, and each of them hears of it.
void WebService::RunTogether(std::vector<Waiting>& requests) {
  std::vector<Outcome> outcomes;
  outcomes.reserve(requests.size());
  const bool anyRoute = std::ranges::any_of(requests, [](const Waiting& request) { return !request.refused; });
  try {
    if (database && anyRoute) database->ExecuteQuery("BEGIN");
    for (const Waiting& request : requests) {
      outcomes.push_back(request.refused ? Outcome::Failed(request.refused) : RunRoute(request));
    }
    if (database && anyRoute) database->ExecuteQuery("COMMIT");
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    try {
      if (database) database->ExecuteQuery("ROLLBACK");
    } catch (const std::exception&) {
      // SQLite has rolled back by itself.
    }
    outcomes.resize(requests.size(), Outcome::Failed(failure));
    for (size_t i = 0; i < requests.size(); ++i) {
      if (!requests[i].refused) outcomes[i] = Outcome::Failed(failure);
    }
  }
  for (size_t i = 0; i < requests.size(); ++i) requests[i].respond(std::move(outcomes[i]));
}

// Throws only when the transaction of the requests that came together can go on no more.
Outcome WebService::RunRoute(const Waiting& request) {
  const std::lock_guard guard(routesLock);
  const auto route = routes.find(request.path);
  if (route == routes.end()) return Outcome::Failed(std::make_exception_ptr(Refusal(kNotFound, "no such path")));
  Remember(request.path, request.fields);
  const auto answer = [&] {
    try {
      return services::Answer(Envelope(
          kAccepted, "",
          claims ? claims->Answer(request.path, request.fields, route->second) : route->second(request.fields)));
    } catch (const Refusal& refusal) {
      return services::Answer(Envelope(refusal.status, refusal.what(), Json::object()));
    }
  };
  if (!database) return Outcome::Of(answer);
  database->ExecuteQuery("SAVEPOINT route");
  Outcome outcome = Outcome::Of(answer);
  if (!outcome.Answered()) database->ExecuteQuery("ROLLBACK TO route");
  database->ExecuteQuery("RELEASE route");
  return outcome;
}

}  // namespace fern::services
