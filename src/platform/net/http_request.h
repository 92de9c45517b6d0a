#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/delegate.h"

namespace fern::platform {

// Names and values in order: headers, or the fields of a form or a query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

std::string UrlEncode(std::string_view text);
// "a=1&b=2", encoded.
std::string EncodeForm(const HttpFields& fields);

struct HttpOptions {
  static HttpOptions Get(std::string_view url);
  static HttpOptions PostForm(std::string_view url, const HttpFields& form);
  static HttpOptions PostJson(std::string_view url, std::string_view json);

  std::string url;  // http, https, or file for a local one
  std::string method = "GET";
  HttpFields headers;
  std::string body;
  float timeoutSeconds = 0;  // 0 for none
  // When set, the reply goes to this file, which appears only if the request succeeds.
  std::filesystem::path downloadTo;
};

struct HttpReply {
  bool IsHttpError() const { return status >= 400; }
  bool Succeeded() const { return !networkError && !IsHttpError(); }

  int status = 0;
  bool networkError = false;  // no whole reply came: unreachable, timed out or aborted
  std::string error;          // empty on success
  HttpFields headers;         // names in lower case
  std::string body;
};

// One request, which never blocks and which the frame loop moves along. Certificates are verified. Letting go of the
// last handle aborts it.
class HttpRequest : public Object {
 public:
  static Ptr<HttpRequest> Send(const HttpOptions& options);
  // For worker threads: waits for the reply.
  static HttpReply SendAndWait(const HttpOptions& options);

  HttpRequest();
  ~HttpRequest() override;

  bool IsDone() const { return done; }
  const HttpReply& Reply() const { return reply; }
  // From 0 to 1.
  float Progress() const;
  // Ends it as a network error, without calling onDone.
  void Abort();

  // Called by the frame loop, never inside Send.
  Action<const HttpReply&> onDone;

  // For the frame loop: moves every request along and calls back those that have ended.
  static void Poll();
  // For the playtest driver: waits until no request is in flight, but for no longer than this. Calls nobody back.
  static bool WaitForAll(float seconds);

 private:
  class Transfer;

  static void Pump();
  void Finish(int result);

  std::unique_ptr<Transfer> transfer;
  HttpReply reply;
  int64_t downloadedBytes = 0;
  bool done = false;
};

}  // namespace fern::platform
