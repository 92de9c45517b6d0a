#include "app/game_root.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_event_listeners.h"
#include "ads_analytics/bi_user_rank.h"
#include "ads_analytics/qxd_sdk.h"
#include "app/game_setup.h"
#include "assets/resource_facade.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/scheduler.h"
#include "map/search/views/screen_sight.h"
#include "persistence/storage_manager.h"
#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/app/settings.h"
#include "platform/scene/node.h"
#include "ui/core/ui_manager.h"

namespace fern {

using platform::Application;
using platform::Settings;

void GameRoot::Awake() {
  Application::SetKeepScreenAwake(true);
  platform::Log::OnEntry().Add({this, &GameRoot::LogCallBack});
  UIManager::GetInstance().Init();
  // Drops come down where the player sees the map, clear of the main screen's buttons.
  PlaceSight::SetLook(&ScreenSight::Look, &ScreenSight::Lately);
  QXDSdk::init(Settings::Get("data.app_id"), Settings::Get("data.secret"), Settings::Get("data.sign_method"));
  BIEventListeners::BindListener();
  BIUserRank::GetInstance().RequestRank();
  Scheduler::GetInstance().AddListeners();
}

void GameRoot::Start() {
  gameControl = Make<GameControl>();
  RegisterGameStates(*gameControl);
  gameControl->BindingGameState();
  Application::SetTargetFrameRate(GameConstants::GAME_FRAME);
}

void GameRoot::Update() {
  gameControl->Update();
  UIManager::GetInstance().Update();
  EffectManager::GetInstance().Update();
  Scheduler::GetInstance().Update();
  AdSystem::GetInstance().Update();
  ResourceFacade::GetInstance().Update();
}

void GameRoot::OnApplicationFocus(bool focus) {
  if (!GameConstants::DEBUG_MODEL_UNPROTECTED) Notify(MSG_SYSTEM_LEAVE, !focus);
}

void GameRoot::OnApplicationPause(bool pause) {
  if (GameConstants::DEBUG_MODEL_UNPROTECTED) return;
  timeCapsule.Record(pause);
  // The phone may never wake the game again, so a listener that fails must not cost the save.
  platform::Guarded("OnApplicationPause", [&] { Notify(MSG_SYSTEM_PAUSE, pause, timeCapsule.Calc()); });
  if (pause) StorageManager::GetInstance().ForceSaveArchive();
  Logger::Log("OnApplicationPause");
}

// Each store writes its records into its table as it hears of the quit; then every table goes to the disk in one
// write, so that a kill during the quit keeps all of what was given and what says so, or none of it.
void GameRoot::OnApplicationQuit() {
  Notify(MSG_SYSTEM_QUIT);
  StorageManager::GetInstance().SaveAllTogether();
  if (gameControl) gameControl->Release();
  SingletonManager::OnApplicationQuit();
}

// The engine does not deliver what a listener logs itself, so a failure to report cannot report itself without end.
void GameRoot::LogCallBack(const platform::LogEntry& entry) {
  if (!entry.IsError()) return;
  BIEventHelper::SendPureEvent(
      "log_error", {{"condition", entry.message}, {"stackTrace", entry.stackTrace}, {"type", EnumName(entry.type)}});
}

void GameRoot::OnATTCallback(TrackingStatus currentStatus) {
  if (currentStatus == TrackingStatus::Authorized) BIEventHelper::SendATTStatusEvent(true);
  if (currentStatus == TrackingStatus::Denied) BIEventHelper::SendATTStatusEvent(false);
}

}  // namespace fern
