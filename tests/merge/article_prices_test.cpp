#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "tests/support/order_uses.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

int Cell(std::string_view table, const std::string& id, std::string_view column) {
  return TryParseInt(TableDatas::GetData(table, id, column).value_or("")).value_or(0);
}

// Every article of the tables leads somewhere on the new homeland: it merges into the next of its chain, does
// something of its own, sells for coins, or is what an order is cooked from, served or handed. Every article can be
// stolen, which is of no use to the player.
TEST(ArticlePrices, EveryArticleMergesWorksOrSells) {
  LoadTables();
  const std::set<int> ordered = ArticlesThatOrdersUse();
  EXPECT_TRUE(ordered.contains(117001) && ordered.contains(23101)) << "the orders' tables were not read";
  for (const std::string& id : TableDatas::GetIds("table_article")) {
    const bool merges =
        Cell("table_article", id, "EnableMerge") == 1 && Cell("table_merge", id, "OutputStandardID") > 0;
    const int64_t functions =
        TryParseLong(TableDatas::GetData("table_article", id, "ArticleFunction").value_or("")).value_or(0) &
        ~GameConstants::ARTICLE_FUNCTION_STEAL;
    const int price = Cell("table_article", id, "HeroHomePrice");
    EXPECT_TRUE(merges || functions != 0 || price > 0 || ordered.contains(ParseInt(id)))
        << id << " can neither merge, nor be used, nor be sold";
    if (price > 0)
      EXPECT_EQ(Cell("table_article", id, "PriceType"), GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT) << id;
  }
}

// A member sells for more than the one before it in its chain, but for no more than the three that made it: merging is
// for the score and the levels, and a sale only clears the ground.
TEST(ArticlePrices, AMemberSellsForMoreThanOneOfItsPartsAndNoMoreThanThree) {
  LoadTables();
  for (const std::string& id : TableDatas::GetIds("table_article")) {
    const int next = Cell("table_article", id, "EnableMerge") == 1 ? Cell("table_merge", id, "OutputStandardID") : 0;
    const int price = Cell("table_article", id, "HeroHomePrice");
    const int nextPrice = Cell("table_article", ToText(next), "HeroHomePrice");
    if (next <= 0 || price <= 0 || nextPrice <= 0) continue;
    EXPECT_GT(nextPrice, price) << id;
    EXPECT_LE(nextPrice, 3 * price) << id;
  }
}

}  // namespace
}  // namespace fern
