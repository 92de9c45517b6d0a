/*
 * Builds the services of one open map, steps them each frame, passes touches on to them and takes
 * them down again. Load has the level record cached and calls EnterLevel, which makes the services
 * in stages inside one LevelServices struct. `level` owns that struct and is null before entry and
 * after Release, so Update, the gesture calls and the getters test it first. Update steps the
 * services while the map is not paused, and a timer beside the frames saves map and player.
 * Release silences the bus and the timer first, then releases the services.
 */
#include "level/level_entity.h"

#include <exception>

#include "activitylevel/spine_conversion_article_controller.h"
#include "ads_analytics/bi_event_helper.h"
#include "ai/characters/character_collect_controller.h"
#include "ai/combat/bullet_manager.h"
#include "ai/decider/ai_decider_manager.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "articles/altar/altar_proxy.h"
#include "articles/relations/storage_relation_proxy.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "config/caches/table_cache_proxy.h"
#include "config/levels/level_config.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/pause/ani_timer_controller.h"
#include "core/pause/game_pause_controller.h"
#include "core/sound/sound_manager.h"
#include "core/util/fixed_random.h"
#include "debug/test_drop.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/pets/feed_system.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "heroes/receipts/receipt_render.h"
#include "hud/core/hud_component.h"
#include "hud/hud_manager.h"
#include "hud/parts/hud_button.h"
#include "level/game_level_event.h"
#include "level/game_msg_center.h"
#include "level/level_persistent_controller.h"
#include "level/level_reward_handle.h"
#include "level/level_system.h"
#include "level/messages.h"
#include "map/asset/level_configuration.h"
#include "map/borders/border_manager.h"
#include "map/camera/camera_controller.h"
#include "map/camera/ui_focus_tools.h"
#include "map/healing/treat_logic.h"
#include "map/input/choose_target.h"
#include "map/input/finger_gesture_system.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_logic.h"
#include "map/scene_manager.h"
#include "merge/articles/drag_behind_controller.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/pipeline/merge_output.h"
#include "merge/pipeline/merge_system.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/node.h"
#include "progression/level_conditions_manager.h"
#include "ranking/score_rank_controller.h"
#include "shop/shop_bubble_controller.h"
#include "shop/shop_treasure_controller.h"
#include "specials/bubbles/bubble_create_proxy.h"
#include "specials/bubbles/bubble_super_controller.h"
#include "specials/clouds/merge_cloud_generate_controller.h"
#include "specials/incidents/incident_manager.h"
#include "sprites/creatures/creature_vitality.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/handles/hung_up_proxy.h"
#include "sprites/life/sprite_state_machine_manager.h"
#include "sprites/replace/sprite_replace.h"
#include "sprites/sprite_finder.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_relation_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/task_system.h"
#include "tutorial/messages.h"
#include "tutorial/pregram_controller.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

using platform::Node;

namespace {

// In milliseconds: 120000 / 1000 = 120 seconds, the two minutes between automatic saves.
constexpr int64_t INTERVAL_TIME = 120000;

// The object that holds a touched widget: its parent, or itself at the top.
Node* RootOf(Node* touched) {
  // A touch may have hit no widget; null goes back, and the drag calls then skip the widgets.
  if (!touched) return nullptr;
  // Only one step up is taken, not the whole way to the top: for a label inside a button inside a
  // panel, a touch on the label gives the button, and a touch on the button gives the panel.
  Node* parent = touched->Parent().Get();
  return parent ? parent : touched;
}

// Looks at the touched node alone, not at its parents: a touch on a child without the HUD tag
// gives null. Callers must therefore test the result.
Ref<HUDButton> HudButtonOf(Node* touched) {
  if (!touched || touched->Tag() != "HUD") return nullptr;
  return touched->GetComponent<HUDButton>();
}

}  // namespace

// The map's services, in the order in which they are made.
struct LevelServices {
  // The seed is the time since start-up in milliseconds. After 25 days that is 2,160,000,000,
  // above the largest int of 2,147,483,647; it still fits a uint32_t, and the cast to int turns it
  // into 2,160,000,000 - 4,294,967,296 = -2,134,967,296. The merge output and the event hub are
  // given this same instance.
  Ptr<FixedRandom> fixedRandom;
  Ptr<SpriteProxy> spriteMgr;
  Ptr<SpriteStatisticsProxy> spriteStatistics;
  // Has to exist before the treasureMediator, which is made from its map's logic.
  Ptr<SceneManager> sceneMgr;
  Ptr<TreasureProxy> treasureMediator;
  Ptr<AIActionRelationProxy> aiActionRelationController;
  Ptr<HandleProxy> handleController;
  Ptr<BubbleCreateProxy> bubbleCreateController;
  Ptr<SpriteDeadDropProxy> spiteDeadDropController;
  Ptr<StorageRelationProxy> storageRelationController;
  Ptr<SpriteRelationProxy> spriteRelation;
  Ptr<AltarProxy> altarController;
  Ptr<HungUpProxy> hungUpController;
  Ptr<DropDataProxy> dropDataController;
  Ptr<PetBackPackProxy> petBackPackController;
  Ptr<ScoreRankController> scoreRankController;
  Ptr<SpineConversionArticleController> spineConversionArticleController;
  Ptr<BubbleSuperController> bubbleSuperController;

  // From here on come the systems that work on the state above. Several take the sprites, the
  // scene or the occupancy in their constructors, so a new service belongs after those it is made
  // from, here and in the functions that make them.
  Ptr<LevelSystem> levelSystem;
  Ptr<MergeSystem> mergeSystem;
  Ptr<SpriteReplace> spriteReplase;
  Ptr<DragBehindExtrusion> dragBehindExtrusion;
  Ptr<DropLogic> dropLogic;
  Ptr<MergeOutput> mergeOutput;
  Ptr<TreatLogic> treatLogic;
  Ptr<GameMsgCenter> gameMsgCenter;
  Ptr<AIDeciderManager> aiDeciderManager;
  Ptr<MergeCloudGenerateController> mergeCloudGenerateController;
  Ptr<BorderManager> borderManager;
  Ptr<SpriteBTUpdateManager> btUpdateManager;
  Ptr<BulletManager> bulletManager;
  Ptr<SpriteStateMachineManager> spriteStateMachineManager;
  Ptr<IncidentManager> incident;
  Ptr<LevelConditionsManager> levelConditionsManager;
  Ptr<CameraController> camera;
  Ptr<ChooseTarget> chooseTarget;
  Ptr<LevelRewardHandle> levelRewardHandle;
  Ptr<ShopBubbleController> shopBubbleController;
  Ptr<CharacterCollectController> characterCollectController;
  Ptr<ShopTreasureController> shopTreasureController;

  Ptr<UIFocusTools> focusTools;
  Ptr<PregramController> pregramController;
  Ptr<GamePauseController> gamePauseController;
  // Is given many of the services above, so it is made after them. As the last member it is also
  // the first to be destroyed when the struct goes.
  Ptr<GameLevelEvent> levelEvent;
};

// Makes no service yet: `level` stays null until EnterLevel, and the calls that test it do nothing
// until then.
LevelEntity::LevelEntity(int levelId) : levelId(levelId) {}

// Defined below LevelServices because deleting the struct through its unique_ptr needs the whole
// type. It does not call Release, so the owner has to do that before dropping the entity.
LevelEntity::~LevelEntity() = default;

// A map that cannot be loaded is named to the player, who can only close the game: nothing is saved any more, so that
// the map's save stays as it was for a version that can read the map.
Routine LevelEntity::Load() {
  try {
    // Must come first: EnterLevel looks the record up in the cache by its id and throws when it is
    // not there.
    GameServer::GetInstance().levelPersist->LoadLevel(levelId);
    // Inside the same try as the reading, so a failure in any stage of the entry also ends in the
    // notice below.
    EnterLevel();
  } catch (const std::exception&) {
    StorageManager::GetInstance().Disable();
    const auto notice =
        UIPureTextPopUpModel::Notice(Localize("地图加载失败标题"), Localize("地图加载失败内容", levelId),
                                     [](bool) { platform::Application::Quit(); });
    // A tap beside the panel must not close it, or the player would be left with no map and no way
    // on.
    notice->clickBG_closeView = false;
    Notify(MSG_UI_OPEN_POPUPPANEL, notice);
    // Thrown on, so that showing the notice does not hide the failure from the caller.
    throw;
  }
  // The only coroutine keyword in this function. Without it Load would be a plain function that
  // ends without returning its Routine.
  co_return;
}

// The steps run in this order because each service subscribes to the bus as it is made, and the bus delivers in the
// order of subscription.
void LevelEntity::EnterLevel() {
  const Ptr<Persistence::Level> record = GameServer::GetInstance().levelPersist->GetLevel(levelId);
  // Checked before anything is subscribed or made, so a missing record leaves nothing to undo.
  if (!record) throw KeyError(Format("level {0} is not in the cache", levelId));

  // These two subscribe ahead of the services, so on a pause gamePause is already up to date when
  // a service hears the same message.
  subscriptions.Add(MSG_GAME_PAUSE, {this, &LevelEntity::OnLevelPause});
  subscriptions.Add(MSG_SYSTEM_LEAVE, {this, &LevelEntity::OnSystemLeave});
  // The result is not used: the call makes sure that the manager exists before the services are
  // made.
  HUDManager::GetInstance();

  // The struct exists before its services do, so a set `level` tells only that entry has begun.
  // The five stages below fill it, and no frame or gesture may come between them.
  level = std::make_unique<LevelServices>();
  MakeMapState();
  // Published before the systems are made, so that they can find the map's state through
  // GameServer from their constructors on.
  PublishMapState();
  MakeMapSystems(*record);
  WireMapEvents();
  OpenMap(*record);
}

// The services that hold the open map's state: its sprites, ground, occupancy, relations and stores.
void LevelEntity::MakeMapState() {
  LevelServices& l = *level;
  // The milliseconds since start-up pass the largest int after 24 days of a session, so they wrap round.
  l.fixedRandom = Make<FixedRandom>(
      static_cast<int>(static_cast<uint32_t>(ToLong(platform::Clock::RealTimeSinceStartup() * 1000))));
  l.spriteMgr = Make<SpriteProxy>();
  l.spriteStatistics = Make<SpriteStatisticsProxy>();
  l.sceneMgr = Make<SceneManager>();
  // The one record of occupancy for this map: the replacing, dropping, treating and merging all
  // work on this instance, so it must not be made a second time.
  l.treasureMediator = Make<TreasureProxy>(l.spriteMgr, l.sceneMgr->map->logic);
  // The console's tile inspector reads the occupancy of the map made last.
  if (GameConstants::DEBUG_MODEL) {
    if (console::TestDrop* inspector = console::TestDrop::Find()) inspector->mediator = l.treasureMediator;
  }
  l.aiActionRelationController = Make<AIActionRelationProxy>();
  l.handleController = Make<HandleProxy>();
  l.bubbleCreateController = Make<BubbleCreateProxy>();
  l.spiteDeadDropController = Make<SpriteDeadDropProxy>();
  l.storageRelationController = Make<StorageRelationProxy>();
  l.spriteRelation = Make<SpriteRelationProxy>();
  l.altarController = Make<AltarProxy>();
  l.hungUpController = Make<HungUpProxy>();
  l.dropDataController = Make<DropDataProxy>();
  l.petBackPackController = Make<PetBackPackProxy>();
  l.scoreRankController = Make<ScoreRankController>();
  l.spineConversionArticleController = Make<SpineConversionArticleController>();
  l.bubbleSuperController = Make<BubbleSuperController>();
}

// Puts them in GameServer's slots, where the rest of the game finds them.
void LevelEntity::PublishMapState() {
  GameServer& server = GameServer::GetInstance();
  LevelServices& l = *level;
  // Not a member of LevelServices: the local pointer ends with this function, and from then on the
  // timers are reached through GameServer's slot, as Update and Release do.
  const Ptr<AniTimerController> aniTimer = Make<AniTimerController>();
  server.SetSpriteFeature(l.spriteMgr);
  server.InitSpriteFinder(Make<SpriteFinder>());
  server.SetSpriteStatisticsFeature(l.spriteStatistics);
  server.SetMapFeature(l.sceneMgr->mapProxy);
  server.SetTreasure(l.treasureMediator);
  server.SetAIRelation(l.aiActionRelationController);
  server.SetHandle(l.handleController);
  server.SetSpriteDeadDrop(l.spiteDeadDropController);
  server.SetAniTimerControllerFeature(aniTimer);
  server.SetHungUp(l.hungUpController);
  server.SetStorageRelationFeature(l.storageRelationController);
  server.SetSpriteRealationProxy(l.spriteRelation);
  server.SetAltarProxy(l.altarController);
  if (server.tableCacheProxy) {
    if (const Ptr<ICreatureVitality> vitality = server.tableCacheProxy->CreatureVitality()) {
      // Set on each entry, to false as well as to true, because the table cache is not made anew
      // with the map: a true left from the home island would otherwise still hold on the next map.
      vitality->SetIsHomeland(levelId == GameConstants::HomeLandLevelID);
    }
  }
  server.SetBubbleCreateProxy(l.bubbleCreateController);
  server.SetDropDataProxy(l.dropDataController);
  server.SetPetsBackPackProxy(l.petBackPackController);
}

// The systems that act on that state each frame, from the merge to the camera and the picking, and the map's tasks.
void LevelEntity::MakeMapSystems(const Persistence::Level& record) {
  const GameServer& server = GameServer::GetInstance();
  LevelServices& l = *level;
  // Made here but idle until OpenMap, which has it load first the ground and then the sprites.
  l.levelSystem = Make<LevelSystem>(levelId, l.spriteMgr, l.sceneMgr);
  l.mergeSystem = Make<MergeSystem>();
  l.spriteReplase = Make<SpriteReplace>(l.treasureMediator);
  l.dragBehindExtrusion = Make<DragBehindExtrusion>();
  l.dropLogic = Make<DropLogic>(l.treasureMediator);
  l.mergeOutput = Make<MergeOutput>(l.fixedRandom);
  l.treatLogic = Make<TreatLogic>(l.treasureMediator, l.sceneMgr->map->logic);
  l.gameMsgCenter = Make<GameMsgCenter>();
  // The flag is true on the home island alone, by the same comparison that PublishMapState uses
  // for the creatures' vitality.
  l.aiDeciderManager = Make<AIDeciderManager>(levelId == GameConstants::HomeLandLevelID);
  l.mergeCloudGenerateController = Make<MergeCloudGenerateController>();
  l.borderManager = Make<BorderManager>();
  l.btUpdateManager = Make<SpriteBTUpdateManager>();
  l.bulletManager = Make<BulletManager>();
  l.spriteStateMachineManager = Make<SpriteStateMachineManager>();
  // Reads the level asset without a test, as OpenMap does for the camera, so the cached record
  // must come with its config and asset.
  l.incident = Make<IncidentManager>(record.config->levelAsset->level);
  l.levelConditionsManager = Make<LevelConditionsManager>(levelId);
  // Made before chooseTarget, which is given this camera for its picking.
  l.camera = Make<CameraController>(l.sceneMgr);
  l.chooseTarget = Make<ChooseTarget>(l.camera);
  l.levelRewardHandle = Make<LevelRewardHandle>();
  l.shopBubbleController = Make<ShopBubbleController>();
  l.characterCollectController = Make<CharacterCollectController>();
  l.shopTreasureController = Make<ShopTreasureController>();
  // The pets' backpack was made with the map's state, when there was no level system yet, so it
  // gets its persistent controller only now.
  l.petBackPackController->Controller().SetPersistentController(l.levelSystem);

  // The task system belongs to GameServer and may be absent. It is told the scene and the level
  // before its logic starts, so that the tasks never start on the data of the map before.
  if (const Ptr<TaskSystem>& tasks = server.taskSystem) {
    tasks->SetSceneManager(l.sceneMgr);
    tasks->SetTaskData(levelId);
    tasks->StartTaskLogic();
  }

  l.focusTools = Make<UIFocusTools>(l.sceneMgr);
  l.pregramController = Make<PregramController>();
  l.gamePauseController = Make<GamePauseController>();
}

// The map's event hub, which joins the services' events and the bus to one another.
void LevelEntity::WireMapEvents() {
  LevelServices& l = *level;
  // Takes the pointers as they stand now, so each service named here must already be made; one
  // made later would reach the hub as null.
  l.levelEvent = Make<GameLevelEvent>(GameLevelEvent::Services{
      .levelId = levelId,
      .spriteMgr = l.spriteMgr,
      .sceneMgr = l.sceneMgr,
      .treasureMediator = l.treasureMediator,
      .mergeSystem = l.mergeSystem,
      .chooseTarget = l.chooseTarget,
      .spriteReplace = l.spriteReplase,
      .dropLogic = l.dropLogic,
      .mergeOutput = l.mergeOutput,
      .treatLogic = l.treatLogic,
      .fixedRandom = l.fixedRandom,
      .btUpdateManager = l.btUpdateManager,
      .bulletManager = l.bulletManager,
      .spriteStateMachineManager = l.spriteStateMachineManager,
      .msgCenter = l.gameMsgCenter,
      .mergeCloudGenerateController = l.mergeCloudGenerateController,
      .borderManager = l.borderManager,
      .incidentManager = l.incident,
      .levelSystem = l.levelSystem,
      .cameraController = l.camera,
      .levelRewardHandle = l.levelRewardHandle,
  });
  // Bound before OpenMap, so that the hub also hears what the loading of the ground and the
  // sprites raises. RelieveEvent in Release is the counterpart.
  l.levelEvent->BindEvent();
}

// Builds the ground and the sprites, shows the map's widgets and music, and starts the auto-save.
void LevelEntity::OpenMap(const Persistence::Level& record) {
  LevelServices& l = *level;
  // The ground comes first, then the sprites that stand on it. If this throws, nothing below runs:
  // there is no loaded message and the auto-save does not start.
  LoadMap();

  l.camera->SetCameraConfig(*record.config->levelAsset);
  l.levelSystem->LoadLevelSprite();
  HUDManager::GetInstance().EnterLevelScene(l.sceneMgr);
  l.gameMsgCenter->BindLevelID(l.sceneMgr->LevelID);
  SoundManager::GetInstance().PlayMusic(TableDatas::GetDataLevel(levelId, "Backgroundmusic"));
  // Sent once the ground, sprites, widgets and music have been set up, so a listener may count on
  // them.
  Notify(MSG_GAME_LEVEL_LOADED, levelId);
  // Started last, so that no timed save can catch a map that is half built.
  StartAutoArchive();
  platform::Log::Info(Format("level {0} is open", levelId));
}

// A map that cannot be built must not overwrite its save: nothing is saved again until the game restarts.
void LevelEntity::LoadMap() {
  try {
    level->levelSystem->LoadLevelMap();
  } catch (const std::exception& error) {
    StorageManager::GetInstance().Disable();
    // Logged here because Load, which catches the exception next, shows a general notice and does
    // not record the error's text.
    platform::Log::Exception(error);
    throw;
  }
}

void LevelEntity::StartAutoArchive() {
  // The first save comes a full two minutes after the start, not at once. The time type is what
  // keeps the timer going through a pause.
  autoArchive.Start(INTERVAL_TIME, INTERVAL_TIME, 0, {this, [this](int) { OnIntervalTimer(); }},
                    TimeType::LocalTimeIngorePause);
}

void LevelEntity::Update() {
  if (!level) return;
  LevelServices& l = *level;
  // A window that pauses the map may come with what the player has just opened: its view is chosen behind it.
  if (gamePause) {
    // In a pause only these two and the pause controller at the end are stepped; the other systems
    // stand still.
    l.camera->UpdatePaused();
    HUDManager::GetInstance().UpdatePaused();
  }
  // The flag is tested anew instead of using an else: if the paused update above lifts the pause,
  // the full update still runs in this same frame.
  if (!gamePause) {
    l.mergeSystem->Update(*l.treasureMediator);
    // The camera moves before chooseTarget is stepped, so the picking works with this frame's view
    // and not the last one.
    l.camera->Update();
    l.chooseTarget->Update();
    l.spriteMgr->Update();
    l.treatLogic->Update();
    // Taken from GameServer's slot, since the entity keeps no pointer of its own to the timers;
    // the slot may be empty.
    if (const Ptr<IAniTimeController>& timers = GameServer::GetInstance().aniTimeControllerProxy) {
      timers->Update(platform::Clock::DeltaTime());
    }
    l.spriteStateMachineManager->Update();
    l.btUpdateManager->Update();
    // The feeding belongs to the player and not to the map, but it is stepped here, so it advances
    // only while a map is open and not paused.
    if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->feedSystem) {
      player->feedSystem->Update();
    }
    l.bulletManager->Update();
    l.incident->Update();
    l.levelRewardHandle->Update();
    l.aiDeciderManager->Update(platform::Clock::DeltaTime());
    l.mergeCloudGenerateController->Update(platform::Clock::DeltaTime());
    ReceiptRender::GetInstance().Update();
    l.borderManager->Update();
    l.shopBubbleController->Update();
    l.characterCollectController->Update();
    l.pregramController->Update();
    l.scoreRankController->Update();
    l.spineConversionArticleController->Update();
    l.bubbleSuperController->Update();
    HUDManager::GetInstance().Update();
    // Stepped in the unpaused branch and at its end, after the map's systems have done their work
    // for the frame.
    FingerGestureSystem::GetInstance().Update();
  }
  // Outside both tests: inside the block above, the pause controller would stop together with the
  // pause that it has to handle.
  l.gamePauseController->Update();
}

void LevelEntity::Release() {
  // A second call ends here, because the first one leaves `level` null.
  if (!level) return;
  LevelServices& l = *level;
  GameServer& server = GameServer::GetInstance();

  // Nothing listens or saves any more.
  SoundManager::GetInstance().StopMusic();
  subscriptions.Clear();
  // Stopped before the level system is released below, because OnIntervalTimer saves through it.
  autoArchive.Stop();
  // The hub lets go of the services' events while all of those services still exist.
  l.levelEvent->RelieveEvent();

  // The world: its sprites, its ground, the picking and the trees.
  l.mergeCloudGenerateController->Release();
  // The sprites are released before the ground and the occupancy that they stand on.
  l.spriteMgr->Release();
  l.sceneMgr->Release();
  l.treatLogic->Release();
  l.incident->Release();
  l.treasureMediator->Release();
  l.levelConditionsManager->Release();
  l.chooseTarget->Release();
  l.btUpdateManager->Release();
  l.levelSystem->Release();
  // These lines drop the entity's own hold; an object that another service also holds lives on
  // until that one lets go. From here Release has to run to its end in one go, because the gesture
  // calls test `level` and not these single pointers.
  l.levelConditionsManager = nullptr;
  l.chooseTarget = nullptr;
  l.sceneMgr = nullptr;
  l.levelSystem = nullptr;
  l.spriteMgr = nullptr;
  l.btUpdateManager = nullptr;

  // What hears of the world and shows it, then the other systems.
  l.gameMsgCenter->Release();
  // The singletons outlive the map, so here and further down they only give up what they hold for
  // it.
  HUDManager::GetInstance().Release();
  EffectManager::GetInstance().Release();

  l.aiDeciderManager->Destroy();
  l.aiDeciderManager = nullptr;
  l.borderManager->Destory();
  l.camera->Release();
  l.bulletManager->Release();
  l.levelRewardHandle->Release();
  l.handleController->Release();
  BuffManager::GetInstance().Clean();
  ReceiptRender::GetInstance().Release();
  l.mergeOutput->Destroy();
  // Reached through its slot, so this must come before the slots are emptied below.
  if (server.aniTimeControllerProxy) server.aniTimeControllerProxy->Clear();
  l.gamePauseController->Release();
  l.hungUpController->Release();
  l.altarController->Release();
  l.shopBubbleController->Release();
  l.characterCollectController->Release();
  l.shopTreasureController->Release();
  l.pregramController->Release();
  l.bubbleCreateController->Release();
  l.dropDataController->Release();
  l.scoreRankController->Release();
  l.spineConversionArticleController->Release();
  l.bubbleSuperController->Release();

  // The slots that the map filled.
  server.SetSpriteFeature(nullptr);
  server.SetSpriteStatisticsFeature(nullptr);
  server.SetMapFeature(nullptr);
  server.SetTreasure(nullptr);
  server.SetAIRelation(nullptr);
  server.SetHandle(nullptr);
  server.SetSpriteDeadDrop(nullptr);
  server.SetAniTimerControllerFeature(nullptr);

  // Only assets that nothing uses any more can be unloaded, so this waits until the world and its
  // services have let go of theirs.
  platform::AssetStore::UnloadUnused();

  l.focusTools->Release();
  l.petBackPackController->Release();
  // Destroys the struct and drops its hold on the services that are left. After this the frame and
  // gesture calls return at their first test.
  level = nullptr;
}

void LevelEntity::OnGestureBeginPinch(float distance) {
  // A gesture may arrive before the map is entered or after it is released; it is then ignored,
  // here as in the gesture calls below.
  if (level) level->chooseTarget->OnGestureBeginPinch(distance);
}

void LevelEntity::OnGesturePinch(float distance) {
  if (level) level->chooseTarget->OnGesturePinch(distance);
}

void LevelEntity::OnGestureEndPinch(float distance) {
  if (level) level->chooseTarget->OnGestureEndPinch(distance);
}

void LevelEntity::OnGestureClick(Node* touched, Vec2 position) {
  if (!level) return;
  // One click goes to three places in turn: the touched HUD button if there is one, the bus, and
  // the picking. None of them stops the next, so the picking also hears clicks that hit a button.
  if (const Ref<HUDButton> button = HudButtonOf(touched)) button->OnClick();
  Notify(MSG_GESTURE_ON_CLICK, touched);
  level->chooseTarget->OnGestureClick(touched, position);
}

void LevelEntity::OnGestureDoubleClick(Node* touched, Vec2 position) {
  if (level) level->chooseTarget->OnGestureDoubleClick(touched, position);
}

void LevelEntity::OnGestureDrag(Node* touched, Vec2 position, Vec2 delta) {
  if (!level) return;
  if (Node* root = RootOf(touched)) {
    // Each HUD widget under the root hears the drag, not just the touched one: a drag on one
    // button also reaches its siblings under the same parent.
    for (const Ref<HUDComponent>& widget : root->GetComponentsInChildren<HUDComponent>(true)) widget->OnDrag();
  }
  level->chooseTarget->OnGestureDrag(touched, position, delta);
}

void LevelEntity::OnGestureDragEnd(Node* touched, Vec2 position) {
  if (!level) return;
  // The root is found afresh from the node given at the end. A drag that ends on no node skips the
  // widgets but still ends for the picking.
  if (Node* root = RootOf(touched)) {
    for (const Ref<HUDComponent>& widget : root->GetComponentsInChildren<HUDComponent>(true)) widget->OnEndDrag();
  }
  level->chooseTarget->OnGestureDragEnd(touched, position);
}

void LevelEntity::OnGestureDown(Node* touched, Vec2 position) {
  if (!level) return;
  // In debug mode the tile inspector sees the press first, before the button or the picking can
  // change the map under it.
  if (GameConstants::DEBUG_MODEL && level->sceneMgr->mapProxy) {
    if (console::TestDrop* inspector = console::TestDrop::Find()) {
      inspector->OnPress(*level->treasureMediator, *level->sceneMgr->mapProxy, position);
    }
  }
  if (const Ref<HUDButton> button = HudButtonOf(touched)) button->OnArticleGestureDown();
  level->chooseTarget->OnGestureDown(touched, position);
  // False on the press and true again in OnGestureUp: the two messages form a pair, so neither
  // should be sent without the other.
  Notify(MSG_TUTORIAL_HAND_STATE, false);
}

void LevelEntity::OnGestureUp(Node* touched, Vec2 position) {
  if (!level) return;
  if (const Ref<HUDButton> button = HudButtonOf(touched)) button->OnArticleGestureUp();
  level->chooseTarget->OnGestureUp(touched, position);
  Notify(MSG_TUTORIAL_HAND_STATE, true);
  // Sent last, when the button and the picking have already dealt with the release.
  Notify(MSG_GESTURE_ON_UP);
}

void LevelEntity::OnGestureLongPress(Node* touched, Vec2 position) {
  if (level) level->chooseTarget->OnGestureLongPress(touched, position);
}

const Ptr<CameraController>& LevelEntity::Camera() const {
  // The function returns a reference, so without a map there must still be an object to refer to:
  // a null pointer that outlives the call. Callers have to test what they get.
  static const Ptr<CameraController> none;
  return level ? level->camera : none;
}

const Ptr<MergeCloudGenerateController>& LevelEntity::MergeClouds() const {
  static const Ptr<MergeCloudGenerateController> none;
  return level ? level->mergeCloudGenerateController : none;
}

int LevelEntity::maxOrderedGroupId() const {
  // Zero stands for no map as well as for a map without groups or without their widget. The map's
  // logic itself is taken to be there whenever the map is.
  if (!level || !level->sceneMgr || !level->sceneMgr->map) return 0;
  const Ptr<GroupLogic>& groups = level->sceneMgr->map->logic->groupLogic;
  return groups && groups->hud ? groups->hud->maxOrderedGroupId : 0;
}

int LevelEntity::magic_space() const {
  // Zero means no map, no preview logic, or a true count of zero; a caller cannot tell these
  // apart. The same holds for magic_amount.
  if (!level || !level->sceneMgr || !level->sceneMgr->map) return 0;
  const Ptr<PreviewLogic>& preview = level->sceneMgr->map->logic->previewLogic;
  return preview ? preview->magic_space() : 0;
}

int LevelEntity::magic_amount() const {
  if (!level || !level->sceneMgr || !level->sceneMgr->map) return 0;
  const Ptr<PreviewLogic>& preview = level->sceneMgr->map->logic->previewLogic;
  return preview ? preview->magic_amount() : 0;
}

// Saves the map and the player's tables every two minutes, also while the game is paused.
void LevelEntity::OnIntervalTimer() {
  // Both syncs come before the save. Placed after it, what they bring up to date would have to
  // wait for the next save, two minutes on.
  if (level && level->levelSystem && level->levelSystem->DataController) level->levelSystem->DataController->SyncData();
  if (const Ptr<Player>& player = GameServer::GetInstance().player) player->SyncData();
  StorageManager::GetInstance().SaveMapAndPlayerOri(levelId, true);
  // Sent at each tick, even when there was no map data or player to sync.
  BIEventHelper::SendEvent("storage_archive", {{"archive_auto", "auto archive"}});
}

void LevelEntity::OnLevelPause(bool pause) {
  // Only the flag is kept here; Update reads it when it next runs, and the auto-save does not look
  // at it.
  gamePause = pause;
  Logger::Log(Logger::StrConcat("当前游戏是否暂停[", pause ? "True" : "False", "]"));
}

// Losing the focus stops the auto archive; regaining it starts the two minutes afresh.
void LevelEntity::OnSystemLeave(bool leave) {
  if (leave) {
    // The time already waited is lost: leaving 110 seconds after a save means that the next one
    // comes 120 seconds after the return, not 10.
    autoArchive.Stop();
  } else {
    StartAutoArchive();
  }
}

}  // namespace fern
