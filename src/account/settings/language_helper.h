#pragma once

#include <string_view>

#include "account/settings/ui_setting_model_language.h"
#include "base/object.h"
#include "config/localization/language_type.h"

namespace fern {

// Chooses the interface language at start-up, and knows which languages can be used.
class LanguageHelper : public Object {
 public:
  LanguageHelper() { languages.Init(); }

  // The stored choice if it can be used, or else the device's language.
  void SetLocalizationLanguageType();
  // Whether the game offers the language, has its texts and a font for it.
  bool CheckLanguageAvailableOrNot(std::string_view abbreviation);
  bool CheckLanguageAvailableOrNot(LanguageType type);

 private:
  UISettingModel_Language languages;
};

}  // namespace fern
