/*
 * Defines these members with empty bodies, so each key formats to the empty text.
 */
#include "config/localization.h"

namespace fern {

void Localization::Init() {}

std::string Localization::FormatKey(std::string_view, std::span<const FormatArgument>) { return {}; }

void Localization::ChangeUser() {}

}  // namespace fern
