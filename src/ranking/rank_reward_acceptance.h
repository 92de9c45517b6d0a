#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "net/net_work_helper.h"
#include "net/network_connect.h"

namespace fern {

struct DropEntityData;

// Tells the web service that the player took a ranking's reward, and delivers the goods: those for the open map drop
// in one bubble in the middle of the view, those for another level wait in its mailbox.
class ActivityRankRewardTool : public Object {
 public:
  static constexpr int _bubbleId = 10;

  static constexpr char kAcceptPath[] = "activityRankingStarNew/acceptReward";

  // The goods first, then the acceptance, a claim that is safe to repeat: it reaches the disk with the goods and the
  // mark that they were taken, and goes again until the service has answered it, after a restart too.
  void ReceiveReward(int activityId, const std::string& groupIds,
                     const std::optional<std::vector<DropEntityData>>& dataList);
  // How an acceptance is settled: its answer changes nothing here, the goods went out with it. The ranking's store
  // registers it for the claims that a restart left open.
  static NetWorkHelper::Callback Settled();
  static bool SendMail(const DropEntityData& entry);
  static void CheckDrop(const std::vector<DropEntityData>& dataList, std::vector<DropEntityData>& toBubbleList);
  static void DropToBubble(const std::vector<DropEntityData>& toBubbleList);
};

// Pays a ranking whose rewards were never collected: its reward by place and the reached stages not yet received.
class RankRewardController {
 public:
  static void ReceiveReward(const std::string& infoKey, int activityId, int groupId, const std::string& groupIds,
                            int rank, int number, int receivedMax);
  static void ReceiveRank(int groupId, int rank, std::vector<DropEntityData>& dataList);
  static void ReceiveNumber(int groupId, int number, int receivedMax, std::vector<DropEntityData>& dataList);
};

}  // namespace fern
