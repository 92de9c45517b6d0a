/*
 * Plays a level against a time limit, reusing the ordinary level's map entity, buff controller and
 * level switch handler, but with its own Entry, OnLoaded and Exit. OnLoaded starts the clock once
 * the main view is entered, and Exit stops it and closes the countdown view. GetTime picks the
 * limit from the level's row by the stars already won, so it follows the player's progress.
 */
#include "progression/game_time_limit_level.h"

#include <algorithm>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "base/errors.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "level/level_entity.h"
#include "level/messages.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "shop/pay_cache_proxy.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace GameConstants;

int GameTimeLimitLevel::GetTime(int levelId) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const int best =
      player && player->levelActivityControl ? player->levelActivityControl->GetLevelTotalStarNum(levelId) : 0;
  // The next star is the one aimed at, kept within the three limits of the row: a best of 0 reads
  // LimitingTime1, a best of 2 reads LimitingTime3, and a best of 3 stays at LimitingTime3 because
  // 4 is clamped.
  const int star = std::clamp(best + 1, 1, 3);
  return TableRow("table_level", levelId).Int(Format("LimitingTime{0}", star));
}

// Unlike a normal level, no log line, and no analytics record is begun.
void GameTimeLimitLevel::Entry(GameControl& owner, const GameStateParameter& content) {
  // Calls PlayableState and not GameLevel, whose Entry would subscribe and build the map entity as
  // well.
  PlayableState::Entry(owner, content);
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, &GameTimeLimitLevel::OnLevelToLevel});
  requests = {};
  if (!std::holds_alternative<int>(content)) throw Error("GameTimeLimitLevel: entered without a level id");
  levelId = std::get<int>(content);
  heroBuffController = Make<HeroBuffLevelController>();
  levelEntity = Make<LevelEntity>(levelId);
}

void GameTimeLimitLevel::OnLoaded() {
  GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  levelEntity->Enter();
  UISystemShopControl::GetInstance().RegisterListeners();
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::LEVEL, levelId);
  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(GAME_STATE_LEVEL_TIMELIMIT, true);
  views.VirtualMainViewEnter(ToText(levelId));
  // Runs after the main view is entered, since the clock may open a screen of its own.
  StartClock();
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), levelId);
  if (player && player->payCacheProxy) player->payCacheProxy->NotifyPayCache();
  Notify(MSG_BI_EVENT_ENTER_LEVEL, levelId, BI::LevelAction::进入);
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  if (server.systemManagement) server.systemManagement->Check();
}

// Unlike a normal level, the map goes before the main screen, and the analytics record is left as it is.
void GameTimeLimitLevel::Exit(GameControl& owner, const GameStateParameter& content) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->levelControl) player->levelControl->LevelExitPlayAd(levelId);
  if (player && player->levelActivityControl) player->levelActivityControl->LastExitrLevelId = levelId;
  Notify(MSG_BI_EVENT_ENTER_LEVEL, levelId, BIEventHelper::level.action);
  // PlayableState again: GameLevel::Exit would repeat the exit advert and the exit event sent
  // above.
  PlayableState::Exit(owner, content);
  isFromOutpostTaskMsgView = false;
  if (levelEntity) levelEntity->Release();
  levelEntity = nullptr;
  UIManager& views = UIManager::GetInstance();
  views.VirtualMainViewExit();
  // The countdown is stopped before its view is closed, because StopClock reaches the clock
  // through that view.
  StopClock();
  views.Close(UIDefine::UITimeLevelCountDownView);
  if (heroBuffController) heroBuffController->Release();
  heroBuffController = nullptr;
  UISystemShopControl::GetInstance().RemoveListeners();
}

}  // namespace fern
