#pragma once

#include "base/object.h"
#include "config/localization/language_type.h"

namespace fern {

// Applies the player's choice of language.
class LanguageHelper : public Object {
 public:
  // The stored choice if there is one, or else the device's language.
  void SetLocalizationLanguageType();
  // Whether the game offers the language and has its texts and its font.
  bool CheckLanguageAvailableOrNot(LanguageType type);
};

}  // namespace fern
