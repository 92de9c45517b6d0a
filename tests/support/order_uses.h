#pragma once

#include <set>

// The articles that the order games give a use to, though they neither merge nor do anything on a tap of their own: the
// ingredients that a dish or a bouquet is cooked from, the dishes that a customer is served, and the miners, who take
// the mining orders' articles. Read from the loaded tables.
namespace fern {

std::set<int> ArticlesThatOrdersUse();

}  // namespace fern
