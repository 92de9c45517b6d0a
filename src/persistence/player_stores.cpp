// Makes the player's stores. A store takes part as soon as its header is included here.
#include <concepts>

#include "core/score/score_system_control.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "shop/pay_proxy.h"

// The stores.
#include "account/notifications/notification_push_proxy.h"
#include "account/settings/setting_proxy.h"
#include "activitylevel/activity_dial_control.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "activitylevel/new_activity_task_control.h"
#include "ads_analytics/ad_proxy.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "checkin_mail/check_in_control.h"
#include "heroes/pets/feed_system.h"
#include "heroes/receipts/receipt_proxy.h"
#include "heroes/summon/summon_proxy.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "illustration/illustration_library.h"
#include "level/level_statistic_proxy.h"
#include "map/plots/black_board.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_task_control.h"
#include "packs/activity_shop_proxy.h"
#include "packs/system_shop_proxy.h"
#include "pass/pass_task_control.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/general_game_proxy.h"
#include "persistence/player/information_proxy.h"
#include "persistence/player/player_score_proxy.h"
#include "persistence/player/star_proxy.h"
#include "persistence/player/statistic_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "progression/epitaph_proxy.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "ranking/score_rank_storage_proxy.h"
#include "ranking/star_rank_storage_proxy.h"
#include "shop/month_card_control.h"
#include "shop/pay_cache_proxy.h"
#include "shop/shop_control_new.h"
#include "shop/worker_physical_shop_control.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/newbie/newbie_task_control.h"
#include "tasks/task_control.h"
#include "tutorial/tutorial_proxy.h"

namespace fern {

// A class that is only declared is not made. One that is no BaseStorage yet is made, but never sees its table.
template <class Store>
void Player::Add([[maybe_unused]] PlayerProxyType type, [[maybe_unused]] Ptr<Store>& field) {
  // The test asks whether the class is complete, so a store's header has to be included above.
  // Without it, the line in Init still compiles and leaves the field as it was. Both parameters
  // are then unused, which is why they are marked so.
  if constexpr (requires { sizeof(Store); }) {
    field = Make<Store>();
    // The field is filled first, so the handle registered is the one that the player holds. The
    // test is made at compile time and needs BaseStorage as a public base: a class that inherits
    // it privately would be made but not registered.
    if constexpr (std::derived_from<Store, BaseStorage>) proxies.Add(type, field);
  }
}

// Makes the stores in the order of these lines, so on a first run a constructor that looked at the
// player's fields would find those further down still unfilled. A new store needs its header
// above, a field in Player and a line here. Each type below is passed once, and a new store needs
// one of its own, since that is what it is registered under.
void Player::Init() {
  Add(PlayerProxyType::Coin, coin);
  // PayProxy is given the coin store as it is built, so coin has to be filled by then. This object
  // and the two after it are made without Add: they get no PlayerProxyType, are not put into
  // proxies here, and do not compile unless their headers are included.
  payProxy = Make<PayProxy>(coin);
  scoreSystem = Make<ScoreSystemControl>();
  worldMap = Make<WorldMapControl>();
  Add(PlayerProxyType::Physical, physical);
  Add(PlayerProxyType::Star, star);
  Add(PlayerProxyType::Epitaph, epitaph);
  Add(PlayerProxyType::Outpost, outpost);
  Add(PlayerProxyType::OutpostTask, outpostTask);
  Add(PlayerProxyType::LevelControl, levelControl);
  Add(PlayerProxyType::Illustration, illustration);
  Add(PlayerProxyType::TaskControl, taskControl);
  Add(PlayerProxyType::Settings, settingProxy);
  // Shop is the type for shopControl_new; ActivityShop, SystemShop and WorkerPhysicalShop below
  // are separate types with fields of their own.
  Add(PlayerProxyType::Shop, shopControl_new);
  Add(PlayerProxyType::Tutorial, tutorialProxy);
  Add(PlayerProxyType::GeneralGame, generalGameProxy);
  Add(PlayerProxyType::Receipt, receiptProxy);
  Add(PlayerProxyType::UserData, userDataProxy);
  Add(PlayerProxyType::Statistics, statistics);
  Add(PlayerProxyType::PayCache, payCacheProxy);
  Add(PlayerProxyType::ActivityShop, activityShopProxy);
  Add(PlayerProxyType::LevelStatistic, levelStatistics);
  Add(PlayerProxyType::DailyTaskControl, dailyTaskControl);
  Add(PlayerProxyType::NotificationPush, notificationPushProxy);
  Add(PlayerProxyType::Advertisement, adProxy);
  Add(PlayerProxyType::Information, infoProxy);
  // The type is spelled StartRank while the field is starRankStorageProxy; ScoreRank, further
  // down, goes with another field.
  Add(PlayerProxyType::StartRank, starRankStorageProxy);
  Add(PlayerProxyType::Summon, summonProxy);
  Add(PlayerProxyType::PassTaskControl, passTaskControl);
  Add(PlayerProxyType::SystemShop, systemShopProxy);
  // Add accepts any type with any field, so swapping this type with the next line's would still
  // compile and would register each store under the other's type.
  Add(PlayerProxyType::WorkerPhysical, workerPhysicalControl);
  Add(PlayerProxyType::Worker, workerControl);
  Add(PlayerProxyType::NewHomeTask, newHomeTaskControl);
  Add(PlayerProxyType::WorkerPhysicalShop, workerPhysicalShopControl);
  Add(PlayerProxyType::PlayerSocre, playerScoreProxy);
  Add(PlayerProxyType::CheckInControl, checkInControl);
  Add(PlayerProxyType::ActivityDialControl, activityDialControl);
  Add(PlayerProxyType::ActivityWorkerPhysicalControl, activityWorkerPhysicalControl);
  Add(PlayerProxyType::Feed, feedSystem);
  Add(PlayerProxyType::RenovationTask, renovationTaskControl);
  Add(PlayerProxyType::Schedule, scheduleDataController);
  Add(PlayerProxyType::BlackBoard, blackBoard);
  Add(PlayerProxyType::NewbieTaskControl, newbieTaskControl);
  Add(PlayerProxyType::ScoreRank, scoreRankStorageProxy);
  Add(PlayerProxyType::LevelActivityControl, levelActivityControl);
  Add(PlayerProxyType::SpineOrderSkin, spineOrderSkinProxy);
  Add(PlayerProxyType::NewActivityTaskControl, newActivityTaskControl);
  Add(PlayerProxyType::MonthCardControl, monthCardControl);
}

}  // namespace fern
