#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cloudstore/database/sqlite_helper.h"
#include "services/service.h"
#include "services/web_database.h"

namespace fern::services {
class GrantClaims;
}

namespace fern::services {

// Stands in for the game's web service: checks a request's sign and wraps its route's result in the envelope.
class WebService {
 public:
  // From a request's parameters, without the sign, to the envelope's "result". Throwing Refusal puts its status and
  // reason into the envelope. A request's fields are read and its sign checked on the server's threads, beside the
  // others. The routes that write run one at a time, on a thread of the service's own, in the order in which their
  // requests arrived whole; those that only read run beside them, on threads of their own (see Access).
  using Route = std::function<nlohmann::json(const RequestFields&)>;
  // The same, to everything that the envelope holds but its "code" and "msg": its "result", and what a grant says
  // beside it of what it handed out.
  using EnvelopeRoute = std::function<nlohmann::json(const RequestFields&)>;

  // What a route does with the database. A route that reads is answered from what was last committed, on a reader's
  // thread, when nothing of its player's waits to be written; otherwise, or when it finds that it would write after
  // all (see WebDatabase::RequireWriting), it takes its turn among those that write. A player's requests keep their
  // order either way: a read sees every change of theirs that came before it, and none that came after.
  enum class Access { Writes, Reads };

  // What the game's requests never exceed: a request beyond them is refused before it is read.
  static constexpr size_t kLargestRequest = 256 << 10;  // the query and the form together, in bytes
  static constexpr size_t kMostFields = 64;
  static constexpr size_t kLongestUserId = 128;

  // With the routes that every session needs: a quiet day with no activities, mail or check-in.
  WebService();
  // Stops taking requests; those still waiting for their turn are refused.
  ~WebService();
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  // The parameters of the well-signed requests that a path has had lately, oldest first: the last hundred, or fewer
  // when together they would hold more than a quarter of a megabyte. Any thread may call it.
  std::vector<RequestFields> Received(const std::string& path);

  // Hands the envelope to the function given once what the route did is kept, from a thread of the service's; a
  // request refused before its route (a bad sign, path, method or size) throws from the outcome. The request is read
  // before it returns.
  void Answer(const Request& request, const std::string& path, std::string_view salt, Respond respond);
  // The same, waiting for the envelope, for a caller that has no connection.
  std::string Answer(const Request& request, const std::string& path, std::string_view salt);
  // Replaces the route of a path. Any thread may call it.
  void SetRoute(const std::string& path, Route route, Access access = Access::Writes);
  void SetEnvelopeRoute(const std::string& path, EnvelopeRoute route, Access access = Access::Writes);
  // From then on a grant's repeat is answered as the grant was. Call it before the first request.
  void KeepClaims(GrantClaims& book) { claims = &book; }
  // The database that the routes use. Routes that write and come together are run in one transaction, each within a
  // savepoint of its own, and answered once it is committed, so that the log is written once for them all and a
  // client hears of nothing that is not kept. Call it before the first request.
  void KeepIn(WebDatabase& routesDatabase) { database = &routesDatabase; }
  // Refuses what waits and every request from then on, and ends the service's threads. Call it before the database
  // goes; the destructor calls it too.
  void Stop();

 private:
  struct History {
    std::deque<RequestFields> requests;
    size_t bytes = 0;
  };
  // A request whose fields were read, or which was refused as they were, on its way to its route.
  struct Waiting {
    std::string path;
    RequestFields fields;
    std::exception_ptr refused;
    Respond respond;
    std::string player;  // whose it is: the "user_id" it names, if any
    bool reads = false;
  };
  // What of a player's waits or is under way. A request that may not start yet (a read behind a change, a change
  // behind reads) is held, and so is every one of theirs that came after it.
  struct Player {
    int reading = 0;
    int writing = 0;
    std::deque<Waiting> held;
  };
  struct PathRoute {
    std::shared_ptr<const EnvelopeRoute> route;
    Access access = Access::Writes;
  };

  PathRoute RouteOf(const std::string& path);
  void Remember(const std::string& path, const RequestFields& fields);
  // Takes what has arrived, in the order of the turns, towards its route's thread, and gives what is answered at once.
  // These three are called with the queue's lock held.
  void RouteArrived(std::vector<Waiting>& refused);
  void Start(Player& player, Waiting request);
  // Starts what of the player's may start now, once one of theirs has ended.
  void Release(const std::string& playerId);
  void Run();
  void Read();
  // Runs the routes of requests that came one after the other, and gives their outcomes.
  std::vector<Outcome> RunTogether(std::vector<Waiting>& requests);
  // The envelope of one request, within the transaction of those that came with it.
  Outcome RunRoute(const Waiting& request);
  // The envelope of a request that only reads; none when it must write after all.
  std::optional<Outcome> RunReading(const Waiting& request, std::unique_ptr<SQLiteHelper>& connection);
  void StartThreads();

  std::mutex queueLock;
  std::condition_variable writable;
  std::condition_variable readable;
  uint64_t nextTurn = 0;
  uint64_t nextRouted = 0;
  std::map<uint64_t, Waiting> arrived;  // read, and waiting for the turns before theirs to be routed
  std::map<std::string, Player> players;
  std::deque<Waiting> toWrite;
  std::deque<Waiting> toRead;
  bool stopping = false;
  std::thread routesThread;
  std::vector<std::thread> readers;

  std::mutex routesLock;
  std::map<std::string, PathRoute> routes;
  GrantClaims* claims = nullptr;
  WebDatabase* database = nullptr;

  std::mutex receivedLock;
  std::map<std::string, History> received;
};

}  // namespace fern::services
