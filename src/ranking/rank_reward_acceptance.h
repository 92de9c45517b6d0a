#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "net/network_connect.h"

namespace fern {

struct DropEntityData;

// Tells the web service that the player took a ranking's reward, and delivers the goods: those for the open map drop
// in one bubble in the middle of the view, those for another level wait in its mailbox.
class ActivityRankRewardTool : public Object {
 public:
  static constexpr int _bubbleId = 10;

  void ReceiveReward(int activityId, const std::string& groupIds,
                     const std::optional<std::vector<DropEntityData>>& dataList);
  void ReceiveServer(ConnectStage stage, const std::string& response, int64_t code);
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
