/*
 * Answers whatever text it gets with a default cell or an empty list.
 */
#include "persistence/patch/patch_utils.h"

namespace fern {

Cell Utils::ParseVector2Int(std::string_view) { return {}; }

std::vector<Cell> Utils::ParseVector2Ints(std::string_view) { return {}; }

}  // namespace fern
