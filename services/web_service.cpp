#include "services/web_service.h"

#include <nlohmann/json.hpp>

#include "net/signatures.h"
#include "platform/app/clock.h"

namespace fern::services {
namespace {

using Json = nlohmann::json;
using platform::Clock;

constexpr int kAccepted = 200;
constexpr size_t kRememberedRequests = 100;

WebService::Route Always(Json result) {
  return [result = std::move(result)](const RequestFields&) { return result; };
}

std::string Envelope(int code, std::string_view message, const Json& result) {
  return Json{{"code", code}, {"msg", message}, {"result", result}}.dump();
}

}  // namespace

WebService::WebService() {
  routes["Time/getServerTimestamp"] = [](const RequestFields&) { return Json(Clock::UnixMilliseconds()); };
  routes["activityRankingStarNew/getActivityList"] = [](const RequestFields&) {
    return Json{{"open", Json::array()}, {"close", Json::array()}, {"server_timestamp", Clock::UnixSeconds()}};
  };
  routes["email/pullEmail"] = Always({{"have_redpoint", 0}});
  routes["checkinNew/isCanCheckin"] = Always({{"normal", false}, {"paid", false}});
  for (const char* notice :
       {"gamer/add", "gamer/setGrayscale", "gamer/setName", "Gamer/setHeadIcon", "gamer/exchangeUid",
        "gamer/exchangeAgree", "gamer/choseUseUidFromStorage", "feedback/send", "checkinNew/open"}) {
    routes[notice] = Always(Json::object());
  }
}

std::vector<RequestFields> WebService::Received(const std::string& path) {
  const std::lock_guard guard(lock);
  return received[path];
}

std::string WebService::Answer(const Request& request, const std::string& path, std::string_view salt) {
  RequestFields fields = DecodeForm(request.method == "POST" ? request.body : request.query);
  const std::string sign = fields.GetOr("sign");
  fields.Remove("sign");
  RequireSign(sign, SignFields(fields, salt));

  const std::lock_guard guard(lock);
  const auto route = routes.find(path);
  if (route == routes.end()) throw Refusal(kNotFound, "no such path");
  std::vector<RequestFields>& history = received[path];
  if (history.size() == kRememberedRequests) history.erase(history.begin());
  history.push_back(fields);
  try {
    return Envelope(kAccepted, "", route->second(fields));
  } catch (const Refusal& refusal) {
    return Envelope(refusal.status, refusal.what(), nullptr);
  }
}

}  // namespace fern::services
