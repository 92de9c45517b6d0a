#pragma once

#include "base/object.h"

namespace fern {

// Applies the player's choice of language.
class LanguageHelper : public Object {
 public:
  // The stored choice if there is one, or else the device's language.
  void SetLocalizationLanguageType();
};

}  // namespace fern
