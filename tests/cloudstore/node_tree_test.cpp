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

}  // namespace
}  // namespace fern
