/*
 * Starts the configuration load on entry and, when it calls back, initialises the services that
 * follow it. The guard towards the login state polls isLoadOver, which OnConfigLoaded sets at its
 * end.
 */
#include "core/states/game_initialize.h"

#include "account/settings/language_helper.h"
#include "activities/activity_config.h"
#include "ads_analytics/load_event_type.h"
#include "ads_analytics/messages.h"
#include "config/config_load.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "heroes/receipts/receipt_config.h"
#include "pass/pass_config.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/storage_manager.h"
#include "shop/pay_manager.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_manager.h"

namespace fern {

// GameState::Entry is deliberately absent from the call chain: without it no loading routine
// starts, so Update returns early and IsLoaded stays false. Calling the base here would let
// gestures through.
void GameInitialize::Entry(GameControl&, const GameStateParameter&) {
  Notify(MSG_BI_EVENT_LOAD, BI::LoadEventType::开始加载);
  SoundManager::GetInstance().Init();
  GameServer::GetInstance().SetLevelCache(
      Make<Persistence::LevelCacheManager>(OrderedSet<int>{GameConstants::HeroicInstanceLevelID}));
  ConfigLoad::Instance()->Load({this, &GameInitialize::OnConfigLoaded});
  if (GameConstants::DEBUG_MODEL_GM) UIManager::GetInstance().Open("TestUI");
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::OTHER, -1);
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), -1);
}

void GameInitialize::Exit(GameControl&, const GameStateParameter&) { UIManager::GetInstance().VirtualMainViewExit(); }

void GameInitialize::BindStateTransiform() {
  AddTransition(GameConstants::GAME_STATE_LOGIN, {this, [this] { return isLoadOver; }});
}

// Runs as the callback of ConfigLoad, so the steps below can count on the load having finished.
void GameInitialize::OnConfigLoaded() {
  StorageManager::GetInstance().Init();
  PayManager::GetInstance().Init();
  Localization::GetInstance().Init();
  Tutorial::GetInstance().Init();
  ReceiptConfig::LoadReceiptInfo();
  ActivityConfig::LoadConfig();
  PassConfig::LoadConfig();
  Localization::GetInstance().languageHelper->SetLocalizationLanguageType();
  // Set last, because the guard opens on it. If a step above throws, the flag stays false and the
  // game does not go on to login.
  isLoadOver = true;
}

}  // namespace fern
