/*
 * Collects article ids from three loaded tables into one set, so an id found in several places
 * counts once. Ingredients are the row ids of their table, dishes and goods come from cells of the
 * orders, and miners from a list in the activities.
 */
#include "tests/support/order_uses.h"

#include <string>

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/table_datas.h"

namespace fern {

namespace {

int Number(std::string_view table, const std::string& id, std::string_view column) {
  // An absent cell and a text that is no number both come out as 0, which the callers leave out.
  return TryParseInt(TableDatas::GetData(table, id, column).value_or("")).value_or(0);
}

}  // namespace

std::set<int> ArticlesThatOrdersUse() {
  std::set<int> used;
  for (const std::string& id : TableDatas::GetIds("table_order_material")) used.insert(ParseInt(id));
  for (const std::string& id : TableDatas::GetIds("table_order")) {
    if (const int dish = Number("table_order", id, "Recipe"); dish > 0) used.insert(dish);
    for (int item = 1; item <= 5; ++item) {
      if (const int goods = Number("table_order", id, Format("Item{0}", item)); goods > 0) used.insert(goods);
    }
  }
  for (const std::string& id : TableDatas::GetIds("table_activity")) {
    const std::string miners(TableDatas::GetData("table_activity", id, "MiningOrde_People").value_or(""));
    // Each piece is trimmed before parsing, so "101, 102" gives both ids, and an empty list adds
    // nothing.
    for (const std::string_view miner : Split(miners, ',')) {
      if (const std::optional<int> person = TryParseInt(std::string(Trim(miner))); person && *person > 0)
        used.insert(*person);
    }
  }
  return used;
}

}  // namespace fern
