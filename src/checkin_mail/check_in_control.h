#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "net/net_work_helper.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

class NotificationBody;

// The status of one day of a track.
enum class CheckInStatu { CanCheckIn = 1, Locked = 2, Received = 3, Retroactive = 4 };
// The flow that finished.
enum class CheckInSelectedComeType { NormalCheckIn = 1, MissingCheckIn = 2 };

// One reward of a day: a drop id (id_type 1) or an item (id_type 2) of a type, by table id, for a map.
struct CheckInItemMsgData {
  int id_type = 0;
  int type = 0;
  int drop_id = 0;
  int num = 0;
  int send_location = 0;
};

// One day of a track, as the web service lists it.
struct CheckInItemData {
  int day_num = 0;
  std::vector<CheckInItemMsgData> items;
  int status = 0;  // a CheckInStatu; 0 for a day still to come
  int icon_id = 0;
  int after_adv_double = 0;
  int can_pick_drop_num = 0;  // how many of several items the player picks
  int day_id = 0;
};

// A missed day, with the items taken of it.
struct CheckInRewardItemData {
  CheckInRewardItemData() = default;
  CheckInRewardItemData(int dayNum, int dayId, std::vector<CheckInItemMsgData> picked, int pick)
      : day_num(dayNum), day_id(dayId), items(std::move(picked)), can_pick_drop_num(pick) {}

  int day_num = 0;
  int day_id = 0;
  std::vector<CheckInItemMsgData> items;
  int can_pick_drop_num = 0;
};

struct IsCanCheckInResultData {
  bool normal = false;  // a free-track day can be taken today
  bool paid = false;
};

struct GetCheckInListResultData {
  int64_t version = 0;  // of the cycle, sent back with every later request
  std::vector<CheckInItemData> list;
  int today_day_num = 0;
  bool is_paid = false;
  int remain_seconds = 0;
  int price = 0;
  int money_type = 0;
};

struct ShowCheckInMissingItemResultData {
  std::vector<CheckInRewardItemData> can_select_items;
  std::vector<CheckInRewardItemData> cant_select_items;
  int money_type = 0;
  int price = 0;
};

// Buying the paid track: what it costs, and the days it pays at once, today's and the cycle's earlier ones.
struct PaidTrackPurchase {
  int price = 0;
  int priceType = 0;
  int64_t cycle = 0;
  int today = 0;
  std::vector<CheckInItemData> days;  // the paid track's, as listed
};

class CheckInControlData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int64_t AdEndTimpStamp = 0;  // the midnight after the advert flag was last judged; 0: to be judged again
  bool TodayIsWatchAd = false;
  bool IsOpenNotifySuccess = false;  // the web service has heard that check-in opened
  bool IsOpen = false;
};

// The daily check-in. The web service keeps the cycle of days; this store forwards the player's actions to it and
// hands each accepted reward to the open map's shop bubble.
class CheckInControl : public StorageOf<CheckInControlData> {
 public:
  static constexpr int kTrackFree = 0;
  static constexpr int kTrackPaid = 1;
  // The server's answers other than success.
  static constexpr int kTakenToday = 200405;
  static constexpr int kDayChanged = 200406;
  static constexpr int kNotPaid = 200407;
  static constexpr int kMadeUpAlready = 200408;

  CheckInControl();

  const CheckInControlData& Data() const { return *data; }
  // The advert that doubles a free day.
  int AdId() const;
  static constexpr int CheckInSystemOpenId = 202;
  // Set by the window once its cycle has run out; until it opens again, actions refuse.
  bool isRefreshReward = false;
  bool IsOpenMessingRewardView = false;

  // The web service. A callback that the table says is not called on a failure is not.
  void GetIsCanCheckIn(const Action<std::optional<IsCanCheckInResultData>>& callback);
  // `unreachable` hears of a list that will not come: the service out of reach, a reply it cannot read or a refusal.
  void GetCheckInList(int type, const Action<GetCheckInListResultData>& callback, const Action<>& unreachable = {});
  // A claim that is safe to repeat: the purchase is kept with it, so that an answer that comes after the window has
  // gone, or after a restart, still charges the price and takes the days it pays.
  void Paid(const PaidTrackPurchase& purchase, const Action<bool>& callback);
  // Clears the advert flag only after the callback has run, so that it still sees the flag.
  void GetCheckInReward(int dayNum, int dayId, int64_t version, int type, const std::vector<CheckInItemMsgData>& items,
                        const Action<bool>& callback, const std::string& multipleDesc = {});
  void ShowCheckInMissing(int64_t version, int type,
                          const Action<std::optional<ShowCheckInMissingItemResultData>>& callback);
  // Without a list, the days gathered in MissingRewardDatas.
  // The price is what the make-up costs: the caller pays it on success, or this store, when the answer comes after the
  // caller has gone.
  void CheckinMissing(int64_t version, int type, const Action<bool>& callback,
                      const std::optional<std::vector<CheckInRewardItemData>>& days = std::nullopt,
                      std::pair<int, int> price = {});
  void CheckInSystemOpen(const Action<>& action, bool notify);

  // Opens the window by itself on a home map when there is something to take; `then` runs once that is known, with the
  // window, when there is one, in the map's queue.
  void SetCheckInViewOpen(const Action<>& then = {});
  // The doubling advert; the action runs after it was watched to the end.
  void PlayCheckInAd(const Action<>& action);
  void PlayAdCallBack(int adID, bool success);
  // One reward to the open map's shop bubble, flying from start to end.
  static void SendReward(const CheckInItemMsgData& item, Vec3 endPos, Vec3 startPos, bool doubled);

  void AddCheckInMissingData(int dayNum, int dayId, const std::vector<CheckInItemMsgData>& items, int pickNum);
  const std::vector<CheckInRewardItemData>& GetCheckInMissingData() const { return MissingRewardDatas; }
  void TerminateCheckInMissing() { MissingRewardDatas.clear(); }
  void SendCheckInBI(int days, int click);
  // The console's reset, after the web service reset its side.
  void ClearForTest();
  // The test driver's switch, as the console's for the guides: while on, the check-in does not open for a player
  // whose check-in has not opened yet, so that scenarios about something else start on a bare island.
  static void LeaveClosed(bool value);

  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  void FirstCreateData() override;
  void ParseData() override;
  void Save();

  void CheckInSystemOpenFunc(int systemId, int64_t timeStamp);
  void CheckInPush(NotificationBody& body);
  void JudgeTadayStamp();
  void StartTimeCountDown();
  void UpdateDayTime(int left);
  void OpenCheckInView() const;
  // False when it will not ask again: the service keeps refusing, or check-in has not opened.
  bool TellOpenedAgain(const Action<>& askAgain);
  // The answers to a day and to a make-up, which are claims that are safe to repeat; with no callback, as after a
  // restart, the goods go to their map's mailbox.
  NetWorkHelper::Callback SettleDay(const Action<bool>& callback);
  NetWorkHelper::Callback SettleMakeUp(const Action<bool>& callback);
  // With no callback, this store charges what the claim kept and takes the days the purchase pays.
  NetWorkHelper::Callback SettlePaid(const Action<bool>& callback);
  void TakeBoughtTrack(const std::string& kept);
  void Claim(std::string_view path, const RequestFields& fields, const NetWorkHelper::Callback& settle,
             std::string keep = {});

  std::vector<CheckInRewardItemData> MissingRewardDatas;
  int schedulerId = -1;
  Action<> adCallBack;
  std::vector<Action<>> waitingForOpen;  // lists to ask again once the service has heard that check-in opened
  bool toldOpenedAgain = false;
  Subscriptions subscriptions;
};

}  // namespace fern
