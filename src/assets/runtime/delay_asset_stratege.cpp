/*
 * Keeps a waiting time for each unused handle. Enter starts it at 0, Update lengthens it, and
 * ExtractAligible removes and returns the handles that have reached kDelayTime, unless Cancel took
 * them out before.
 */
#include "assets/runtime/delay_asset_stratege.h"

#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_operation.h"
#include "platform/app/clock.h"

namespace fern {

void DelayAssetStratege::Enter(AssetOperation& operation) {
  AssetLogger::LogFormat("Asset {0} 进入回收列表", operation.path);
  waitTimes.Add(&operation, 0);
}

void DelayAssetStratege::Cancel(AssetOperation& operation) {
  if (waitTimes.Remove(&operation)) AssetLogger::LogFormat("Asset {0} 从回收列表中取消", operation.path);
}

void DelayAssetStratege::Update() {
  for (auto& [operation, waited] : waitTimes) waited += platform::Clock::DeltaTime();
}

std::vector<Ptr<AssetOperation>> DelayAssetStratege::ExtractAligible() {
  std::vector<Ptr<AssetOperation>> aligibles;
  for (const auto& [operation, waited] : waitTimes) {
    // With frames of 0.5, a handle qualifies after its tenth update, at exactly 5.
    if (waited >= kDelayTime) aligibles.push_back(operation);
  }
  // Removal waits for a second pass so that the map does not change while it is walked. The
  // returned pointers keep the handles alive.
  for (const Ptr<AssetOperation>& operation : aligibles) {
    AssetLogger::LogFormat("Asset {0} 以满足删除条件，从回收列表中提取", operation->path);
    waitTimes.Remove(operation);
  }
  return aligibles;
}

}  // namespace fern
