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

}  // namespace
}  // namespace fern::ReUsePool
