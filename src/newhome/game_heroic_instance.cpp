/*
 * Runs a home map's mode from arrival to departure. Entry chooses the level and creates what
 * belongs to this stay; OnLoaded then enters the map, listens for the messages that ask to leave,
 * shows the main view and wakes whatever the player has pending, such as rewards, payments and
 * orders. A request to leave is first checked against the modes that the state machine has. Exit
 * reports the map's figures while the map is still there, and only then takes things down.
 */
#include "newhome/game_heroic_instance.h"

#include <exception>

#include "account/notifications/notification_push_system.h"
#include "activities/operational_activities.h"
#include "activitylevel/new_activity_task_control.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_facts.h"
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
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "heroes/buffs/hero_buff_homeland_controller.h"
#include "level/level_entity.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/messages.h"
#include "map/map_statistics.h"
#include "map/plots/black_board.h"
#include "merge/normal_article_data.h"
#include "merge/relations/group_relation.h"
#include "newhome/messages.h"
#include "newhome/orders/order_system.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/general_game_proxy.h"
#include "platform/app/log.h"
#include "ranking/level_activity_control.h"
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
constexpr float kOutpostWait = 0.75f;
constexpr int kBookGroup = 100;

// The mode that a level of this type is played in, or -1.
int StateOfLevelType(int levelType) {
  switch (levelType) {
    case GAME_LEVEL_TYPE_HOMELAND: return GAME_STATE_LEVEL_HOMELAND;
    case GAME_LEVEL_TYPE_ACTIVITY: return GAME_STATE_ACTIVITYLEVEL;
    case GAME_LEVEL_TYPE_NORMAL:
    case GAME_LEVEL_TYPE_HIDE: return GAME_STATE_LEVEL;
    case GAME_LEVEL_TYPE_TIME: return GAME_STATE_LEVEL_TIMELIMIT;
    case GAME_LEVEL_TYPE_PETS_EDEN: return GAME_STATE_PETS_EDEN;
    case GAME_LEVEL_TYPE_RENOVATION: return GAME_STATE_RENOVATION;
    default: return -1;
  }
}

// The work time that the map's articles still owe their workers.
float CraftsmenTime(int levelId) {
  float seconds = 0;
  const Ptr<Persistence::Level> level = GameServer::GetInstance().levelPersist->GetLevel(levelId);
  // A level that is missing or has no data counts as 0, so the report can still go out.
  if (!level || !level->dataController || !level->dataController->data) return seconds;
  for (const Ptr<NormalArticleData>& article : level->dataController->data->spriteArchiveData->NormalDataList) {
    // Both remaining times count: articles with 30 and 15, and with 0 and 20, give 65 together.
    seconds += article->buildLeftTime + article->buildNoBindLeftTime;
  }
  return seconds;
}

}  // namespace

GameHeroicInstance::GameHeroicInstance(int id, GameControl& owner) : HomeMapMode(id, owner) {}

GameHeroicInstance::~GameHeroicInstance() = default;

void GameHeroicInstance::Entry(GameControl& owner, const GameStateParameter& content) {
  PlayableState::Entry(owner, content);
  Logger::Log("@GameStatus Entry GameHeroicInstance!");
  // Drops what an earlier stay asked for, so that an old toOutpost is not carried into this one.
  requests = {};
  // The parameter names a level only when it holds an int; with anything else the mode falls back
  // to its default level.
  levelID = std::holds_alternative<int>(content) ? std::get<int>(content) : HeroicInstanceLevelID;
  heroBuffController = Make<HeroBuffHomelandController>();
  levelEntity = Make<LevelEntity>(levelID);
}

void GameHeroicInstance::OnLoaded() {
  GameServer& server = GameServer::GetInstance();
  // The player and the parts used below may be absent. Each step tests for what it needs, so a
  // missing control skips its own step and the rest of the arrival goes on.
  const Ptr<Player>& player = server.player;
  EnterMap();
  subscriptions.Add(MSG_GAME_HEROICINSTANCE_TO_OUTPOST, {this, &GameHeroicInstance::OnToOutpost});
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {this, &GameHeroicInstance::OnLevelToLevel});
  // Exit calls RemoveListeners to match, so the two must stay paired.
  UISystemShopControl::GetInstance().RegisterListeners();
  Tutorial::GetInstance().ToTutorialScene(TriggerScene::HEROIC_INSTANCE, -1);
  // A Task done card that the last run left owed is a reward already earned: it waits in the island's queue ahead of
  // the windows that the island's own screen asks for as it opens, such as the day's offers.
  if (player && player->newHomeTaskControl) player->newHomeTaskControl->ReopenOwedRewards();
  // The same order matters for the activity's tasks: their owed rewards have to be queued before
  // ShowMainView.
  if (player && player->newActivityTaskControl) player->newActivityTaskControl->ReopenAllOwedRewards();

  ShowMainView(GAME_STATE_HEROIC_INSTANCE);
  if (player && player->generalGameProxy) player->generalGameProxy->SetStatusIDAndParameter(StateID(), levelID);
  Notify(MSG_BI_EVENT_ENTER_HEROIC_INSTANCE);
  if (player && player->payCacheProxy) player->payCacheProxy->NotifyPayCache();
  PayResultHandler::GetPayResultCache();
  if (server.operationalActivities) server.operationalActivities->RequestActivity();
  if (server.orderSystem) server.orderSystem->InitSystem();
  if (player && player->scoreSystem) player->scoreSystem->scoreSystem_HeroicInstance->Check();
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), levelID);
  // The main view has been asked for by now, so the cut scene over the map may go.
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  if (player && player->levelActivityControl) player->levelActivityControl->SetActivityViewOpen();
  // A guide's talk that the last run cut off comes back behind the check-in, which it followed then.
  if (player && player->checkInControl) {
    player->checkInControl->SetCheckInViewOpen({this, [] { Tutorial::GetInstance().TellOwedStories(); }});
  } else {
    // With no check-in to wait for, the talk is told directly; without this branch it would not
    // come back at all on this arrival.
    Tutorial::GetInstance().TellOwedStories();
  }
  UIManager::GetInstance().SetPopupProcess(StateID(), false);
  if (server.systemManagement) server.systemManagement->Check();
  NotificationPushSystem::GetInstance().Init();
  PayProxy::CheckPayCache();
  // The report reads the level entity and the map's statistics, so it follows EnterMap.
  SendBI("enter");
}

void GameHeroicInstance::Exit(GameControl& owner, const GameStateParameter& content) {
  // These reports need the map's figures, so they come before LeaveMap. SendExitBI does not catch
  // its own exceptions; this try does, so that a failed report cannot keep the player from
  // leaving.
  try {
    SendBI("exit");
    SendExitBI();
    BIEventHelper::SetOnlineTimeParametersHeroic();
  } catch (const std::exception& error) {
    CrashlyticsInit::Log(Logger::StrConcat(error.what(), "BIEventHelper Exception"));
  }
  PlayableState::Exit(owner, content);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->blackBoard) player->blackBoard->SetUnockedGroupIds(HeroicInstanceLevelID);
  LeaveMap();
  UISystemShopControl::GetInstance().RemoveListeners();
  if (heroBuffController) heroBuffController->Release();
  // Entry makes a new controller, so none is carried from one stay to the next.
  heroBuffController = nullptr;
  Logger::Log("@GameStatus Exit GameHeroicInstance!");
}

// The outpost learns that the player comes from a home map, and whether it may open.
void GameHeroicInstance::OnToOutpost(int outpostId, bool canOpen) {
  // Checked before the main view is sent away, so a refusal leaves the player on the map with the
  // screen unchanged.
  if (!Owner().GameStateMachine().GetState(GAME_STATE_OUTPOST)) {
    Logger::LogWarning(Format("GameHeroicInstance: outpost {0} cannot be opened, so the map stays", outpostId));
    return;
  }
  // The request is not made here but in the callback, which is handed over together with the wait,
  // so the mode does not ask for the change while the main view is still leaving.
  UIManager::GetInstance().VirtualMainViewExit({this,
                                                [this, outpostId, canOpen] {
                                                  requests.toOutpost =
                                                      OutpostEntry{outpostId, GAME_STATE_LEVEL_HOMELAND, canOpen};
                                                  // Set after the entry it announces, so whoever sees
                                                  // the flag finds toOutpost filled in.
                                                  requests.IsToOutpostClick = true;
                                                }},
                                               kOutpostWait);
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
}

// A level that no mode of this game can open is refused here, before the screen closes over it, or the player would be
// left under the cut scene with nothing to go to.
void GameHeroicInstance::OnLevelToLevel(int levelId) {
  const int targetState = StateOfLevelType(LevelType(levelId));
  // The two tests cover different cases: -1 is a level type without a mode, and a null state is a
  // mode that the state machine does not have. The order keeps -1 from being looked up as a state.
  if (targetState == -1 || !Owner().GameStateMachine().GetState(targetState)) {
    Logger::LogWarning(Format("GameHeroicInstance: no mode plays level {0}, so the map stays", levelId));
    return;
  }
  LeaveForLevel(levelId, kMapChangeWait);
}

// The state of the map as the player arrives and leaves.
void GameHeroicInstance::SendBI(const std::string& type) {
  // Failures end here, in the log. OnLoaded can therefore finish without its report, and in Exit a
  // failure here does not hold back SendExitBI.
  try {
    BIEventHelper::SetOnlineTimeParameters();
    const MapStatistics* map = BI::StatisticsOf(levelID);
    BIParameters pairs;
    pairs.Add("land", ToText(levelEntity ? levelEntity->maxOrderedGroupId() : 0));
    std::vector<std::string> chains;
    // The chains travel as one text: 3 and 7 give "3,7", and no chains give an empty one.
    for (int chain : GroupRelation::Get().GetDropChainsInGroup(kBookGroup)) chains.push_back(ToText(chain));
    pairs.Add("newhome_encyclopaedia", Join(chains, ","));
    BI::AddMapFacts(pairs, map, {"sumspace"});
    // AddMapFacts files the figure under "sumspace", while this event carries it as
    // "newhome_sumspace". It is copied to the new name before the old one is removed.
    pairs.Add("newhome_sumspace", pairs.GetOr("sumspace"));
    pairs.Remove("sumspace");
    BI::AddMapFacts(pairs, map, {"nonespace", "uncurespace", "suspension"});
    // Without statistics or a level entity the figures are sent as 0, so the event keeps the same
    // keys.
    pairs.Add("trapped_space", ToText(map ? map->trapped_space() : 0));
    pairs.Add("magic_space", ToText(levelEntity ? levelEntity->magic_space() : 0));
    pairs.Add("magic_amount", ToText(levelEntity ? levelEntity->magic_amount() : 0));
    pairs.Add("craftsmen_time", ToText(CraftsmenTime(levelID)));
    // The event has the same name on arrival and on leaving; this value, "enter" or "exit", tells
    // the two apart.
    pairs.Add("enter", type);
    BIEventHelper::SendEvent("newhome_enter", pairs);
  } catch (const std::exception& error) {
    platform::Log::Error(error.what());
  }
}

// Sent on leaving, after SendBI has sent its own event. It repeats the space, magic and work-time
// figures and leaves out the land, the chains and the total space. Exceptions pass to the caller,
// so it should be called inside a try, as Exit does.
void GameHeroicInstance::SendExitBI() {
  const MapStatistics* map = BI::StatisticsOf(levelID);
  BIParameters pairs;
  BI::AddMapFacts(pairs, map, {"nonespace", "uncurespace", "suspension"});
  pairs.Add("trapped_space", ToText(map ? map->trapped_space() : 0));
  pairs.Add("magic_space", ToText(levelEntity ? levelEntity->magic_space() : 0));
  pairs.Add("magic_amount", ToText(levelEntity ? levelEntity->magic_amount() : 0));
  pairs.Add("craftsmen_time", ToText(CraftsmenTime(levelID)));
  BIEventHelper::SendEvent("newhome_out", pairs);
}

}  // namespace fern
