#include "homeland/renovation/game_renovation.h"

#include "base/format.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "homeland/renovation/renovation_entity.h"
#include "homeland/renovation/renovation_task_control.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "persistence/player/general_game_proxy.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kMapChangeWait = 0.9f;

// The modes that the decoration mode leads to, by the Type of the level asked for.
bool IsWayOut(int levelType) {
  return levelType == GAME_LEVEL_TYPE_HEROIC_INSTANCE || levelType == GAME_LEVEL_TYPE_ACTIVITY ||
         levelType == GAME_LEVEL_TYPE_PETS_EDEN;
}

}  // namespace

GameRenovation::GameRenovation(int id, GameControl& owner) : MapMode(id, owner) {}
GameRenovation::~GameRenovation() = default;

void GameRenovation::Entry(GameControl& owner, const GameStateParameter& content) {
  levelID = std::holds_alternative<int>(content) ? std::get<int>(content) : RenovationLevelID;
  PlayableState::Entry(owner, content);
  requests = {};
  entity = Make<RenovationEntity>(levelID);
  SoundManager::GetInstance().PlayMusic("music_design_bg");
}

// The room in the first update, the save and what reads the room in the second.
Routine GameRenovation::Load() { co_await entity->Load(); }

IGameInput* GameRenovation::Played() const { return IsLoaded() ? entity.Get() : nullptr; }

void GameRenovation::OnLoaded() {
  entity->Enter();
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, &GameRenovation::OnLevelToLevel});
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::RENOVATION, -1);
  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(GAME_STATE_RENOVATION, true);
  views.VirtualMainViewEnter(ToText(levelID));
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->generalGameProxy) {
    player->generalGameProxy->SetStatusIDAndParameter(StateID(), levelID);
    player->generalGameProxy->EnterRenovationState();
  }
  views.SetPopupProcess(StateID(), false);
  if (player && player->renovationTaskControl) player->renovationTaskControl->SendAllReward();
  if (const Ptr<SystemManagement>& features = GameServer::GetInstance().systemManagement) features->Check();
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
}

// The entity's first tick comes in the update that finished the load.
void GameRenovation::Update(GameControl& owner) {
  PlayableState::Update(owner);
  if (IsLoaded() && entity) entity->Update();
}

void GameRenovation::Exit(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Exit(owner, content);
  requests.toLevelId = -1;
  requests.toLevelType = -1;
  if (entity) entity->Exit();
  entity = nullptr;
  UIManager::GetInstance().SetPopupProcess(StateID(), true);
}

// Only a level of a mode that this one leads to closes the screen; any other request would leave the player under
// the cut scene for good, so it is refused before anything closes, with a tip on the way there.
bool GameRenovation::LeadsTo(int levelId) const { return IsWayOut(LevelType(levelId)); }

void GameRenovation::OnLevelToLevel(int levelId) {
  if (!LeadsTo(levelId)) return StayForLevel(levelId);
  LeaveForLevel(levelId, kMapChangeWait);
}

}  // namespace fern
