#pragma once

#include <string_view>

namespace fern {

// The bridge to the phone's data and attribution plug-in.
class QXDSdk {
 public:
  static void init(std::string_view appId, std::string_view appSecret, std::string_view signMethod);
};

}  // namespace fern
