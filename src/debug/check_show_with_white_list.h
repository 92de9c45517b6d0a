#pragma once

#include <string_view>

namespace fern {

// Knows whether the player is one of the testers listed in "table_playerlist", checked again at each sign-in.
class CheckShowWithWhiteList {
 public:
  static constexpr std::string_view _tableName = "table_playerlist";

  static void CheckInit();
  static bool Check() { return _cacheUserCheck; }

 private:
  static inline bool _cacheUserCheck = false;
};

}  // namespace fern
