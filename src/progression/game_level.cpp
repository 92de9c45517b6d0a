/*
 * Runs one visit to a level from entry to exit. Entry takes the level id from the state's content
 * and builds the map entity and the hero buff controller; Load awaits the map; OnLoaded enters it,
 * opens the main view and then asks for the cut scene to close. Update drives the map once loading
 * is over, and Exit takes the setup down again. A request for another level passes through
 * OnLevelToLevel, which refuses a target that CanLeaveFor does not accept.
 */
#include "progression/game_level.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "base/errors.h"
#include "base/format.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "level/level_entity.h"
#include "level/messages.h"
#include "outpost/outpost_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "shop/pay_cache_proxy.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kMapChangeWait = 1.0f;

}  // namespace

GameLevel::GameLevel(int id, GameControl& owner) : MapMode(id, owner) {}

GameLevel::~GameLevel() = default;

bool GameLevel::CanLeaveFor(GameControl& owner, int targetLevelId) {
  // A type other than activity or heroic instance maps to -1, which fails the test below, so
  // GetState is not asked for it.
  const int type = LevelType(targetLevelId);
  const int state = type == GAME_LEVEL_TYPE_ACTIVITY          ? GAME_STATE_ACTIVITYLEVEL
                    : type == GAME_LEVEL_TYPE_HEROIC_INSTANCE ? GAME_STATE_HEROIC_INSTANCE
                                                              : -1;
  return state != -1 && owner.GameStateMachine().GetState(state);
}

void GameLevel::Entry(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Entry(owner, content);
  Logger::Log("@GameStatus Entry GameLevel!");
  BIEventHelper::level.OnEnter();
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, &GameLevel::OnLevelToLevel});
  BIEventHelper::level.enterTime = platform::Clock::Time();
  // Requests left from an earlier visit are dropped, so they cannot carry over into this one.
  requests = {};
  // The level id travels as the int alternative of the content; with any other alternative the
  // entry ends here and no map entity is made.
  if (!std::holds_alternative<int>(content)) throw Error("GameLevel: entered without a level id");
  levelId = std::get<int>(content);
  heroBuffController = Make<HeroBuffLevelController>();
  levelEntity = Make<LevelEntity>(levelId);
}

Routine GameLevel::Load() { co_await levelEntity->Load(); }

IGameInput* GameLevel::Played() const { return levelEntity.Get(); }

void GameLevel::OnLoaded() {
  GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  levelEntity->Enter();
  UISystemShopControl::GetInstance().RegisterListeners();
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::LEVEL, levelId);
  if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
    outposts->currOutpostId = outposts->GetOutpostId(levelId);
  }
  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(GAME_STATE_LEVEL, true);
  views.VirtualMainViewEnter(ToText(levelId));
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), levelId);
  Notify(MSG_BI_EVENT_ENTER_LEVEL, levelId, BI::LevelAction::进入);
  if (player && player->payCacheProxy) player->payCacheProxy->NotifyPayCache();
  // Sent after the map is entered and the main view is set up, so the cut scene does not lift on a
  // half-built screen.
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  if (server.systemManagement) server.systemManagement->Check();
}

void GameLevel::Update(GameControl& owner) {
  PlayableState::Update(owner);
  // The map is updated only after loading has finished, and not once Exit has dropped it.
  if (IsLoaded() && levelEntity) levelEntity->Update();
}

void GameLevel::Exit(GameControl& owner, const GameStateParameter& content) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->levelControl) player->levelControl->LevelExitPlayAd(levelId);
  if (player && player->levelActivityControl) player->levelActivityControl->LastExitrLevelId = levelId;
  // The action is read here, before BIEventHelper::level.OnExit() runs below.
  Notify(MSG_BI_EVENT_ENTER_LEVEL, levelId, BIEventHelper::level.action);
  PlayableState::Exit(owner, content);
  isFromOutpostTaskMsgView = false;
  UIManager::GetInstance().VirtualMainViewExit();
  if (levelEntity) levelEntity->Release();
  // Nulled as well as released, so that Level() gives null between visits and the test in Update
  // fails.
  levelEntity = nullptr;
  BIEventHelper::level.OnExit();
  if (heroBuffController) heroBuffController->Release();
  heroBuffController = nullptr;
  UISystemShopControl::GetInstance().RemoveListeners();
}

// A target that no way out of a level leads to is refused here, before the screen closes over the map, or the player
// would be left under the cut scene with nothing to go to.
void GameLevel::OnLevelToLevel(int targetLevelId) {
  if (!CanLeaveFor(Owner(), targetLevelId)) {
    Logger::LogWarning(
        Format("GameLevel: level {0} cannot be reached from a level, so the level stays", targetLevelId));
    return;
  }
  LeaveForLevel(targetLevelId, kMapChangeWait);
}

}  // namespace fern
