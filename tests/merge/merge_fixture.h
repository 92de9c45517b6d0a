#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "sprites/life/sprite_state_machine_manager.h"

namespace fern {

class Map;
class MergeSystem;
class NormalArticle;
class SpriteProxy;
class TreasureProxy;
enum class SpriteOperator;

using Rows = std::vector<std::pair<std::string_view, std::string_view>>;

// A small map with its occupancy and registry, and the merge system over them, but no map runtime: the test plays the
// part of the map's event hub.
class MergeTest : public testing::Test, public Object {
 protected:
  static constexpr int kLevelId = 9998;
  static constexpr int kSeedling = 20101;
  static constexpr int kSprig = 20102;
  static constexpr int kAcorn = 20201;
  static constexpr int kWildcard = 29901;
  static constexpr int kStone = 29902;  // never moves
  static constexpr int kCrate = 29903;  // 2 × 2
  static constexpr int kBead = 29904;   // of the chain that a wildcard leaves alone

  // The ground of a 5 × 5 meadow from (0, 0), and a line of legend for each other letter: "i state=Infected".
  // Rows are added before the table caches are built: {{"table_merge", "id,ChainGroupID\n901,9"}}.
  explicit MergeTest(std::string_view grid = {}, std::string_view legend = {}, const Rows& rows = {});
  ~MergeTest() override;

  Ptr<NormalArticle> Put(int tableId, Cell cell);
  // Runs frames of 1/30 s; at least one.
  void Tick(int count = 1);
  void Wait(float seconds);

  // What the merge system has said, one line per event.
  std::vector<std::string> story;

  Ptr<Map> map;
  Ptr<SpriteProxy> registry;
  Ptr<TreasureProxy> treasure;
  Ptr<MergeSystem> merge;
  SpriteStateMachineManager lives;

 private:
  void OnSpriteChange(int spriteId, SpriteOperator change);
};

}  // namespace fern
