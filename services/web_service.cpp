#include "services/web_service.h"

#include <algorithm>
#include <future>
#include <iterator>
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
// The most requests whose routes run in one transaction: the first of them waits for the others' routes, a tenth of a
// millisecond or so each. A disk that stalls holds each commit, so what piled up meanwhile goes in as few as can be.
constexpr size_t kMostTogether = 256;
// The threads that answer the routes that only read. Those read what the operating system holds of the file in
// memory, a millisecond or so each, and wait for no commit.
constexpr size_t kReaders = 4;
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
  SetRoute(
      "Time/getServerTimestamp", [](const RequestFields&) { return Json(Clock::UnixMilliseconds()); }, Access::Reads);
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
  writable.notify_all();
  readable.notify_all();
  if (routesThread.joinable()) routesThread.join();
  for (std::thread& reader : readers) reader.join();
  std::vector<Waiting> left;
  {
    const std::lock_guard guard(queueLock);
    for (auto& [turn, request] : arrived) left.push_back(std::move(request));
    for (auto& [id, player] : players) std::ranges::move(player.held, std::back_inserter(left));
    std::ranges::move(toWrite, std::back_inserter(left));
    std::ranges::move(toRead, std::back_inserter(left));
    arrived.clear();
    players.clear();
    toWrite.clear();
    toRead.clear();
  }
  for (Waiting& request : left) {
    request.respond(Outcome::Failed(std::make_exception_ptr(Refusal(kUnavailable, "the service is stopping"))));
  }
}

void WebService::SetRoute(const std::string& path, Route route, Access access) {
  SetEnvelopeRoute(
      path,
      [route = std::move(route)](const RequestFields& fields) {
        Json envelope = Json::object();
        envelope["result"] = route(fields);
        return envelope;
      },
      access);
}

void WebService::SetEnvelopeRoute(const std::string& path, EnvelopeRoute route, Access access) {
  const std::lock_guard guard(routesLock);
  routes[path] = {std::make_shared<const EnvelopeRoute>(std::move(route)), access};
}

WebService::PathRoute WebService::RouteOf(const std::string& path) {
  const std::lock_guard guard(routesLock);
  const auto route = routes.find(path);
  return route == routes.end() ? PathRoute{} : route->second;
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
// routes keep the order in which the requests came: each takes its turn as it arrives, and the turns go on towards
// their routes in that order. Nothing on the server's threads waits for a route.
void WebService::Answer(const Request& request, const std::string& path, std::string_view salt, Respond respond) {
  std::unique_lock guard(queueLock);
  if (stopping) {
    guard.unlock();
    return respond(Outcome::Failed(std::make_exception_ptr(Refusal(kUnavailable, "the service is stopping"))));
  }
  const uint64_t turn = nextTurn++;
  guard.unlock();

  Waiting read{.path = path, .respond = std::move(respond)};
  try {
    const Path& protocol = PathOf(path);
    read.fields = FieldsOf(request, protocol);
    const std::string sign = read.fields.GetOr("sign");
    read.fields.Remove("sign");
    RequireSign(sign, SignFields(read.fields, salt));
    RequireUserId(read.fields, protocol);
    read.player = read.fields.GetOr("user_id");
  } catch (...) {
    read.refused = std::current_exception();
  }
  std::vector<Waiting> answered;
  guard.lock();
  if (stopping) {
    answered.push_back(std::move(read));
    answered.back().refused = std::make_exception_ptr(Refusal(kUnavailable, "the service is stopping"));
  } else {
    arrived.emplace(turn, std::move(read));
    RouteArrived(answered);
  }
  guard.unlock();
  for (Waiting& refused : answered) refused.respond(Outcome::Failed(refused.refused));
}

std::string WebService::Answer(const Request& request, const std::string& path, std::string_view salt) {
  std::promise<Outcome> promise;
  std::future<Outcome> outcome = promise.get_future();
  Answer(request, path, salt, [&promise](Outcome given) { promise.set_value(std::move(given)); });
  return outcome.get().Take().body;
}

void WebService::RouteArrived(std::vector<Waiting>& refused) {
  for (auto next = arrived.find(nextRouted); next != arrived.end(); next = arrived.find(nextRouted)) {
    Waiting request = std::move(next->second);
    arrived.erase(next);
    ++nextRouted;
    if (request.refused) {
      refused.push_back(std::move(request));
      continue;
    }
    const PathRoute route = RouteOf(request.path);
    if (!route.route) {
      request.refused = std::make_exception_ptr(Refusal(kNotFound, "no such path"));
      refused.push_back(std::move(request));
      continue;
    }
    request.reads = route.access == Access::Reads;
    Player& player = players[request.player];
    if (player.held.empty()) {
      Start(player, std::move(request));
    } else {
      player.held.push_back(std::move(request));
    }
  }
}

// A read waits for the player's changes before it, and a change for the player's reads before it.
void WebService::Start(Player& player, Waiting request) {
  if (request.reads ? player.writing > 0 : player.reading > 0) {
    player.held.push_back(std::move(request));
    return;
  }
  StartThreads();
  if (request.reads) {
    ++player.reading;
    toRead.push_back(std::move(request));
    readable.notify_one();
  } else {
    ++player.writing;
    toWrite.push_back(std::move(request));
    writable.notify_one();
  }
}

void WebService::Release(const std::string& playerId) {
  const auto found = players.find(playerId);
  if (found == players.end()) return;
  Player& player = found->second;
  while (!player.held.empty()) {
    const Waiting& next = player.held.front();
    if (next.reads ? player.writing > 0 : player.reading > 0) break;
    Waiting request = std::move(player.held.front());
    player.held.pop_front();
    Start(player, std::move(request));
  }
  if (player.reading == 0 && player.writing == 0 && player.held.empty()) players.erase(found);
}

void WebService::StartThreads() {
  if (!routesThread.joinable()) routesThread = std::thread([this] { Run(); });
  while (readers.size() < kReaders) readers.emplace_back([this] { Read(); });
}

void WebService::Run() {
  std::unique_lock guard(queueLock);
  while (true) {
    writable.wait(guard, [this] { return stopping || !toWrite.empty(); });
    if (stopping) return;
    std::vector<Waiting> together;
    while (!toWrite.empty() && together.size() < kMostTogether) {
      together.push_back(std::move(toWrite.front()));
      toWrite.pop_front();
    }
    guard.unlock();
    std::vector<Outcome> outcomes = RunTogether(together);
    guard.lock();
    // What they changed is kept: the reads of their players that wait for it may start.
    for (const Waiting& request : together) {
      --players[request.player].writing;
      Release(request.player);
    }
    guard.unlock();
    for (size_t i = 0; i < together.size(); ++i) together[i].respond(std::move(outcomes[i]));
    guard.lock();
  }
}

void WebService::Read() {
  std::unique_ptr<SQLiteHelper> connection;
  std::unique_lock guard(queueLock);
  while (true) {
    readable.wait(guard, [this] { return stopping || !toRead.empty(); });
    if (stopping) return;
    Waiting request = std::move(toRead.front());
    toRead.pop_front();
    guard.unlock();
    std::optional<Outcome> outcome = RunReading(request, connection);
    guard.lock();
    Player& player = players[request.player];
    --player.reading;
    const std::string playerId = request.player;
    if (!outcome) {
      // It goes before everything of the player's that came after it.
      request.reads = false;
      player.held.push_front(std::move(request));
    }
    Release(playerId);
    if (!outcome) continue;
    guard.unlock();
    request.respond(std::move(*outcome));
    guard.lock();
  }
}

// A route that fails but for a refusal leaves nothing of what it did. A failure that undoes the whole transaction, or a
// commit that fails, leaves nothing of them all, and each of them hears of it.
std::vector<Outcome> WebService::RunTogether(std::vector<Waiting>& requests) {
  std::vector<Outcome> outcomes;
  outcomes.reserve(requests.size());
  try {
    if (database) database->Writer().ExecuteQuery("BEGIN");
    for (const Waiting& request : requests) outcomes.push_back(RunRoute(request));
    if (database) database->Writer().ExecuteQuery("COMMIT");
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    try {
      if (database) database->Writer().ExecuteQuery("ROLLBACK");
    } catch (const std::exception&) {
      // SQLite has rolled back by itself.
    }
    outcomes.assign(requests.size(), Outcome::Failed(failure));
  }
  return outcomes;
}

// Throws only when the transaction of the requests that came together can go on no more.
Outcome WebService::RunRoute(const Waiting& request) {
  const PathRoute route = RouteOf(request.path);
  if (!route.route) return Outcome::Failed(std::make_exception_ptr(Refusal(kNotFound, "no such path")));
  Remember(request.path, request.fields);
  const auto answer = [&] {
    try {
      return services::Answer(Envelope(
          kAccepted, "",
          claims ? claims->Answer(request.path, request.fields, *route.route) : (*route.route)(request.fields)));
    } catch (const Refusal& refusal) {
      return services::Answer(Envelope(refusal.status, refusal.what(), Json::object()));
    }
  };
  if (!database) return Outcome::Of(answer);
  SQLiteHelper& writer = database->Writer();
  writer.ExecuteQuery("SAVEPOINT route");
  Outcome outcome = Outcome::Of(answer);
  if (!outcome.Answered()) writer.ExecuteQuery("ROLLBACK TO route");
  writer.ExecuteQuery("RELEASE route");
  return outcome;
}

// On one read transaction, so that the route sees one moment of what is kept. Whatever but a refusal ends it there:
// the request then takes its turn among those that write, and is answered from there.
std::optional<Outcome> WebService::RunReading(const Waiting& request, std::unique_ptr<SQLiteHelper>& connection) {
  const PathRoute route = RouteOf(request.path);
  if (!route.route || route.access != Access::Reads) return std::nullopt;
  bool again = false;
  Outcome outcome = Outcome::Of([&] {
    try {
      if (database && !connection) connection = database->OpenReader();
      std::optional<WebDatabase::ReadingOn> reading;
      if (connection) {
        reading.emplace(*connection);
        connection->ExecuteQuery("BEGIN");
      }
      std::string envelope;
      try {
        envelope = Envelope(kAccepted, "", (*route.route)(request.fields));
      } catch (const Refusal& refusal) {
        envelope = Envelope(refusal.status, refusal.what(), Json::object());
      }
      if (connection) connection->ExecuteQuery("COMMIT");
      return services::Answer(std::move(envelope));
    } catch (...) {
      again = true;
      if (connection) {
        try {
          connection->ExecuteQuery("ROLLBACK");
        } catch (const std::exception&) {
          // There was no transaction left to end.
        }
      }
      throw;
    }
  });
  if (again) return std::nullopt;
  Remember(request.path, request.fields);
  return outcome;
}

}  // namespace fern::services
