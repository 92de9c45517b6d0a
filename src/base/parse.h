#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"

// Numbers from text, in one fixed format: blanks round the number and a leading sign are allowed, and an integer has no
// point. A number out of range is no number.
namespace fern {

// Strict: these throw ParseError for anything else, an absent or empty text included.
int ParseInt(MaybeText text);
int64_t ParseLong(MaybeText text);
float ParseFloat(MaybeText text);
double ParseDouble(MaybeText text);
// "true" or "false", in any case.
bool ParseBool(MaybeText text);

// Lenient: these give nothing where the strict ones throw. Follow with value_or for a default.
std::optional<int> TryParseInt(MaybeText text);
std::optional<int64_t> TryParseLong(MaybeText text);
std::optional<float> TryParseFloat(MaybeText text);
std::optional<double> TryParseDouble(MaybeText text);
std::optional<bool> TryParseBool(MaybeText text);

}  // namespace fern
