#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/request_fields.h"

// What the stand-in services are written against; none of them sees a socket.
namespace fern::services {

struct Request {
  // Empty when it was not sent. The name is in lower case.
  std::string Header(std::string_view name) const { return headers.GetOr(name); }

  std::string method;
  std::string path;  // still percent-encoded
  std::string query;
  RequestFields headers;
  std::string body;
};

// What a service answers with a 200 status.
struct Answer {
  Answer(std::string text) : body(std::move(text)) {}  // NOLINT: most answers are JSON
  Answer(std::string text, std::string_view type) : body(std::move(text)), contentType(type) {}

  std::string body;
  std::string contentType = "application/json";
};

// What a request came to, carried from the thread that answered it to the one that replies: its answer, or what its
// answering threw.
class Outcome {
 public:
  // Runs the answering on this thread, and keeps what it gives or throws. Large work that it noted on this thread, or
  // that the caller says was done for it, frees its memory once it is answered.
  static Outcome Of(const std::function<Answer()>& answering, bool large = false);
  static Outcome Failed(std::exception_ptr failure);

  // Gives the answer, or throws what the answering threw.
  Answer Take();
  bool Answered() const { return answer.has_value(); }
  // Whether the answering noted large work (see NoteLargeWork) on its thread.
  bool Large() const { return large; }

 private:
  std::optional<Answer> answer;
  std::exception_ptr failure;
  bool large = false;
};

// Hands a request's outcome to its connection. Called once, from any thread.
using Respond = std::function<void(Outcome)>;

// Thrown by a service to answer with an error status and its own reason, which reaches the client. Any other
// exception answers 400 with a reason of its own, so that no parser's words leave the service.
class Refusal : public std::runtime_error {
 public:
  Refusal(int httpStatus, const std::string& reason) : std::runtime_error(reason), status(httpStatus) {}

  int status;
};

inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kConflict = 409;

// The far end of an open websocket.
class Peer {
 public:
  virtual ~Peer() = default;
  virtual void Send(std::string bytes) = 0;
};

// A request that came with, answered with or read this much leaves megabytes free in the allocator's pools, spread over
// the server's threads, which would stay with the process; once it is done, they are handed back to the system.
inline constexpr size_t kLargeWork = 1 << 20;
// Called by a service on the thread that answers, for what it read besides the request.
void NoteLargeWork(size_t bytes);
// Whether the request answered on this thread was noted since it was last asked.
bool TakeLargeWork();
// Asks for it to be done soon, by a thread of its own, so that no answer waits on it nor on the allocator's locks that
// it holds meanwhile; asked for often, it is done at most a few times a second.
void ReturnFreedMemory();

// Has every block of kLargeWork or more mapped from the system on its own, so that it goes back to the system as soon
// as it is freed, on the thread that frees it and under no pool's lock. Left to itself, the C library raises that size
// to the largest block that it has seen freed, and then keeps blocks of many megabytes in its pools, for a hand-back
// to find. Called as the services start.
void HandBackLargeBlocks();

// Throws Refusal unless the two are equal.
void RequireSign(std::string_view given, std::string_view expected);

// Both throw ParseError for a broken escape; a form also for a repeated name.
std::string UrlDecode(std::string_view text);
RequestFields DecodeForm(std::string_view text);
// A query as the game's web requests write it: names and values as they stand, neither decoded nor lower-cased.
// Throws ParseError for a repeated name.
RequestFields RawQuery(std::string_view text);

}  // namespace fern::services
