/*
 * Fills the locator's typed slots and keeps beside them a named list of reset handlers. The typed
 * setters, InitSpriteFinder aside, go through Publish, which files the service's handler in
 * serviceMap and returns the object for the slot, so the two change together. ChangeUser walks
 * that list and not the slots, in the order in which names were first set.
 */
#include "core/game_server.h"

#include <algorithm>

#include "core/logger.h"
#include "core/pause/ani_time_controller_proxy.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"

namespace fern {

GameServer::GameServer() = default;

GameServer::~GameServer() = default;

// Given nullptr, both members of the service are null: the name keeps its entry but loses its
// handler, so the old service is no longer reset.
template <class T>
Ptr<T> GameServer::Publish(std::string_view name, const Service<T>& service) {
  SetService(name, service.handler);
  return service.object;
}

void GameServer::SetRealTime(const Service<Realtime>& service) {
  realtime = Publish("realtime", service);
  // The scheduler listens to the Realtime object, not to the slot, so each new one must be
  // subscribed anew. The test allows for emptying the slot.
  if (realtime) realtime->AddInfomationChangeListener({&Scheduler::GetInstance(), &Scheduler::OnRealtimeInfoChanged});
}

// Each setter needs a name of its own, here that of its slot. Two setters sharing one would
// overwrite each other's handler, and only the last service set would be reset.
void GameServer::SetEventHub(const Service<EventHub>& service) { eventHub = Publish("eventHub", service); }

void GameServer::SetNativeNotificationInfo(const Service<NativeNotificationInfo>& service) {
  natNotifyInfo = Publish("natNotifyInfo", service);
}

void GameServer::SetLevelCache(const Service<ILevelCacheProxy>& service) {
  levelPersist = Publish("levelPersist", service);
}

void GameServer::SetTableCacheProxy(const Service<TableCacheProxy>& service) {
  tableCacheProxy = Publish("tableCacheProxy", service);
}

void GameServer::SetPlayer(const Service<Player>& service) { player = Publish("player", service); }

void GameServer::SetMailPost(const Service<MailPostController>& service) { mailPost = Publish("mailPost", service); }

void GameServer::SetSystemManagement(const Service<SystemManagement>& service) {
  systemManagement = Publish("systemManagement", service);
}

void GameServer::SetTaskSystem(const Service<TaskSystem>& service) { taskSystem = Publish("taskSystem", service); }

void GameServer::SetMailSystem(const Service<MailSystemControl>& service) {
  mailSystemControl = Publish("mailSystemControl", service);
}

void GameServer::SetOperationalActivities(const Service<OperationalActivities>& service) {
  operationalActivities = Publish("operationalActivities", service);
}

void GameServer::SetLoginStatistics(const Service<LoginStatistics>& service) {
  loginStatistics = Publish("loginStatistics", service);
}

void GameServer::SetPassavant(const Service<WarnetPassavant>& service) {
  warnetPassavant = Publish("warnetPassavant", service);
}

void GameServer::SetOrderSystem(const Service<OrderSystem>& service) { orderSystem = Publish("orderSystem", service); }

void GameServer::SetSpriteFeature(const Service<SpriteProxy>& service) {
  spriteProxy = Publish("spriteProxy", service);
}

void GameServer::SetSpriteStatisticsFeature(const Service<SpriteStatisticsProxy>& service) {
  spriteStatisticsProxy = Publish("spriteStatisticsProxy", service);
}

void GameServer::SetMapFeature(const Service<MapTransfer>& service) { mapProxy = Publish("mapProxy", service); }

void GameServer::SetTreasure(const Service<TreasureProxy>& service) {
  treasureProxy = Publish("treasureProxy", service);
}

void GameServer::SetAIRelation(const Service<AIActionRelationProxy>& service) {
  aiRelationProxy = Publish("aiRelationProxy", service);
}

void GameServer::SetSpriteDeadDrop(const Service<SpriteDeadDropProxy>& service) {
  spriteDeadDropProxy = Publish("spriteDeadDropProxy", service);
}

void GameServer::SetStorageRelationFeature(const Service<StorageRelationProxy>& service) {
  storageRelationProxy = Publish("storageRelationProxy", service);
}

void GameServer::SetSpriteRealationProxy(const Service<SpriteRelationProxy>& service) {
  spriteRelationProxy = Publish("spriteRelationProxy", service);
}

void GameServer::SetAltarProxy(const Service<AltarProxy>& service) { altarProxy = Publish("altarProxy", service); }

void GameServer::SetBubbleCreateProxy(const Service<BubbleCreateProxy>& service) {
  bubbleCreateProxy = Publish("bubbleCreateProxy", service);
}

void GameServer::SetDropDataProxy(const Service<DropDataProxy>& service) {
  dropDataProxy = Publish("dropDataProxy", service);
}

void GameServer::SetPetsBackPackProxy(const Service<PetBackPackProxy>& service) {
  petBackPackProxy = Publish("petBackPackProxy", service);
}

void GameServer::SetSpriteHelper(const Service<SpriteHelperProxy>& service) {
  spriteHelperProxy = Publish("spriteHelperProxy", service);
}

void GameServer::SetScheduleProxy(const Service<ScheduleProxy>& service) {
  scheduleProxy = Publish("scheduleProxy", service);
}

void GameServer::SetRenovationMediator(const Service<IReMediator>& service) {
  renovationMediator = Publish("renovationMediator", service);
}

void GameServer::SetPuddleProxy(const Service<IPuddleProxy>& service) { puddleProxy = Publish("puddleProxy", service); }

void GameServer::SetHandle(const Service<HandleProxy>& service) { handleProxy = Publish("handleProxy", service); }

void GameServer::SetHungUp(const Service<HungUpProxy>& service) { hungUpProxy = Publish("hungUpProxy", service); }

void GameServer::SetAniTimerControllerFeature(const Ptr<IAniTimeController>& feature) {
  // A null feature empties the slot instead of leaving a proxy around nothing. The template
  // argument is spelled out because it cannot be deduced from a Ptr.
  aniTimeControllerProxy =
      Publish<IAniTimeController>("aniTimeControllerProxy", feature ? Make<AniTimeControllerProxy>(feature) : nullptr);
}

// Assigns the slot directly, so serviceMap gets no entry.
void GameServer::InitSpriteFinder(const Ptr<SpriteFinder>& finder) { spriteFinder = finder; }

void GameServer::SetService(std::string_view name, const Ptr<IServiceHandler>& handler) {
  // The vector is searched by name to keep the order of first setting. Set player, mailPost and
  // player again, and the list is still player, mailPost, with the first handler replaced.
  const auto known = std::ranges::find_if(serviceMap, [name](const auto& entry) { return entry.first == name; });
  if (known == serviceMap.end()) {
    serviceMap.emplace_back(name, handler);
  } else {
    known->second = handler;
  }
}

// The size is read again at each step, so a service first set during the loop is reset in the same
// pass.
void GameServer::ChangeUser() {
  Logger::Log("GameServer ChangeUser");
  // By position, because a service may fill or empty a slot as it resets.
  for (size_t i = 0; i < serviceMap.size(); ++i) {
    // The handler is copied out first: a service that sets a slot while it resets can overwrite
    // this entry or make the vector reallocate.
    if (const Ptr<IServiceHandler> handler = serviceMap[i].second) handler->ChangeUser();
  }
}

}  // namespace fern
