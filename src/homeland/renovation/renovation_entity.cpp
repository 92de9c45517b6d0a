/*
 * Runs one visit to the decoration scene from loading to exit. Load makes the room and reads the
 * level's save, Enter connects the services to the event relay and to GameServer and brings the
 * saved sprites back, Update ticks, and Exit saves and takes things down; they must be called in
 * that order. Sprites are not made here directly: the room sends messages that the relay answers.
 * Touches go on to the gesture object, with HUD buttons hearing clicks, presses and releases
 * first.
 */
#include "homeland/renovation/renovation_entity.h"

#include "ai/renovation/article_double_click_biology_dynamic_ai.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "assets/resource_manager.h"
#include "core/game_server.h"
#include "homeland/messages.h"
#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/puddle_opreation_system.h"
#include "homeland/renovation/renovation_event.h"
#include "homeland/renovation/renovation_mediator.h"
#include "homeland/renovation/renovation_persist_controller.h"
#include "homeland/renovation/renovation_user_behaviour.h"
#include "homeland/renovation/schedule_controller.h"
#include "homeland/renovation/schedule_proxy.h"
#include "homeland/renovation/sprites/renovation_render_sprite.h"
#include "homeland/renovation/sprites/renovation_sprite_states.h"
#include "homeland/renovation/story_logic.h"
#include "hud/hud_manager.h"
#include "hud/parts/hud_button.h"
#include "map/camera/camera_controller.h"
#include "map/search/route_logic.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/storage_manager.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/node.h"
#include "sprites/renovation/sprite_controller.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

constexpr char kRoot[] = "furnishing_root";

Ref<HUDButton> HudButtonOf(platform::Node* touched) {
  // Gives null for a touch on nothing or on a node without the HUD tag, so callers need just one
  // test.
  if (!touched || touched->Tag() != "HUD") return nullptr;
  return touched->GetComponent<HUDButton>();
}

Ptr<RenovationPersistController> Save() {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  // Null while no level store is published; callers treat that as having no save.
  return levels ? levels->renovation() : nullptr;
}

}  // namespace

// The room.

Routine RenovationSystem::Load() {
  rootObj = ResourceManager::GetInstance().Instantiate(kRoot);
  // Waits a frame after copying the room, so the rest of the loading runs on a later frame than
  // the copying.
  co_await NextFrame();
}

// The saved sprites come back living, in the order of the save's lists.
void RenovationSystem::LoadLevelSprite(int) const {
  const Ptr<RenovationPersistController> save = Save();
  if (!save || !save->RenovationData()) return;
  RenovationSpriteArchiveData& archive = save->RenovationData()->renovationSpriteArchiveData;
  // The loop runs over a copy of the list, so handlers of the message may change the archive
  // without upsetting it. The true marks a level being loaded, and the empty animation data asks
  // for no special entrance.
  for (const Ptr<RenovationArticleData>& record : std::vector(archive._renovationArticleDataList)) {
    Notify(MSG_RENOVATION_CREATE_SPRITE_WITH_DATA, Ptr<BaseSpriteData>(record), true, Ptr<RnSpriteSequenceAniData>());
  }
  for (const Ptr<RenovationBiologyData>& record : std::vector(archive._renovationBiologyDataList)) {
    Notify(MSG_RENOVATION_CREATE_SPRITE_WITH_DATA, Ptr<BaseSpriteData>(record), true, Ptr<RnSpriteSequenceAniData>());
  }
}

void RenovationSystem::Release() {
  if (rootObj) rootObj->Destroy();
  rootObj = nullptr;
}

// The visit.

RenovationEntity::RenovationEntity(int levelId)
    : levelId(levelId),
      levelEvent(Make<RenovationEvent>()),
      puddle(Make<PuddleLogic>()),
      puddleManager(Make<PuddleManager>(puddle)),
      puddleOpreationSystem(Make<PuddleOpreationSystem>()),
      puddlePreviewSystem(Make<PuddlePreviewSystem>()),
      story(Make<StoryLogic>()),
      renovationSystem(Make<RenovationSystem>()),
      msgCenter(Make<RenovationMsgCenter>()),
      mediator(Make<RenovationMediator>()),
      route(std::make_unique<RouteLogic>()),
      camera(Make<CameraController>()),
      _gesture(Make<RenovationGesture>(camera.Get())) {}

// Defined here because the header only declares RouteLogic, and the unique_ptr needs the complete
// type to delete it.
RenovationEntity::~RenovationEntity() = default;

Routine RenovationEntity::Load() {
  co_await renovationSystem->Load();
  // The save must be read before Enter, which fetches the level's data for the relay and recreates
  // the sprites from it.
  if (const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist) levels->LoadLevel(levelId);
  // Puddles, stories and routes are all found under the room's root, so without a root none of
  // them is loaded.
  if (const Ref<platform::Node>& root = renovationSystem->rootObj) {
    puddle->OnLoad(*root);
    story->OnLoad(*root);
    route->OnLoad(root);
  }
}

void RenovationEntity::Enter() {
  RenovationEvent& relay = *levelEvent;
  relay.puddle = puddle.Get();
  relay.renovationSystem = renovationSystem.Get();
  relay.msgCenter = msgCenter.Get();
  relay.story = story.Get();
  relay.mediator = mediator.Get();
  relay.route = route.get();
  relay.levelId = levelId;
  relay.DataController = Save();

  // These five are made on entering and not in the constructor, which is why Update and Exit test
  // them for null while the camera is used directly.
  renovationRenderSpriteUpdater = Make<RenovationRenderSpriteUpdater>();
  _spriteController = Make<SpriteController>();
  _btUpdateManager = Make<SpriteBTUpdateManager>();
  _stateMachineManager = Make<RenovationSpriteStateMachineManager>();
  _scheduleController = Make<ScheduleController>();
  camera->SetCameraConfig();

  relay.SetCameraController(camera.Get());
  relay.SetSpriteController(_spriteController.Get());
  relay.SetBtUpdateManager(_btUpdateManager.Get());
  relay.SetStateMachineManager(_stateMachineManager.Get());
  relay.SetRenovationRenderSpriteUpdater(renovationRenderSpriteUpdater.Get());
  relay.SetPuddleOpreationSystem(puddleOpreationSystem.Get());

  // Published before the first sprite is made: the relay's handler for a new sprite finds it
  // through GameServer's sprite helper and would ignore it without one.
  GameServer& server = GameServer::GetInstance();
  server.SetSpriteHelper(Make<SpriteHelperProxy>());
  server.SetScheduleProxy(Make<ScheduleProxy>(_scheduleController));
  server.SetRenovationMediator(mediator);
  server.SetPuddleProxy(puddle);

  // Binding comes after the setters, since it attaches to the sprite controller only if one is
  // set, and before the saved sprites, since their creation messages would otherwise reach no
  // handler in the relay.
  relay.BindEvent();
  renovationSystem->LoadLevelSprite(levelId);
  HUDManager::GetInstance().EnterRenovationScene();
  // The puddle listeners are in place before the schedule controller's Init, so an operation sent
  // during it would be heard.
  puddleOpreationSystem->AddListener();
  puddlePreviewSystem->AddListener();
  _scheduleController->Init();
}

void RenovationEntity::Update() {
  camera->Update();
  if (_spriteController) _spriteController->Update();
  if (_stateMachineManager) _stateMachineManager->Update();
  if (_btUpdateManager) _btUpdateManager->Update();
  if (renovationRenderSpriteUpdater) renovationRenderSpriteUpdater->Update();
}

void RenovationEntity::Sync() {
  const Ptr<RenovationPersistController> save = Save();
  if (!save) return;
  // The live state is first copied into the save's data and then stored; the other way round, the
  // stored level would lack the latest changes.
  save->SyncData();
  StorageManager::GetInstance().SaveLevelOri(levelId, true);
}

void RenovationEntity::Exit() {
  // Saving comes first, while the sprites, the room and the services are all still there to be
  // read.
  Sync();
  if (renovationRenderSpriteUpdater) std::exchange(renovationRenderSpriteUpdater, nullptr)->Destroy();
  _gesture->Release();
  camera->Release();
  puddleOpreationSystem->RemoveListener();
  puddlePreviewSystem->RemoveListener();
  story->Release();
  // From here on the relay no longer answers messages, so what the later releases send can't
  // create sprites or write the save through it.
  levelEvent->RelieveEvent();
  msgCenter->Release();
  renovationSystem->Release();
  if (_spriteController) _spriteController->ExitLevel();
  if (_scheduleController) _scheduleController->Release();
  if (_btUpdateManager) _btUpdateManager->Release();
  HUDManager::GetInstance().Release();
  GameServer::GetInstance().SetScheduleProxy(nullptr);
  ArticleDoubleClickBiologyDynamicAI::GetInstance().Release();
  // Comes last, when the room has been let go, so that assets only it used can be counted as
  // unused.
  platform::AssetStore::UnloadUnused();
}

void RenovationEntity::OnGestureBeginPinch(float distance) { _gesture->OnGestureBeginPinch(distance); }
void RenovationEntity::OnGesturePinch(float distance) { _gesture->OnGesturePinch(distance); }
void RenovationEntity::OnGestureEndPinch(float distance) { _gesture->OnGestureEndPinch(distance); }

void RenovationEntity::OnGestureClick(platform::Node* touched, Vec2 position) {
  // The button does not swallow the touch: the gesture object gets the same click afterwards and
  // has to deal with HUD nodes itself. Pressing and releasing work the same way.
  if (const Ref<HUDButton> button = HudButtonOf(touched)) button->OnClick();
  _gesture->OnGestureClick(touched, position);
}

void RenovationEntity::OnGestureDown(platform::Node* touched, Vec2 position) {
  if (const Ref<HUDButton> button = HudButtonOf(touched)) button->OnArticleGestureDown();
  _gesture->OnGestureDown(touched, position);
}

void RenovationEntity::OnGestureUp(platform::Node* touched, Vec2 position) {
  if (const Ref<HUDButton> button = HudButtonOf(touched)) button->OnArticleGestureUp();
  _gesture->OnGestureUp(touched, position);
}

void RenovationEntity::OnGestureDoubleClick(platform::Node* touched, Vec2 position) {
  // Double clicks, drags and long presses go to the gesture object alone, so HUD buttons don't
  // hear of them from here.
  _gesture->OnGestureDoubleClick(touched, position);
}
void RenovationEntity::OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) {
  _gesture->OnGestureDrag(touched, position, delta);
}
void RenovationEntity::OnGestureDragEnd(platform::Node* touched, Vec2 position) {
  _gesture->OnGestureDragEnd(touched, position);
}
void RenovationEntity::OnGestureLongPress(platform::Node* touched, Vec2 position) {
  _gesture->OnGestureLongPress(touched, position);
}

}  // namespace fern
