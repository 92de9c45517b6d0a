#pragma once

#include "base/enums.h"

namespace fern {

// A member's name is the language's abbreviation.
enum class LanguageType { EN, CN, TC, JA, KO, FR, DE, IN, THAI, RU, IT, ES, PT, AR, TR };
FERN_ENUM_NAMES(LanguageType, EN, CN, TC, JA, KO, FR, DE, IN, THAI, RU, IT, ES, PT, AR, TR)

}  // namespace fern
