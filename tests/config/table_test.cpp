/*
 * Feeds short CSV texts to the table classes and checks what they hand back, from a single line's
 * fields up to typed cells and replacement rules, then tries the helpers that edit names and
 * paths. Tables are loaded under a name and read back through that name, so a test loads its text
 * before it builds the row or cache that reads it. Parse errors that don't throw are caught in an
 * ErrorLog, which has to exist before the load.
 */
#include <gmock/gmock.h>

#include <climits>

#include "base/errors.h"
#include "config/caches/replace_table_data_cache.h"
#include "config/file_utils.h"
#include "config/game_assist.h"
#include "config/table_datas.h"
#include "config/table_read.h"
#include "config/table_row.h"
#include "tests/support/error_log.h"

namespace fern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableDatas, ReadsLinesWithQuotesAnywhere) {
  // A field counts only once a comma or line end closes it, so "1,x,lost" yields two fields and
  // "lost" none. Quotes may open in mid-field: ab"c,d"e becomes abc,de. Outside quotes a carriage
  // return is dropped and spaces stay; inside quotes a line break is kept.
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"1,\"a,b\"\r\n", {"1", "a,b"}},
      {"ab\"c,d\"e\n", {"abc,de"}},
      {"\"say \"\"hi\"\"\",\"two\r\nlines\"\n", {"say \"hi\"", "two\r\nlines"}},
      {"\"\", a\r ,\n", {"", " a ", ""}},
      {"1,x,lost", {"1", "x"}},
      {"lost", {}},
  };
  for (const auto& [text, fields] : cases) {
    size_t offset = 0;
    EXPECT_EQ(GameAssist::readCsvLine(text, offset), fields) << text;
    // The offset is moved past the line that was read, which lets a caller fetch line after line
    // with the same variable.
    EXPECT_EQ(offset, text.size());
  }
}

TEST(TableDatas, KeepsFileOrderAndTellsAbsentFromEmpty) {
  // Id 30 comes twice: the second line replaces a with "later" but has no cell for b, so b keeps
  // "z" and the id keeps its first place.
  TableDatas::LoadCsv("t", "id,a,b\n30,,z\n-10,x\n07,p,q\n30,later\n");
  EXPECT_THAT(TableDatas::GetIds("t"), ElementsAre("30", "-10", "07"));
  EXPECT_EQ(TableDatas::GetData("t", 30, "a"), "later");
  EXPECT_EQ(TableDatas::GetData("t", 30, "b"), "z");
  // The line for -10 stops after a. A cell that was never given is nullopt, while an empty one is
  // "".
  EXPECT_EQ(TableDatas::GetData("t", -10, "b"), std::nullopt);
  EXPECT_EQ(TableDatas::GetData("t", 30, "id"), std::nullopt);
  // Ids are matched as text, so the number 7 does not find "07".
  EXPECT_FALSE(TableDatas::HasId("t", 7));

  // Taken before the reload to show that a value already handed out stays as it was.
  const MaybeText kept = TableDatas::GetData("t", "07", "a");
  TableDatas::LoadCsv("t", "id,c,a\n07,new,\n");
  EXPECT_EQ(kept, "p");
  EXPECT_EQ(TableDatas::GetData("t", "07", "a"), "");
  // The second load changes cells, but the field list remains that of the first: c is not added.
  EXPECT_THAT(TableDatas::GetFields("t"), ElementsAre("a", "b"));

  TableDatas::LoadCsv("empty", "");
  EXPECT_FALSE(TableDatas::HasTable("empty"));
}

TEST(TableDatas, AnOverlongLineEndsTheTableWithAnErrorThatNamesIt) {
  ErrorLog errors;
  // Row 2 has three cells under two headings. It is still kept, but reading stops there and row 3
  // is lost.
  TableDatas::LoadCsv("table_x", "id,a\n1,x\n2,x,y\n3,x\n");
  EXPECT_THAT(TableDatas::GetIds("table_x"), ElementsAre("1", "2"));
  EXPECT_THAT(errors.text, HasSubstr("table_x表错了, id为：2"));
}

TEST(TableRow, StrictReadsNameTheCellAndLenientOnesFallBack) {
  TableDatas::LoadCsv("table_x", "id,Score,Speed,List\n5,12,fast,3;4;\n");
  const TableRow row("table_x", 5);
  EXPECT_EQ(row.Int("Score"), 12);
  EXPECT_EQ(row.Float("Speed", 1.5f), 1.5f);
  // The closing separator adds no further element.
  EXPECT_THAT(row.Ints("List", ';'), ElementsAre(3, 4));
  EXPECT_THAT([&] { row.Float("Speed"); },
              ThrowsMessage<ParseError>(AllOf(HasSubstr("table_x row 5"), HasSubstr("Speed"), HasSubstr("fast"))));

  // Building a row for an unknown id does not fail; the row tests false, and just the reads
  // without a fallback throw.
  const TableRow missing("table_x", 6);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.Int("Score", -1), -1);
  EXPECT_THAT([&] { missing.Int("Score"); }, ThrowsMessage<ParseError>(HasSubstr("table_x has no row 6")));
}

TEST(TableCache, ReplacementRulesPreferTheirOwnLevel) {
  // Position -1 serves levels without a rule of their own: article 500 gives 11 at level 3 and 12
  // at level 7. Row 14 repeats row 13's pair, so the first stays and the second is reported.
  TableDatas::LoadCsv("table_article_replace", "id,ArticleId,Position\n11,500,3\n12,500,-1\n13,501,3\n14,501,3\n");
  ErrorLog errors;
  ReplaceTableDataCache cache;
  cache.CacheConfig();
  EXPECT_EQ(cache.GetReplaceTableIDByLevel(500, 3), 11);
  EXPECT_EQ(cache.GetReplaceTableIDByLevel(500, 7), 12);
  EXPECT_EQ(cache.GetReplaceTableIDByLevel(501, 3), 13);
  // INT_MIN means the article has rules but none for this level; -1 means it has no rules.
  EXPECT_EQ(cache.GetReplaceTableIDByLevel(501, 7), INT_MIN);
  EXPECT_EQ(cache.GetReplaceTableIDByLevel(600, 3), -1);
  EXPECT_FALSE(cache.HasDataInLevel(501, 7));
  EXPECT_THAT(errors.text, HasSubstr("row 14"));
}

TEST(TableRead, KeepsOnlyLinesWithIntegerKeys) {
  const TableData table("id,a,b\nabc,x\n 7 ,y\n");
  // The key " 7 " is read as 7 despite its spaces, and "abc" drops its line.
  EXPECT_THAT(table.GetKeyList(), ElementsAre(7));
  EXPECT_EQ(table.GetData(7, "a"), "y");
  // Unlike TableDatas, a missing cell reads as empty text here.
  EXPECT_EQ(table.GetData(7, "b"), "");
}

TEST(FileUtils, EditsThePartsOfAName) {
  EXPECT_EQ(FileUtils::GetPrefixByFileName("a_b_c", '_'), "a");
  // Each part equal to the old tag is replaced; if none is, the result is nullopt.
  EXPECT_EQ(FileUtils::ModifyTagByFileName("a_b_b", "b", "x", '_'), "a_x_x");
  EXPECT_EQ(FileUtils::ModifyTagByFileName("a_b_c", "z", "x", '_'), std::nullopt);
  EXPECT_EQ(FileUtils::InsertTagByFileName("a_c", "b", 1, '_'), "a_b_c");
}

TEST(FileUtils, JoinsAServiceAddressAndAPath) {
  EXPECT_EQ(FileUtils::CombinePath({"http://127.0.0.1:8080", "gamer/add"}), "http://127.0.0.1:8080/gamer/add");
}

}  // namespace
}  // namespace fern
