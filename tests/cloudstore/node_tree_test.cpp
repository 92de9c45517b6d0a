#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/tree/modify_paths.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_object_node.h"

namespace fern {
namespace {

TEST(NodeTree, ValuesAreStoredInTheirFormAndReadBack) {
  const std::pair<NVSValue, std::string> cases[] = {
      {-5, "-5"},
      {int64_t{9007199254740993}, "9007199254740993"},
      {0.1f, "0.1"},
      {3.0f, "3"},
      {1e-5, "1E-05"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-HUGE_VAL, R"("-Infinity")"},
      {"é/\"\n😀", R"("\u00e9/\"\n\ud83d\ude00")"},
      {true, "true"},
  };
  for (const auto& [value, text] : cases) {
    const auto written = NVSBasicNode::Create("v", value);
    EXPECT_EQ(written->ToString(), text);
    EXPECT_EQ(NVStorage::NVSJson2Archive<NVSBasicNode>("v", text)->StringValue(), written->StringValue());
  }
}

TEST(NodeTree, AListKeepsItsOrderAcrossSaving) {
  const auto list = NVSArrayNode::Create("list");
  for (int i = 0; i < 120; ++i) list->AddBasicNode(i);
  const auto loaded = NVStorage::NVSJson2Archive<NVSArrayNode>("list", list->ToString());
  for (int i = 0; i < 120; ++i) EXPECT_EQ(loaded->Item(i).Cast<NVSBasicNode>()->IntValue(), i);
}

TEST(NodeTree, RefusesBadNamesDamagedTextAndLossyReads) {
  EXPECT_THROW(NVSObjectNode::Create("a.b"), ArgumentError);
  EXPECT_THROW(NVSBasicNode::Create("v", int64_t{5'000'000'000})->IntValue(), CastError);
  EXPECT_EQ(NVSBasicNode::Create("v", 2.5)->IntValue(), 2);
  for (const char* text : {R"({"a":1)", R"({"a":1 )", R"({"a":[1]})"}) {
    EXPECT_THROW(NVStorage::NVSJson2Archive<NVSObjectNode>("T", text), ParseError) << text;
  }
}

TEST(NodeTree, ChangedPathsMergeIntoTheirTopmostNode) {
  ModifyPaths paths;
  for (const char* path : {"t.x.a", "t.xy", "t.x", "u.y", "t.x.z"}) paths.MergePath(path);
  EXPECT_EQ(paths.Take(), (std::vector<std::string>{"t.xy", "u.y", "t.x"}));
}

}  // namespace
}  // namespace fern
