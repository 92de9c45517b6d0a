#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/request_fields.h"

// How requests are signed. The game and the stand-in services share these, and neither depends on the locale.
namespace fern {

// The web service: the digest of the sorted, lower-cased and encoded parameters, followed by the salt.
std::string SignFields(const RequestFields& fields, std::string_view salt);

// The other services: the digest of the values, the secret among them, joined in dictionary order (punctuation, then
// digits, then letters whatever their case).
std::string SignValues(std::vector<std::string> values);

}  // namespace fern
