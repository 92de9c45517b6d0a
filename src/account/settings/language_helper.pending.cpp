/*
 * Leaves the start-up language alone and accepts English only.
 */
#include "account/settings/language_helper.h"

namespace fern {

void LanguageHelper::SetLocalizationLanguageType() {}

bool LanguageHelper::CheckLanguageAvailableOrNot(LanguageType type) { return type == LanguageType::EN; }

}  // namespace fern
