/*
 * Keeps notifications, energy, saved data, adverts and logout clean-up in step with
 * application-wide messages. The constructor publishes a new event hub and notification info to
 * GameServer, attaches the functions that fill a notification body, then subscribes to the
 * messages; Release detaches both again. The handlers for returning, pausing and quitting reach
 * the player through LoadedPlayer, which gives null while no archive is open, so they leave player
 * data alone until then.
 */
#include "core/states/application_handlers.h"

#include "account/notifications/ai_system_notification.h"
#include "account/notifications/native_notification_handler.h"
#include "account/notifications/notification_body.h"
#include "account/notifications/notification_controller.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_physical_control.h"
#include "articles/functions/na_dragon_room_function.h"
#include "assets/version/game_version.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/services/event_hub.h"
#include "core/states/game_control.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "platform/app/log.h"
#include "platform/app/settings.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/mixer.h"
#include "platform/plugins/url_opener_plugin.h"
#include "progression/views/ui_level_up_presenter.h"

namespace fern {
namespace {

constexpr int kLoginReminderCountRow = 225;
constexpr int kDaysBetweenReminders = 3;

// One table serves both adding and removing, so Release detaches exactly the functions that
// PublishNotifications attached. A new producer needs an entry here and nothing else.
constexpr void (*kNotificationProducers[])(NotificationBody&) = {
    &ApplicationHandlers::OnOpenNotification,
    &NADragonRoomFunction::SleepDoneTime,
    &AISystemNotification::MiracleReap,
    &AISystemNotification::BuildNoBindDone,
};

// Empty unless the player's archive is open.
Ptr<Player> LoadedPlayer() {
  // The archive is asked first, so a player object that exists without an open archive is not
  // handed out. The result can still be null, and callers test it.
  return StorageManager::GetInstance().IsSetup() ? GameServer::GetInstance().player : nullptr;
}

// Each of the three controls may be missing, and one that is missing does not keep the others from
// being recalculated.
void RecoverEnergy(const Player& player) {
  if (player.physical) player.physical->CalculatePhysical();
  if (player.workerPhysicalControl) player.workerPhysicalControl->CalculateWorkerPhysical();
  if (player.activityWorkerPhysicalControl) player.activityWorkerPhysicalControl->CalculateWorkerPhysical();
}

}  // namespace

ApplicationHandlers::ApplicationHandlers() : notificationCtl(Make<NotificationController>()) {
  // Comes before the subscriptions, so that the controller is initialised and the hub is in place
  // by the time a message can be answered.
  PublishNotifications();
  subscriptions.Add(MSG_SYSTEM_LEAVE, {this, &ApplicationHandlers::OnSystemLeave});
  subscriptions.Add(MSG_SYSTEM_PAUSE, {this, &ApplicationHandlers::OnSystemPause});
  subscriptions.Add(MSG_SYSTEM_QUIT, {this, &ApplicationHandlers::OnSystemQuit});
  subscriptions.Add(MSG_NOTIFICATION_REG, {this, &ApplicationHandlers::OnNotificationREG});
  subscriptions.Add(MSG_GAME_LOGOUT, {this, &ApplicationHandlers::OnGameLogout});
  subscriptions.Add(MSG_BI_EVENT_GET_USER_AD_TYPE, {this, &ApplicationHandlers::OnNotifyUserADType});
  subscriptions.Add(MSG_GAME_JUMP_TO_APPSTORE, {this, &ApplicationHandlers::OnJump2Store});
}

void ApplicationHandlers::PublishNotifications() {
  notificationCtl->Reset();
  notificationCtl->Init();
  GameServer& server = GameServer::GetInstance();
  // The hub has to be set before its notificationHandler is read below, because the handler is
  // taken from this new hub.
  server.SetEventHub(Make<EventHub>());
  server.SetNativeNotificationInfo(Make<NativeNotificationInfo>(notificationCtl));
  notificationHandler = server.eventHub->notificationHandler;
  notificationHandler->SetHandler(notificationCtl->Handler());
  for (const auto producer : kNotificationProducers) notificationHandler->AddListener(producer);
}

void ApplicationHandlers::Release() {
  subscriptions.Clear();
  // Uses the handler kept since PublishNotifications, so the producers leave the one they were
  // added to, whichever hub the server holds by now.
  for (const auto producer : kNotificationProducers) notificationHandler->RemoveListener(producer);
}

void ApplicationHandlers::OnOpenNotification(NotificationBody& body) {
  const int state = GameControl::GetCurrentStateId();
  // No reminder is added before a state is current, which is what -1 means, nor in the stages
  // listed as preparation.
  if (state == -1 || GameConstants::GameStage_PreparationData.Contains(state)) return;
  try {
    // The configured row sets how many reminders are added: a count of 3 gives days 3, 6 and 9
    // from now, and 0 gives none. If a step throws, the error is logged and the reminders already
    // added stay in the body.
    const int count = BaseSetting(kLoginReminderCountRow);
    for (int i = 1; i <= count; ++i) {
      body.AddMsg({Localize("提醒登录推送标题"), Localize("提醒登录推送描述"),
                   DateTime::UtcNow().AddDays(kDaysBetweenReminders * i)});
    }
  } catch (const std::exception& exception) {
    platform::Log::Error(Format("Login of notification[{0}]", exception.what()));
  }
}

void ApplicationHandlers::OnSystemLeave(bool leave) {
  const std::string position = ToText(GameControl::GetCurrentStateId());
  // Sent on leaving and on returning alike; the leave field tells the two apart.
  BIEventHelper::SendPureEvent("app_enter_background", {{"position", position}, {"leave", ToText(leave)}});
  platform::Guarded("OnSystemLeave", [&position] {
    BIEventHelper::SetOnlineTimeParameters("position", position);
    BIEventHelper::SetOnlineTimeParameters();
  });
  // Energy is recalculated only on the way back.
  if (leave) return;
  if (const Ptr<Player> player = LoadedPlayer()) RecoverEnergy(*player);
}

void ApplicationHandlers::OnSystemPause(bool leave, int64_t) {
  if (leave) {
    // Notifications are dispatched with or without an open archive; only the data sync needs a
    // player.
    notificationCtl->DispatchNotification();
    if (const Ptr<Player> player = LoadedPlayer()) player->SyncData();
  } else {
    notificationCtl->Reset();
  }
  platform::Mixer::SetPaused(leave);
}

void ApplicationHandlers::OnSystemQuit() {
  const Ptr<Player> player = LoadedPlayer();
  if (!player) return;
  // Pending awards go out before the sync, so that any change they make to the player's data is
  // included in it.
  UILevelUpPresenter::SendPendingAwards();
  player->SyncData();
}

void ApplicationHandlers::OnNotificationREG() { notificationCtl->Register(); }

// The order matters: awards are sent while the archive is still open, the archive is saved before
// it is closed, and only then do the server and the singletons change user. Changing user earlier
// would put the save after the switch.
void ApplicationHandlers::OnGameLogout(bool) {
  BIEventHelper::SendEvent("storage_archive", {{"archive_logout", "logout"}});
  UILevelUpPresenter::SendPendingAwards();
  GameVersion::GetInstance().Release();
  StorageManager& storage = StorageManager::GetInstance();
  storage.ForceSaveArchive();
  Logger::Log("OnGameLogout");
  storage.ExitArchive();
  GameServer::GetInstance().ChangeUser();
  SingletonManager::ChangeUser();
  platform::AssetStore::UnloadUnused();
}

void ApplicationHandlers::OnNotifyUserADType() {
  Logger::Log("The advert user layer is known");
  // The steps share one try block, so a throw in an early one skips the rest and is logged as a
  // crash instead of reaching the sender of the message.
  try {
    Logger::Log("Starting the adverts");
    AdSystem::GetInstance().Init();
    UISystemShopControl::GetInstance().Init(false);
    const Ptr<Player> player = GameServer::GetInstance().player;
    if (player && player->systemShopProxy) player->systemShopProxy->systemShop_GiftPack->StartFunctionLogic();
    UISystemShopControl::GetInstance().SetUserRank();
  } catch (const std::exception& exception) {
    Logger::LogCrash("OnNotifyUserADType", exception.what());
  }
}

void ApplicationHandlers::OnJump2Store() {
  platform::IUrlOpenerPlugin::Current().Open(platform::Settings::Get("store.page_url"));
}

}  // namespace fern
