#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "merge/relations/chain_relation.h"
#include "packs/activity_shop_proxy.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string ArticleName(int id) { return Lower(Localize(TableRow("table_article", id).Text("Namekey"))); }

// What a card tells the player of its jar: its pictures and its award list.
struct Told {
  std::vector<int> pictures;
  std::vector<std::string> awards;  // "chance name"
  bool operator==(const Told&) const = default;
};

void PrintTo(const Told& told, std::ostream* out) {
  *out << "pictures";
  for (const int id : told.pictures) *out << ' ' << id;
  *out << ", awards";
  for (const std::string& award : told.awards) *out << " [" << award << ']';
}

Told WhatTheCardSays(const UIMysteryJarTableData& jar) {
  Told told;
  for (const auto& preview : jar.previewRewardArray)
    if (preview.ID > 0) told.pictures.push_back(preview.ID);
  for (const auto& award : jar.awardProbabilityArray)
    told.awards.push_back(award.Probability + " " + Lower(Localize(award.AwardNameKey)));
  return told;
}

// What the jar gives: its article, which is either an article that merges on up its chain, or one that is tapped for
// its drop; so a card shows the next members of the chain, or the drop's articles with their chances.
Told WhatTheJarGives(int article) {
  Told told;
  const int drop = TableRow("table_article", article).Int("ClickDropId1", -1);
  if (drop > 0) {
    std::vector<TableRow> rows;
    float total = 0;
    for (const TableRow& row : TableRow::All("table_drop")) {
      if (row.Int("DropId", -1) != drop) continue;
      rows.push_back(row);
      total += static_cast<float>(row.Int("Priority", 0));
    }
    for (const TableRow& row : rows) {
      const int given = row.Int("ArticleId", 0);
      if (told.pictures.size() < 2) told.pictures.push_back(given);
      const int percent = static_cast<int>(std::lround(100 * row.Int("Priority", 0) / total));
      told.awards.push_back(Format("{0}% {1}", percent, ArticleName(given)));
    }
    return told;
  }
  const std::vector<int>* chain =
      ChainRelation::Get().TryGetChain(TableRow("table_merge", article).Int("ChainGroupID", -1));
  if (chain) {
    auto next = std::ranges::find(*chain, article);
    if (next != chain->end()) ++next;
    for (; next != chain->end() && told.pictures.size() < 2; ++next) told.pictures.push_back(*next);
  }
  told.awards.push_back("100% " + ArticleName(article));
  return told;
}

// A jar gives its own article and nothing else: each card says which it always holds, lists it once, and promises
// nothing more than what that article merges into, or what its taps give, with their true chances.
TEST(MysteryJarWords, EachCardTellsWhatItsJarGivesAndNothingElse) {
  LoadTables();
  LoadTableCaches();
  UIMysteryJarData table;
  int cards = 0;
  for (const int activity : {3101, 3701}) {
    for (const UIMysteryJarTableData& jar : table.GetTableDatasByActivityID(activity)) {
      ++cards;
      SCOPED_TRACE(jar.bagID);
      EXPECT_THAT(Lower(Localize(jar.TipTextKey_1)), testing::HasSubstr(ArticleName(jar.articleID)));
      const Told told = WhatTheCardSays(jar);
      EXPECT_THAT(told.pictures, testing::Not(testing::Contains(jar.articleID))) << "the sure article, again";
      EXPECT_EQ(told, WhatTheJarGives(jar.articleID));
    }
  }
  EXPECT_EQ(cards, 8);
}

}  // namespace
}  // namespace fern
