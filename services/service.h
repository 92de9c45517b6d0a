#pragma once

#include <memory>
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

// Thrown by a service to answer with an error status. Any other exception answers 400.
class Refusal : public std::runtime_error {
 public:
  Refusal(int httpStatus, const std::string& reason) : std::runtime_error(reason), status(httpStatus) {}

  int status;
};

inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;

// The far end of an open websocket.
class Peer {
 public:
  virtual ~Peer() = default;
  virtual void Send(std::string bytes) = 0;
};

// Throws Refusal unless the two are equal.
void RequireSign(std::string_view given, std::string_view expected);

// Both throw ParseError for a broken escape; a query or form also for a repeated name.
std::string UrlDecode(std::string_view text);
RequestFields DecodeForm(std::string_view text);

}  // namespace fern::services
