/*
 * Proves that behavior trees stop allocating memory once they have warmed up. Two hundred
 * thinkers, each owning one tree, are handed to a single update manager; half run the shipped
 * article tree and half an outline compiled here. Parameters change on every frame so that
 * branches keep being entered and left. Allocations are counted after a first stretch of frames,
 * since a tree may still reserve memory while it starts.
 */
#include <gtest/gtest.h>

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "ai/tree/leaves.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "config/data_center.h"
#include "pack/tree_outline.h"
#include "tests/support/allocations.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// Runs for a while, then gives what its setting says, reading parameters on every tick as the game's leaves do.
class Worker final : public ActionBase {
  ResultType DoAction() override {
    // A drag fails the action before the tick is counted, so the count later goes on from where it
    // stood.
    if (Tree().Parameter(BTConstant::IsDrag)) return ResultType::Fail;
    // The count is not reset when the action ends: ticks 1 to 6 run, tick 7 gives the result, 8 to
    // 13 run again.
    if (++ticks % 7 != 0) return ResultType::Running;
    return SuccessIf(Setting(BTConstant::MoveTo) > 0);
  }
  int ticks = 0;
};

struct Thinker : Object, IBTNeedUpdate {
  Thinker(int64_t functions, std::string_view tree) : tree(Make<BTConcrete>(nullptr, functions, tree)) {}
  BTConcrete* GetBTBase() const override { return tree.Get(); }
  bool CanRunningBT() override { return true; }
  Ptr<BTConcrete> tree;
};

// A tree with every kind of node in it, all of them entered and left over and over.
constexpr const char* kBusy = R"(
let ForceIdleTime = 1.5
select
  while IsClick and AttackerCount >= 2 or IsDrop
    Worker MoveTo=1
  include chores for=4
  random
    Worker MoveTo=0
    weighted
      Worker MoveTo=1 weight=3
      Worker MoveTo=0 weight=1
  parallel-all
    Worker MoveTo=1
    parallel-select
      Worker MoveTo=0
    parallel
      Worker MoveTo=1
  judge
    if ForceIdleTime > 1
    repeat times=3
      Worker MoveTo=1
    invert
      Worker MoveTo=0
)";

constexpr const char* kChores = R"(
sequence
  until-success
    Worker MoveTo=1
  succeed
    Worker MoveTo=0
  until-fail
    Worker MoveTo=0
  random-sequence
    Worker MoveTo=1
    Worker MoveTo=1
)";

TEST(TreeTicking, TheTreesOfAMapAllocateNothingOnceTheyRun) {
  BehaviorConfigNode::Instance().Config<Worker>();
  LoadTables();
  LoadTableCaches();
  const auto define = [](std::string_view name, std::string_view outline) {
    DataCenter::behaviorData->Analysis(pack::CompileOutline(name, outline, {{}, {"chores"}})->ToJson());
  };
  define("chores", kChores);
  define("busy", kBusy);

  SpriteBTUpdateManager ticker;
  std::vector<Ptr<Thinker>> thinkers;
  for (int id = 0; id < 200; ++id) {
    // Half are ordinary articles with the tree that the game ships for them.
    thinkers.push_back(Make<Thinker>(id % 3 == 0 ? 4 : 1, id % 2 == 0 ? "article" : "busy"));
    ticker.AddSprite(id, thinkers.back());
  }
  // If the shipped tree had not loaded, half the thinkers would prove nothing.
  ASSERT_TRUE(DataCenter::behaviorData->GetBehaviorInfo("article"));
  const auto tick = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Steps of five reach 40 thinkers, 20 with each tree.
      for (int id = 0; id < 200; id += 5) {
        BTConcrete& tree = *thinkers[id]->tree;
        // Cycles of 11, 13 and 4 frames share no factor, so no combination of the three comes back
        // within 300 frames.
        tree.UpdateParameter(BTConstant::IsClick, frame % 11 < 5);
        tree.UpdateParameter(BTConstant::IsDrag, frame % 13 == 0);
        tree.UpdateParameter(BTConstant::AttackerCount, frame % 4);
      }
      ticker.Update();
    }
  };
  tick(50);

  const AllocationCount count;
  tick(300);
  EXPECT_EQ(count.Made(), 0u);
}

}  // namespace
}  // namespace fern
