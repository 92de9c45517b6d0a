#pragma once

// The price of finishing a wait at once, by the seconds that are left.
namespace fern::TimeToPrice {

int PriceDiamond(int second);
int PriceGold(int second);

}  // namespace fern::TimeToPrice
