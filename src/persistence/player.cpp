/*
 * Runs each step of the stores' life cycle as a pass over `proxies` and links their change events
 * to the message bus. Loading ends by registering the listeners, so on a first load the amounts
 * read from the archives cause no message from here. Later a coin change goes through OnCoinModify
 * or OnCoinEvolution and AsSeenOnBus, while energies, stars and epitaphs are passed on as they
 * come. Release takes the listeners off again, once for each player object.
 */
#include "persistence/player.h"

#include "activitylevel/activity_worker_physical_control.h"
#include "ads_analytics/bi_event_helper.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_physical_control.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/score/score_system_control.h"
#include "map/map_transfer.h"
#include "outpost/outpost_proxy.h"
#include "persistence/messages.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/star_proxy.h"
#include "platform/app/log.h"
#include "progression/epitaph_proxy.h"
#include "progression/messages.h"
#include "shop/pay_proxy.h"

namespace fern {
namespace {

struct Figure {
  int64_t type;
  int value;
};

// The bus knows nothing of the special stocks, and hears of the caps that are in effect.
Figure AsSeenOnBus(const CoinProxy& coin, int64_t type, int value) {
  // Ordinary stocks go out as totals: with 100 Gold and 30 GoldSpecial, a change of Gold is sent
  // as 130. For GoldMax and OreMax the incoming value is only the buildings' storage, so the cap
  // is worked out anew with the initial storage and the pass's buff.
  switch (static_cast<CoinTypeEnum>(type)) {
    case CoinTypeEnum::Gold: return {type, coin.Gold_Totle()};
    case CoinTypeEnum::Ore: return {type, coin.Ore_Totle()};
    case CoinTypeEnum::GoldSpecial: return {ToNumber(CoinTypeEnum::Gold), value};
    case CoinTypeEnum::OreSpecial: return {ToNumber(CoinTypeEnum::Ore), value};
    case CoinTypeEnum::GoldMax: return {type, coin.GoldMax()};
    case CoinTypeEnum::OreMax: return {type, coin.OreMax()};
    default: return {type, value};
  }
}

void OnPhysicalModify(int type, int value) { Notify(MSG_COIN_MODIFY_VALUE, type, value); }
void OnStaminaModify(int64_t type, int value) { Notify(MSG_COIN_MODIFY_VALUE, type, value); }
void OnStaminaEvolution(int64_t type, int value, int before) { Notify(MSG_COIN_EVOLUTION_VALUE, type, value, before); }
void OnStarModify(int count) { Notify(MSG_STAR_MODIFY_VALUE, count); }
void OnEpitaphModify(const EpitaphProxy::Slots& slots) { Notify(MSG_EPITAOH_MODIFY_VALUE, slots); }

// Keeps the test for a missing player in one place. The result is also empty when the field itself
// is, so it must be tested before use.
template <class Store>
Ptr<Store> OfCurrentPlayer(Ptr<Store> Player::* field) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? (*player).*field : nullptr;
}

}  // namespace

void Player::InitArchive() {
  for (const auto& [type, store] : proxies) {
    // The enum value picks the table, for example 1 for Coin. Only this pass is guarded store by
    // store; in the passes below an exception that leaves a store ends the pass.
    platform::Guarded("Player::InitArchive", [&] { store->InitFromTable(ToNumber(type)); });
  }
}

void Player::LoadArchive() {
  for (const auto& [type, store] : proxies) store->LoadArchive();
}

void Player::LoadArchived() {
  for (const auto& [type, store] : proxies) store->LoadArchived();
  RegisterEvent();
}

void Player::SyncData() {
  for (const auto& [type, store] : proxies) store->SyncData();
}

void Player::Destory() {
  for (const auto& [type, store] : proxies) store->Destory();
}

void Player::Release() {
  // The flag is set before the work starts, so a second call, even one made from within the steps
  // below, returns at once.
  if (std::exchange(released, true)) return;
  UnregisterEvent();
  coin->AlreadyCorrect = false;
  // Cuts the link from the monitors to the coin store, one level below the player's own listeners,
  // which are already off.
  coin->RemoveDataChangeListener();
  payProxy->Release();
  scoreSystem->Release();
  outpost->Release();
  physical->Release();
}

std::optional<int> Player::GetCurrentLevelID() const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map ? std::optional(map->LevelId()) : std::nullopt;
}

void Player::RegisterEvent() {
  for (const auto& [type, store] : proxies) store->RegisterEvent();
  coin->AddCoinModifyListen({this, &Player::OnCoinModify});
  coin->AddCoinEvolutionListen({this, &Player::OnCoinEvolution});
  physical->AddPhysicalNotifyListen(&OnPhysicalModify);
  workerPhysicalControl->AddWorkerPhysicalNotifyListen(&OnStaminaModify);
  workerPhysicalControl->AddWorkerPhysicalEvolutionNotifyListen(&OnStaminaEvolution);
  epitaph->AddEpitaphNotifyListen(&OnEpitaphModify);
  star->AddStarNotifyListen(&OnStarModify);
  activityWorkerPhysicalControl->AddActivityWorkerPhysicalNotifyListen(&OnStaminaModify);
}

// Must mirror RegisterEvent: a listener is found by the same object and method, or the same
// function, that was added. One added there and left out here would stay registered after Release.
void Player::UnregisterEvent() {
  for (const auto& [type, store] : proxies) store->UnregisterEvent();
  coin->RemoveCoinModifyListen({this, &Player::OnCoinModify});
  coin->RemoveCoinEvolutionListen({this, &Player::OnCoinEvolution});
  physical->RemovePhysicalNotifyListen(&OnPhysicalModify);
  workerPhysicalControl->RemoveWorkerPhysicalNotifyListen(&OnStaminaModify);
  workerPhysicalControl->RemoveWorkerPhysicalEvolutionNotifyListen(&OnStaminaEvolution);
  epitaph->RemoveEpitaphNotifyListen(&OnEpitaphModify);
  star->RemoveStarNotifyListen(&OnStarModify);
  activityWorkerPhysicalControl->RemoveActivityWorkerPhysicalNotifyListen(&OnStaminaModify);
}

void Player::OnCoinModify(int64_t type, int value) {
  if (type == ToNumber(CoinTypeEnum::DragonPower)) {
    Logger::Log(Logger::StrConcat("Dragon Power Modify[", value, "]"));
    BIEventHelper::OnDragonPowerChange(value);
  }
  const Figure figure = AsSeenOnBus(*coin, type, value);
  Notify(MSG_COIN_MODIFY_VALUE, figure.type, figure.value);
  // Comes on top of the general message, so a change of Diamond is sent under both names.
  if (type == ToNumber(CoinTypeEnum::Diamond)) Notify(MAG_LEVEL_REWARDVIEWOPENEDBUYDIAMOND, figure.type, figure.value);
}

void Player::OnCoinEvolution(int64_t type, int value, int oldValue) {
  const Figure figure = AsSeenOnBus(*coin, type, value);
  Notify(MSG_COIN_EVOLUTION_VALUE, figure.type, figure.value, oldValue);
}

Ptr<OutpostProxy> PlayerHelper::outpost() { return OfCurrentPlayer(&Player::outpost); }
Ptr<WorldMapControl> PlayerHelper::world() { return OfCurrentPlayer(&Player::worldMap); }
Ptr<OutpostTaskControl> PlayerHelper::outpostTask() { return OfCurrentPlayer(&Player::outpostTask); }
Ptr<StatisticProxy> PlayerHelper::statistics() { return OfCurrentPlayer(&Player::statistics); }
Ptr<LevelStatisticProxy> PlayerHelper::levelStatistics() { return OfCurrentPlayer(&Player::levelStatistics); }

}  // namespace fern
