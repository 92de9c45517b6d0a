#include "account/settings/language_helper.h"

namespace fern {

void LanguageHelper::SetLocalizationLanguageType() {}

}  // namespace fern
