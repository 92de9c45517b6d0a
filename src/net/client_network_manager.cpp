/*
 * Turns each kind of request into one HttpOptions value and sends it down a single path: Send adds
 * the caller's headers and starts the Run routine, which begins the transfer, polls it once a
 * frame and reports the outcome. Callbacks that want less than Run reports are wrapped to fit its
 * signature, and the downloads put a decoding step in front of theirs. A request's state lives in
 * its routine, so several can run side by side.
 */
#include "net/client_network_manager.h"

#include <fmt/format.h>

#include "base/crypto.h"
#include "base/errors.h"
#include "base/routine.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/assets/bundle.h"
#include "platform/audio/audio_clip.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/picture.h"
#include "platform/net/http_request.h"

namespace fern {
namespace {

using platform::Clock;
using platform::HttpOptions;
using platform::HttpRequest;
using StatusCallback = ClientNetworkManager::StatusCallback;

// The transfer carries the time limit too, so that a service that says nothing is left on time even while no frames
// run, as in a pause.
Routine Run(HttpOptions options, float timeout, StatusCallback actionResult) {
  const double start = Clock::RealTimeSinceStartup();
  options.timeoutSeconds = timeout;
  const Ptr<HttpRequest> request = HttpRequest::Send(options);
  // Waiting before the first test puts the callback at least one frame after the start, even when
  // the transfer is done at once.
  do {
    co_await NextFrame();
  } while (!request->IsDone() && (timeout == 0 || Clock::RealTimeSinceStartup() - start < timeout));

  const platform::HttpReply& reply = request->Reply();
  // The loop leaves an unfinished request only when the limit has passed. IsDone is asked before
  // the clock, so with a limit of 5 a reply found complete at 5.1 seconds still counts as a reply.
  if (!request->IsDone()) {
    actionResult(true, 0, "Request timeout");
  } else {
    // A failed request hands on the error text and not the body, but keeps the status, so a caller
    // can still tell failures apart.
    actionResult(!reply.Succeeded(), reply.status, reply.Succeeded() ? reply.body : reply.error);
  }
}

void Send(HttpOptions options, const RequestFields& header, const StatusCallback& actionResult, float timeout = 0) {
  options.headers.insert(options.headers.end(), header.begin(), header.end());
  // The options move into the routine, which outlives this call.
  StartRoutine(&ClientNetworkManager::Instance(), Run(std::move(options), timeout, actionResult));
}

HttpOptions Upload(const char* method, std::string_view url, std::string_view body) {
  return {.url = std::string(url), .method = method, .body = std::string(body)};
}

StatusCallback WithoutStatus(const ClientNetworkManager::TextCallback& callback) {
  // The lambda holds its own copy of the callback, because it runs frames after the caller's
  // reference may have gone.
  return StatusCallback::Unowned(
      [callback](bool isError, int64_t, const std::string& text) { callback(isError, text); });
}

// Fetches with no extra headers and no time limit, then lets `decode` turn the bytes into a
// Result. A failed transfer skips the decoder, and each failure passes a default Result beside its
// text.
template <class Result, class Decoder>
void Download(std::string_view url, const Delegate<void(bool, const std::string&, const Result&)>& callback,
              Decoder decode) {
  const auto finish = [callback, decode](bool isError, int64_t, const std::string& text) {
    if (isError) return callback(true, text, Result());
    Result result;
    try {
      result = decode(text);
    } catch (const Error& failure) {
      return callback(true, failure.what(), Result());
    }
    // This call stays outside the try, so that an Error thrown by the callback itself is not taken
    // for a decoding failure and reported to it a second time.
    callback(false, "", result);
  };
  Send(HttpOptions::Get(url), {}, StatusCallback::Unowned(finish));
}

}  // namespace

ClientNetworkManager& ClientNetworkManager::Instance() {
  // Allocated once and not deleted, so it outlasts the destruction of static objects at exit.
  static ClientNetworkManager& instance = *new ClientNetworkManager;
  return instance;
}

void ClientNetworkManager::Get(std::string_view url, const StatusCallback& actionResult, const RequestFields& header,
                               float timeout) {
  Send(HttpOptions::Get(url), header, actionResult, timeout);
}

void ClientNetworkManager::Post(std::string_view url, std::string_view postBody, const StatusCallback& actionResult,
                                const RequestFields& header, float timeout) {
  Send(HttpOptions::PostJson(url, postBody), header, actionResult, timeout);
}

void ClientNetworkManager::Get(std::string_view url, const TextCallback& actionResult, const RequestFields& header) {
  Get(url, WithoutStatus(actionResult), header);
}

void ClientNetworkManager::Post(std::string_view url, std::string_view postBody, const TextCallback& actionResult,
                                const RequestFields& header) {
  // PostForm without fields supplies the options of a form post; the body is then replaced by the
  // text, encoded as one piece.
  HttpOptions options = HttpOptions::PostForm(url, {});
  options.body = platform::UrlEncode(postBody);
  Send(std::move(options), header, WithoutStatus(actionResult));
}

void ClientNetworkManager::Post(std::string_view serverURL, const std::vector<FormSection>& lstformData,
                                const TextCallback& actionResult) {
  // The boundary must not occur inside a section's data, which is copied in unescaped; a fresh
  // GUID makes a clash practically impossible.
  const std::string boundary = NewGuid();
  std::string body;
  for (const FormSection& section : lstformData) {
    body +=
        fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, platform::UrlEncode(section.name));
    if (!section.fileName.empty()) body += fmt::format("; filename=\"{}\"", platform::UrlEncode(section.fileName));
    body += fmt::format("\r\n\r\n{}\r\n", section.data);
  }
  // The two extra dashes mark the end of the whole body. With no sections, this line is all that
  // is sent.
  body += fmt::format("--{}--\r\n", boundary);
  Send(Upload("POST", serverURL, body), {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
       WithoutStatus(actionResult));
}

void ClientNetworkManager::UploadByPut(std::string_view url, std::string_view contentBytes,
                                       const Action<bool>& actionResult) {
  Send(Upload("PUT", url, contentBytes), {},
       StatusCallback::Unowned([actionResult](bool isError, int64_t, const std::string&) { actionResult(isError); }));
}

void ClientNetworkManager::GetBytes(std::string_view url, const ResultCallback<std::string>& actionResult) {
  Download(url, actionResult, [](const std::string& bytes) { return bytes; });
}

void ClientNetworkManager::GetTexture(std::string_view url,
                                      const ResultCallback<Ptr<platform::Picture>>& actionResult) {
  Download(url, actionResult, [](const std::string& bytes) {
    return platform::Picture::FromBitmap("download", platform::Bitmap::Decode(bytes, "download"));
  });
}

void ClientNetworkManager::GetAssetBundle(std::string_view url,
                                          const ResultCallback<Ptr<platform::Bundle>>& actionResult) {
  Download(url, actionResult, [](const std::string& bytes) {
    // The bundle is opened from a path, so the bytes have to reach a file first.
    const platform::Path file = platform::Files::MakeTemporaryFolder() / "download.zip";
    platform::Files::Write(file, bytes);
    return platform::Bundle::OpenZip(file);
  });
}

void ClientNetworkManager::GetAudioClip(std::string_view url,
                                        const ResultCallback<Ptr<platform::AudioClip>>& actionResult) {
  Download(url, actionResult,
           [](const std::string& bytes) { return platform::AudioClip::FromWav({"download", bytes}); });
}

}  // namespace fern
