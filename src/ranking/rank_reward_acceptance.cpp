/*
 * Works out what a ranking pays, hands the goods over and tells the web service that the reward
 * was accepted. RankRewardController gathers the goods for the place and for the number stages
 * into one list, shows them in a window and passes them to ActivityRankRewardTool. That tool mails
 * what belongs to a level other than the loaded one and drops the rest on the map in a bubble. The
 * acceptance follows the goods and is sent even when there are none.
 */
#include "ranking/rank_reward_acceptance.h"

#include "checkin_mail/grant_claims.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "net/net_work_helper.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "ranking/rank_reward_tools.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_replacement_reward_model.h"

namespace fern {
namespace {

constexpr int kTimeout = 5000;
constexpr int kMailWrap = 3;

// The -1 for no map matches no real level, so without a map all goods meant for a level go by
// mail.
int LoadedLevel() {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map ? map->LevelId() : -1;
}

}  // namespace

void ActivityRankRewardTool::ReceiveReward(int activityId, const std::string& groupIds,
                                           const std::optional<std::vector<DropEntityData>>& dataList) {
  if (dataList && !dataList->empty()) {
    std::vector<DropEntityData> toBubble;
    CheckDrop(*dataList, toBubble);
    DropToBubble(toBubble);
  }
  const RequestFields fields = {{"act_id", std::to_string(activityId)}, {"group_id", groupIds}};
  // A claim made through the mailbox can be taken up again after a restart, when
  // LevelActivityControl::RegisterEvent settles those left open. Without a mailbox it is one plain
  // request.
  if (const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost) {
    return mailbox->Claims().Claim(kAcceptPath, fields, Settled());
  }
  NetWorkHelper::UserPostRequest(kAcceptPath, kTimeout, fields, Settled());
}

// Both new claims and those left open by a restart end here. The lambda captures nothing, so the
// answer may come long after the tool that asked is gone.
NetWorkHelper::Callback ActivityRankRewardTool::Settled() {
  return NetWorkHelper::Callback::Unowned([](ConnectStage, const std::string&, int64_t) {});
}

// With level 5 loaded, goods for level 7 are mailed, while goods for level 5, or with a level
// below 1, go into the bubble.
bool ActivityRankRewardTool::SendMail(const DropEntityData& entry) {
  return entry.toLevelId >= 1 && entry.toLevelId != LoadedLevel();
}

// Adds to toBubbleList without emptying it first; each mailed entry is a mail of its own.
void ActivityRankRewardTool::CheckDrop(const std::vector<DropEntityData>& dataList,
                                       std::vector<DropEntityData>& toBubbleList) {
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  for (const DropEntityData& entry : dataList) {
    if (!SendMail(entry)) {
      toBubbleList.push_back(entry);
      continue;
    }
    // By kind, so that a creature or a figure arrives as what it is rather than as an article of that id.
    if (mail) {
      mail->SendMailBySprite(entry.toLevelId, entry.tableId, entry.dropItemType, entry.productCount,
                             MailPostData::GetMailBundleID(), kMailWrap);
    }
  }
}

// All the goods travel in one message and share a single bubble, which is why an empty list has to
// stop here.
void ActivityRankRewardTool::DropToBubble(const std::vector<DropEntityData>& toBubbleList) {
  if (toBubbleList.empty()) return;
  std::vector<BubbleItem> items;
  for (const DropEntityData& entry : toBubbleList) {
    items.push_back({.tableId = entry.tableId,
                     .count = entry.productCount,
                     .itemType = entry.dropItemType,
                     .articleState = 1,
                     .bubbleBigId = 0,
                     .toLevelId = entry.toLevelId,
                     .sourceType = 0});
  }
  // The middle of the view, lowered by half the bubble's picture, so that the bubble itself stands in the middle.
  Vec3 position{0};
  // Without a main camera the position stays at the origin.
  if (const Ref<platform::Camera> camera = platform::Camera::Main())
    position = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  const std::string picture = OrEmpty(TableDatas::GetDataBubble(_bubbleId, "StandbyImage"));
  // A picture 200 high lowers the point by 200 * 0.01 * 0.5 = 1. Without mount data for the
  // picture the point is left where it is.
  if (const SpriteMountData* mount =
          DataCenter::spriteMountConfig ? DataCenter::spriteMountConfig->GetData(picture) : nullptr)
    position.y -= static_cast<float>(mount->spriteBoundsItem.hight) * 0.01f * 0.5f;
  // The point taken from the camera can carry a depth of its own, so it is set back to 0.
  position.z = 0;
  Notify(MSG_DROP_BUBBLE_ITEM, _bubbleId, items, BubbleLanding::Near(_bubbleId, position));
}

void RankRewardController::ReceiveReward(const std::string& infoKey, int activityId, int groupId,
                                         const std::string& groupIds, int rank, int number, int receivedMax) {
  // Without a valid group or place nothing is paid, and no acceptance is sent either.
  if (groupId < 1 || rank < 1) return;
  std::vector<DropEntityData> list;
  ReceiveRank(groupId, rank, list);
  ReceiveNumber(groupId, number, receivedMax, list);
  // The window only shows the goods. Delivery follows straight away below and does not wait for it
  // to close, which is why the list is copied into the model and not moved.
  if (!list.empty()) {
    const Ptr<UIReplacementRewardModel> model = Make<UIReplacementRewardModel>();
    model->dataList = list;
    model->infoKey = infoKey;
    UIManager::GetInstance().Open(UIDefine::UIPopReplacementRewardView, model);
  }
  Make<ActivityRankRewardTool>()->ReceiveReward(activityId, groupIds, list);
}

void RankRewardController::ReceiveRank(int groupId, int rank, std::vector<DropEntityData>& dataList) {
  for (DropEntityData& entry : RankRewardTool::CalculateReward(groupId, rank)) dataList.push_back(std::move(entry));
}

// Tries every stage in turn and adds those that GetReward allows for the number reached and the
// stages already received.
void RankRewardController::ReceiveNumber(int groupId, int number, int receivedMax,
                                         std::vector<DropEntityData>& dataList) {
  const std::optional<std::string> key = RankRewardTableData::GetKey(groupId);
  // A group without a reward row pays no stages.
  if (!key || key->empty()) return;
  const std::vector<int> stages = ActivityNumberRewardTool::GetStageArr(*key);
  // The index counts from 0 but GetReward takes the stage from 1: of three stages the first goes
  // in as 1 and the last as 3. receivedMax is passed on as it was stored, counted from 0 with -1
  // for none.
  for (size_t i = 0; i < stages.size(); ++i) {
    const RankNumberRewardData reward = ActivityNumberRewardTool::GetReward(
        *key, static_cast<int>(i) + 1, static_cast<float>(stages[i]), static_cast<float>(number), receivedMax);
    if (!reward.enableReceive) continue;
    DropEntityData entry;
    entry.dropItemType = reward.itemType;
    entry.tableId = reward.tableId;
    entry.dropPlaceType = static_cast<DropPlaceType>(0);
    entry.articleState = 1;
    entry.productCount = reward.count;
    entry.toLevelId = reward.toLevelId;
    dataList.push_back(std::move(entry));
  }
}

}  // namespace fern
