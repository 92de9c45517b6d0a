/*
 * Runs one stay on the homeland map as a game state. Entry fixes the level id and makes the level
 * entity, OnLoaded starts the map, the hero buffs, the message handlers and the main screen, and
 * Exit takes the map and the buffs down again. Between them, the messages subscribed in OnLoaded
 * drive the state: two ask to leave for another map and one adds score. A request to leave is
 * checked first, so a refused one changes nothing but the log.
 */
#include "homeland/game_homeland.h"

#include <exception>

#include "activities/operational_activities.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/crashlytics_init.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "checkin_mail/check_in_control.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "homeland/messages.h"
#include "level/level_entity.h"
#include "level/messages.h"
#include "outpost/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "progression/messages.h"
#include "shop/pay_cache_proxy.h"
#include "shop/pay_result_handler.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

// Handed to LeaveForLevel for a change of level; the way to an outpost has its own, shorter wait.
constexpr float kMapChangeWait = 0.9f;
constexpr float kOutpostWait = 0.75f;

// The homeland's ways to other maps lead only to the activity levels and the new homeland.
bool HasWayTo(int levelType) {
  return levelType == GAME_LEVEL_TYPE_ACTIVITY || levelType == GAME_LEVEL_TYPE_HEROIC_INSTANCE;
}

}  // namespace

GameHomeland::GameHomeland(int id, GameControl& owner) : HomeMapMode(id, owner) {}

// Defined here because the header only forward-declares IHeroBuffController, which the
// heroBuffController member points to.
GameHomeland::~GameHomeland() = default;

void GameHomeland::Entry(GameControl& owner, const GameStateParameter& content) {
  // Content that holds an int names the level to run; with anything else the state falls back to
  // HomeLandLevelID. The id is set before the base Entry and before the entity that is built from
  // it.
  levelID = std::holds_alternative<int>(content) ? std::get<int>(content) : HomeLandLevelID;
  PlayableState::Entry(owner, content);
  Logger::Log("@GameStatus Entry GameHomeland!");
  levelEntity = Make<LevelEntity>(levelID);
}

void GameHomeland::OnLoaded() {
  GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  EnterMap();
  subscriptions.Add(MSG_GAME_HOMELANDTOOUTPOST, {this, &GameHomeland::OnToOutpost});
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, &GameHomeland::OnLevelToLevel});
  subscriptions.Add(MSG_SCORE_ADDED, {this, &GameHomeland::OnScoreAdded});
  // Drops whatever an earlier stay asked for, so that an old request cannot send the player off
  // the map just loaded.
  requests = {};
  heroBuffController = Make<HeroBuffHomelandController>();
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::HOMELAND, -1);

  ShowMainView(GAME_STATE_LEVEL_HOMELAND);
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), levelID);
  Notify(MSG_BI_EVENT_ENTER_HOMELADN);
  // The player and its parts are tested one by one from here on, so a missing one skips its own
  // step and the rest of the opening still runs.
  if (player && player->payCacheProxy) player->payCacheProxy->NotifyPayCache();
  PayResultHandler::GetPayResultCache();
  if (server.systemManagement) server.systemManagement->Check();
  if (server.operationalActivities) server.operationalActivities->RequestActivity();
  if (player && player->coin) player->coin->CorrectMaxValue();
  // Comes after ShowMainView, so the main screen has been asked for by the time the cut scene is
  // told to close.
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  if (player && player->checkInControl) player->checkInControl->SetCheckInViewOpen();
  UIManager::GetInstance().SetPopupProcess(StateID(), false);
}

void GameHomeland::Exit(GameControl& owner, const GameStateParameter& content) {
  // A standard exception from the analytics is logged and goes no further, because the steps below
  // must still run: without them the map would not be left and the buff controller not released.
  try {
    BIEventHelper::SetOnlineTimeParametersHome();
  } catch (const std::exception& error) {
    CrashlyticsInit::Log(Logger::StrConcat(error.what(), "BIEventHelper Exception"));
  }
  PlayableState::Exit(owner, content);
  LeaveMap();
  if (heroBuffController) heroBuffController->Release();
  // Dropping the pointer after Release means that a second Exit finds null and does not release
  // the controller twice.
  heroBuffController = nullptr;
  Notify(MSG_GAME_NOTIFY_EXITSTATE, StateID(), HomeLandLevelID);
}

// The outpost learns that the player comes from the homeland, and whether it may open its level selection.
void GameHomeland::OnToOutpost(int outpostId, bool isCanOpen) {
  // Tested before the main view goes and the cut scene opens, so a refusal leaves the screen as it
  // was.
  if (!Owner().GameStateMachine().GetState(GAME_STATE_OUTPOST)) {
    Logger::LogWarning(Format("GameHomeland: outpost {0} cannot be opened, so the map stays", outpostId));
    return;
  }
  UIManager::GetInstance().VirtualMainViewExit({this,
                                                [this, outpostId, isCanOpen] {
                                                  // The request is filled in by the callback given to
                                                  // VirtualMainViewExit, not by this method itself.
                                                  // GAME_STATE_LEVEL_HOMELAND in the entry is what
                                                  // tells the outpost where the player came from.
                                                  requests.toOutpost =
                                                      OutpostEntry{outpostId, GAME_STATE_LEVEL_HOMELAND, isCanOpen};
                                                  requests.IsToOutpostClick = true;
                                                }},
                                               kOutpostWait);
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
}

// A level that no way out of the homeland leads to is refused before the screen closes over it; else the player would
// be left under the cut scene with nowhere to go.
void GameHomeland::OnLevelToLevel(int levelId) {
  // The decision rests on the level's type, not its id: any level of the two types HasWayTo
  // accepts goes on to LeaveForLevel.
  const int type = LevelType(levelId);
  if (!HasWayTo(type)) {
    Logger::LogWarning(Format("GameHomeland: level {0} (type {1}) is not reached from the homeland", levelId, type));
    return;
  }
  LeaveForLevel(levelId, kMapChangeWait);
}

void GameHomeland::OnScoreAdded(int score, int, Cell, uint8_t) {
  // Only the amount matters here; the article, the cell and the way of change that come with the
  // message are ignored.
  CoinHelper::OperationNumber(CoinTypeEnum::Score, score, MonitorOperation::Plus, static_cast<BI::ObtainPath>(1));
}

}  // namespace fern
