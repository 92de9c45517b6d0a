#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cloudstore/database/sqlite_helper.h"
#include "services/service.h"

namespace fern::services {
class GrantClaims;
}

namespace fern::services {

// Stands in for the game's web service: checks a request's sign and wraps its route's result in the envelope.
class WebService {
 public:
  // From a request's parameters, without the sign, to the envelope's "result". Throwing Refusal puts its status and
  // reason into the envelope. Routes run one at a time, on a thread of the service's own, in the order in which their
  // requests arrived whole; a request's fields are read and its sign checked before its turn, on the server's threads,
  // beside the others.
  using Route = std::function<nlohmann::json(const RequestFields&)>;
  // The same, to everything that the envelope holds but its "code" and "msg": its "result", and what a grant says
  // beside it of what it handed out.
  using EnvelopeRoute = std::function<nlohmann::json(const RequestFields&)>;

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

  // Hands the envelope to the function given once what the route did is kept, from the service's thread; a request
  // refused before its route (a bad sign, path, method or size) throws from the outcome. The request is read before it
  // returns.
  void Answer(const Request& request, const std::string& path, std::string_view salt, Respond respond);
  // The same, waiting for the envelope, for a caller that has no connection.
  std::string Answer(const Request& request, const std::string& path, std::string_view salt);
  // Replaces the route of a path. Any thread may call it.
  void SetRoute(const std::string& path, Route route);
  void SetEnvelopeRoute(const std::string& path, EnvelopeRoute route);
  // From then on a grant's repeat is answered as the grant was. Call it before the first request.
  void KeepClaims(GrantClaims& book) { claims = &book; }
  // The database that the routes write to. Routes that come together are run in one transaction, each within a
  // savepoint of its own, and answered once it is committed, so that the log is written once for them all and a
  // client hears of nothing that is not kept. Call it before the first request.
  void KeepIn(SQLiteHelper& routesDatabase) { database = &routesDatabase; }
  // Refuses what waits and every request from then on, and ends the service's thread. Call it before the database
  // goes; the destructor calls it too.
  void Stop();

 private:
  struct History {
    std::deque<RequestFields> requests;
    size_t bytes = 0;
  };
  // A request whose fields were read, or which was refused as they were, waiting for its turn.
  struct Waiting {
    std::string path;
    RequestFields fields;
    std::exception_ptr refused;
    Respond respond;
  };

  void Remember(const std::string& path, const RequestFields& fields);
  void Run();
  // Runs the routes of requests that came one after the other, and answers them.
  void RunTogether(std::vector<Waiting>& requests);
  // The envelope of one request, within the transaction of those that came with it.
  Outcome RunRoute(const Waiting& request);

  std::mutex queueLock;
  std::condition_variable queued;
  uint64_t nextTurn = 0;
  uint64_t firstUnended = 0;
  std::map<uint64_t, Waiting> waiting;
  bool stopping = false;
  std::thread routesThread;

  std::mutex routesLock;  // held while a route runs
  std::map<std::string, EnvelopeRoute> routes;
  GrantClaims* claims = nullptr;
  SQLiteHelper* database = nullptr;

  std::mutex receivedLock;
  std::map<std::string, History> received;
};

}  // namespace fern::services
