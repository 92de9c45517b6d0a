#include <gmock/gmock.h>

#include <map>
#include <tuple>

#include "base/format.h"
#include "pack/packer.h"
#include "pack/sheet.h"
#include "pack/steps.h"

namespace fern::pack {
namespace {

using platform::Files;
using Content = std::map<std::string, std::string>;

// Packs tables and texts from layers of content, and gives the faults.
std::string PackLayers(const std::vector<Content>& layers) {
  std::vector<platform::Path> folders;
  for (const Content& content : layers) {
    folders.push_back(Files::MakeTemporaryFolder());
    for (const auto& [name, text] : content) Files::Write(folders.back() / name, text);
  }
  return Join(Pack(folders, Files::MakeTemporaryFolder(), {{"texts", &PackTexts}, {"tables", &PackTables}}), "\n");
}

std::string Packed(std::string_view table) {
  return Files::Read(Files::ContentFolder() / PackedTablePath(table)).value();
}

TEST(PackTables, MergesTopicsOverDefaultsInIdOrder) {
  const Content standard = {
      {"tables/table_drop/defaults.csv", "# Points.\nScore,0\nNote,plain\n"},
      {"tables/table_drop/defaults-more.csv", "Next,,row:table_drop[;]"},
      {"tables/table_drop/a.csv", "id, Score, Note\n\n20, 2, \"a, \"\"b\"\"\"\n# Not yet.\n3,  , \"\"\n"},
      {"tables/table_drop/b.csv", "id,Next\n20,3;100\n100"},
      {"tables/table_buff.csv", "id,Time\n@default,1.5\nfast\n"},
  };
  const Content overlay = {{"tables/table_drop/mod.csv", "id,Score\n20,9\n7,1\n"}};
  ASSERT_EQ(PackLayers({standard, overlay}), "");
  EXPECT_EQ(Packed("table_drop"), "id,Next,Score,Note\n3,,0,\n7,,1,plain\n20,3;100,9,\"a, \"\"b\"\"\"\n100,,0,plain\n");
  EXPECT_EQ(Packed("table_buff"), "id,Time\nfast,1.5\n");
  EXPECT_EQ(Packed("table_hotfix"), "id\n");
}

TEST(PackTables, RefusesWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"id,Score\n\n2,1.5", "b.csv:3: Score: \"1.5\" is not an integer"},
      {"id,Scroe\n2,1", "b.csv:1: no defaults file declares the column Scroe"},
      {"id,Score\n1,6", "b.csv:2: \"6\" contradicts \"5\" at tables/table_drop/a.csv:2"},
      {"id,Score\n2,1\n2,1", "b.csv:3: row 2 stands twice"},
      {"id,Score\n2,1,1", "b.csv:2: the row has more cells"},
      {"id,Name\n2,nothing", "b.csv:2: Name: \"nothing\" is not a text key"},
      {"id,Next\n2,9", "b.csv:2: Next: \"9\" is not a row of table_drop"},
      {"id,Tree\n2,idle", "b.csv:2: Tree: \"idle\" is not a behaviour tree"},
      {"id,Name\n2,\"open", "b.csv:2: a quote is never closed"},
  };
  for (const auto& [rows, fault] : cases) {
    const Content content = {
        {"tables/table_drop/defaults.csv", "Score,0\nName,,textkey\nNext,0,row:table_drop\nTree,,tree"},
        {"tables/table_drop/a.csv", "id,Score\n1,5"},
        {"tables/table_drop/b.csv", rows}};
    EXPECT_THAT(PackLayers({content}), testing::HasSubstr(fault));
  }
  EXPECT_THAT(PackLayers({Content{{"tables/table_dorp.csv", "id"}}}), testing::HasSubstr("table_dorp is not among"));
}

TEST(PackTexts, WritesBothLanguagesAndRefusesWhatWouldFailInPlay) {
  const Content::value_type first = {"texts/a.csv", "key,en,cn,id\n好,\"Yes, do\\nit\",=,12\n"};
  ASSERT_EQ(PackLayers({Content{first}}), "");
  EXPECT_EQ(Packed("table_text_localization_en"), "id,TextKey,TextValue\n12,好,\"Yes, do\nit\"\n");
  EXPECT_EQ(Packed("table_text_localization_cn"), "id,TextKey,TextValue\n12,好,好\n");

  const std::pair<std::string, std::string> cases[] = {
      {"坏,Bad", "has no cn text"},
      {"坏,Oh, no,=", "too many cells"},
      {"坏,{0} and {1},{0}", "different arguments"},
      {"好,Fine,=", "reads differently at texts/a.csv:2"},
  };
  for (const auto& [line, fault] : cases) {
    EXPECT_THAT(PackLayers({Content{first, {"texts/b.csv", "key,en,cn\n" + line}}}), testing::HasSubstr(fault));
  }
}

// A row sold for money must lead to a product, and a product to what it grants.
TEST(PackTables, RefusesCashRowsThatCannotBeGranted) {
  const std::string products = "id,AppleShopID,ShopType,ShopID,Parameter1\n@kind,text,int,int,int\n";
  const Content shop = {
      {"tables/table_shop_new.csv", "id,CurrencyType,AppleshopID\n@kind,int,text\n101,16,gems.small\n102,8,\n"},
      {"tables/table_shop_group_new.csv", "id,ShopID1,ShopID2\n@kind,int,int\n11,101,-1\n"},
  };
  auto pack = [&](const std::string& rows, const Content& more = {}) {
    Content content = shop;
    content["tables/table_shop_appleid.csv"] = products + rows;
    for (const auto& [name, text] : more) content[name] = text;
    return PackLayers({content});
  };
  EXPECT_EQ(pack("1,gems.small,1,101,11\n"), "");
  const std::pair<std::string, std::string> cases[] = {
      {"1,gems.small,1,101,11\n2,gems.small,1,101,11\n", "the product id gems.small stands twice"},
      {"1,gems.big,1,101,11\n", "AppleshopID: \"gems.small\" is no product"},
      {"1,gems.small,1,103,11\n", "no shop goods 103"},
      {"1,gems.small,1,101,12\n", "shop group 12 does not list goods 101"},
      {"1,gems.small,1,101,11\n2,card,10,1,-1\n3,plot,2,7,9998\n4,odd,15,1,-1\n", "no shop kind 15"},
  };
  for (const auto& [rows, fault] : cases) EXPECT_THAT(pack(rows), testing::HasSubstr(fault)) << rows;
  // Targets in tables that hold rows are held against them.
  EXPECT_THAT(pack("1,gems.small,1,101,11\n2,card,10,3,-1\n", {{"tables/table_monthlycard.csv", "id\n1\n"}}),
              testing::HasSubstr("no monthly card 3"));
  EXPECT_THAT(
      pack("1,gems.small,1,101,11\n", {{"tables/table_shop_new.csv",
                                        "id,CurrencyType,AppleshopID\n@kind,int,text\n101,16,gems.small\n104,16,\n"}}),
      testing::HasSubstr("goods 104 is sold for money and names no product"));
}

// The point-reward popup credits only currencies, so a hidden list of anything else would show rewards never given.
TEST(PackTables, RefusesHiddenPointRewardsThatThePopupCannotPay) {
  auto pack = [](const std::string& points) {
    return PackLayers({{
        {"tables/table_activity.csv", "id,HidePointId\n@kind,int\n3401,421\n3101,0\n"},
        {"tables/table_activity_points.csv", "id,ActivityPointId,Type\n@kind,int,int\n" + points},
    }});
  };
  // Articles in the lists that are not hidden are for the map to drop.
  EXPECT_EQ(pack("1,101,1\n57,421,1013\n58,421,1015\n59,421,1002\n"), "");
  EXPECT_THAT(pack("57,421,1013\n58,421,1\n"),
              testing::HasSubstr("activity 3401: its hidden reward 58 (list 421) is of type 1"));
  EXPECT_THAT(pack("57,421,524288\n"), testing::HasSubstr("is of type 524288"));
}

// An activity task that could never be completed would hold its slot for good and keep the activity's task award,
// which counts ten of them, out of reach.
TEST(PackTables, RefusesActivityTasksThatCouldNeverBeCompleted) {
  auto pack = [](const std::string& tasks) {
    return PackLayers({{
        {"tables/table_article.csv", "id,ArticleLevel\n50101,1\n50201,1\n"},
        {"tables/table_task/defaults.csv",
         "TaskType,2\nTaskAim,0\nTaskAimPara2,-1\nTaskAimPara3,-1,text\n"
         "CountingRange,3\nTaskFollow,-1,text\n"},
        {"tables/table_task/tasks.csv",
         "id,TaskType,TaskAim,TaskAimPara2,TaskAimPara3,CountingRange,TaskFollow\n" + tasks},
    }});
  };
  // Merges of either article on an activity's map, anywhere, or tasks of other kinds that count elsewhere.
  EXPECT_EQ(pack("1,3,9,1,50101&50201,5,2\n2,3,34,-1,-1,-1,-1\n3,2,9,1,99,3,-1\n4,1,7,1,50101,2,-1\n"), "");
  const std::pair<std::string, std::string> refused[] = {
      {"1,3,0,-1,-1,5,-1\n", "activity task 1 could never be completed: it has no aim"},
      {"1,3,9,1,50101,3,-1\n", "it counts only off the activities' maps (CountingRange 3)"},
      {"1,3,9,1,50101,,-1\n", "(CountingRange 3)"},  // the table's default
      {"1,3,9,1,50101&50199,5,-1\n", "it asks for article 50199, which is no article"},
      {"1,3,9,1,50101,5,7\n", "its follow-up 7 is not in the table"},
  };
  for (const auto& [row, fault] : refused) EXPECT_THAT(pack(row), testing::HasSubstr(fault)) << row;
}

// A character counts what stands on the map, so an order that asks for what the trade before it gave is met before
// the player has made anything. Orders follow one another in a set, from any set's end to the first of a random set
// (or of the fixed set where the group has none), and from a lower cloud group to the first of a higher one's fixed
// set.
TEST(PackTables, RefusesExchangeOrdersThatAskBackWhatTheOrderBeforeGave) {
  // Order n asks for article 10n and gives 10n+1: none asks what another gives unless a case below says so.
  auto pack = [](const std::string& sets, const std::string& changed = "") {
    std::string orders =
        "id,Item1,Num1,Item2,Num2,Recipe1,RecipeNum1,Recipe2,RecipeNum2\n@kind,int,int,int,int,int,int,int,int\n";
    for (int n = 1; n <= 7; ++n) {
      if (changed.starts_with(std::to_string(n) + ",")) continue;
      orders += Format("{0},{1}0,1,0,0,{1}1,1,0,0\n", n, n);
    }
    return PackLayers({{
        {"tables/table_activity_order_group.csv",
         "id,ExchangeNPC,ActivityId,LandGroupID,Type,Index,ActivityOrderID1,ActivityOrderID2,ActivityOrderID3\n"
         "@kind,int,int,int,int,int,int,int,int\n" +
             sets},
        {"tables/table_activity_order.csv", orders + changed},
    }});
  };
  const std::string sets = "1,7,3101,0,1,1,1,2,3\n2,7,3101,0,2,2,4,5,0\n3,7,3101,1,1,1,6,0,0\n";
  EXPECT_EQ(pack(sets), "");
  // What another character's order gave, or what was given two trades back.
  EXPECT_EQ(pack(sets + "4,8,3101,0,1,1,7,0,0\n", "7,61,1,0,0,71,1,0,0\n"), "");
  EXPECT_EQ(pack(sets, "3,11,1,0,0,31,1,0,0\n"), "");
  const std::pair<std::string, std::string> refused[] = {
      {"2,20,1,11,1,21,1,0,0\n", "exchange order 2 of character 7 asks for article 11, which order 1 before it gives"},
      {"4,31,2,0,0,41,1,0,0\n", "exchange order 4 of character 7 asks for article 31, which order 3 before it"},
      {"4,10,1,51,1,41,1,0,0\n", "exchange order 4 of character 7 asks for article 51, which order 5 before it"},
      {"6,0,0,31,1,61,1,0,0\n", "exchange order 6 of character 7 asks for article 31, which order 3 before it"},
      {"6,0,0,11,2,61,1,0,0\n", "asks for article 11, which order 1 before it"},
      {"5,30,1,0,0,51,1,11,3\n", ""},  // a gift that the next order does not ask for
  };
  for (const auto& [row, fault] : refused) {
    if (fault.empty())
      EXPECT_EQ(pack(sets, row), "") << row;
    else
      EXPECT_THAT(pack(sets, row), testing::HasSubstr(fault)) << row;
  }
  // Without random sets the fixed set plays again, so its first order follows its last.
  EXPECT_THAT(pack("1,7,3101,0,1,1,1,2,0\n", "1,21,1,0,0,11,1,0,0\n"),
              testing::HasSubstr("exchange order 1 of character 7 asks for article 21, which order 2 before it"));
}

// A chain task's card pictures the article it aims at, or the one it names; one with neither shows an empty box.
TEST(PackTables, RefusesActivityChainTasksWhoseCardHasNoPicture) {
  auto pack = [](const std::string& tasks) {
    return PackLayers({{
        {"tables/table_sprite/sprites.csv", "id,Name\n50101,a\n50401,b\n"},
        {"tables/table_activity_task/defaults.csv", "TaskAim,0\nTaskAimPara3,-1,text\nTaskIcon,-1,text\n"},
        {"tables/table_activity_task/tasks.csv", "id,TaskAim,TaskAimPara3,TaskIcon\n" + tasks},
    }});
  };
  EXPECT_EQ(pack("1,16,50101,-1\n2,22,-1,50401\n3,22,,50401\n"), "");
  EXPECT_THAT(pack("1,22,-1,-1\n"), testing::HasSubstr("activity task 1 aims at no article"));
  EXPECT_THAT(pack("1,22,,\n"), testing::HasSubstr("activity task 1 aims at no article"));  // the defaults
  EXPECT_THAT(pack("1,16,50199,-1\n"), testing::HasSubstr("activity task 1 aims at no article"));
  EXPECT_THAT(pack("1,22,-1,50199\n"), testing::HasSubstr("its card's picture 50199 (TaskIcon) is no article"));
}

// A level that its own board cannot win would keep a player merging on it for good: its goal must be within reach of
// the articles that it lays out, merged as far as they go, and its tasks must be there.
TEST(PackTables, RefusesLevelsThatTheirBoardCannotWin) {
  const auto pack = [](const std::string& level, const std::string& board) {
    Content content = {
        {"tables/table_article.csv", "id,Score\n20101,0\n20102,3\n20103,8\n20104,20\n"},
        {"tables/table_merge.csv", "id,OutputStandardID\n20101,20102\n20102,20103\n20103,20104\n"},
        {"tables/table_task.csv", "id,TaskType\n2011,1\n"},
        {"tables/table_level.csv",
         "id,CompletedConditionType,CompletedConditionId,CompletedConditionNum,Task1Id\n" + level},
    };
    if (!board.empty())
      content["levels/level5.level"] = "grid\n  g g g g g\ng plot=1\n\ngrid\n  " + board + "\n" +
                                       "a article=20102\nb article=20101\nc article=20103\n";
    return PackLayers({content});
  };
  // Three sprigs make a daisy; five make two, and seedlings grow into more sprigs on the way.
  const std::pair<std::string, std::string> won[] = {
      {"5,2,20103,1,2011\n", "a a a . ."},
      {"5,2,20103,2,-1\n", "a a a a a"},
      {"5,1,20103,1,-1\n", "a a b b b"},
      {"5,5,0,8,-1\n", "a a a . ."},
      {"5,1,20103,1,-1\n", "c . . . ."},
      {"5,0,0,0,-1\n", "a . . . ."},
      {"5,2,20103,9,-1\n", ""},  // no map of its own: entering it says so
  };
  for (const auto& [level, board] : won) EXPECT_EQ(pack(level, board), "") << level << board;

  const std::tuple<std::string, std::string, std::string> refused[] = {
      {"5,2,20103,2,-1\n", "a a a a .",
       "level 5: its goal (make 2 of article 20103) cannot be reached on its board, "
       "whose articles give at most 1"},
      {"5,1,20102,3,-1\n", "a a . b b",
       "(have 3 of article 20102 at once) cannot be reached on its board, whose "
       "articles give at most 2"},
      {"5,5,0,9,-1\n", "a a a . .", "(score 9) cannot be reached on its board, whose articles give at most 8"},
      {"5,2,20199,1,-1\n", "a a a . .", "level 5: its goal (make 1 of article 20199) names no article"},
      {"5,2,20103,1,2099\n", "a a a . .", "level 5: its task 2099 (Task1Id) is not in the task table"},
  };
  for (const auto& [level, board, fault] : refused) EXPECT_THAT(pack(level, board), testing::HasSubstr(fault)) << level;
}

// A drop row that no roll can give: after a row of Priority -1, which every pick of its repository takes as soon as it
// reaches it, unless the repository excludes repeats. A box that is to give its gold and something besides must keep
// its gold in a repository of its own.
TEST(PackTables, RefusesDropRowsThatNoRollCanGive) {
  const auto pack = [](const std::string& rows) {
    return PackLayers({{{"tables/table_drop.csv", "id,DropId,Respositories,Priority,ExcludeRepeat\n" + rows}}});
  };
  const std::string given[] = {
      "1,1,1,-1,0\n1_2,1,2,30,0\n1_3,1,2,25,0\n",  // the gold in a repository of its own
      "1,1,1,-1,1\n1_2,1,1,-1,0\n1_3,1,1,25,0\n",  // repeats excluded: each is taken once
      "1,1,1,30,0\n1_2,1,1,-1,0\n",                // reached when the walk passes the first
      "1,1,1,-1,0\n1_2,1,1,0,0\n2,2,1,5,0\n",      // a row of weight 0 is never meant to be given
  };
  for (const std::string& rows : given) EXPECT_EQ(pack(rows), "") << rows;
  const std::pair<std::string, std::string> refused[] = {
      {"1,1,1,-1,0\n1_2,1,1,30,0\n", "drop row 1_2 can never be given: row 1 before it"},
      {"1,1,1,-1,0\n1_2,1,1,-1,1\n", "drop row 1_2 can never be given"},  // the first row's ExcludeRepeat holds
      {"5,5,1,-1,0\n6,5,1,1,0\n", "drop row 6 can never be given: row 5 before it"},
  };
  for (const auto& [rows, fault] : refused) EXPECT_THAT(pack(rows), testing::HasSubstr(fault)) << rows;
}

}  // namespace
}  // namespace fern::pack
