#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/parse.h"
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

// The stored form of a floating value: its everyday digits (15 for a double, 7 for a float) when they read back as the
// same value, otherwise all of them (17 or 9), as %G writes them. Random bit patterns cover every magnitude, and the
// halves cover the digit that is rounded.
TEST(NodeTree, FloatingValuesAreWrittenWithTheFewestDigitsOfTheTwoThatReadBackTheSame) {
  const auto expected = []<class Floating>(Floating value, int everydayDigits, int exactDigits) {
    if (value == 0 && std::signbit(value)) return std::string("-0.0");
    const std::string everyday = fmt::format("{:.{}G}", static_cast<double>(value), everydayDigits);
    const std::optional<double> readBack = TryParseDouble(everyday);
    return readBack && static_cast<Floating>(*readBack) == value ? everyday
                                                                 : fmt::format("{:.{}G}", value, exactDigits);
  };
  std::mt19937_64 random(11);
  std::vector<double> doubles = {0.5,
                                 2.5,
                                 0.125,
                                 1234567.5,
                                 0.000123456785,
                                 1e15,
                                 1e16,
                                 1e-5,
                                 9.999999999999999e22,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min()};
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) doubles.push_back(value);
    doubles.push_back(static_cast<double>(random() % 2000000) / 8 - 100000);
  }
  for (const double value : doubles) {
    EXPECT_EQ(NVSBasicNode::Create("v", value)->ToString(), expected(value, 15, 17)) << value;
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) continue;
    EXPECT_EQ(NVSBasicNode::Create("v", single)->ToString(), expected(single, 7, 9)) << single;
    const float bits = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (std::isfinite(bits)) EXPECT_EQ(NVSBasicNode::Create("v", bits)->ToString(), expected(bits, 7, 9)) << bits;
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

// Small objects are searched through and large ones looked up by hash; either way a child keeps its place in the
// stored text, one of the same name takes the place of the old, and the rest are still found after a removal.
TEST(NodeTree, AnObjectFindsItsChildrenByNameAndWritesThemInTheirOrderAtAnySize) {
  for (const int count : {4, 17, 40}) {
    const auto object = NVSObjectNode::Create("o");
    for (int i = 0; i < count; ++i) object->AddBasicNode(fmt::format("k{}", i), i);
    object->AppendNode(NVSBasicNode::Create("k1", -1));
    const auto first = object->GetNodeByName<NVSNode>("k0");
    object->InternalRemoveNode(*first);
    EXPECT_FALSE(first->parent());

    std::string text = R"({"k1":-1)";
    for (int i = 2; i < count; ++i) text += fmt::format(R"(,"k{0}":{0})", i);
    text += '}';
    EXPECT_EQ(object->ToString(), text) << count;
    EXPECT_EQ(object->Count(), count - 1);
    EXPECT_FALSE(object->ContainsKey("k0"));
    for (int i = 2; i < count; ++i) EXPECT_EQ(object->GetBasicByName<int>(fmt::format("k{}", i)), i) << count;
    EXPECT_EQ(object->Keys().front(), "k1");
    EXPECT_EQ(NVStorage::NVSJson2Archive<NVSObjectNode>("o", text)->ToString(), text);

    // A child renamed where it stands is written under its new name, and still found under the one it came with.
    const auto renamed = object->GetNodeByName<NVSBasicNode>("k2");
    renamed->SetName("two");
    EXPECT_EQ(object->GetNodeByName<NVSBasicNode>("k2"), renamed);
    EXPECT_FALSE(object->ContainsKey("two"));
    EXPECT_EQ(renamed->Path(), "o.two");
    EXPECT_TRUE(object->ToString().starts_with(R"({"k1":-1,"two":2,")")) << count;
  }
}

// Nodes may share what holds their names: renaming one, however it is named, leaves every other as it was.
TEST(NodeTree, EachNodeIsRenamedOnItsOwn) {
  for (const std::string name : {"level", "17672481230001", "17672481230001x"}) {
    const auto list = NVSArrayNode::Create("list");
    std::vector<Ptr<NVSBasicNode>> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(NVSBasicNode::Create(name, i));
    nodes[0]->SetName("17672481230002");
    nodes[1]->SetName("other");
    EXPECT_EQ(nodes[0]->Name(), "17672481230002");
    EXPECT_EQ(nodes[1]->Name(), "other");
    EXPECT_EQ(nodes[2]->Name(), name);
    const auto object = NVSObjectNode::Create("o");
    for (const auto& node : nodes) object->AppendNode(node);
    EXPECT_EQ(object->ToString(), fmt::format(R"({{"17672481230002":0,"other":1,"{}":2}})", name));
    for (const auto& node : nodes) object->InternalRemoveNode(*node);
    EXPECT_EQ(nodes[2]->Name(), name);
    list->AppendNode(nodes[2]);
    EXPECT_NE(nodes[2]->Name(), name);
    EXPECT_EQ(NVSBasicNode::Create(name, 3)->Name(), name);
  }
}

// A node held on its own once its parent has gone is a root, from the moment that the parent's last holder lets go;
// its reports go nowhere.
TEST(NodeTree, AChildOutlivingItsParentStandsAlone) {
  Ptr<NVSBasicNode> child;
  {
    const auto parent = NVSObjectNode::Create("p");
    child = parent->AddObjectNode("q")->AddBasicNode("c", 1);
    EXPECT_EQ(child->Path(), "p.q.c");
  }
  EXPECT_EQ(child->Path(), "q.c");
  FreeReleasedObjects();
  EXPECT_FALSE(child->parent());
  EXPECT_EQ(child->Path(), "c");
  EXPECT_EQ(child->Root(), child);
  child->SetValue(2);
  EXPECT_EQ(child->IntValue(), 2);
}

}  // namespace
}  // namespace fern
