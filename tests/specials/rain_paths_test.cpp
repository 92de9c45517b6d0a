/*
 * Checks how the cells of a merge become rain paths. A merged shape is matched to a named case
 * wherever it lies and however it is turned. GetPath then finds the drawing for an article's id in
 * the shared DataCenter::outputRainConfig, turns its paths and anchor onto the merged cells, and
 * names the effect after the turn. Because that config is shared between tests, each path test
 * loads what it needs first. The rest covers the refusal of bad drawing files and the shortening
 * of a time by AdjustData.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/errors.h"
#include "config/data_center.h"
#include "specials/rain/adjust_data.h"
#include "specials/rain/merge_cloud_path_helper.h"
#include "specials/rain/output_rain_config.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using Cells = std::vector<Cell>;
using Paths = std::vector<Cells>;

TEST(MergeCloudPathHelper, MatchesTheMergedShapeUnderAnyQuarterTurn) {
  LoadTables();
  MergeCloudPathHelper helper;
  const struct {
    Cells cells;
    bool is1x1;
    const char* expected;
  } cases[] = {
      {{{5, 5}, {6, 5}, {7, 5}, {7, 6}}, true, "Case2"},  // an L, turned a quarter
      {{{5, 5}, {5, 6}, {6, 5}, {6, 6}}, true, "Case1"},
      {{{2, 3}, {3, 3}, {4, 3}, {5, 3}}, true, "Case4"},  // a line of four, lying down
      {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, true, "Case7"},
      {{{3, 3}, {4, 3}, {5, 3}}, true, "Case8"},
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, true, ""},  // five
      {{{0, 0}, {1, 0}, {3, 0}, {4, 0}}, true, ""},          // not joined
      {{{0, 0}, {1, 0}, {3, 0}, {4, 0}}, false, "Case10"},   // bigger articles, whatever the cells
  };
  for (const auto& [cells, is1x1, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(helper.GetConfigString(is1x1, cells), expected);
  }
}

TEST(MergeCloudPathHelper, DropsRepeatedCellsAndRainsFromTheMergeCellOfBigArticles) {
  LoadTables();
  MergeCloudPathHelper helper;
  Cells cells{{1, 1}, {1, 2}, {1, 1}, {2, 1}};
  // Of two equal cells the later one stays: the leading {1, 1} goes and the third entry keeps its
  // place. With false, the whole list gives way to the merge cell alone.
  helper.ProcessCells(cells, true, {9, 9});
  EXPECT_EQ(cells, (Cells{{1, 2}, {1, 1}, {2, 1}}));
  EXPECT_EQ(helper.GetConfigString(true, cells), "Case9");
  helper.ProcessCells(cells, false, {9, 9});
  EXPECT_EQ(cells, (Cells{{9, 9}}));
}

// An L drawn standing up, with one path off its foot; the merged L lies on its side.
constexpr char kTurnedL[] = R"({
  "IDs": [7, 8],
  "SpecificWays": [
    {"Permutation": [{"x": 10, "y": 12}, {"x": 10, "y": 11}, {"x": 10, "y": 10}, {"x": 11, "y": 10}],
     "Output": [{"Path": [{"x": 12, "y": 10}, {"x": 13, "y": 10}]}],
     "EffectName": "shower", "Anchor": {"x": 10, "y": 10}},
    {"Permutation": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}],
     "Output": [{"Path": [{"x": 3, "y": 0}]}]}
  ]
})";

TEST(MergeCloudPathHelper, LaysTheDrawnPathsOverTheMergedCells) {
  LoadTableCaches();
  // GetPath is handed no drawings and looks them up in this shared config, so they must be in
  // place before the call.
  DataCenter::outputRainConfig->LoadData(kTurnedL);
  MergeCloudPathHelper helper;
  Cells cells{{5, 5}, {6, 5}, {7, 5}, {7, 6}};
  MergeCloudEffect effect;
  // Round the corner, (x, y) goes to (-y, x). The path cell (12, 10) lies (2, 0) from the drawn
  // corner (10, 10), becomes (0, 2), and from the merged corner (7, 5) lands on (7, 7). The
  // effect's suffix counts this turn as 270.
  const Paths paths = helper.GetPath(7, cells, effect);
  // Turned a quarter anticlockwise, the drawing's foot points up from the right end of the lying L, and so does the
  // path; the effect plays at the L's corner.
  EXPECT_EQ(paths, (Paths{{{7, 7}, {7, 8}}}));
  EXPECT_EQ(effect.Name, "shower_Rotation_270");
  EXPECT_EQ(effect.Anchor, Cell(7, 5));

  MergeCloudEffect none;
  Cells square{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  EXPECT_TRUE(helper.GetPath(7, square, none).empty()) << "a drawing of another shape gives no paths";
  EXPECT_TRUE(none.Name.empty());

  Cells line{{4, 4}, {5, 4}, {6, 4}};
  // A line also fits after a half turn, which would put the path on (3, 4). The unturned fit wins,
  // so (3, 0) is just shifted by (4, 4).
  EXPECT_EQ(helper.GetPath(8, line, none), (Paths{{{7, 4}}}));
  EXPECT_EQ(none.Name, "_Rotation_0") << "a drawing without an effect name still names the turn";
  // IDs pair with SpecificWays by position: 7 is the L, 8 the line, and 9 has no drawing.
  EXPECT_THROW(helper.GetPath(9, line, none), KeyError);
}

TEST(OutputRainConfig, RefusesADamagedFileAndKeepsWhatItHad) {
  OutputRainConfig config;
  config.LoadData(kTurnedL);
  // In order: no JSON, two ids for one drawing, one id twice, a drawing without cells, and three
  // numbers outside a 32-bit int. 4294967297 is 2^32 + 1 and would pass for 1 if cut to 32 bits.
  for (
      const char* damaged : {
          "{not json",
          R"({"IDs": [1, 2], "SpecificWays": [{"Permutation": [{"x": 0, "y": 0}]}]})",
          R"({"IDs": [1, 1], "SpecificWays": [{"Permutation": [{"x": 0, "y": 0}]}, {"Permutation": [{"x": 0, "y": 0}]}]})",
          R"({"IDs": [1], "SpecificWays": [{"Permutation": []}]})",
          R"({"IDs": [4e78], "SpecificWays": [{"Permutation": [{"x": 0, "y": 0}]}]})",
          R"({"IDs": [1], "SpecificWays": [{"Permutation": [{"x": -3e9, "y": 0}]}]})",
          R"({"IDs": [4294967297], "SpecificWays": [{"Permutation": [{"x": 0, "y": 0}]}]})",
      }) {
    SCOPED_TRACE(damaged);
    EXPECT_THROW(config.LoadData(damaged), ParseError);
  }
  EXPECT_EQ(config.GetItem(7).EffectName, "shower");
  // Several refused files name id 1, so finding it here would mean that part of one had been kept.
  EXPECT_THROW(config.GetItem(1), KeyError);
}

TEST(OutputRainConfig, TheShippedPathsCoverEveryCaseOfTheRainTable) {
  LoadTables();
  LoadTableCaches();
  MergeCloudPathHelper helper;
  const Cells shapes[] = {
      {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {1, 2}},
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0, 0}, {1, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, -1}, {1, 0}, {2, -1}},
      {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{0, 0}, {1, 0}, {2, 0}},         {{0, 0}, {1, 0}, {1, 1}},
  };
  for (Cells cells : shapes) {
    MergeCloudEffect effect;
    const auto paths = helper.GetPath(51001, cells, true, effect);
    ASSERT_TRUE(paths);
    EXPECT_FALSE(paths->empty());
  }
  Cells merged{{3, 3}};
  MergeCloudEffect effect;
  EXPECT_EQ(helper.GetPath(51001, merged, false, effect)->size(), 4u);
}

TEST(AdjustData, ShortensByAFixedTimeOrAShare) {
  const struct {
    AdjustData::AdjustMethod method;
    float value;
    float expected;
  } cases[] = {
      {AdjustData::AdjustMethod::FixedValue, 30, 70},
      {AdjustData::AdjustMethod::CurValuePercentage, 0.25f, 75},
      {AdjustData::AdjustMethod::None, 0.5f, 0},
  };
  // From 100, a fixed 30 leaves 70 and a share of 0.25 leaves 75. None gives 0, not the value
  // unchanged.
  for (const auto& [method, value, expected] : cases) {
    AdjustData data;
    data.method = method;
    data.value = value;
    EXPECT_FLOAT_EQ(data.AdjustValue(100), expected);
  }
}

}  // namespace
}  // namespace fern
