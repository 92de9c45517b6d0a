/*
 * Connects the message bus to the services of the decoration scene: BindEvent subscribes the
 * handlers, and each passes its message to the service concerned. A creation message leads to a
 * record, then to the sprite controller, whose change reports return to OnSpriteChange; there the
 * behaviour trees, state machines, puddle mediator and save are brought into line. Playing a story
 * turns the scene camera and gestures off, and its completion signal or a cancel turns them on
 * again. The services are handed in from outside and must be set before BindEvent; most handlers
 * do nothing when theirs is absent.
 */
#include "homeland/renovation/renovation_event.h"

#include "ads_analytics/bi_event_helper.h"
#include "ai/renovation/article_double_click_biology_dynamic_ai.h"
#include "ai/renovation/create_biology_data.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "homeland/messages.h"
#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/puddle_opreation_system.h"
#include "homeland/renovation/renovation_mediator.h"
#include "homeland/renovation/renovation_persist_controller.h"
#include "homeland/renovation/renovation_user_behaviour.h"
#include "homeland/renovation/schedule_proxy.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "homeland/renovation/sprites/renovation_render_sprite.h"
#include "homeland/renovation/sprites/renovation_sprite_states.h"
#include "homeland/renovation/story_logic.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/camera/camera_controller.h"
#include "map/search/route_logic.h"
#include "outpost/signal_type.h"
#include "persistence/levels/archive_data_controller.h"
#include "persistence/storage_manager.h"
#include "platform/draw/camera.h"
#include "sprites/renovation/sprite_controller.h"
#include "sprites/renovation/sprite_create.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_fly_item_model.h"

namespace fern {
namespace {

using namespace GameConstants;

// Null until the scene has published its sprite helper.
SpriteHelperProxy* Sprites() { return GameServer::GetInstance().spriteHelperProxy.Get(); }

Ptr<AbstractRenovationSprite> SpriteOf(int spriteId) {
  // Null both without a helper and for an id that yields no such sprite, so handlers can drop
  // messages about sprites that are already gone.
  SpriteHelperProxy* sprites = Sprites();
  return sprites ? sprites->GetSprite<AbstractRenovationSprite>(spriteId) : nullptr;
}

}  // namespace

void RenovationEvent::BindEvent() {
  // A second call would subscribe everything twice, and each creation message would then make two
  // sprites.
  if (bound) return;
  bound = true;
  // The listeners on the sprite controller and the message centre are added only if those exist
  // now. One set later would not be listened to, because the flag above turns further calls away.
  if (_spriteController) _spriteController->AddSpriteChangeListenner({this, &RenovationEvent::OnSpriteChange});
  if (msgCenter) msgCenter->AddStoryCreateNewRenovationTask({this, &RenovationEvent::OnStoryCreateNewRenovationTask});
  subscriptions.Add(MSG_RENOVATION_ON_SPRITE_DESTROY, {this, &RenovationEvent::OnSpriteRemoveEvent});
  subscriptions.Add(MSG_RENOVATION_CREATE_ARTICLE_WITH_ID, {this, &RenovationEvent::CreateRenovationArticleWithId});
  subscriptions.Add(MSG_RENOVATION_CREATE_BIOLOGY_WITH_ID, {this, &RenovationEvent::CreateRenovationBiologyWithId});
  subscriptions.Add(MSG_RENOVATION_CREATE_SPRITE_WITH_DATA, {this, &RenovationEvent::CreateRenovationSpriteWithData});
  subscriptions.Add(MSG_RENOVATION_PLAY_STORY, {this, &RenovationEvent::PlayStory});
  subscriptions.Add(MSG_SCHEDULE_CHANGE, {this, &RenovationEvent::ScheduleChange});
  subscriptions.Add(MSG_RENOVATION_PLOT_JUMP_EVENT, {this, &RenovationEvent::SkipStory});
  subscriptions.Add(MSG_RENOVATION_RESUME_STORY, {this, &RenovationEvent::ResumeStory});
  subscriptions.Add(MSG_RENOVATION_CANCLE_STORY, {this, &RenovationEvent::CancelStory});
  subscriptions.Add(MSG_RENOVATION_PATH_FIND, {this, &RenovationEvent::PathFind});
  subscriptions.Add(MSG_RENOVATION_PATH_POSITION, {this, &RenovationEvent::PathPosition});
  subscriptions.Add(MSG_RENOVATION_ON_SPRITE_BORNING_DONE, {this, &RenovationEvent::OnRenovationSpriteBorningDone});
  subscriptions.Add(MSG_RENOVATION_ON_SPRITE_ENTER_DYING, {this, &RenovationEvent::OnRenovationSpriteEnterDying});
  subscriptions.Add(MSG_UI_FLY_ITEM_FROM_WORLD_TO_UI, {this, &RenovationEvent::OnUIFlyItem});
  subscriptions.Add(MSG_RENOVATION_RENDER_SPRITE_ADD, {this, &RenovationEvent::OnRenderSpriteAdd});
  subscriptions.Add(MSG_RENOVATION_RENDER_SPRITE_REMOVE, {this, &RenovationEvent::OnRenderSpriteRemove});
  subscriptions.Add(MSG_RENOVATION_USER_BEHAVIOUR_CLICK, {this, &RenovationEvent::OnUserClick});
  subscriptions.Add(MSG_RENOVATION_USER_BEHAVIOUR_DOUBLECLICK, {this, &RenovationEvent::OnUserDoubleClick});
  subscriptions.Add(MSG_RENOVATION_USER_BEHAVIOUR_LONGPRESS, {this, &RenovationEvent::OnUserLongPress});
  subscriptions.Add(MSG_CAMERA_FOCUS_SPRITE, {this, &RenovationEvent::OnCameraFocusSprite});
  subscriptions.Add(MSG_CAMERA_FOCUS_POSITION, {this, &RenovationEvent::OnCameraFocusPos});
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &RenovationEvent::OnReceiveSignal});
  subscriptions.Add(MSG_SYSTEM_QUIT, {this, &RenovationEvent::OnSystemQuit});
  subscriptions.Add(MSG_SYSTEM_LEAVE, {this, [](bool) {}});
  subscriptions.Add(MSG_SYSTEM_PAUSE, {this, &RenovationEvent::OnSystemPause});
  subscriptions.Add(MSG_GAME_LOGOUT, {this, [](bool) { Logger::Log("RenovationEvent OnGameLogout"); }});
}

void RenovationEvent::RelieveEvent() {
  // Makes the call harmless before binding and when repeated. The flag is cleared so that
  // BindEvent can work again afterwards.
  if (!bound) return;
  bound = false;
  // The handler is built again from the same object and method that BindEvent used; the two pairs
  // must stay alike for the removal to find its listener.
  if (_spriteController) _spriteController->RemoveSpriteChangeListenner({this, &RenovationEvent::OnSpriteChange});
  if (msgCenter) {
    msgCenter->RemoveStoryCreateNewRenovationTask({this, &RenovationEvent::OnStoryCreateNewRenovationTask});
  }
  subscriptions.Clear();
}

void RenovationEvent::OnSpriteChange(int spriteId, SpriteOperator spriteOperator) {
  const Ptr<AbstractRenovationSprite> sprite = SpriteOf(spriteId);
  // A report about a sprite that can't be looked up is ignored. The controller must therefore
  // report Destroy while the sprite can still be found, or a replacement waiting for its death
  // would not be placed.
  if (!sprite) return;
  const int64_t kind = TableRow("table_design_sprite", sprite->TableID()).Long("Type");
  // The type is a set of bits, so the flag is tested with a mask and not by equality. If the flag
  // were 4, type 6 would count as an article and type 3 would not. The record is also checked by
  // its class, since only an article's record knows its puddle.
  const bool isArticle = (kind & GAMEOBJECT_SPRITE_RENOVATION_ARTICLE) != 0;
  const auto* article = dynamic_cast<RenovationArticleData*>(sprite->Record().Get());
  switch (spriteOperator) {
    case SpriteOperator::Add:
      if (_btUpdateManager) _btUpdateManager->AddSprite(spriteId, sprite.As<IBTNeedUpdate>());
      if (_spriteStateMachineManager) _spriteStateMachineManager->AddSprite(spriteId);
      // From now on the mediator answers with this sprite when asked what stands on the puddle.
      if (isArticle && article && mediator) mediator->OnSpriteAdd(article->PudeleId(), spriteId);
      break;
    case SpriteOperator::Modify: break;
    case SpriteOperator::Dying:
      // Behaviour stops as soon as dying begins, but the state machine stays until Destroy.
      if (_btUpdateManager) _btUpdateManager->RemoveSprite(spriteId);
      // The puddle is given free, and the record leaves the save, at the start of dying and not at
      // its end. If the game stops during the animation, the sprite does not come back from the
      // save.
      if (isArticle && article && mediator) mediator->OnSpriteRemove(article->PudeleId());
      if (DataController && DataController->RenovationData()) {
        DataController->RenovationData()->renovationSpriteArchiveData.ArchiveDataController().RemoveData(
            sprite->Record());
        SaveNow();
      }
      break;
    case SpriteOperator::Destroy:
      if (_spriteStateMachineManager) _spriteStateMachineManager->RemoveSprite(spriteId);
      // Only now may a furnishing waiting for this one's place be made. This comes last because it
      // can create a new sprite straight away, which brings further reports into this method.
      if (_puddleOpreationSystem) _puddleOpreationSystem->CheckStep(spriteId, PuddleOpreationEvent::DyingDone);
      break;
  }
}

void RenovationEvent::OnStoryCreateNewRenovationTask(int taskId) {
  UIManager::GetInstance().Open(UIDefine::UIRenovationNewTaskView, Make<UILevelModel>(taskId));
}

void RenovationEvent::OnSpriteRemoveEvent(int spriteId) {
  // The controller does the removal; the bookkeeping follows from its change reports and is not
  // done here.
  if (_spriteController) _spriteController->RemoveSprite(spriteId, false);
}

void RenovationEvent::CreateRenovationArticleWithId(int id, int pudeleId, bool isInitLevel,
                                                    Ptr<RnSpriteSequenceAniData> aniData) {
  const auto record = SpriteCreate::CreateSpriteData(id, true).As<RenovationArticleData>();
  // Without a record of the right class, or a controller to hold it, nothing is created and the
  // save stays as it is.
  if (!record || !_spriteController) return;
  if (puddle) record->SetPosition(puddle->GetPuddlePosition(pudeleId));
  // Set before AddSprite, because the report of the new sprite reads the puddle id from the record
  // to tell the mediator. Set later, the mediator would be told the wrong puddle.
  record->_pudeleId = pudeleId;
  _spriteController->AddSprite(record, isInitLevel, aniData);
  if (DataController && DataController->RenovationData()) {
    DataController->RenovationData()->renovationSpriteArchiveData.ArchiveDataController().AddData(record);
    // The record is in the archive by now, so this save includes it. During level loading the
    // write is skipped, so as not to store the level once per sprite.
    if (!isInitLevel) SaveNow();
  }
}

void RenovationEvent::CreateRenovationBiologyWithId(int id, CreateBiologyData data, bool isInitLevel,
                                                    Ptr<RnSpriteSequenceAniData> aniData) {
  const auto record = SpriteCreate::CreateSpriteData(id, true).As<RenovationBiologyData>();
  if (!record || !_spriteController) return;
  // A creature belongs to no puddle; its place comes with the message. Position, skin, AI settings
  // and rotation are all filled in before AddSprite, so the sprite starts out with them.
  record->SetPosition(data._position);
  record->_skin = data._skin;
  record->_aiConfig = data._aiConfig;
  record->_rotation = data._rotation;
  _spriteController->AddSprite(record, isInitLevel, aniData);
  if (DataController && DataController->RenovationData()) {
    DataController->RenovationData()->renovationSpriteArchiveData.ArchiveDataController().AddData(record);
    if (!isInitLevel) SaveNow();
  }
}

void RenovationEvent::CreateRenovationSpriteWithData(Ptr<BaseSpriteData> data, bool isInitLevel,
                                                     Ptr<RnSpriteSequenceAniData> aniData) {
  // For records that exist already, such as those read back from the save. They are not added to
  // the archive, which would list them twice, and nothing is written.
  if (_spriteController && data) _spriteController->AddSprite(data, isInitLevel, aniData);
}

void RenovationEvent::ScheduleChange(int scheduleId) {
  if (puddle) puddle->OnScheduleChange(scheduleId);
}

void RenovationEvent::OnRenovationSpriteBorningDone(int spriteId) {
  // Birth is reported here, death in OnSpriteChange, and the end of an act by the puddle system's
  // own callback; together these feed the waiting steps.
  if (_puddleOpreationSystem) _puddleOpreationSystem->CheckStep(spriteId, PuddleOpreationEvent::BorningDone);
}

void RenovationEvent::OnRenovationSpriteEnterDying(int spriteId) { Notify(MSG_HUD_RENOVATION_SPRITE_DEAD, spriteId); }

void RenovationEvent::OnUIFlyItem(int tableId, int64_t itemType, int count, Action<UIAnimationOutput> callback,
                                  Vec3 source, std::string destination, float scale) {
  UIManager& views = UIManager::GetInstance();
  // One flight is shown at a time. A request that arrives while the view is open is dropped, and
  // its callback is not called from here.
  if (views.PanelIsOpen(UIDefine::UIFlyItemView)) return;
  views.Open(UIDefine::UIFlyItemView,
             Make<UIFlyItemModel>(tableId, itemType, count, callback, source, destination, scale));
}

void RenovationEvent::OnRenderSpriteAdd(Ptr<RenovationRenderSprite> sprite) {
  if (renovationRenderSpriteUpdater && sprite) renovationRenderSpriteUpdater->AddSprite(sprite);
}

void RenovationEvent::OnRenderSpriteRemove(Ptr<RenovationRenderSprite> sprite) {
  if (renovationRenderSpriteUpdater && sprite) renovationRenderSpriteUpdater->RemoveSprite(sprite);
}

void RenovationEvent::OnUserClick(int spriteId, Vec2) {
  if (const Ptr<AbstractRenovationSprite> sprite = SpriteOf(spriteId)) sprite->OnClick();
}

void RenovationEvent::OnUserDoubleClick(int spriteId, Vec2) {
  const Ptr<AbstractRenovationSprite> sprite = SpriteOf(spriteId);
  if (!sprite) return;
  sprite->OnDoubleClick();
  // The sprite reacts first; then the shared double-click AI learns its type, id and table id, so
  // that it can respond to furnishings in general.
  ArticleDoubleClickBiologyDynamicAI::GetInstance().ReceiveSpriteDoubleClick(sprite->SpriteType(), spriteId,
                                                                             sprite->TableID());
}

void RenovationEvent::OnUserLongPress(int spriteId, Vec2) {
  if (const Ptr<AbstractRenovationSprite> sprite = SpriteOf(spriteId)) sprite->OnLongPress();
}

void RenovationEvent::OnCameraFocusSprite(int spriteID, bool changeSize, bool isTutorial) {
  // During a tutorial only requests marked as the tutorial's own may move the camera, so that
  // other events don't pull the view away from what it shows. The focus on a position keeps the
  // same rule.
  if (Tutorial::GetInstance().InTutorial() && !isTutorial) return;
  const Ptr<AbstractRenovationSprite> sprite = SpriteOf(spriteID);
  if (!sprite || !cameraController) return;
  cameraController->FocusOn(sprite->Position(), changeSize);
}

void RenovationEvent::OnCameraFocusPos(Vec3 pos, bool changeSize, bool isTutorial) {
  if (Tutorial::GetInstance().InTutorial() && !isTutorial) return;
  if (cameraController) cameraController->FocusOn(pos, changeSize);
}

void RenovationEvent::SaveNow() const {
  if (!DataController) return;
  // The sync has to precede the store, which would otherwise write the data as it stood before the
  // change.
  DataController->SyncData();
  StorageManager::GetInstance().SaveLevelOri(levelId, false);
}

// The quit writes every table at once, the scene's with the player's.
void RenovationEvent::OnSystemQuit() {
  if (DataController) DataController->SyncData();
}

void RenovationEvent::OnSystemPause(bool pause, int64_t) {
  // The data is brought up to date when the pause begins; the end of the pause needs nothing.
  if (pause && DataController) DataController->SyncData();
}

void RenovationEvent::EnableGesture(bool enabled) { Notify(MSG_RENOVATION_GESTURE_ENABLE, enabled); }

void RenovationEvent::PlayStory(const std::string& name) {
  // Both an empty name and "-1" stand for no story. Returning here matters, since the lines below
  // would turn off the camera and gestures with no story to turn them on again.
  if (name.empty() || name == "-1") return Logger::LogError("Invalid Story Name ", name);
  if (story) story->Play(name);
  EnableSceneCamera(false);
  Notify(MSG_Renovation_ON_PLAY_STORY, name);
  // Gestures stay off until EnableGesture(true) is called by the completion signal or by
  // CancelStory.
  EnableGesture(false);
}

void RenovationEvent::SkipStory() {
  // If the story refuses to skip, no event is sent and an open dialogue stays. After a skip, the
  // camera and gestures are not restored here; that is left to the completion signal.
  if (!story || !story->Skip()) return;
  BIEventHelper::SendEvent("story_skip", {{"timelineid", story->Name()}});
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIDialogBoxView)) views.Close(UIDefine::UIDialogBoxView);
}

void RenovationEvent::ResumeStory() {
  if (story) story->Resume();
}

void RenovationEvent::CancelStory() {
  if (story) story->Cancel();
  EnableSceneCamera(true);
  // The schedule is told as well, so that it does not go on counting on a story that has been
  // called off.
  if (const Ptr<ScheduleProxy>& schedule = GameServer::GetInstance().scheduleProxy) schedule->CancelStory();
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIDialogBoxView)) views.Close(UIDefine::UIDialogBoxView);
  // Cancelling sends no completion signal from here, so this method itself brings back the views,
  // the camera and the gestures.
  views.CallTheseViewsBackToTheViewPort();
  EnableGesture(true);
}

void RenovationEvent::OnReceiveSignal(const std::string&, SignalType type, const std::string&, const std::string&,
                                      const std::string&) {
  // Other signal types on this message concern other listeners, such as the skin change that the
  // puddle system handles.
  if (type != SignalType::MarkOfComplete) return;
  EnableSceneCamera(true);
  EnableGesture(true);
}

void RenovationEvent::EnableSceneCamera(bool enabled) const {
  // The controller and the camera it serves are switched together, so the view is neither drawn
  // nor steered while a story has the screen.
  if (cameraController) cameraController->SetEnable(enabled);
  if (sceneCamera) sceneCamera->SetEnabled(enabled);
}

// Whoever asks hears back, also when there is no way.
void RenovationEvent::PathFind(Vec3 current, int oneHand, int theOtherHand, int destinction,
                               Action<std::vector<int>> callBack) {
  // Stays empty without a route service or a way to the goal, and an empty list is the answer the
  // asker gets.
  std::vector<int> nodes;
  if (route) route->FindRouteDijkstra(current, oneHand, theOtherHand, destinction, nodes);
  if (callBack) callBack(nodes);
}

void RenovationEvent::PathPosition(int nodeId, Action<Vec3> callBack) {
  // Unlike PathFind, this gives no answer without a route service, as there is no position that
  // could mean none. A caller must not wait for the callback.
  if (route && callBack) callBack(route->GetPosition(nodeId));
}

}  // namespace fern
