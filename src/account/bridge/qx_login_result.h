#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/bridge/qx_login_types.h"

namespace fern {

// One answer of the login plug-in, read. Which members it has depends on what was asked; a record that lacks its id
// counts as absent.
struct QXLoginResult {
  // Throws ParseError unless the text is a JSON object whose members are of the right kinds.
  static QXLoginResult Parse(std::string_view text);
  // The text as it may be logged: without the session id.
  static std::string Redacted(std::string_view text);

  bool result = false;
  std::optional<QXLoginError> error;
  std::optional<QXLoginUserBean> user;
  std::optional<QXBindSuccessBean> boundUser;
  std::optional<QXBindFailedBean> bindConflict;
  std::vector<QXLoginPlatform> failurePlatforms;
};

}  // namespace fern
