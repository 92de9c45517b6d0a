#pragma once

#include <functional>
#include <map>
#include <string>

#include "pack/table_source.h"

namespace fern::pack {

class PackContext;

// Refuses the rows sold for money that would fail at the till: a cash goods that names no product, a product named
// twice, a product id that no product has, and a product whose shop kind points at a goods, group, plot, card or pack
// that the tables lack. A target table that has no rows yet is not held against.
void CheckCashRows(PackContext& context, const std::map<std::string, TableSource, std::less<>>& tables);

}  // namespace fern::pack
