/*
 * Runs an activity's map as a state of the game, from the closing of the cut scene to the save on
 * leaving. Entry binds the stamina record and makes the level entity, Load fills it, and OnLoaded
 * enters it, announces the activity and opens the views that wait for the player. Update drives
 * the map only between OnLoaded and Exit, which m_loadOver marks. Exit takes things down in a
 * fixed order, since its messages need levelId and activityId before they return to -1.
 */
#include "activitylevel/game_activity_level.h"

#include <cmath>
#include <exception>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activitylevel/activity_dial_control.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "activitylevel/messages.h"
#include "activitylevel/new_activity_task_control.h"
#include "ads_analytics/crashlytics_init.h"
#include "ads_analytics/messages.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "heroes/invite/summoner_hero_controller.h"
#include "level/level_entity.h"
#include "level/messages.h"
#include "map/camera/camera_controller.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "progression/level_control.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kMapChangeWait = 1.0f;
constexpr const char* kClosedOnExit[] = {"UIMysteryJarView", "UIDiscountShopView", "UIShopView_new"};

// Normal and hidden levels share one state. The -1 for any other type is what OnLevelToLevel tests
// to refuse the change.
int StateOfLevelType(int levelType) {
  switch (levelType) {
    case GAME_LEVEL_TYPE_HOMELAND: return GAME_STATE_LEVEL_HOMELAND;
    case GAME_LEVEL_TYPE_NORMAL:
    case GAME_LEVEL_TYPE_HIDE: return GAME_STATE_LEVEL;
    case GAME_LEVEL_TYPE_TIME: return GAME_STATE_LEVEL_TIMELIMIT;
    case GAME_LEVEL_TYPE_ACTIVITY: return GAME_STATE_ACTIVITYLEVEL;
    case GAME_LEVEL_TYPE_HEROIC_INSTANCE: return GAME_STATE_HEROIC_INSTANCE;
    case GAME_LEVEL_TYPE_PETS_EDEN: return GAME_STATE_PETS_EDEN;
    case GAME_LEVEL_TYPE_RENOVATION: return GAME_STATE_RENOVATION;
    default: return -1;
  }
}

OperationalActivities* Activities() { return GameServer::GetInstance().operationalActivities.Get(); }

}  // namespace

GameActivityLevel::GameActivityLevel(int id, GameControl& owner) : MapMode(id, owner) {}

GameActivityLevel::~GameActivityLevel() = default;

void GameActivityLevel::Entry(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Entry(owner, content);
  Logger::Log("@GameStatus Entry GameActivityLevel!");
  // Stays false until OnLoaded, so Update leaves the level entity alone while it is still loading.
  m_loadOver = false;
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, &GameActivityLevel::OnLevelToLevel});
  drops.Add(MSG_DROP_LOGIC_Illusory, {this, &GameActivityLevel::OnDropIllusory});
  requests = {};
  // The parameter is the level's id when it holds an int; anything else gives -1.
  levelId = std::holds_alternative<int>(content) ? std::get<int>(content) : -1;
  heroBuffController = Make<HeroBuffActivityController>();
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // The stamina is bound before the map is made and stays bound until Exit, as without a bound
  // record every spend is refused.
  if (player && player->activityWorkerPhysicalControl) player->activityWorkerPhysicalControl->EntryActivity();
  levelEntity = Make<LevelEntity>(levelId);
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), levelId);
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  // Exit sets this back to true for the same state.
  UIManager::GetInstance().SetPopupProcess(StateID(), false);
}

// The map's own loading does all its work in its first step.
Routine GameActivityLevel::Load() { co_await levelEntity->Load(); }

IGameInput* GameActivityLevel::Played() const { return levelEntity.Get(); }

void GameActivityLevel::OnLoaded() {
  levelEntity->Enter();
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::OTHER, levelId);
  m_loadOver = true;
  UISystemShopControl::GetInstance().RegisterListeners();
  OperationalActivities* activities = Activities();
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  // The id is set before the messages and the checks below, which all pass it on or compare with
  // it. Without a current activity it keeps the value it had.
  if (info) activityId = info->Id;
  Notify(MSG_BI_EVENT_LTE_IN, activityId, levelId);
  Notify(MSG_ACTIVITY_ENTER, activityId);
  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(StateID(), info && info->ActivityType == ActivityType::LEVEL);
  views.VirtualMainViewEnter(ToText(levelId));
  summonerHeroController = Make<SummonerHeroController>();
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), levelId);
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // The gift view opens only for an activity that has task data.
  if (player && player->newActivityTaskControl && player->newActivityTaskControl->IsHasTaskDatas(activityId)) {
    const Ptr<UIModel> model = Make<UIModel>();
    model->toCache = true;
    views.Open("UINewActivityTaskGiftView", model);
  }
  // A spin that the game did not see to its end left its prize owed: the turntable opens again on its activity's map,
  // after the gifts, and pays the prize as it opens, so that the player does not have to think of going back to it.
  if (player && player->activityDialControl) {
    // A prize owed by another activity is left alone here and waits for that activity's own map.
    if (const auto owed = player->activityDialControl->Pending(); owed && owed->first == activityId) {
      const Ptr<UIModel> model = Make<UIModel>();
      model->toCache = true;
      views.Open(UIDefine::UIActivityDialView, model);
    }
  }
}

void GameActivityLevel::Update(GameControl& owner) {
  PlayableState::Update(owner);
  if (!IsLoaded()) return;
  if (m_loadOver && levelEntity) levelEntity->Update();
  // The summoner controller is made in OnLoaded and dropped in Exit, so it may be null here.
  if (summonerHeroController) summonerHeroController->Update(platform::Clock::DeltaTime());
}

void GameActivityLevel::Exit(GameControl& owner, const GameStateParameter& content) {
  // Whether another activity's map follows, before the requests are cleared.
  const bool toActivity = requests.toLevelType == GAME_LEVEL_TYPE_ACTIVITY;
  PlayableState::Exit(owner, content);
  GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  if (player && player->activityWorkerPhysicalControl) player->activityWorkerPhysicalControl->ExitActivity();
  // These calls need the level's id, so they come before it is set to -1 below.
  if (player && player->levelControl) player->levelControl->LevelExitPlayAd(levelId);
  Notify(MSG_BI_EVENT_LTE_OUT, activityId, levelId);
  // The save message goes out while the level entity still exists; after Release there would be no
  // map state left to keep. An exception is logged for the crash report before it is thrown on.
  try {
    // Leaving is a save point: the map keeps its state until its activity closes.
    Notify(MSG_LEVEL_COMPLETE, LevelCompleteStuta::Sync);
    levelId = -1;
    if (levelEntity) levelEntity->Release();
    levelEntity = nullptr;
    // The activity's bundle is let go only once the map is released, and not at all when another
    // activity's map comes next.
    if (!toActivity && server.operationalActivities) server.operationalActivities->SetCurActivityBundle(nullptr);
  } catch (const std::exception& error) {
    CrashlyticsInit::Log(Logger::StrConcat("LevelEntity Exception", error.what()));
    throw Error(error.what());
  }
  m_loadOver = false;
  try {
    if (server.operationalActivities) server.operationalActivities->SyncData();
    UIManager::GetInstance().VirtualMainViewExit();
    UIManager::GetInstance().SetPopupProcess(StateID(), true);
  } catch (const std::exception& error) {
    CrashlyticsInit::Log("Player or VirtualMainViewExit is null");
    throw Error(error.what());
  }
  Notify(MSG_ACTIVITY_EXIT);
  drops.Clear();
  UIManager& views = UIManager::GetInstance();
  // A view is closed only if it is open at this moment.
  for (const char* name : kClosedOnExit) {
    if (views.PanelIsOpen(name)) views.Close(name);
  }
  UISystemShopControl::GetInstance().RemoveListeners();
  // The buffs are released explicitly before the reference is dropped.
  if (heroBuffController) heroBuffController->Release();
  heroBuffController = nullptr;
  summonerHeroController = nullptr;
  // Score drops are heard until drops.Clear above, and their message carries this id, so it is
  // reset only now.
  activityId = -1;
  Logger::Log("@GameStatus Exit GameActivityLevel!");
}

// A level that no mode of this game plays is refused here, before the screen closes over it, or the player would be
// left under the cut scene with nothing to go to.
void GameActivityLevel::OnLevelToLevel(int toLevel) {
  const int targetState = StateOfLevelType(LevelType(toLevel));
  // A level type may map to a state that the state machine does not hold, so both are checked.
  if (targetState == -1 || !Owner().GameStateMachine().GetState(targetState)) {
    Logger::LogWarning(Format("GameActivityLevel: no mode plays level {0}, so the map stays", toLevel));
    return;
  }
  LeaveForLevel(toLevel, kMapChangeWait);
}

// The activity's score, raised by the activity's buff, flies from where it dropped.
void GameActivityLevel::OnDropIllusory(const DropEntityData& drop) {
  const int64_t kind = drop.dropItemType;
  // Both kinds of score are passed on, but only the first is raised by the buff below.
  if (kind != GAMEOBJECT_FIGURE_ACTIVITY_SCORE && kind != GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_COMMON_SCORE) return;
  int count = drop.productCount;
  if (kind == GAMEOBJECT_FIGURE_ACTIVITY_SCORE) {
    if (const Ptr<Buff> buff = BuffManager::GetInstance().GetBuff(BuffType::ACTIVITY_SCORE)) {
      // The parameter is a share of the count, and the extra is rounded up: with 0.25, a drop of
      // 10 gains 3 for 2.5 and becomes 13. A parameter that is not a number adds nothing.
      count += static_cast<int>(std::ceil(TryParseFloat(buff->BuffParam).value_or(0) * static_cast<float>(count)));
    }
  }
  const Cell cell = GlobalGrid::ConvertWorldToCell(drop.createPosition);
  // Without a level entity or a camera the score is still sent, with a zero screen position.
  const Vec3 screen = levelEntity && levelEntity->Camera() ? levelEntity->Camera()->GetScreenPosition(cell) : Vec3(0);
  Notify(MSG_ACTIVITY_GET_SCORE, activityId, count, cell, screen);
}

}  // namespace fern
