/*
 * Checks that the products and the goods that name them agree across the shop tables, and reports
 * the rows that do not fit. Product ids are collected first, since the pass over the other tables
 * looks them up. Then each product's ShopType decides in which table its ShopID must be found.
 * Faults are reported through the context and the loops go on, so one run can show many.
 */
#include "pack/cash_rows.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/ordered_set.h"
#include "base/parse.h"
#include "pack/pack_context.h"

namespace fern::pack {
namespace {

using Tables = std::map<std::string, TableSource, std::less<>>;

// A cell as the game reads it: the row's own text, or the column's default; nothing when the column is not declared.
const TableSource::Value* Cell(const TableSource& table, const TableSource::Row& row, std::string_view column) {
  // A row stores its cells by the column's position in table.columns, so the count has to follow
  // that order.
  int position = 0;
  for (const auto& [name, declared] : table.columns) {
    if (name == column) {
      if (const TableSource::Value* own = row.Find(position)) return own;
      return &declared.fallback;
    }
    ++position;
  }
  return nullptr;
}

std::string Text(const TableSource& table, const TableSource::Row& row, std::string_view column) {
  const TableSource::Value* value = Cell(table, row, column);
  return value ? value->text : std::string();
}

// A missing column and a cell that is no integer both read as 0.
int Number(const TableSource& table, const TableSource::Row& row, std::string_view column) {
  return TryParseInt(Text(table, row, column)).value_or(0);
}

// Where a row was written, for the message.
const TableSource::Value* Place(const TableSource::Row& row) {
  // Cells without a file are passed over; when no cell has one, the message goes out without a
  // place.
  for (const auto& [position, value] : row) {
    if (value.file) return &value;
  }
  return nullptr;
}

// Null stands for a missing table and for an empty one alike, so a check on the pointer skips
// both.
const TableSource* Filled(const Tables& tables, std::string_view name) {
  const auto table = tables.find(name);
  return table == tables.end() || table->second.rows.Empty() ? nullptr : &table->second;
}

bool NamesNothing(std::string_view id) { return id.empty() || id == "0" || id == "-1"; }

}  // namespace

void CheckCashRows(PackContext& context, const Tables& tables) {
  const TableSource* products = Filled(tables, "table_shop_appleid");
  auto refuse = [&](const TableSource::Row& row, const std::string& message) {
    if (const TableSource::Value* place = Place(row))
      context.Error(*place->file, place->line, message);
    else
      context.Error(message);
  };

  OrderedSet<std::string> productIds;
  if (products) {
    for (const auto& [id, row] : products->rows) {
      const std::string product = Text(*products, row, "AppleShopID");
      if (NamesNothing(product))
        refuse(row, Format("product {0} has no AppleShopID", id));
      else if (!productIds.Add(product))
        refuse(row, Format("the product id {0} stands twice", product));
    }
  }

  // Every column of the game's tables that names a product.
  static constexpr std::array<std::string_view, 4> kProductColumns = {"AppleshopID", "AppleShopID", "AppleShopId",
                                                                      "AppleId"};
  for (const auto& [name, table] : tables) {
    // This table defines the ids, so its own column would only be compared with itself.
    if (name == "table_shop_appleid") continue;
    for (const std::string_view column : kProductColumns) {
      if (!table.columns.Contains(std::string(column))) continue;
      for (const auto& [id, row] : table.rows) {
        const std::string product = Text(table, row, column);
        if (!NamesNothing(product) && !productIds.Contains(product))
          refuse(row, Format("{0}: \"{1}\" is no product of table_shop_appleid", column, product));
      }
    }
  }
  if (const TableSource* goods = Filled(tables, "table_shop_new")) {
    for (const auto& [id, row] : goods->rows) {
      // CurrencyType 16 marks goods sold for money; goods in other currencies may leave the
      // product out.
      if (Number(*goods, row, "CurrencyType") == 16 && NamesNothing(Text(*goods, row, "AppleshopID")))
        refuse(row, Format("goods {0} is sold for money and names no product", id));
    }
  }
  if (!products) return;

  const TableSource* goods = Filled(tables, "table_shop_new");
  const TableSource* groups = Filled(tables, "table_shop_group_new");
  const TableSource* plots = Filled(tables, "table_level_cloudgroup");
  const TableSource* cards = Filled(tables, "table_monthlycard");
  // The shop's monthly card shares the new cards' kind, under its goods id of the settings' row 521.
  const TableSource* settings = Filled(tables, "table_baseconfig");
  const TableSource::Row* shopCard = settings ? settings->rows.Find("521") : nullptr;
  // Goes through an int like targetId below, so that equal numbers give equal texts. It stays
  // empty without row 521 and then matches no target, because to_string gives at least one digit.
  const std::string shopCardId = shopCard ? std::to_string(Number(*settings, *shopCard, "Parameter1")) : "";
  const TableSource* packs = Filled(tables, "table_system_shop");
  for (const auto& [id, row] : products->rows) {
    const int kind = Number(*products, row, "ShopType");
    const int target = Number(*products, row, "ShopID");
    const int parameter = Number(*products, row, "Parameter1");
    const std::string targetId = std::to_string(target);
    switch (kind) {
      case 1:
      case 3: {
        if (goods && !goods->rows.Contains(targetId)) refuse(row, Format("product {0}: no shop goods {1}", id, target));
        // Parameter1 is the id of the group's row. The goods may stand in any of the columns
        // ShopID1 to ShopID35. A group that does not exist leaves listed false, so the product is
        // refused just as when the group lacks the goods.
        const TableSource::Row* group = groups ? groups->rows.Find(std::to_string(parameter)) : nullptr;
        bool listed = false;
        for (int n = 1; group && n <= 35 && !listed; ++n)
          listed = Number(*groups, *group, Format("ShopID{0}", n)) == target;
        if (groups && !listed)
          refuse(row, Format("product {0}: shop group {1} does not list goods {2}", id, parameter, target));
        break;
      }
      case 2: {
        if (!plots) break;
        // Both numbers must match in the same row: a plot on another level does not count.
        const bool found = std::ranges::any_of(plots->rows, [&](const auto& entry) {
          return Number(*plots, entry.second, "GroupID") == target &&
                 Number(*plots, entry.second, "GroupLeveID") == parameter;
        });
        if (!found) refuse(row, Format("product {0}: no plot {1} on level {2}", id, target, parameter));
        break;
      }
      case 10:
        if (cards && !cards->rows.Contains(targetId) && targetId != shopCardId)
          refuse(row, Format("product {0}: no monthly card {1}", id, target));
        break;
      case 4:
      case 12:
        if (packs && !packs->rows.Contains(targetId)) refuse(row, Format("product {0}: no pack {1}", id, target));
        break;
      default:
        // Kinds 5 to 9, 11, 13 and 14 pass without a look at their target; 15 is refused, and so
        // is 0, which an unreadable ShopType gives.
        if (kind < 1 || kind > 14) refuse(row, Format("product {0}: no shop kind {1}", id, kind));
        break;
    }
  }
}

}  // namespace fern::pack
