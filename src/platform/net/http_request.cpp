/*
 * Runs HTTP requests through libcurl, either many at once from the frame loop or one at a time on
 * a worker thread. Send wraps a curl handle in a Transfer and joins it to the shared multi handle;
 * Pump moves all joined transfers along and turns each ended one into a reply through Finish. Poll
 * pumps and then runs the callbacks, so they come only from there. SendAndWait uses a Transfer of
 * its own that never joins, and so keeps off the shared state. That state has no lock and must
 * stay on one thread.
 */
#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <fstream>

#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "platform/app/background_work.h"
#include "platform/app/files.h"
#include "platform/app/log.h"

namespace fern::platform {
namespace {

// 256 MiB. Limits replies held in memory; downloads to a file are not counted against it.
constexpr size_t kMaxBodyBytes = size_t{256} << 20;
constexpr long kMaxRedirects = 8;

// The static makes this run once, even when several threads arrive together. Transfer calls it
// too, since a worker's SendAndWait may come before any use of State.
void StartCurl() { [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT); }

struct Traffic {
  CURLM* multi = nullptr;
  // Joined transfers that have not left yet. Pump and WaitForAll go by it.
  int inFlight = 0;
  // These references keep no request alive: one that its owner drops becomes null here, and Poll
  // clears it away.
  std::vector<Ref<HttpRequest>> untold;  // in the order sent, which is the order of the callbacks
};

Traffic& State() {
  static Traffic* traffic = [] {
    StartCurl();
    return new Traffic{curl_multi_init(), 0, {}};
  }();
  return *traffic;
}

}  // namespace

// One curl handle, and the reply that it gathers.
class HttpRequest::Transfer {
 public:
  explicit Transfer(const HttpOptions& options) : target(options.downloadTo) {
    StartCurl();
    handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // An address that starts with "https" may be redirected only to https, any other to http or
    // https. No redirect can lead to a local file.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for its timeouts, which does not go together with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Rounds up, because curl takes 0 as no limit: 0.0004 seconds becomes 1 millisecond instead of
    // endless.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(options.timeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    // Curl keeps this address, so a Transfer must not move while its handle lives.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    if (ContainsText(options.url, "://127.0.0.1") || ContainsText(options.url, "://localhost")) {
      curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    SetMethod(options);
    SetHeaders(options.headers);
    if (target.empty()) return;
    Files::MakeFolder(target.parent_path());
    partial = target.string() + ".part";
    // A failure to open is not reported here. It shows as a write error at the first piece of the
    // body or, for an empty body, in Conclude.
    file.open(partial, std::ios::binary | std::ios::trunc);
  }

  ~Transfer() {
    // The order matters: the handle has to leave the multi handle before its cleanup, and curl
    // reads the header list without copying it, so the list is freed after the handle.
    Leave();
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    if (!partial.empty()) Files::Delete(partial);
  }

  void Join(HttpRequest& request) {
    // Lets Pump get from a curl handle back to its request. The pointer stays valid because the
    // request owns this transfer.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &request);
    curl_multi_add_handle(State().multi, handle);
    joined = true;
    ++State().inFlight;
  }

  // Call it once, as it moves the reply out. A 404 gives the error "HTTP 404" without a network
  // error; a timeout after a 200 keeps the status 200, but sets networkError and takes curl's
  // text. A download is moved to its target only on success, so the body of an error page is
  // dropped with the partial file.
  HttpReply Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    reply.status = result == CURLE_OK && status == 0 ? 200 : static_cast<int>(status);  // a local file has no status
    if (result == CURLE_OK && !reply.IsHttpError() && !target.empty()) {
      // Closing flushes the last bytes, so a full disk is noticed before the file takes its final
      // name.
      file.close();
      if (!file || !Files::Move(partial, target)) result = CURLE_WRITE_ERROR;
    }
    reply.networkError = result != CURLE_OK;
    if (reply.IsHttpError()) reply.error = Format("HTTP {0}", status);
    if (reply.networkError) reply.error = curl_easy_strerror(result);
    return std::move(reply);
  }

  CURL* handle = nullptr;
  int64_t received = 0;

 private:
  void Leave() {
    // A transfer of SendAndWait never joined; going on would touch the multi handle from a worker
    // thread and spoil the count.
    if (!joined) return;
    curl_multi_remove_handle(State().multi, handle);
    --State().inFlight;
  }

  void SetMethod(const HttpOptions& options) {
    if (options.method == "GET") return;
    if (options.method == "HEAD") {
      curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
      return;
    }
    // Changes only the verb. The body of a PUT, for example, still travels the way a POST body
    // does.
    if (options.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, options.method.c_str());
    // The size has to be set before the copy, or curl would measure the body up to its first zero
    // byte. Copying lets the caller's options go once Send returns.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, options.body.c_str());
  }

  void SetHeaders(const HttpFields& fields) {
    // Stops curl from sending "Expect: 100-continue" and waiting for the answer before a larger
    // body.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : fields) {
      // In curl's notation "Name;" sends a header with no value, whereas "Name:" would remove it.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      // A line break inside a value would otherwise begin another header.
      std::erase_if(line, [](char character) { return character == '\r' || character == '\n'; });
      headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  }

  // Returning less than count makes curl stop with a write error. That is how a failed file write
  // or an oversized body ends the transfer.
  static size_t OnBody(char* bytes, size_t, size_t count, Transfer* self) {
    self->received += static_cast<int64_t>(count);
    if (!self->target.empty()) return self->file.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
    return self->reply.body.append(bytes, count).size() <= kMaxBodyBytes ? count : 0;
  }

  static size_t OnHeader(char* bytes, size_t, size_t count, Transfer* self) {
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
      // Curl reports the headers of each reply in a chain of redirects; only those of the last one
      // are kept.
      self->reply.headers.clear();  // of a redirect
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
      self->reply.headers.emplace_back(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return count;
  }

  curl_slist* headers = nullptr;
  HttpReply reply;
  Path target;
  Path partial;
  std::ofstream file;
  bool joined = false;
};

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  // Unsigned, because isalnum must not be given a negative number. A space comes out as "%20".
  for (const unsigned char byte : text) {
    const bool plain = std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~';
    encoded += plain ? std::string(1, static_cast<char>(byte)) : Format("%{0:X2}", int{byte});
  }
  return encoded;
}

std::string EncodeForm(const HttpFields& fields) {
  std::vector<std::string> pairs;
  // Encoded before joining, so that a value "1&2" becomes "1%262" and does not split into two
  // fields.
  for (const auto& [name, value] : fields) pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
  return Join(pairs, "&");
}

HttpOptions HttpOptions::Get(std::string_view url) {
  HttpOptions options;
  options.url = url;
  return options;
}

HttpOptions HttpOptions::PostForm(std::string_view url, const HttpFields& form) {
  HttpOptions options = PostJson(url, EncodeForm(form));
  // Replaces the JSON type that PostJson has just set.
  options.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  return options;
}

HttpOptions HttpOptions::PostJson(std::string_view url, std::string_view json) {
  HttpOptions options = Get(url);
  options.method = "POST";
  options.headers = {{"Content-Type", "application/json"}};
  options.body = json;
  return options;
}

HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

Ptr<HttpRequest> HttpRequest::Send(const HttpOptions& options) {
  const Ptr<HttpRequest> request = Make<HttpRequest>();
  request->transfer = std::make_unique<Transfer>(options);
  request->transfer->Join(*request);
  State().untold.emplace_back(request);
  return request;
}

HttpReply HttpRequest::SendAndWait(const HttpOptions& options) {
  const BackgroundWork work;
  Transfer transfer(options);
  return transfer.Conclude(curl_easy_perform(transfer.handle));
}

float HttpRequest::Progress() const {
  // Finish drops the transfer, so an ended request counts as 1 even if it failed. While the length
  // is unknown the result is 0; 50 of 200 bytes give 0.25.
  if (!transfer) return 1;
  curl_off_t total = 0;
  curl_easy_getinfo(transfer->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  return total > 0 ? Clamp01(static_cast<float>(transfer->received) / static_cast<float>(total)) : 0;
}

void HttpRequest::Abort() {
  onDone = nullptr;
  if (!done) Finish(CURLE_ABORTED_BY_CALLBACK);
}

void HttpRequest::Finish(int result) {
  reply = transfer->Conclude(static_cast<CURLcode>(result));
  // Must be read before the reset, which destroys the transfer and takes it out of the multi
  // handle.
  downloadedBytes = transfer->received;
  transfer.reset();
  done = true;
}

void HttpRequest::Pump() {
  if (State().inFlight == 0) return;
  int count = 0;
  curl_multi_perform(State().multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(State().multi, &count)) {
    HttpRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // The result is passed by value, since the message does not outlive the removal of its handle
    // inside Finish.
    request->Finish(message->data.result);
  }
}

void HttpRequest::Poll() {
  Pump();
  // Walks a copy, because callbacks may send new requests and finished ones are removed on the
  // way.
  for (const Ref<HttpRequest>& request : std::vector(State().untold)) {
    // An unfinished request does not hold up later ones: if B ends before A, B is called back now
    // and A in a later Poll.
    if (request && !request->done) continue;
    RemoveFirst(State().untold, request);
    if (request) Guarded("a reply's callback", [&] { request->onDone(request->reply); });
  }
}

bool HttpRequest::WaitForAll(float seconds) {
  constexpr int kPollMilliseconds = 10;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Ended requests stay untold here, and the next Poll calls them back.
  for (Pump(); State().inFlight > 0; Pump()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Returns early when a connection has something to do; otherwise the deadline is looked at
    // again after 10 milliseconds.
    curl_multi_poll(State().multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  return true;
}

}  // namespace fern::platform
