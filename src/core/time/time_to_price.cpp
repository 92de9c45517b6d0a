/*
 * Prices a wait by the last table row whose minutes do not exceed it. Both prices share that
 * search and differ in the column they read.
 */
#include "core/time/time_to_price.h"

#include <algorithm>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "config/table_row.h"

namespace fern::TimeToPrice {
namespace {

// A row's id is the minutes from which its prices hold.
constexpr char kTableName[] = "table_bugtime";
constexpr float kStep = 1.0f / 60;

const std::vector<int>& ReadKey() {
  static std::vector<int> keyList;
  // The sorted ids are gathered once and kept for later calls.
  if (!keyList.empty()) return keyList;
  for (const TableRow& row : TableRow::All(kTableName)) keyList.push_back(row.Id());
  // Keeps the list from being empty, which the search relies on when it takes the front.
  if (keyList.empty()) throw KeyError(Format("{0} has no rows", kTableName));
  std::ranges::sort(keyList);
  return keyList;
}

TableRow BinarySearch(int second) {
  const std::vector<int>& keys = ReadKey();
  const int minutes = std::max(FloorToInt(kStep * static_cast<float>(second)), 0);
  const auto above = std::ranges::upper_bound(keys, minutes);
  // With ids 0, 5 and 10, 430 seconds are 7 minutes: the first id above is 10, so row 5 is used. A
  // wait below the smallest id takes the first row.
  return {kTableName, above == keys.begin() ? keys.front() : *(above - 1)};
}

}  // namespace

int PriceDiamond(int second) { return BinarySearch(second).Int("Diamond"); }

int PriceGold(int second) { return BinarySearch(second).Int("Gold"); }

}  // namespace fern::TimeToPrice
