#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"

namespace fern {

class AdSDKProxy;
struct VumAd;

enum class ADPlayType { INCENTIVE_AD = 1, PLUG_AD = 2 };

// What an advert is for. Only the logs read it.
enum class AdAffectType {
  HOMELAND_TASK_SPEEDEDUP = 1,
  UI_TREASUREBOX_SPEEDEDUP = 2,
  WORKER_SLEEPING_SPEEDEDUP = 3,
  ADDITIONAL_PHYSICAL = 4,
  OUTPOST_REWARD_SPEEDEDUP = 5,
  HERO_LEVELUP_SPEEDEDUP = 6,
  HOMELAND_EVENT_REWARD = 7,
  AD_BUBBLE_REWAED = 8,
  _3CHOOSE1_RESET = 9,
  ACITVITY_GOLDEN_TURNTABLE_DIAMOND_RELIEF = 10,
  LEVEL_END_PLUG_AD = 101,
  EXIT_ACTIVITY_LEVEL_PLUG_AD = 102,
  SWITCH_SCREEN_PLUG_AD = 103,
  UNLOCK_MANUAL_CLOSE_PANEL_PLUG_AD = 104,
  HEROIC_INSTANCE_PHYSICAL = 201,
  SIGN_IN = 202,
  ACITVITY_PURPLE_PHYSICAL_SHOP = 203,
  BUILDING_FELLING_REDUCE_TIME = 204,
};

// One advert, as a user layer gets it: a row of "table_advertisement_android".
struct AdTableData {
  int PipelineID = 0;
  int UserLayer = 0;
  int AdID = 0;
  ADPlayType PlayType{};
  AdAffectType AdAffectType{};
  int MaxTimes = 0;       // plays a login day
  int CD = 0;             // seconds
  float EffectNum_1 = 0;  // the size of its reward, as the feature reads it
  float EffectNum_2 = 0;  // a second amount, for rewards of two parts
  int Switch = 0;         // 1 while it is on offer
  float PublicCD = 0;     // seconds, for every advert of the play type
  std::string SpaceID;    // the plug-in's ad space

  std::string ToString() const;
};

// The advert table, by user layer and advert id.
class AdSystemData {
 public:
  static constexpr char TableName[] = "table_advertisement_android";

  void Init();
  const AdTableData* GetAdTableData(int userLayer, int adID) const;
  std::string GetAdSpaceID(int userLayer, int adID) const;
  bool GetAdIsOpen(int userLayer, int adID) const;
  float GetPublicCDTime(int userLayer, ADPlayType playType) const;
  // Of every user layer, in table order.
  const std::vector<int>& GetAdIdsByPlayType(ADPlayType playType);
  const std::vector<int>& GetAllAdIds() const { return adIds; }
  std::string GetAnySpaceID() const;

 private:
  OrderedMap<int64_t, AdTableData> AdTableDatas;  // by user layer and advert id
  std::vector<int> adIds;
  std::vector<int> _list;
};

// The steps of an advert that are reported.
enum class eBI_AD_STEP {
  入口展示 = 1,
  点击播放按钮 = 2,
  播放广告 = 3,
  用户主动关闭广告 = 4,
  播放成功_发放奖励 = 5,
  播放失败 = 6,
  播放关闭_未获取奖励 = 7,
};

// Decides when adverts may be shown, and shows them. Nothing is ready, and every play fails, until Init has run with
// the player's user layer.
class AdSystem : public SingletonObject<AdSystem> {
 public:
  using eBI_AD_STEP = fern::eBI_AD_STEP;

  AdSystem();
  ~AdSystem() override;

  void Init();
  void Release();
  void Update();
  void ChangeUser() override;

  // The callback gets the advert's id and whether the player earned the reward. It is called once: at once with false
  // when the advert cannot be played now, or later, when it closes or fails to show.
  void PlayAd(int adID, const Action<int, bool>& callback);
  // Null before Init or without a row.
  const AdTableData* GetAdTableData(int adID) const;
  // Whether the player has seen as many of these today as are allowed; false before Init.
  bool AdIsReachUpperLimit(int adID) const;
  // Whether it can be shown now; with `checkLoaded`, also whether the plug-in has fetched it.
  bool AdIsReady(int adID, bool checkLoaded = true) const;
  void NotifyBI(int adID, eBI_AD_STEP step, const VumAd* ad = nullptr) const;
  // Whole seconds until the advert may be shown again, as last reported; -1 when it has never cooled down.
  int GetModuleSchedulerCountdown(int adID) const;
  // The plug-in showed the advert.
  void AdPlaySuccessFunc(int adID);
  bool IsPlaying() const { return m_isPlaying; }
  int UserRank() const { return m_userRank; }

  // Tracking consent.
  bool IsShowAuthorizationTipsButton() const;
  void EvocationSetting();
  void OpenAdTest();

  AdSDKProxy& Proxy() { return *proxy; }

 private:
  // One cool-down: of an advert (adID set) or of a play type (playType set).
  struct ModuleScheduler : Object {
    int adID = 0;
    int playType = 0;
    int schedulerID = -1;
    bool isCDing = false;
    int countdown = 0;
  };

  static Ptr<ModuleScheduler> MakeTimer(int adID, int playType);
  bool AdIsReady_Logic(int adID, bool checkLoaded) const;
  void AdLoadedFunc(std::string adSpaceID);
  void AdClosedFunc(int adID, bool success);
  void OnSystemPauseFunc(bool paused, int64_t interval);
  void StartPublicScheduler(ADPlayType playType);
  void StartModuleScheduler(int adID);
  void StartSchedule(ModuleScheduler& timer, int milliseconds);
  void ScheduleCallback(ModuleScheduler& timer, int millisecondsLeft);
  void AdModuleCDEnd(int adID);
  void AdPublicCDEnd(int playType);
  void SendSDKProxyBI();
  void StopTimers();

  AdSystemData Data;
  Ptr<AdSDKProxy> proxy;
  bool m_isPlaying = false;
  bool m_initialized = false;
  OrderedMap<int, Ptr<ModuleScheduler>> m_moduleSchedulerDic;
  OrderedMap<int, Ptr<ModuleScheduler>> m_publicSchedulerDic;
  int m_userRank = 0;
  bool m_adLoaded = false;
  std::string m_loadedAdPositionID;
  Subscriptions subscriptions;
};

}  // namespace fern
