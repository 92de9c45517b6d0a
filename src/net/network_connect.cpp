/*
 * Runs GET and POST requests as routines started on the singleton. Each public method builds its
 * options and picks a ReplyReader, which decides what part of the reply the callback gets. Run
 * sends the request, reports Wait while it polls, and ends either with Error or in ReportSuccess,
 * which reads the reply and reports Success. Requests share no state, so they can overlap.
 */
#include "net/network_connect.h"

#include "ads_analytics/crashlytics_init.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/routine.h"
#include "core/logger.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/net/http_request.h"

namespace fern {
namespace {

using platform::Clock;
using platform::HttpOptions;
using platform::HttpReply;

// What a request hands on from its reply, and its name in the log.
struct ReplyReader {
  std::string_view name;
  std::string (*read)(const HttpReply&);
};

std::string BodyOf(const HttpReply& reply) { return reply.body; }

std::string DateOf(const HttpReply& reply) {
  for (const auto& [name, value] : reply.headers) {
    // The comparison is exact, so it relies on HttpReply giving header names in small letters.
    if (name == "date") return value;
  }
  throw KeyError("the reply has no Date header");
}

constexpr ReplyReader kGetDate = {"onReqHead", &DateOf};
constexpr ReplyReader kGetData = {"GetDataRequest", &BodyOf};
constexpr ReplyReader kPostData = {"PostDataRequest", &BodyOf};

// Features parse the reply inside their callback, so this is where a garbled one ends.
void ReportSuccess(const HttpReply& reply, ReplyReader reader, const NetworkConnect::DelReqHeadDate& onReqHead) {
  try {
    onReqHead(ConnectStage::Success, reader.read(reply), reply.status);
  } catch (const std::exception& failure) {
    platform::Log::Error(Format("{0} has error[{1}]", reader.name, TypeName(typeid(failure))));
    platform::Log::Error(Format("{0} has error[{1}]", reader.name, failure.what()));
    CrashlyticsInit::Log("GetRequest error!");
  }
}

// The transfer carries the time limit too, so that a service that says nothing is left on time even while no frames
// run, as in a pause.
Routine Run(HttpOptions options, int time, ReplyReader reader, NetworkConnect::DelReqHeadDate onReqHead) {
  const int64_t dt = Clock::UnixMilliseconds();
  // The cast comes before the division, so fractions survive: 1500 milliseconds become 1.5 seconds
  // and not 1.
  options.timeoutSeconds = static_cast<float>(time) / 1000;
  const Ptr<platform::HttpRequest> webRequest = platform::HttpRequest::Send(options);
  const HttpReply& reply = webRequest->Reply();
  bool timeout = false;
  do {
    co_await NextFrame();
    // Wait is reported before either test, so even a request that finishes within the first frame
    // gives one Wait ahead of its final stage.
    onReqHead(ConnectStage::Wait, "", reply.status);
    // A limit of 0 does not mean "no limit" here: the loop ends as soon as more than 0
    // milliseconds have passed.
    timeout = Clock::UnixMilliseconds() - dt > time;
  } while (!timeout && !webRequest->IsDone());

  // The time-out is looked at first, so a reply that completes in the same frame in which the
  // limit is found to have passed still ends in Error.
  if (timeout || !reply.Succeeded()) {
    onReqHead(ConnectStage::Error, "", reply.status);
  } else {
    ReportSuccess(reply, reader, onReqHead);
  }
}

HttpOptions WithHeaders(HttpOptions options, const RequestFields& header) {
  // The caller's headers follow those already there, such as the Content-Type of a raw post, and
  // do not replace them.
  options.headers.insert(options.headers.end(), header.begin(), header.end());
  return options;
}

}  // namespace

void NetworkConnect::InitiationRequest(std::string_view url, int timeout, const DelReqHeadDate& onReqHead) {
  StartRoutine(this, Run(HttpOptions::Get(url), timeout, kGetDate, onReqHead));
}

void NetworkConnect::GetRequest(std::string_view url, int timeout, const DelReqHeadDate& onReqHead) {
  // The empty braces stand for the headers and select the overload below.
  GetRequest(url, timeout, {}, onReqHead);
}

void NetworkConnect::GetRequest(std::string_view url, int timeout, const RequestFields& header,
                                const DelReqHeadDate& onReqHead) {
  StartRoutine(this, Run(WithHeaders(HttpOptions::Get(url), header), timeout, kGetData, onReqHead));
}

void NetworkConnect::PostRequest(std::string_view url, int timeout, const RequestFields& tab,
                                 const DelReqHeadDate& onReqHead) {
  // The form takes the fields in the map's order.
  const platform::HttpFields form(tab.begin(), tab.end());
  StartRoutine(this, Run(HttpOptions::PostForm(url, form), timeout, kPostData, onReqHead));
}

void NetworkConnect::PostRequest(std::string_view url, int timeout, std::string_view post, std::string_view ct,
                                 const RequestFields& header, const DelReqHeadDate& onReqHead) {
  const HttpOptions options = {.url = std::string(url),
                               .method = "POST",
                               .headers = {{"Content-Type", std::string(ct)}},
                               .body = std::string(post)};
  StartRoutine(this, Run(WithHeaders(options, header), timeout, kPostData, onReqHead));
}

void NetworkConnect::ChangeUser() { Logger::Log("Network ChangeUser"); }

}  // namespace fern
