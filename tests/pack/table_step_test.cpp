#include <gmock/gmock.h>

#include <map>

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

}  // namespace
}  // namespace fern::pack
