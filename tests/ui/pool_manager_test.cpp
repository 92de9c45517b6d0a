/*
 * Checks what the pools promise for plain objects kept by type and for scene nodes kept by name:
 * what comes out again, what happens to surplus, and what clearing drops. RankRow writes each
 * callback into one string, so a single comparison covers both which callbacks ran and in what
 * order. The first two tests use the shared instance, the last two a manager of their own that
 * starts without pools.
 */
#include "ui/pools/pool_manager.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"

namespace fern::ReUsePool {
namespace {

struct RankRow : Object, IReUse {
  void Spawn() override { calls += "out "; }
  void UnSpawn() override { calls += "in "; }
  void ReUseOverflowRelease() override { calls += "released "; }

  std::string calls;
};

TEST(PoolManager, KeepsEachObjectOnceAndReleasesWhatDoesNotFit) {
  PoolManager& pools = PoolManager::GetInstance();
  pools.SetSpawnClassCapacity<RankRow>(1);
  const auto kept = Make<RankRow>();
  const auto extra = Make<RankRow>();
  // With room for one, handing kept back twice stores it once, though UnSpawn runs both times.
  // extra finds the pool full, so it is released before its own UnSpawn.
  for (const auto& row : {kept, kept, extra}) pools.UnSpawnClass(row);
  EXPECT_EQ(pools.SpawnClass<RankRow>(), kept);
  EXPECT_FALSE(pools.SpawnClass<RankRow>());
  EXPECT_EQ(kept->calls, "in in out ");
  EXPECT_EQ(extra->calls, "released in ");
}

TEST(PoolManager, NodesSleepInTheirPoolAndDestroyedOnesAreSkipped) {
  PoolManager& pools = PoolManager::GetInstance();
  const auto kept = platform::Node::Create("kept");
  const auto lost = platform::Node::Create("lost");
  pools.UnSpawnObject("rows", kept);
  pools.UnSpawnObject("rows", lost);
  lost->DestroyImmediate();
  EXPECT_FALSE(kept->ActiveSelf());
  EXPECT_EQ(pools.SpawnObject("rows"), kept);
  EXPECT_TRUE(kept->ActiveSelf());
}

TEST(PoolManager, PoolsAreMadeOnlyByHandingBackOrACapacityAndClearingForgetsThem) {
  PoolManager pools;
  EXPECT_FALSE(pools.SpawnClass<RankRow>());
  EXPECT_FALSE(pools.SpawnObject("cards"));
  EXPECT_FALSE(pools.poolClassController.GetPool("RankRow"));
  EXPECT_FALSE(pools.poolObjectController.GetPool("cards"));

  pools.SetSpawnClassCapacity<RankRow>(0);
  const auto row = Make<RankRow>();
  pools.UnSpawnClass(row);
  EXPECT_EQ(row->calls, "released in ");
  EXPECT_EQ(pools.poolClassController.GetPool("RankRow")->PoolName(), "RankRow");

  pools.Clear();
  EXPECT_FALSE(pools.poolClassController.GetPool("RankRow"));
  pools.UnSpawnClass(row);
  // The capacity of 0 went with the cleared pool; handing back makes a new one with the default of
  // 20.
  EXPECT_EQ(pools.poolClassController.GetPool("RankRow")->Capacity(), 20);
}

TEST(PoolManager, ClearingANameReleasesOnlyWhatItsOwnFamilyHolds) {
  PoolManager pools;
  const auto row = Make<RankRow>();
  // The node bears the class pool's name but sleeps under "Other", so clearing must go by pool and
  // not by node name.
  const auto node = platform::Node::Create("RankRow");
  pools.UnSpawnClass(row);
  pools.UnSpawnObject("Other", node);
  pools.SetSpawnClassCapacity<RankRow>(0);  // lowering it releases nothing at once
  EXPECT_EQ(row->calls, "in ");

  pools.PoolClear("RankRow");
  EXPECT_EQ(row->calls, "in released ");
  // Unlike Clear, PoolClear keeps the pool and its capacity.
  EXPECT_EQ(pools.poolClassController.GetPool("RankRow")->Capacity(), 0);
  EXPECT_TRUE(node);
  EXPECT_EQ(pools.SpawnObject("Other"), node);
}

}  // namespace
}  // namespace fern::ReUsePool
