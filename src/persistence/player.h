#pragma once

#include <cstdint>
#include <optional>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/change_user.h"

namespace fern {

class ActivityDialControl;
class ActivityShopProxy;
class ActivityWorkerPhysicalControl;
class AdProxy;
class BaseStorage;
class BlackBoard;
class CheckInControl;
class CoinProxy;
class DailyTaskControl;
class EpitaphProxy;
class FeedSystem;
class GeneralGameProxy;
class IllustrationLibrary;
class InformationProxy;
class LevelActivityControl;
class LevelControl;
class LevelStatisticProxy;
class MonthCardControl;
class NewActivityTaskControl;
class NewHomelandTaskControl;
class NewbieTaskControl;
class NotificationPushProxy;
class OutpostProxy;
class OutpostTaskControl;
class PassTaskControl;
class PayCacheProxy;
class PayProxy;
class PhysicalProxy;
class PlayerScoreProxy;
class ReceiptProxy;
class RenovationTaskControl;
class ScheduleDataController;
class ScoreRankStorageProxy;
class ScoreSystemControl;
class SettingProxy;
class ShopControl_new;
class SpineOrderSkinProxy;
class StarProxy;
class StarRankStorageProxy;
class StatisticProxy;
class SummonProxy;
class SystemShopProxy;
class TaskControl;
class TutorialProxy;
class UserDataProxy;
class WorkerControl;
class WorkerPhysicalControl;
class WorkerPhysicalShopControl;
class WorldMapControl;

// The player's stores. Each value is also the number of the store's archive table.
enum class PlayerProxyType {
  Coin = 1,
  Physical = 2,
  Star = 3,
  Epitaph = 4,
  Outpost = 5,
  OutpostTask = 6,
  LevelControl = 7,
  Illustration = 8,
  TaskControl = 9,
  Settings = 10,
  Shop = 11,
  Tutorial = 12,
  GeneralGame = 14,
  Receipt = 15,
  UserData = 18,
  Statistics = 19,
  PayCache = 20,
  ActivityShop = 23,
  LevelStatistic = 24,
  DailyTaskControl = 25,
  NotificationPush = 26,
  Advertisement = 28,
  Information = 29,
  StartRank = 31,
  Summon = 32,
  PassTaskControl = 34,
  SystemShop = 33,
  WorkerPhysical = 36,
  Worker = 37,
  NewHomeTask = 38,
  WorkerPhysicalShop = 39,
  PlayerSocre = 40,
  CheckInControl = 41,
  ActivityDialControl = 42,
  ActivityWorkerPhysicalControl = 43,
  Feed = 44,
  RenovationTask = 45,
  Schedule = 100,
  BlackBoard = 46,
  NewbieTaskControl = 47,
  ScoreRank = 101,
  LevelActivityControl = 102,
  SpineOrderSkin = 103,
  NewActivityTaskControl = 104,
  MonthCardControl = 105,
};

// The root of one account's saved state: it makes every feature's store, drives them all through their life cycle, and
// turns changes of currencies and energies into bus messages.
class Player : public Object, public IServiceHandler {
 public:
  // Makes the stores. Touches no archive.
  void Init();
  // Loading, in this order. A store that cannot be bound is logged and the others go on.
  void InitArchive();
  void LoadArchive();
  void LoadArchived();
  // Writes every store into the archive tree; StorageManager then saves the tree.
  void SyncData();
  void Destory();
  void Release();
  void ChangeUser() override { Release(); }

  // Nothing outside a map.
  std::optional<int> GetCurrentLevelID() const;

  // The stores, in the order of every pass over them.
  Ptr<CoinProxy> coin;
  Ptr<PhysicalProxy> physical;
  Ptr<StarProxy> star;
  Ptr<EpitaphProxy> epitaph;
  Ptr<OutpostProxy> outpost;
  Ptr<OutpostTaskControl> outpostTask;
  Ptr<LevelControl> levelControl;
  Ptr<IllustrationLibrary> illustration;
  Ptr<TaskControl> taskControl;
  Ptr<SettingProxy> settingProxy;
  Ptr<ShopControl_new> shopControl_new;
  Ptr<TutorialProxy> tutorialProxy;
  Ptr<GeneralGameProxy> generalGameProxy;
  Ptr<ReceiptProxy> receiptProxy;
  Ptr<UserDataProxy> userDataProxy;
  Ptr<StatisticProxy> statistics;
  Ptr<PayCacheProxy> payCacheProxy;
  Ptr<ActivityShopProxy> activityShopProxy;
  Ptr<LevelStatisticProxy> levelStatistics;
  Ptr<DailyTaskControl> dailyTaskControl;
  Ptr<NotificationPushProxy> notificationPushProxy;
  Ptr<AdProxy> adProxy;
  Ptr<InformationProxy> infoProxy;
  Ptr<StarRankStorageProxy> starRankStorageProxy;
  Ptr<SummonProxy> summonProxy;
  Ptr<PassTaskControl> passTaskControl;
  Ptr<SystemShopProxy> systemShopProxy;
  Ptr<WorkerPhysicalControl> workerPhysicalControl;
  Ptr<WorkerControl> workerControl;
  Ptr<NewHomelandTaskControl> newHomeTaskControl;
  Ptr<WorkerPhysicalShopControl> workerPhysicalShopControl;
  Ptr<PlayerScoreProxy> playerScoreProxy;
  Ptr<CheckInControl> checkInControl;
  Ptr<ActivityDialControl> activityDialControl;
  Ptr<ActivityWorkerPhysicalControl> activityWorkerPhysicalControl;
  Ptr<FeedSystem> feedSystem;
  Ptr<RenovationTaskControl> renovationTaskControl;
  Ptr<ScheduleDataController> scheduleDataController;
  Ptr<BlackBoard> blackBoard;
  Ptr<NewbieTaskControl> newbieTaskControl;
  Ptr<ScoreRankStorageProxy> scoreRankStorageProxy;
  Ptr<LevelActivityControl> levelActivityControl;
  Ptr<SpineOrderSkinProxy> spineOrderSkinProxy;
  Ptr<NewActivityTaskControl> newActivityTaskControl;
  Ptr<MonthCardControl> monthCardControl;

  // Services that save nothing.
  Ptr<PayProxy> payProxy;
  Ptr<ScoreSystemControl> scoreSystem;
  Ptr<WorldMapControl> worldMap;

 private:
  template <class Store>
  void Add(PlayerProxyType type, Ptr<Store>& field);

  void RegisterEvent();
  void UnregisterEvent();
  void OnCoinModify(int64_t type, int value);
  void OnCoinEvolution(int64_t type, int value, int oldValue);

  OrderedMap<PlayerProxyType, Ptr<BaseStorage>> proxies;
  bool released = false;
};

// Stores of the signed-in player; each is empty while nobody is signed in.
class PlayerHelper {
 public:
  static Ptr<OutpostProxy> outpost();
  static Ptr<WorldMapControl> world();
  static Ptr<OutpostTaskControl> outpostTask();
  static Ptr<StatisticProxy> statistics();
  static Ptr<LevelStatisticProxy> levelStatistics();
};

}  // namespace fern
