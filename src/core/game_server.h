#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"

namespace fern {

class AIActionRelationProxy;
class AltarProxy;
class BubbleCreateProxy;
class DropDataProxy;
class EventHub;
class HandleProxy;
class HungUpProxy;
class IAniTimeController;
class ILevelCacheProxy;
class IPuddleProxy;
class IReMediator;
class LoginStatistics;
class MailPostController;
class MailSystemControl;
class MapTransfer;
class NativeNotificationInfo;
class OperationalActivities;
class OrderSystem;
class PetBackPackProxy;
class Player;
class Realtime;
class ScheduleProxy;
class SpriteDeadDropProxy;
class SpriteFinder;
class SpriteHelperProxy;
class SpriteProxy;
class SpriteRelationProxy;
class SpriteStatisticsProxy;
class StorageRelationProxy;
class SystemManagement;
class TableCacheProxy;
class TaskSystem;
class TreasureProxy;
class WarnetPassavant;

// A service on its way into a slot. It is made at the caller, where the class is known, so that the locator needs none
// of its services' headers. A service that implements IServiceHandler is reset at logout.
template <class T>
struct Service {
  Service(std::nullptr_t) {}
  template <class U>
  Service(const Ptr<U>& service) : object(service), handler(service.template As<IServiceHandler>()) {}

  Ptr<T> object;
  Ptr<IServiceHandler> handler;
};

// The service locator: one slot for each service of the current account and map. Read the slots; fill and empty them
// through the setters.
class GameServer : public SingletonObject<GameServer> {
 public:
  GameServer();
  ~GameServer() override;

  void SetEventHub(const Service<EventHub>& service);
  void SetNativeNotificationInfo(const Service<NativeNotificationInfo>& service);
  void SetLevelCache(const Service<ILevelCacheProxy>& service);
  void SetTableCacheProxy(const Service<TableCacheProxy>& service);
  void SetRealTime(const Service<Realtime>& service);
  void SetPlayer(const Service<Player>& service);
  void SetMailPost(const Service<MailPostController>& service);
  void SetSystemManagement(const Service<SystemManagement>& service);
  void SetTaskSystem(const Service<TaskSystem>& service);
  void SetMailSystem(const Service<MailSystemControl>& service);
  void SetOperationalActivities(const Service<OperationalActivities>& service);
  void SetLoginStatistics(const Service<LoginStatistics>& service);
  void SetPassavant(const Service<WarnetPassavant>& service);
  void SetOrderSystem(const Service<OrderSystem>& service);
  void SetSpriteFeature(const Service<SpriteProxy>& service);
  void SetSpriteStatisticsFeature(const Service<SpriteStatisticsProxy>& service);
  void SetMapFeature(const Service<MapTransfer>& service);
  void SetTreasure(const Service<TreasureProxy>& service);
  void SetAIRelation(const Service<AIActionRelationProxy>& service);
  void SetHandle(const Service<HandleProxy>& service);
  void SetHungUp(const Service<HungUpProxy>& service);
  void SetSpriteDeadDrop(const Service<SpriteDeadDropProxy>& service);
  void SetStorageRelationFeature(const Service<StorageRelationProxy>& service);
  void SetSpriteRealationProxy(const Service<SpriteRelationProxy>& service);
  void SetAltarProxy(const Service<AltarProxy>& service);
  void SetBubbleCreateProxy(const Service<BubbleCreateProxy>& service);
  void SetDropDataProxy(const Service<DropDataProxy>& service);
  void SetPetsBackPackProxy(const Service<PetBackPackProxy>& service);
  void SetSpriteHelper(const Service<SpriteHelperProxy>& service);
  void SetScheduleProxy(const Service<ScheduleProxy>& service);
  void SetRenovationMediator(const Service<IReMediator>& service);
  void SetPuddleProxy(const Service<IPuddleProxy>& service);

  // Wraps the map's own object in a forwarding proxy.
  void SetAniTimerControllerFeature(const Ptr<IAniTimeController>& feature);
  // The finder keeps no state, so it is not reset at logout.
  void InitSpriteFinder(const Ptr<SpriteFinder>& finder);

  // A name keeps the position of its first setting.
  void SetService(std::string_view name, const Ptr<IServiceHandler>& handler);
  // Resets every service, in that order. The slots stay filled.
  void ChangeUser() override;

  // Made at start-up.
  Ptr<EventHub> eventHub;
  Ptr<NativeNotificationInfo> natNotifyInfo;
  Ptr<ILevelCacheProxy> levelPersist;
  Ptr<TableCacheProxy> tableCacheProxy;

  // The account's, replaced at each login.
  Ptr<Realtime> realtime;
  Ptr<Player> player;
  Ptr<MailPostController> mailPost;
  Ptr<SystemManagement> systemManagement;
  Ptr<TaskSystem> taskSystem;
  Ptr<MailSystemControl> mailSystemControl;
  Ptr<OperationalActivities> operationalActivities;
  Ptr<LoginStatistics> loginStatistics;
  Ptr<WarnetPassavant> warnetPassavant;
  Ptr<OrderSystem> orderSystem;

  // The map's, replaced at each map entry. Leaving the map empties most of them.
  Ptr<SpriteProxy> spriteProxy;
  Ptr<SpriteFinder> spriteFinder;
  Ptr<SpriteStatisticsProxy> spriteStatisticsProxy;
  Ptr<MapTransfer> mapProxy;
  Ptr<TreasureProxy> treasureProxy;
  Ptr<AIActionRelationProxy> aiRelationProxy;
  Ptr<HandleProxy> handleProxy;
  Ptr<SpriteDeadDropProxy> spriteDeadDropProxy;
  Ptr<IAniTimeController> aniTimeControllerProxy;
  Ptr<HungUpProxy> hungUpProxy;
  Ptr<StorageRelationProxy> storageRelationProxy;
  Ptr<SpriteRelationProxy> spriteRelationProxy;
  Ptr<AltarProxy> altarProxy;
  Ptr<BubbleCreateProxy> bubbleCreateProxy;
  Ptr<DropDataProxy> dropDataProxy;
  Ptr<PetBackPackProxy> petBackPackProxy;

  // The renovation scene's.
  Ptr<SpriteHelperProxy> spriteHelperProxy;
  Ptr<ScheduleProxy> scheduleProxy;
  Ptr<IReMediator> renovationMediator;
  Ptr<IPuddleProxy> puddleProxy;

 private:
  template <class T>
  Ptr<T> Publish(std::string_view name, const Service<T>& service);

  std::vector<std::pair<std::string, Ptr<IServiceHandler>>> serviceMap;
};

}  // namespace fern
