/*
 * Checks how table rows become article and merge data: first that the shipped rows all parse,
 * then, with four made rows, how single columns are read. Parsed rows are kept by id, while a row
 * that fails throws again on each request.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "merge/normal_article_table_data.h"
#include "merge/pipeline/merge_table_row_data.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(NormalArticleTableData, EveryShippedArticleAndMergeRowParses) {
  LoadTables();
  LoadTableCaches();
  for (const TableRow& row : TableRow::All("table_article")) {
    EXPECT_NO_THROW(NormalArticleTableData::Of(row.Id())) << row.IdText();
  }
  for (const TableRow& row : TableRow::All("table_merge")) EXPECT_NO_THROW(MergeTableRowData(row.Id())) << row.IdText();
}

TEST(NormalArticleTableData, ReadsTheFlagsInTheirOwnSenses) {
  LoadTables();
  SetRows("table_article",
          "id,EnableMove,ArticleFunction,ActivityIcon,ClickDropUseType1,StealLimit,EatPrice,UIChain,PolluteTime\n"
          "29920,1,0,65,3,1,2,0,0.5\n29921,2,2,512,0,0,0,5,1\n29922,-1,0,0,0,0,0,0,1\n29923,0,0,0,0,0,0,0,soon");
  // The caches are loaded again after the rows are set, so that the lookups below read the made
  // rows.
  LoadTableCaches();
  const NormalArticleTableData& fixed = NormalArticleTableData::Of(29920);
  // Of the values tried only 1 pins the article: 2 and -1 both leave it movable.
  EXPECT_FALSE(fixed.EnableMove);
  // The column holds 0, yet the steal bit is there; below, a 2 likewise gains it beside the time
  // drop.
  EXPECT_EQ(fixed.ArticleFunction, ARTICLE_FUNCTION_STEAL);
  // The column is a sum of bits: 65 is 1 + 64. The 512 of the next row yields no icon at all.
  EXPECT_THAT(fixed.ActivityIconIDs, ElementsAre(1, 64));
  EXPECT_EQ(fixed.ClickDropData[1].ClickDropUseType, 3) << "one column serves both slots";
  // A steal limit of 1 forbids stealing, and 0 allows it.
  EXPECT_FALSE(fixed.CanBeSteal);
  EXPECT_TRUE(fixed.CanEat);
  EXPECT_FALSE(fixed.IsShowUIChain);
  EXPECT_EQ(fixed.PolluteTime, 0.5f);
  EXPECT_EQ(fixed.BodyMountLocation, "extra_");

  const NormalArticleTableData& loose = NormalArticleTableData::Of(29921);
  EXPECT_TRUE(loose.EnableMove);
  EXPECT_EQ(loose.ArticleFunction, ARTICLE_FUNCTION_STEAL | ARTICLE_FUNCTION_TIMEDROP);
  EXPECT_THAT(loose.ActivityIconIDs, IsEmpty());
  EXPECT_TRUE(loose.CanBeSteal);
  EXPECT_TRUE(loose.IsShowUIChain);
  EXPECT_TRUE(NormalArticleTableData::Of(29922).EnableMove);
  EXPECT_EQ(&NormalArticleTableData::Of(29921), &loose) << "parsed once per id";

  // Asked twice, because a failed first try must not leave a half-read entry that the second would
  // return. 29923 has a time that is no number, and 29924 has no row.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(NormalArticleTableData::Of(29923), ParseError);
    EXPECT_THROW(NormalArticleTableData::Of(29924), ParseError);
  }
}

}  // namespace
}  // namespace fern
