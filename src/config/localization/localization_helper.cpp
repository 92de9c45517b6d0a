/*
 * Maps between language types and abbreviations; the enumerator's name is the abbreviation, so
 * renaming one changes the key that finds its table.
 */
#include "config/localization/localization_helper.h"

#include "core/game_lookups.h"

namespace fern::LocalizationHelper {

std::string LanguageTypeFormat(LanguageType type) { return EnumName(type); }

LanguageType Convert2LanguageType(std::string_view abbreviation) {
  return GameConstants::LanguageTagMaps.GetOr(abbreviation, LanguageType::EN);
}

LanguageType Convert2LanguageType(std::string_view systemLanguage, std::string_view country) {
  // "zh" with "CN" gives CN, while a language other than "zh", such as "fr", gives EN.
  const bool traditional = country == "TW" || country == "HK" || country == "MO";
  return systemLanguage == "zh" && !traditional ? LanguageType::CN : LanguageType::EN;
}

}  // namespace fern::LocalizationHelper
