#pragma once

#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "core/bus/subscriptions.h"
#include "pass/pass_config.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

class PassTaskControl;

// Which rewards of one step the player has taken.
class RewardRecord : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool freeGet = false;
  bool vipGet = false;
};

// The player's state in one season.
class PassData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int passId = 0;
  int passScore = 0;
  bool isVip = false;
  // Percents won from the track.
  int boxBuff = 0;
  int phyBuff = 0;
  int shopBuff = 0;
  int orderBuff = 0;
  StorageList<Ptr<RewardRecord>> rewardRecords;  // one for each step of the track
  bool finalGet = false;
  int64_t powerTimeStamp = 0;  // the daily stamina may be taken again from then on
  bool firstPlay = true;       // the gate has not been tapped in this season
};

// The player's record of every season met (archive table 30).
class PassavantData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool Contains(int id) const { return passDatas.Contains(id); }
  // Made when missing, with one reward record for each step of the season's track.
  Ptr<PassData> Get(const PassInfo& info);
  void Remove(int id) { passDatas.Remove(id); }

  StorageDictionary<int, Ptr<PassData>> passDatas;
  // A better track bought while no season was taken up here (a purchase granted again at start-up): the season's id,
  // or 0 for the next one taken up; -1 for none. It is applied when the season's record exists.
  int vipToApply = -1;
};

// The current season as it lives.
class PassBundle : public Object {
 public:
  bool RefreshForGate = false;
  bool RefreshForPre = false;
  bool RefreshForStart = false;
  bool HasReward = false;
  float RewardPosition = 0;
  bool HasPass = false;
  int64_t TimeStamp = 0;  // the pass clock, in seconds
  fern::PassState PassState = fern::PassState::WAIT;
  Ptr<fern::PassInfo> PassInfo;
  Ptr<fern::PassData> PassData;
  int64_t LeftTime = 0;  // seconds left of the phase
  int StateSchedulerId = -1;
  int UpdateSchedulerId = -1;
  int TonightSchedulerId = -1;
};

// The season pass: once a second it looks for the season that runs on the trusted clock, follows it through its
// phases, keeps the player's progress in it, pays the steps of the free and better tracks as they are claimed, and
// lends the season's buffs.
class WarnetPassavant : public StorageOf<PassavantData> {
 public:
  static constexpr float __PERCENTAGE__ = 0.01f;

  WarnetPassavant();
  ~WarnetPassavant() override;

  void ChangeUser();
  // Writes the record and marks its table for saving.
  void Save();

  const Ptr<PassBundle>& CurPassBundle() const { return curPassBundle; }
  const PassavantData& Records() const { return *data; }
  bool HasPass() const { return curPassBundle->HasPass; }
  // The season has ended and only its rewards are still given: the golden track is no longer sold, so every
  // button that offers it shows greyed and answers with a tip, or, where it only offers a bonus, goes.
  bool SeasonOver() const { return curPassBundle->HasPass && curPassBundle->PassState == PassState::REWARD; }
  bool IsVip() const;
  // The current season; -1 for none.
  int PassId() const;
  // Whether the pass tasks count: a season runs.
  bool PassTaskEnable() const;
  bool PassPowerEnable() const { return PassTaskEnable(); }
  int64_t RefreshDayTimeStamp = 0;
  int64_t RefreshWeekTimeStamp = 0;
  bool refreshForBubble = false;

  // The buffs: whole percents, and the fractions that the readers apply.
  int _BoxBuff() const;
  float BoxBuff() const { return _BoxBuff() * __PERCENTAGE__; }
  int _PhyBuff() const;
  float PhyBuff() const { return _PhyBuff() * __PERCENTAGE__; }
  int _ShopBuff() const;
  float ShopBuff() const { return _ShopBuff() * __PERCENTAGE__; }
  int _OrderBuff() const;
  float OrderBuff() const { return _OrderBuff() * __PERCENTAGE__; }
  bool BottomFrameBuff() const { return IsVip(); }
  bool HeadFrameBuff() const { return IsVip(); }
  // These the pass lends none of.
  int _CreatureBuff() const { return 0; }
  float CreatureBuff() const { return _CreatureBuff() * __PERCENTAGE__; }
  float CreatureBuff(float) const { return CreatureBuff(); }
  int _TorchBuff() const { return 0; }
  float TorchBuff() const { return _TorchBuff() * __PERCENTAGE__; }
  int _StorageBuff() const { return 0; }
  float StorageBuff() const { return _StorageBuff() * __PERCENTAGE__; }
  int _ChestBuff() const { return 0; }
  float ChestBuff() const { return _ChestBuff() * __PERCENTAGE__; }
  // The current season's whole chest buff, with the track's and the better track's.
  int BoxBuffTotal() const;
  // The worker stamina that the season gives each day; 0 without a season.
  int EnergyPoint() const;

  // The windows' actions.
  void OnGetReward(int index, bool isVip, Vec3 screenPos, Vec3 startPos, Vec3 endPos);
  void OnBuyScore(int score);
  void OnGetPower(Vec3 screenPos);
  void OnGetFinalReward();

  // The check, once a second; true while a season is current.
  bool CheckPass();
  static int64_t TonightTimeStamp(int64_t t);
  static int64_t WeekendTimeStamp(int64_t t, int64_t start);

 protected:
  void ParseData() override;

 private:
  void SetupScheduler();
  void TakeUp(const Ptr<PassInfo>& info, PassState state, int64_t now);
  void SchedulePhase(void (WarnetPassavant::*change)(int), int64_t leftTime);
  void PreToStart(int passId);
  void StartToReward(int passId);
  void RewardToClose(int passId);
  void UpdateTime(int leftCount);
  void UpdateReward();
  void UpdateTonight();
  void ScheduleTonight(int64_t from);
  void CancelBundleTimers();
  // Unschedules a timer of this manager, unless the scheduler has dropped them all since it was made: the id may then
  // be a new timer's, such as the next account's pass manager's.
  void Cancel(int& id) const;
  void OnGetVip();
  void ApplyWaitingVip();
  void OnCompleteTask(int taskId, bool skip, bool isGroup);
  PassTaskControl* Tasks() const;

  Ptr<PassBundle> curPassBundle = Make<PassBundle>();
  int CheckPassSchedulerId = -1;
  int schedulerResets = 0;  // the scheduler's resets when this manager was made
  Subscriptions subscriptions;
};

}  // namespace fern
