#include <gtest/gtest.h>

#include <string>

#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

constexpr int kMerged = 9;

// A task that counts by an article's kind and find tag counts the chain's member that carries the tag: the first of
// the table's articles with it, before the source that shares it.
std::string TaggedMember(const TableRow& task) {
  for (const RowId& id : TableDatas::GetIds("table_article")) {
    const TableRow article("table_article", id);
    if (article.Text("ArticleType") == task.Text("TaskAimPara3") &&
        article.Text("TagType") == task.Text("TaskAimPara6"))
      return std::string(article.IdText());
  }
  return {};
}

// Each task that counts merges of one article says which: its name and its level, as the book and the details bar
// show them ("Lv.1"), so that a merge one level up, which does not count, is not taken for one that does.
TEST(MergeTaskTexts, NameTheArticleAndTheLevelThatTheyCount) {
  LoadTables();
  struct Table {
    const char* name;
    const char* textColumn;
  };
  int checked = 0;
  for (const Table table : {Table{"table_task_newhome", "TaskdecKey"}, Table{"table_task_everyday", "TaskTipsKey"}}) {
    for (const RowId& id : TableDatas::GetIds(table.name)) {
      const TableRow task(table.name, id);
      if (task.Int("TaskAim", 0) != kMerged) continue;
      const int by = task.Int("TaskAimPara2", -1);
      if (by != 1 && (by != 3 || task.Text("TaskAimPara6") == "-1")) continue;
      const std::string target = by == 1 ? task.Text("TaskAimPara3") : TaggedMember(task);
      if (target.find('&') != std::string::npos) continue;
      const TableRow article("table_article", target);
      ASSERT_TRUE(article) << table.name << " " << task.IdText() << " counts " << target;
      const std::string text = Localize(task.Text(table.textColumn));
      SCOPED_TRACE(Format("{0} {1}: \"{2}\"", table.name, task.IdText(), text));
      EXPECT_NE(text.find(Localize(article.Text("Namekey"))), std::string::npos) << "names what it counts";
      EXPECT_NE(text.find(Format("Lv.{0}", article.Int("ArticleLevel", 1))), std::string::npos) << "and its level";
      ++checked;
    }
  }
  EXPECT_GE(checked, 15) << "the merge tasks of the island's chain and the daily tasks";
}

}  // namespace
}  // namespace fern
