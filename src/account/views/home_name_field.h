#pragma once

#include <functional>
#include <string>

#include "base/object.h"

namespace fern {

namespace platform {
class TextField;
class Text;
}  // namespace platform

// What a home-name field tells the player while they type: its length against the limit, in a count beside the
// letters, and why a letter was not taken (the limit reached, or a character that a name cannot hold), as a tip at
// the moment it is refused rather than after the name is saved. A note at the field says what was left out until
// editing ends, so that a dropped space is still told after the tip has gone.
class HomeNameField {
 public:
  // `accepts` says whether a character may stand in a name at all (empty: any); `refusedKey` is the tip's text key for
  // one that it turns down. The field's own limit is told by the key "家园名称已满". `leftOut`, when given, is the note
  // that names what was dropped; it is hidden while nothing has been.
  static void Watch(const Ref<platform::TextField>& field, const Ref<platform::Text>& count,
                    std::function<bool(char32_t)> accepts = {}, std::string refusedKey = {},
                    const Ref<platform::Text>& leftOut = {});
  // After the field's text was set without typing.
  static void ShowLength(const platform::TextField& field, platform::Text& count);
};

}  // namespace fern
