#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/activity_config.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"
#include "tasks/task_model.h"

namespace fern {

// One gift of an activity's pair: its row of table_activity_taskshop (-1 none), and whether it was claimed or bought.
class NewActivityGiftData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int giftId = -1;
  bool isReceived = false;
};

// One activity's chain.
class NewActivityTaskData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageList<int> taskIds;          // every task of the activity, in table order, fixed at its start
  TaskList unlockTaskIds;            // unlocked and not yet completed, the newest first
  StorageList<int> completeTaskIds;  // in the order of completion
  StorageDictionary<int, Ptr<NewActivityGiftData>> gifts;  // 1 the free gift on the left, 2 the paid one on the right
  // Completed tasks whose awards have not been paid yet: each is paid once, by its popup (or at logout).
  StorageList<int> rewardOwedTaskIds;
};

class NewActivityTaskControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageDictionary<int, Ptr<NewActivityTaskData>> dic_Tasks;  // activity id -> its chain
  // The activity whose paid gift is being bought: the purchase may come back when no activity is current.
  int buyingActivityId = -1;
};

// The task ids of table_activity_task, by activity, in table order.
class NewActivityTaskTableData {
 public:
  NewActivityTaskTableData();

  const std::vector<int>* GetTaskIds(int activityId) const { return newActivityTaskIds.Find(activityId); }

  std::string tableName = "table_activity_task";
  OrderedMap<int, std::vector<int>> newActivityTaskIds;
};

// One reward slot of a gift row: a currency when TypeID is a token, else an article mailed to the map Target.
struct NewActivityTaskShopItemRewardData {
  int Type = 0;
  int TypeID = 0;
  int Quantity = 0;
  int Target = 0;
};

// One gift row of table_activity_taskshop.
struct NewActivityTaskShopItemData {
  int id = -1;
  int PayType = 0;
  float PayPrice = 0;
  std::string AppleshopID;
  std::array<NewActivityTaskShopItemRewardData, 5> rewardDatas;
};

// The gift rows, and the choice of an activity's pair by the player's progress in the new homeland.
class NewActivityTaskShopTableData {
 public:
  NewActivityTaskShopTableData();

  const NewActivityTaskShopItemData* GeteShopItemData(int giftId) const { return itemDatas.Find(giftId); }
  int GetLeftGiftId(int activityId) const { return Choose(leftGift.Find(activityId)); }
  int GetRightGiftId(int activityId) const { return Choose(rightGift.Find(activityId)); }

  std::string tableName = "table_activity_taskshop";
  OrderedMap<int, NewActivityTaskShopItemData> itemDatas;
  OrderedMap<int, std::vector<int>> leftGift;
  OrderedMap<int, std::vector<int>> rightGift;
  int conditionParam1 = 0;  // a new-homeland level
  int conditionParam2 = 0;  // a cloud group of the new homeland

 private:
  int Choose(const std::vector<int>* ids) const;
  OrderedMap<int, int> conditions;  // gift id -> its Condition
};

// The chain of tasks that an activity may carry, and the pair of gifts that comes with it: one chain per activity,
// made when the activity starts and removed with its data.
class NewActivityTaskControl : public BaseStorage {
 public:
  static constexpr const char* kTable = "table_activity_task";

  NewActivityTaskControl();

  const NewActivityTaskControlData& Record() const { return *m_data; }
  const NewActivityTaskData* Chain(int activityId) const;

  // Of the current activity; nothing, 0 or false when there is none or it has no chain.
  TaskList* GetNewActivityTasks();
  NewActivityTaskData* CurrentChain() const { return Data(CurrentActivityId()); }
  int GetCompleteTaskCount() const;
  int GetAllTaskCount() const;
  bool IsHasTaskDatas() const;
  // Of the given activity.
  bool IsHasTaskDatas(int activityId) const;
  bool GetArrow(int activityId) const { return IsShowArrow.GetOr(activityId, false); }
  void SetArrow(int activityId, bool shown) { IsShowArrow.Set(activityId, shown); }
  Ptr<TaskModel> GetTaskModel(int activityId, int taskId) const;
  static TaskAimType GetTaskAimType(std::string_view taskId);

  // The gifts of the current activity.
  const NewActivityTaskShopItemData* GetLeftShopItemData() const { return GiftRow(1); }
  const NewActivityTaskShopItemData* GetRightShopItemData() const { return GiftRow(2); }
  bool GetLeftGiftIsReceived() const { return GiftReceived(1); }
  bool GetRightGiftIsReceived() const { return GiftReceived(2); }
  const NewActivityTaskShopTableData& ShopTable() const { return shopTableData; }

  void AddActivityGift(int activityId);
  // The left gift was claimed (1) or the right one bought (2): it is marked received and delivered, once.
  void OnBuyActivityGiftSuccess(int position);
  // Starts the purchase of the current activity's right gift through the store.
  void BuyRightGift();
  // A completed task (the engine's message): completed in the activity that holds it.
  void OnActivityTaskComplete(int taskId);

  // Awards of completed tasks. Paying takes the task off the owed list first, so nothing pays it twice.
  bool RewardOwed(int taskId) const;
  using RewardOrigin = std::function<std::optional<Vec3>(int slot)>;
  bool PayOwedReward(int taskId, const RewardOrigin& from = {});
  // The completion popups of what is still owed, once a run: for the activity whose map was entered, or for every
  // activity when the new homeland opens, where a task met away from its map was first shown. A quit leaves them
  // owed; only a logout pays them unseen.
  void ReopenOwedRewards(int activityId);
  void ReopenAllOwedRewards();
  // A popup that went down unseen: the next reopening shows it again, while its reward is still owed.
  void ShowAgain(int taskId);
  void PayOwedRewards();

 protected:
  BaseData* bData() const override { return m_data.Get(); }
  void FirstCreateData() override;
  void OnLoadData() override;
  void ParseData() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  static int CurrentActivityId();
  NewActivityTaskData* Data(int activityId) const;
  const NewActivityTaskShopItemData* GiftRow(int position) const;
  bool GiftReceived(int position) const;

  void OnActivityOpen(int activityId, ActivityState state);
  void OnActivityClose(int activityId, int levelId);
  void UnlockTaskBySw(int activityId, int kind, int id);
  void CreateTaskModel(NewActivityTaskData& chain, int taskId);
  void SrartStoryLine(int order, int taskId);
  void SpecialDispose(int activityId);
  void CompleteTask(int activityId, int taskId);
  void AppendOnce(int taskId);
  void SendGift(int position, const NewActivityTaskShopItemData& row);
  void OnMapGroupUnlock(int groupId);
  void OnArticleCreate(int spriteId);
  void SaveNow();

  Ptr<NewActivityTaskControlData> m_data = Make<NewActivityTaskControlData>();
  NewActivityTaskTableData tableData;
  NewActivityTaskShopTableData shopTableData;
  OrderedMap<int, bool> IsShowArrow;
  std::string table_Name = kTable;
  std::vector<int> reopened;
  Subscriptions subscriptions;
};

}  // namespace fern
