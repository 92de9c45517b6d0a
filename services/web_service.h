#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/service.h"

namespace fern::services {
class GrantClaims;
}

namespace fern::services {

// Stands in for the game's web service: checks a request's sign and wraps its route's result in the envelope.
class WebService {
 public:
  // From a request's parameters, without the sign, to the envelope's "result". Throwing Refusal puts its status and
  // reason into the envelope. Routes run one at a time, on any of the server's threads, in the order in which their
  // requests arrived whole; a request's fields are read and its sign checked before its turn, beside the others.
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

  // The parameters of the well-signed requests that a path has had lately, oldest first: the last hundred, or fewer
  // when together they would hold more than a quarter of a megabyte. Any thread may call it.
  std::vector<RequestFields> Received(const std::string& path);

  std::string Answer(const Request& request, const std::string& path, std::string_view salt);
  // Replaces the route of a path. Call it before the first request.
  void SetRoute(const std::string& path, Route route);
  void SetEnvelopeRoute(const std::string& path, EnvelopeRoute route);
  // From then on a grant's repeat is answered as the grant was. Call it before the first request.
  void KeepClaims(GrantClaims& book) { claims = &book; }

 private:
  struct History {
    std::deque<RequestFields> requests;
    size_t bytes = 0;
  };

  void Remember(const std::string& path, const RequestFields& fields);
  // A request's place in the order of arrival, and its end, whether its route ran or it was refused before.
  uint64_t TakeTurn();
  void EndTurn(uint64_t turn);

  std::mutex lock;
  std::condition_variable turnEnded;
  uint64_t nextTurn = 0;
  uint64_t firstUnended = 0;
  std::set<uint64_t> endedEarly;
  std::map<std::string, EnvelopeRoute> routes;
  std::map<std::string, History> received;
  GrantClaims* claims = nullptr;
};

}  // namespace fern::services
