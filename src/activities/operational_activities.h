#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "activities/activity_config.h"
#include "base/delegate.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "net/network_connect.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

// One mining-order customer: the order it asks for now, and which orders of its group are open to it.
class OrderData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int orderId = 0;  // the customer's order group
  int orderPeopleId = 0;
  int orderIndex = 0;  // of the current order, in the group's list
  StorageList<int> needId;
  StorageList<int> needCount;
  StorageDictionary<int, bool> orderUnlock;  // order id -> open
};

// What the player has done in one activity.
class ActivityData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int activityId = 0;
  int activityScore = 0;
  int completeTaskCount = 0;
  bool hateReward = false;  // the reward was taken or refused
  bool repurchase = false;  // the make-up of points is used up or not offered: the reward window offers the bet
  int bettingCount = 0;
  bool isVip = false;
  StorageList<int> doublleList;  // positions among the reached rewards that the last bet doubled
  bool firstPlay = true;
  bool isInit = false;                               // the mining orders have been made
  StorageDictionary<int, Ptr<OrderData>> orderList;  // by order group
  // The drops of the mining orders' stages that the points have reached and whose bubbles are still to be sent: the
  // orders' window sends them, and a quit or a kill before it opens leaves them here for its next opening.
  StorageList<int> tiersOwed;
  // The casual activity's stage rewards (their rows of the points table) that the points have reached and whose
  // bubbles are still to be sent: the start window sends them, and a quit or a kill before the queued window opens
  // leaves them here for its next opening.
  StorageList<int> stagesOwed;
  // The positions in the casual activity's hidden list whose rewards the point-reward popup has been opened for and
  // has not credited yet: a quit or a kill while it is open or closing leaves them here, and the next start opens the
  // popup again for them.
  StorageList<int> hiddenOwed;
};

class OperationalActivitieData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool Contains(int activityId) const { return activityDatas.Contains(activityId); }
  // Made when missing.
  ActivityData& Get(int activityId);
  Ptr<ActivityData> GetPtr(int activityId);
  void Remove(int activityId) { activityDatas.Remove(activityId); }

  int64_t refreshTimeStamp = -1;
  int displayCount = 1;
  StorageDictionary<int, Ptr<ActivityData>> activityDatas;
  // Activities whose better track was bought before they were open here: their reached rewards are paid when they are.
  StorageList<int> vipToPay;
};

// One open activity as it lives: its row, what the player did, its phase and the time left of it.
class ActivityBundle : public Object {
 public:
  fern::ActivityState ActivityState = fern::ActivityState::WAIT;
  Ptr<fern::ActivityData> ActivityData;
  Ptr<fern::ActivityInfo> ActivityInfo;
  int64_t LeftTime = 0;  // seconds
  int StateSchedulerId = -1;
  int UpdateSchedulerId = -1;
  bool EndHint = false;  // the web service heard that the reward was shown
};

// The web service's answer to the player entering an activity.
struct ServerRecordActivityResult {
  int code = 0;
  std::string result;
  std::string msg;
};

// Runs the timed events that the web service schedules: asks which are open, walks each through its phases on timers,
// opens their windows when the player first arrives, counts their points and pays their rewards, lends their buffs,
// and keeps the mining orders.
class OperationalActivities : public StorageOf<OperationalActivitieData> {
 public:
  enum class BIPROGRESS { BI_PROGRESS_PRE = 1, BI_PROGRESS_START = 2, BI_PROGRESS_REWARD = 3 };
  static constexpr int LEVEL_TASK_COUNT = 10;
  static constexpr int REPURCHASE_MIN_INDEX = 3;

  // A single buff flag, and the scenes in which it holds.
  struct BuffState {
    fern::ActivityBuffType type = fern::ActivityBuffType::BUILD_ACC;
    int scope = 0;
  };

  using PlayCallback = Action<const Ptr<ActivityBundle>&, ConnectStage, std::optional<ServerRecordActivityResult>>;

  OperationalActivities();
  ~OperationalActivities() override;

  void ChangeUser();

  // Queries.
  const OrderedMap<int, Ptr<ActivityBundle>>& ActivityBundles() const { return activityBundles; }
  Ptr<ActivityBundle> Bundle(int activityId) const { return activityBundles.GetOr(activityId); }
  const Ptr<ActivityBundle>& curActivityBundle() const { return currentBundle; }
  void SetCurActivityBundle(const Ptr<ActivityBundle>& bundle) { currentBundle = bundle; }
  Ptr<fern::ActivityData> _CurActivityData() const;
  Ptr<fern::ActivityInfo> _CurActivityInfo() const;
  int64_t _LeftTime() const;
  // Whether the activity is open, and at that point of its life.
  bool IsActivityState(int activityId, ActivityState state) const;
  // The levels of the level activities that run at that moment, in milliseconds.
  std::vector<int> GetPreLoadActivityLevel(int64_t milliseconds) const;
  // Drops what the player kept of every activity closed at that moment, in seconds.
  void DeleteOutDateActivity(int64_t seconds);
  // The type of the activity whose map is the current one; 0 when there is none.
  int CurActivityBundleType() const;
  // The activity that runs now on that level, if any.
  std::optional<int> RunningActivityOnLevel(int levelId) const;
  // The current activity.
  std::optional<int> CurrentActivityId() const;
  // Whether the web service's list of activities has been heard since start-up: until then no activity is open here,
  // and points for one would be lost.
  bool ListHeard() const { return listHeard; }
  // The highest position of the point list that the score reaches; 0 when none does.
  static int ReachedIndex(const ActivityInfo& info, const fern::ActivityData& data);

  // The web service.
  void RequestActivity();
  void RequestPlayActivity(const Ptr<ActivityBundle>& bundle, const PlayCallback& callback);
  void RequestAlreadyShowReward(int activityId, int lineId, const Action<>& callback = nullptr);
  void RequestDeleteActivity(int activityId, const Action<>& callback = nullptr);
  void RequestRankScore(int activityId, const Action<>& onSuccess = nullptr);
  // Tells the web service the player's new home name.
  void RequestNickName(std::string_view nickName);
  // Applies one list reply; true when it was applied.
  bool CheckActivity(const ServerActivityDatas& datas);

  // Points and rewards.
  // Points that a pack of the activity's shop holds, added to a level activity's record with the stages they reach;
  // the caller writes them with the rest of its grant. False when the activity is not a level activity of this player.
  bool AddPackScore(int activityId, int score);
  void OnRepurchase(const Ptr<ActivityBundle>& bundle, int targetScore);
  void OnCloseReward(const Ptr<ActivityBundle>& bundle);
  void OnBettingDone(const Ptr<ActivityBundle>& bundle, const std::vector<int>& list);
  void OnBettingNoUse(const Ptr<ActivityBundle>& bundle);
  // The better track by the gold ticket: hands what it has reached to the shop bubble. False when nothing was.
  bool OnBuyGoldTicket(const Ptr<ActivityBundle>& bundle, Vec3 endPos, Vec3 startPos);

  // Buffs.
  bool HasBuff(ActivityBuffType type) const;
  ActivityBuffScope GetCurScope() const;
  // For the developer console: lends a buff until the next phase change of an activity.
  void EnableBuff(int type, int scope);
  void DisableBuff(int type, int scope);

  // The mining orders.
  void HandleOrderActivity(const Ptr<ActivityInfo>& info, const Ptr<fern::ActivityData>& data, int64_t leftTime);
  void RefreshOrder(OrderData& data, const std::vector<Ptr<ActivityOrder>>& orders);
  void OnCompleteOrder(const Ptr<ActivityBundle>& bundle, int groupId, int id);
  // The orders' window has sent the bubbles of the stages that the record owed.
  void OnTiersSent(const Ptr<ActivityBundle>& bundle);
  // The casual start window has sent the bubbles of the stage rewards that the record owed.
  void OnStagesSent(const Ptr<ActivityBundle>& bundle);
  // What the player has done in that activity, as it is kept; none when nothing is.
  Ptr<fern::ActivityData> SavedRecord(int activityId) const { return data->activityDatas.GetOr(activityId); }

  // Whether a point reward of that type is one of the currencies that the point-reward popup credits.
  static bool IsPopupCurrency(int64_t type);
  // The point-reward popup has credited the hidden rewards of `count` positions from `first`.
  void OnHiddenRewardsCredited(int activityId, int first, int count);
  const std::set<int>& OrderArticleIds() const { return orderArticleIds; }

 protected:
  void ParseData() override;

 private:
  void Save();
  Ptr<ActivityBundle> MakeBundle(const Ptr<ActivityInfo>& info, ActivityState state, int64_t leftTime);
  void StartPhaseTimers(ActivityBundle& bundle, void (OperationalActivities::*step)(int));
  void UpdateTime(int activityId, int left);
  void PreToStart(int activityId);
  void StartToReward(int activityId);
  void RewardToClose(int activityId);
  void SendToBI(const ActivityBundle& bundle, BIPROGRESS progress);
  // The arrival windows of the activities marked to greet the player; the ids of those opened.
  std::set<int> OpenArrivalWindows();
  // The buffs are those of the activities that run now, and of the console.
  void RecomputeBuffs();
  void DeleteClosed(const Ptr<ActivityInfo>& info);
  // Whether closing the activity drops the saved map of that level, or its run.
  static bool ResetsOnClose(const ActivityInfo& info, int levelId);
  // Tells the player that the activity of the open map has ended and sends them home, once; the close is made when
  // they have left.
  void SendHomeBeforeTheReset(const Ptr<ActivityInfo>& info);
  void SendHomeFromTheActivity();
  // A new mode has begun: the closes that waited for the player to leave their map are made.
  void OnModeEntered(int state, int levelId);
  // Opens the point-reward popup, once, for the hidden rewards that a popup of an earlier run did not credit.
  void OfferHiddenRewardsOwed();
  // Opens, once, the window that lands the stages which a window of an earlier run did not send, for each running
  // activity whose arrival window (one of `greeted`) does not send them already.
  void OfferStagesOwed(const std::set<int>& greeted);
  // Credits what the record still owes of the hidden rewards, as the popup would have, when the record goes.
  void CreditHiddenRewardsOwed(const ActivityInfo& info, ActivityData& record);
  void LevelChanged(int before, int now);

  void OnGetScore(int activityId, int score, Cell coordinate, Vec3 screen);
  void OnGetCasualScore(int buff, int activityId, int score, Cell coordinate, Vec3 screen);
  void OnGetRankScore(int buff, int activityId, int score, Cell coordinate, Vec3 screen);
  void OnGetOrderScore(int activityId, int score, Cell coordinate, Vec3 screen);
  void AddLevelScore(const Ptr<ActivityBundle>& bundle, int score, Cell coordinate, Vec3 screen);
  void OnCompleteTask();
  void OnGetVip(int activityId);
  void ApplyVip(const Ptr<ActivityBundle>& bundle);
  void AddCasualScore(const Ptr<ActivityBundle>& bundle, int score, bool bothMessages, Vec3 screen);
  void SendScoreBI(const fern::ActivityData& data, int added);
  void DropReward(const PointItem& reward, Cell from);
  // Sends the stages that the record owes (the casual activity's and the mining orders') without their windows, which
  // open only while the activity runs. False when no map is open for them to land on.
  bool LandStagesOwed(fern::ActivityData& record);
  // The same for every record that owes stages of an activity no longer running.
  void LandStagesOwedPastTheirPhase();
  void LandTurntablePrizeOwedPastItsPhase();

  void OnActivityOrderUnlock(ActivityOrder::eUnlockType type, int param);
  void OnActivityOrderView(int tableId);
  void ActivityUpdate();

  bool autoPopup = false;
  bool listHeard = false;
  Ptr<ActivityBundle> currentBundle;
  OrderedMap<int, Ptr<ActivityBundle>> activityBundles;
  int requestSchedulerId = -1;
  int updateSchedulerId = -1;
  std::set<int> orderArticleIds;
  bool requestActivityDone = true;
  OrderedMap<int, BuffState> activityBuff;
  OrderedMap<int, int> consoleBuff;  // flag -> scenes, lent by the console
  // The map sends a casual point item twice, once for any casual activity and once for the current one; the second
  // is the same item.
  struct CasualItem {
    int activityId = -1;
    int score = 0;
    Cell cell{0};
    int frame = 0;
  };
  std::optional<CasualItem> lastCasualItem;
  // Activities whose records owed hidden rewards when they were loaded: a popup of an earlier run did not credit them.
  // Those owed in this run have their popup on the way already.
  std::set<int> hiddenOwedAtLoad;
  // The same for the stages of the casual activity and of the mining orders whose bubbles were still to be sent.
  std::set<int> stagesOwedAtLoad;
  // Activities that closed while the player was on a map that their close resets: the map plays on, saved as it is,
  // until the player has left it, and only then is it reset.
  OrderedMap<int, Ptr<ActivityInfo>> closedOnTheOpenMap;
  Subscriptions subscriptions;
};

}  // namespace fern
