#include <gmock/gmock.h>

#include <set>
#include <string>

#include "base/parse.h"
#include "base/text.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// The permanent three packs of every group: those on offer, and the one that stands in for a bought one.
std::set<int> PermanentPacks() {
  std::set<int> packs;
  for (const TableRow& group : TableRow::All("table_system_shop_group")) {
    const std::string offered = group.Text("GiftIDs");
    for (const std::string_view id : Split(offered, ',')) packs.insert(ParseInt(Trim(id)));
    packs.insert(group.Int("PutShelf"));
  }
  return packs;
}

// The store's own sheet names the product by its line of the products table.
std::string StoreName(const std::string& product) {
  for (const TableRow& row : TableRow::All("table_shop_appleid"))
    if (const std::string id = row.Text("AppleShopID"); Trim(id) == product) {
      const std::string name = row.Text("Name");
      return std::string(Trim(name));
    }
  return "";
}

// A permanent pack's card shows only its words, and the store's sheet only its name: the card's words start with the
// name that the sheet shows, so that the player sees one pack under one name.
TEST(PackNames, APermanentPacksCardNamesThePackAsTheStoreSheetDoes) {
  LoadTables();
  const std::set<int> packs = PermanentPacks();
  ASSERT_GE(packs.size(), 4u);
  for (const int id : packs) {
    const TableRow pack("table_system_shop", id);
    ASSERT_TRUE(pack) << id;
    const std::string name = Localize(pack.Text("NameKey"));
    const std::string product = pack.Text("AppleshopID");
    EXPECT_EQ(StoreName(std::string(Trim(product))), name) << id;
    EXPECT_THAT(Localize(pack.Text("BBKey")), testing::StartsWith(name + ":")) << id;
  }
}

}  // namespace
}  // namespace fern
