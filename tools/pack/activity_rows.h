#pragma once

#include <functional>
#include <map>
#include <string>

#include "pack/table_source.h"

namespace fern::pack {

class PackContext;

// Refuses an activity whose hidden point rewards the game cannot pay: the point-reward popup credits only the
// currencies (diamonds, and the five other wallet figures), so any other kind in a hidden list would be shown to the
// player and never given.
void CheckActivityRows(PackContext& context, const std::map<std::string, TableSource, std::less<>>& tables);

}  // namespace fern::pack
