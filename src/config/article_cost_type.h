#pragma once

namespace fern {

// What unlocking or upgrading an article is paid in, as the article table writes it: one bit each. It sits beneath the
// world so that the HUD, which shows the price, need not include the article's row.
enum class ArticleCostType { None = -1, Free = 1, Gold = 2, Ore = 4, Diamond = 8, Dollar = 16, PlayAds = 32 };

}  // namespace fern
