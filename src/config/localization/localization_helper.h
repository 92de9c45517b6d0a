#pragma once

#include <string>
#include <string_view>

#include "config/localization/language_type.h"

// Between languages and their names. Whatever is not known converts to English.
namespace fern::LocalizationHelper {

// The abbreviation: "EN", "THAI".
std::string LanguageTypeFormat(LanguageType type);
LanguageType Convert2LanguageType(std::string_view abbreviation);
// From the device's locale, such as "zh" and "CN".
LanguageType Convert2LanguageType(std::string_view systemLanguage, std::string_view country);

}  // namespace fern::LocalizationHelper
