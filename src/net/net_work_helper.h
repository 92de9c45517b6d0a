#pragma once

#include <string>
#include <string_view>

#include "net/network_connect.h"

namespace fern {

// Signed requests to the game's web service. `url` is a path such as "email/getList" and `timeout` is in milliseconds.
// The reply is JSON of the form {"code":200,"msg":"","result":...}, which each feature reads itself.
class NetWorkHelper {
 public:
  using Callback = NetworkConnect::DelReqHeadDate;

  // "0" selects the test server, any other number the production server.
  static void SetServerStatus(std::string_view r);

  // Each adds "sign" to its copy of the parameters.
  static void GetRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse);
  static void PostRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse);
  // These add the player's "user_id" first.
  static void UserGetRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse);
  static void UserPostRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse);
};

}  // namespace fern
