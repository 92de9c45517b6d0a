#pragma once

#include <string_view>

namespace fern {

namespace platform {
class ClipPlayer;
}

// Two ways to start a clip that cards and locks share: posed at its first moment, or played from it.
class UIAnimationHelper {
 public:
  // Shows the clip's first moment and leaves it still. An absent player is skipped.
  static void InitAni(platform::ClipPlayer* ani, std::string_view stateName);
  // From its start, even if it is playing already.
  static void PlayAni(platform::ClipPlayer* ani, std::string_view stateName);
};

}  // namespace fern
