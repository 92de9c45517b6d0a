#include "heroes/pets/game_pets_eden.h"

#include <exception>

#include "account/notifications/notification_push_system.h"
#include "activities/operational_activities.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/crashlytics_init.h"
#include "ads_analytics/messages.h"
#include "base/errors.h"
#include "base/format.h"
#include "checkin_mail/check_in_control.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "heroes/messages.h"
#include "level/level_entity.h"
#include "level/messages.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "persistence/player/general_game_proxy.h"
#include "platform/app/log.h"
#include "shop/pay_cache_proxy.h"
#include "shop/pay_proxy.h"
#include "shop/pay_result_handler.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_manager.h"

namespace fern {

namespace {

using namespace GameConstants;

constexpr float kMapChangeWait = 0.9f;

// The modes that the island can hand a level to; the new homeland is reached by its own type.
bool HasWayTo(int levelType) {
  switch (levelType) {
    case GAME_LEVEL_TYPE_HEROIC_INSTANCE:
    case GAME_LEVEL_TYPE_ACTIVITY:
    case GAME_LEVEL_TYPE_RENOVATION:
    case GAME_LEVEL_TYPE_NORMAL:
    case GAME_LEVEL_TYPE_HIDE:
    case GAME_LEVEL_TYPE_TIME: return true;
    default: return false;
  }
}

int StateOfLevelType(int levelType) {
  switch (levelType) {
    case GAME_LEVEL_TYPE_HEROIC_INSTANCE: return GAME_STATE_HEROIC_INSTANCE;
    case GAME_LEVEL_TYPE_ACTIVITY: return GAME_STATE_ACTIVITYLEVEL;
    case GAME_LEVEL_TYPE_RENOVATION: return GAME_STATE_RENOVATION;
    case GAME_LEVEL_TYPE_NORMAL:
    case GAME_LEVEL_TYPE_HIDE: return GAME_STATE_LEVEL;
    case GAME_LEVEL_TYPE_TIME: return GAME_STATE_LEVEL_TIMELIMIT;
    default: return -1;
  }
}

}  // namespace

GamePetsEden::GamePetsEden(int id, GameControl& owner) : HomeMapMode(id, owner) {}

GamePetsEden::~GamePetsEden() = default;

void GamePetsEden::Entry(GameControl& owner, const GameStateParameter& content) {
  if (!std::holds_alternative<int>(content)) throw Error("GamePetsEden is entered with a level id");
  PlayableState::Entry(owner, content);
  Logger::Log("@GameStatus Entry GamePetsEden!");
  requests = {};
  levelID = std::get<int>(content);
  heroBuffController = Make<HeroBuffHomelandController>();
  levelEntity = Make<LevelEntity>(levelID);
}

void GamePetsEden::OnLoaded() {
  GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  EnterMap();
  UISystemShopControl::GetInstance().RegisterListeners();
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, &GamePetsEden::OnLevelToLevel});
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::PTES_EDEN, -1);

  ShowMainView(GAME_STATE_PETS_EDEN);
  if (player && player->generalGameProxy) player->generalGameProxy->SetStatusIDAndParameter(StateID(), levelID);
  Notify(MSG_BI_EVENT_ENTER_PETS_EDEN);
  if (player && player->payCacheProxy) player->payCacheProxy->NotifyPayCache();
  PayResultHandler::GetPayResultCache();
  if (server.operationalActivities) server.operationalActivities->RequestActivity();
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), levelID);
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  if (player && player->checkInControl) player->checkInControl->SetCheckInViewOpen();
  UIManager::GetInstance().SetPopupProcess(StateID(), false);
  // Every open feature is announced again: that is how the island's backpack, feeding and exchange learn theirs.
  if (server.systemManagement) server.systemManagement->Check();
  NotificationPushSystem::GetInstance().Init();
  PayProxy::CheckPayCache();
  SendBI("enter");
}

void GamePetsEden::Exit(GameControl& owner, const GameStateParameter& content) {
  try {
    SendBI("exit");
    BIEventHelper::SetOnlineTimeParametersHeroic();
  } catch (const std::exception& error) {
    CrashlyticsInit::Log(Logger::StrConcat(error.what(), "BIEventHelper Exception"));
  }
  PlayableState::Exit(owner, content);
  // The backpack's parcels and size are kept with the map.
  LeaveMap();
  UISystemShopControl::GetInstance().RemoveListeners();
  if (heroBuffController) heroBuffController->Release();
  heroBuffController = nullptr;
  Logger::Log("@GameStatus Exit GamePetsEden!");
}

// A level that the island has no way to is refused before the screen closes over it: the island itself, the old
// homeland and any type without a mode would leave the player under the cut scene with nothing to go to. A tip says
// which way leads there.
bool GamePetsEden::LeadsTo(int levelId) const {
  const int type = LevelType(levelId);
  return HasWayTo(type) && Owner().GameStateMachine().GetState(StateOfLevelType(type));
}

void GamePetsEden::OnLevelToLevel(int levelId) {
  if (!LeadsTo(levelId)) return StayForLevel(levelId);
  LeaveForLevel(levelId, kMapChangeWait);
}

void GamePetsEden::SendBI(const std::string& value) {
  try {
    BIEventHelper::SetOnlineTimeParameters();
    BIParameters pairs;
    pairs.Add("enter", value);
    BIEventHelper::SendEvent("secondhome_entrance", pairs);
  } catch (const std::exception& error) {
    platform::Log::Error(error.what());
  }
}

}  // namespace fern
