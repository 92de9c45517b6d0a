/*
 * Connects one running level to the rest of the game: it subscribes handlers to the map's
 * services, to a relay and to a message bus, and answers the requests that arrive there. BindEvent
 * and RelieveEvent form the pair around a level's life, and both walk the same wiring lists, so
 * that what was added can be taken off again. The handlers defined here mostly deal with saving.
 * They reach the map's record through DataController or SavedMap, change it or throw it away, and
 * then ask StorageManager to write it together with the player. Winning is the one ending whose
 * write is put off, by one frame, through a routine.
 */
#include "level/game_level_event.h"
#include "specials/incidents/incident_manager.h"

#include "activitylevel/messages.h"
#include "ads_analytics/ad_award_logic.h"
#include "ads_analytics/bi_event_helper.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/levels/level_config.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "heroes/messages.h"
#include "level/bubble_item.h"
#include "level/game_msg_center.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/level_place_search.h"
#include "level/level_reward_handle.h"
#include "level/level_system.h"
#include "level/listener_wiring.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/input/choose_target.h"
#include "map/messages.h"
#include "map/scene_manager.h"
#include "merge/articles/drag_behind_controller.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "merge/drops/placement/drop_place_search.h"
#include "merge/messages.h"
#include "merge/normal_article_data.h"
#include "merge/pipeline/merge_output.h"
#include "merge/pipeline/merge_system.h"
#include "newhome/messages.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "progression/views/ui_level_complete_model.h"
#include "specials/bubbles/messages.h"
#include "specials/clouds/merge_cloud_generate_controller.h"
#include "specials/incidents/incident_manager.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/animation/sprite_speak_controller.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/life/sprite_accelerate_elapse_time.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int kGoodsMailBubble = 3;  // the bubble that a map's mail arrives in

}  // namespace

// The services come in through the base class, so treasureMediator is already usable in this body.
// The four helpers must exist before BindEvent, which dereferences adAwardLogic,
// dragBehindController and spriteSpeakController without a test.
GameLevelEvent::GameLevelEvent(const Services& services) : GameLevelServices(services) {
  _dropPlaceSearch = std::make_unique<DropPlaceSearch>(treasureMediator);
  spriteSpeakController = Make<SpriteSpeakController>();
  adAwardLogic = Make<AdAwardLogic>(treasureMediator);
  dragBehindController = Make<DragBehindController>();
}

// Defined in this file, where DropPlaceSearch is a complete type: std::unique_ptr needs that to
// delete it.
GameLevelEvent::~GameLevelEvent() = default;

// Subscribes in two ways. Services and relay go through WireEvents with a wiring that adds, while
// the bus handlers are gathered in busListeners. A second call without RelieveEvent in between
// would run all these registrations again.
void GameLevelEvent::BindEvent() {
  WireEvents(ListenerWiring(true));
  dragBehindController->RegisterEvent();
  BindBus();
  spriteSpeakController->RegisterEvent();
}

// Undoes BindEvent. WireEvents runs through the same list with a wiring that removes, and clearing
// busListeners drops the bus handlers in one go, so a handler newly added to either needs no line
// of its own here.
void GameLevelEvent::RelieveEvent() {
  adAwardLogic->Release();
  WireEvents(ListenerWiring(false));
  dragBehindController->UnRegisterEvent();
  busListeners.Clear();
  spriteSpeakController->UnRegisterEvent();
}

// The listeners that the map's services and its relay hold for the hub, in one list for entry and exit.
void GameLevelEvent::WireEvents(const ListenerWiring& wire) {
  // The services dereferenced in this method, such as chooseTarget, mergeSystem, dropLogic and
  // spriteMgr, have to be set before BindEvent and still be set at RelieveEvent. Only
  // incidentManager and sceneMgr may be absent.
  ChooseTarget& choose = *chooseTarget;
  // Each entry names an add function, its matching remove function and the handler. The wiring
  // picks one of the two by its flag, so a pair that does not match would leave a listener behind
  // on exit.
  wire(choose, &ChooseTarget::AddChoosePersistentMoveListener, &ChooseTarget::RemoveChoosePersistentMoveListener,
       {this, &GameLevelEvent::OnChoosePersistentDragMoveEvent});
  wire(choose, &ChooseTarget::AddChooseDragMoveListener, &ChooseTarget::RemoveChooseDragMoveListener,
       {this, &GameLevelEvent::OnChooseDragMoveEvent});
  wire(choose, &ChooseTarget::AddChooseDragEndListener, &ChooseTarget::RemoveChooseDragEndListener,
       {this, &GameLevelEvent::OnChooseDragOverEvent});
  wire(choose, &ChooseTarget::AddChooseSpriteListener, &ChooseTarget::RemoveChooseSpriteListener,
       {this, &GameLevelEvent::OnChooseSpritePossessEvent});
  wire(choose, &ChooseTarget::AddChooseSpriteMoveToPosListener, &ChooseTarget::RemoveChooseSpriteMoveToPosListener,
       {this, &GameLevelEvent::OnChooseClickCellEvent});
  wire(choose, &ChooseTarget::AddChooseSpriteReleaseListener, &ChooseTarget::RemoveChooseSpriteReleaseListener,
       {this, &GameLevelEvent::OnChooseSpriteReleaseEvent});
  wire(choose, &ChooseTarget::AddTouchedMapCellListener, &ChooseTarget::RemoveTouchedMapCellListener,
       {this, &GameLevelEvent::OnTouchedMapCell});

  MergeSystem& merges = *mergeSystem;
  wire(merges, &MergeSystem::AddMergeListener, &MergeSystem::RemoveMergeListener,
       {this, &GameLevelEvent::OnMergeMomentEvent});
  // OnMergeEvent is overloaded, and a bare &GameLevelEvent::OnMergeEvent would not tell the
  // compiler which one is meant. The cast picks the one that takes the cell, the ids and four
  // ints; the relay uses the other.
  wire(merges, &MergeSystem::AddMergeSucceedListener, &MergeSystem::RemoveMergeSucceedListener,
       {this, static_cast<void (GameLevelEvent::*)(Cell, std::vector<int>, int, int, int, int)>(
                  &GameLevelEvent::OnMergeEvent)});
  wire(merges, &MergeSystem::AddMergeFaildListener, &MergeSystem::RemoveMergeFaildListener,
       {this, &GameLevelEvent::OnMergeFailEvent});
  wire(merges, &MergeSystem::AddMergeRetrivalResultListener, &MergeSystem::RemoveMergeRetrivalResultListener,
       {this, &GameLevelEvent::OnRetrievalMergeResultEvent});
  wire(merges, &MergeSystem::AddPrepareMergeActionListener, &MergeSystem::RemovePrepareMergeActionListener,
       {this, &GameLevelEvent::OnPrepareMergeActionEvent});

  // Picks the overload that takes a DropEntityData. It is named once because two sources feed it:
  // the drop logic and the ad awards. A change to that handler therefore affects both.
  const auto onDropBubble =
      static_cast<void (GameLevelEvent::*)(const DropEntityData&)>(&GameLevelEvent::OnDropBubbleEvent);
  DropLogic& drops = *dropLogic;
  // DropLogic exposes its events as members, so this form of the wiring takes the event itself
  // instead of an add and remove pair.
  wire(drops.DropArticleEvent, {this, &GameLevelEvent::OnDropArticleEvent});
  wire(drops.DropMonsterEvent, {this, &GameLevelEvent::OnDropMonsterEvent});
  wire(drops.DropBubbleEvent, {this, onDropBubble});
  wire(drops.DropCloudEvent, {this, &GameLevelEvent::OnDropCloudEvent});
  wire(drops.DropPurpleBallEvent, {this, &GameLevelEvent::OnDropPurpleBallEvent});
  wire(drops.DropAirBalloonEvent, {this, &GameLevelEvent::OnDropAirBalloonEvent});
  wire(drops.DropToLevelEvent, {this, &GameLevelEvent::DropToLevel});
  wire(*adAwardLogic, &AdAwardLogic::AddDropBubbleEvent, &AdAwardLogic::RemoveDropBubbleEvent, {this, onDropBubble});

  wire(*mergeOutput, &MergeOutput::AddDropArticleEvent, &MergeOutput::RemoveDropArticleEvent,
       {this, &GameLevelEvent::OnStartToDropSpriteWhenMergeEvent});
  wire(*mergeOutput, &MergeOutput::AddDropGroupEvent, &MergeOutput::RemoveDropGroupEvent,
       {this, &GameLevelEvent::OnMergeDrop});
  wire(*mergeOutput, &MergeOutput::AddMergeCloudEvent, &MergeOutput::RemoveMergeCloudEvent,
       {this, &GameLevelEvent::OnMergeCloud});
  // Groups dropped by the cloud generator and groups dropped by a merge end in the same handler,
  // OnMergeDrop.
  wire(*mergeCloudGenerateController, &MergeCloudGenerateController::AddDropGroupEvent,
       &MergeCloudGenerateController::RemoveDropGroupEvent, {this, &GameLevelEvent::OnMergeDrop});
  wire(*spriteMgr, &SpriteProxy::AddSpriteChangeListenner, &SpriteProxy::RemoveSpriteChangeListenner,
       {this, &GameLevelEvent::OnSpriteChange});
  // Tested on entry and again on exit. The pointer must be the same at both times, or the handler
  // added on entry is not the one taken off. The same holds for sceneMgr below.
  if (incidentManager) {
    wire(*incidentManager, &IncidentManager::AddIncidentEvent, &IncidentManager::RemoveIncidentEvent,
         {this, &GameLevelEvent::OnTriggerIncident});
  }
  if (sceneMgr) {
    wire(*sceneMgr, &SceneManager::AddOnCellUnlockListener, &SceneManager::RemoveOnCellUnlockListener,
         {this, &GameLevelEvent::OnCellUnlock});
  }

  WireRelay(wire);
  WireGround(wire);
}

// The relay's half of the wiring, split off from WireEvents and run with the same wiring object,
// so it too serves both entry and exit. The relay itself is dereferenced untested and must outlast
// RelieveEvent.
void GameLevelEvent::WireRelay(const ListenerWiring& wire) {
  GameMsgCenter& relay = *msgCenter;
  wire(relay, &GameMsgCenter::AddCreateSpriteListener, &GameMsgCenter::RemoveCreateSpriteListener,
       {this, &GameLevelEvent::OnSpriteCreate});
  wire(relay, &GameMsgCenter::AddCreateSpriteByMergeListener, &GameMsgCenter::RemoveCreateSpriteByMergeListener,
       {this, &GameLevelEvent::OnSpriteCreateByMerge});
  wire(relay, &GameMsgCenter::AddSpriteRemoveListener, &GameMsgCenter::RemoveSpriteRemoveListener,
       {this, &GameLevelEvent::OnSpriteRemoveEvent});
  wire(relay, &GameMsgCenter::AddSpriteDyingListener, &GameMsgCenter::RemoveSpriteDyingListener,
       {this, &GameLevelEvent::OnSpriteDyingEvent});
  wire(relay, &GameMsgCenter::AddTransportPositionListener, &GameMsgCenter::RemoveTransportPositionListener,
       {this, &GameLevelEvent::OnTransportPosition});
  wire(relay, &GameMsgCenter::AddStartToDropEvent, &GameMsgCenter::RemoveStartToDropEvent,
       {this, &GameLevelEvent::OnStartToDropEvent});
  wire(relay, &GameMsgCenter::AddStartToDropSpriteEvent, &GameMsgCenter::RemoveStartToDropSpriteEvent,
       {this, &GameLevelEvent::OnStartToDropSpriteEvent});
  wire(relay, &GameMsgCenter::AddDragBehind, &GameMsgCenter::RemoveDragBehind, {this, &GameLevelEvent::OnDragBehind});
  wire(relay, &GameMsgCenter::AddFindCell, &GameMsgCenter::RemoveFindCell, {this, &GameLevelEvent::OnFindCell});
  wire(relay, &GameMsgCenter::AddDropCellCheck, &GameMsgCenter::RemoveDropCellCheck,
       {this, &GameLevelEvent::OnDropCellCheck});
  wire(relay, &GameMsgCenter::AddDropArticleCellCheck, &GameMsgCenter::RemoveDropArticleCellCheck,
       {this, &GameLevelEvent::OnDropArticleCellCheck});
  wire(relay, &GameMsgCenter::AddStartToDropDataEvent, &GameMsgCenter::RemoveStartToDropDataEvent,
       {this, &GameLevelEvent::OnStartTryDrop});
  wire(relay, &GameMsgCenter::AddOnDropProbability, &GameMsgCenter::RemoveOnDropProbability,
       {this, &GameLevelEvent::OnDropProbability});
  wire(relay, &GameMsgCenter::AddLevelPropertyEvent, &GameMsgCenter::RemoveLevelPropertyEvent,
       {this, &GameLevelEvent::OnLevelProperty});
  wire(relay, &GameMsgCenter::AddRouteEvent, &GameMsgCenter::RemoveRouteEvent, {this, &GameLevelEvent::OnRoute});
  wire(relay, &GameMsgCenter::AddLevelComplete, &GameMsgCenter::RemoveLevelComplete,
       {this, &GameLevelEvent::OnLevelComplete});
  wire(relay, &GameMsgCenter::AddLevelCompleteCureCell, &GameMsgCenter::RemoveLevelCompleteCureCell,
       {this, &GameLevelEvent::OnCureAllCell});
  wire(relay, &GameMsgCenter::AddLevelRewardArticleCell, &GameMsgCenter::RemoveLevelRewardArticleCell,
       {this, &GameLevelEvent::OnLevelRewardArticleCell});
  wire(relay, &GameMsgCenter::AddNeedFocusSpriteListener, &GameMsgCenter::RemoveNeedFocusSpriteListener,
       {this, &GameLevelEvent::OnNeedFocusSprite});
  // The overload that takes a list of ids and a flag; the merge system's success event is wired to
  // the other one, which also gets a cell.
  wire(relay, &GameMsgCenter::AddUIMergeCharacterListener, &GameMsgCenter::RemoveUIMergeCharacterListener,
       {this, static_cast<void (GameLevelEvent::*)(std::vector<int>, bool)>(&GameLevelEvent::OnMergeEvent)});
  wire(relay, &GameMsgCenter::AddCharacterSleepDoneListener, &GameMsgCenter::RemoveCharacterSleepDoneListener,
       {this, &GameLevelEvent::OnCharacterSleepDone});
  wire(relay, &GameMsgCenter::AddAttackEvent, &GameMsgCenter::RemoveAttackEvent,
       {this, &GameLevelEvent::OnAttackTarget});
  wire(relay, &GameMsgCenter::AddEnableMergeSprite, &GameMsgCenter::RemoveEnableMergeSprite,
       {this, &GameLevelEvent::OnEnableMergeSprite});
  // Three drop paths have similar names. This one takes an int, a list of BubbleItem and a
  // position, the DropEntityData overload serves the drop logic and the ads, and OnDropBubble on
  // the next entry is a separate method.
  wire(relay, &GameMsgCenter::AddDropBubbleItem, &GameMsgCenter::RemoveDropBubbleItem,
       {this,
        static_cast<void (GameLevelEvent::*)(int, std::vector<BubbleItem>, Vec3)>(&GameLevelEvent::OnDropBubbleEvent)});
  wire(relay, &GameMsgCenter::AddDropBubble, &GameMsgCenter::RemoveDropBubble, {this, &GameLevelEvent::OnDropBubble});
  wire(relay, &GameMsgCenter::AddReplaceSpritePlace, &GameMsgCenter::RemoveReplaceSpritePlace,
       {this, &GameLevelEvent::OnSpriteReplace});
  wire(relay, &GameMsgCenter::AddAddScoreListener, &GameMsgCenter::RemoveAddScoreListener,
       {this, &GameLevelEvent::DoAddScore});
  wire(relay, &GameMsgCenter::AddSystemQuit, &GameMsgCenter::RemoveSystemQuit, {this, &GameLevelEvent::OnSystemQuit});
  wire(relay, &GameMsgCenter::AddSystemLeave, &GameMsgCenter::RemoveSystemLeave,
       {this, &GameLevelEvent::OnSystemLeave});
  wire(relay, &GameMsgCenter::AddSystemPause, &GameMsgCenter::RemoveSystemPause,
       {this, &GameLevelEvent::OnSystemPause});
  wire(relay, &GameMsgCenter::AddGameLogout, &GameMsgCenter::RemoveGameLogout, {this, &GameLevelEvent::OnGameLogout});
  wire(relay, &GameMsgCenter::OnAddDropIllusory, &GameMsgCenter::OnRemoveDropIllusory,
       {this, &GameLevelEvent::OnDropIllusoryEvent});
  // MailPlace and CurrentLevel return a value, as do GetDropArchiveData, GetHeroInfoData and
  // GetShopInBubbleData further down. These entries are questions that the relay puts to the
  // level, not notices of something that happened.
  wire(relay, &GameMsgCenter::AddMailPlace, &GameMsgCenter::RemoveMailPlace, {this, &GameLevelEvent::MailPlace});
  wire(relay, &GameMsgCenter::AddCurrentLevel, &GameMsgCenter::RemoveCurrentLevel,
       {this, &GameLevelEvent::CurrentLevel});
  wire(relay, &GameMsgCenter::AddStorageWriteInLevelListener, &GameMsgCenter::RemoveStorageWriteInLevelListener,
       {this, &GameLevelEvent::OnStorageWriteInLevel});
  wire(relay, &GameMsgCenter::AddGetDropArchiveData, &GameMsgCenter::RemoveGetDropArchiveData,
       {this, &GameLevelEvent::GetDropArchiveData});
  wire(relay, &GameMsgCenter::AddMapGroupUnlock, &GameMsgCenter::RemoveMapGroupUnlock,
       {this, &GameLevelEvent::OnMapGroupUnlock});
  wire(relay, &GameMsgCenter::AddNeedFocusPosListener, &GameMsgCenter::RemoveNeedFocusPosListener,
       {this, &GameLevelEvent::OnNeedFocusPos});
  wire(relay, &GameMsgCenter::AddLevelLoadedListener, &GameMsgCenter::RemoveLevelLoadedListener,
       {this, &GameLevelEvent::OnStartLevel});
  wire(relay, &GameMsgCenter::AddEpitaphReceive, &GameMsgCenter::RemoveEpitaphReceive,
       {this, &GameLevelEvent::OnEpitaphReceive});
  // Leads to OnMapNoNormalCell, which may end the level as failed by calling OnLevelComplete
  // directly, without going through the relay's level-complete event.
  wire(relay, &GameMsgCenter::AddMapNoNomalCell, &GameMsgCenter::RemoveMapNoNomalCell,
       {this, &GameLevelEvent::OnMapNoNormalCell});
  wire(relay, &GameMsgCenter::AddAltarUpgrade, &GameMsgCenter::RemoveAltarUpgrade,
       {this, &GameLevelEvent::OnAltarUpgrade});
  wire(relay, &GameMsgCenter::AddSPHPChange, &GameMsgCenter::RemoveSPHPChange,
       {this, &GameLevelEvent::CharacterSPHPChange});
  wire(relay, &GameMsgCenter::AddHeroUseBuff, &GameMsgCenter::RemoveHeroUseBuff,
       {this, &GameLevelEvent::OnHeroUseBuff});
  wire(relay, &GameMsgCenter::AddDropArticleNoCell, &GameMsgCenter::RemoveDropArticleNoCell,
       {this, &GameLevelEvent::OnDropArticleNoCell});
  wire(relay, &GameMsgCenter::AddSummonerRelease, &GameMsgCenter::RemoveSummonerRelease,
       {this, &GameLevelEvent::OnSummonerRelease});
  wire(relay, &GameMsgCenter::AddTurretAttack, &GameMsgCenter::RemoveTurretAttack,
       {this, &GameLevelEvent::OnTurretAttact});
  wire(relay, &GameMsgCenter::AddShakeCamera, &GameMsgCenter::RemoveShakeCamera,
       {this, &GameLevelEvent::OnShakeCamera});
  wire(relay, &GameMsgCenter::AddNormalArticleToBubble, &GameMsgCenter::RemoveNormalArticleToBubble,
       {this, &GameLevelEvent::NormalArticleToBubble});
  wire(relay, &GameMsgCenter::AddHeroChangeSkin, &GameMsgCenter::RemoveHeroChangeSkin,
       {this, &GameLevelEvent::HeroChangeSkin});
  wire(relay, &GameMsgCenter::AddHeroBuffState, &GameMsgCenter::RemoveHeroBuffState,
       {this, &GameLevelEvent::HeroBuffState});
  wire(relay, &GameMsgCenter::AddGetHeroInfoData, &GameMsgCenter::RemoveGetHeroInfoData,
       {this, &GameLevelEvent::GetHeroInfoData});
  wire(relay, &GameMsgCenter::AddGetShopBubbleData, &GameMsgCenter::RemoveGetShopBubbleData,
       {this, &GameLevelEvent::GetShopInBubbleData});
  wire(relay, &GameMsgCenter::AddUIFlyEvent, &GameMsgCenter::RemoveUIFlyEvent, {this, &GameLevelEvent::OnUIFlyItem});
  wire(relay, &GameMsgCenter::AddUIFlyToWorldEvent, &GameMsgCenter::RemoveUIFlyToWorldEvent,
       {this, &GameLevelEvent::OnUIFlyItemToWorld});
  wire(relay, &GameMsgCenter::AddNewHomeTaskComplete, &GameMsgCenter::RemoveNewHomeTaskComplete,
       {this, &GameLevelEvent::OnNewHomeTaskComplete});
  wire(relay, &GameMsgCenter::AddStoryCreateNewRenovationTask, &GameMsgCenter::RemoveStoryCreateNewRenovationTask,
       {this, &GameLevelEvent::OnStoryCreateNewRenovationTask});
  wire(relay, &GameMsgCenter::AddUiCommonTipsOpen, &GameMsgCenter::RemoveUiCommonTipsOpen,
       {this, &GameLevelEvent::OnUiCommonTipsOpen});
  wire(relay, &GameMsgCenter::AddOnUIRewardView, &GameMsgCenter::RemoveOnUIRewardView,
       {this, &GameLevelEvent::OnUiRewardViewShowReward});
}

// The bus handlers need no remove function beside them: each is added to busListeners, and
// RelieveEvent clears that as a whole. A handler registered on the bus by other means would
// survive the level's exit.
void GameLevelEvent::BindBus() {
  busListeners.Add(MSG_SPRITE_PUT_DOWN_CELL, {this, &GameLevelEvent::OnSpritePutDownCell});
  busListeners.Add(MSG_CAMERA_FRAME_SPRITE, {this, &GameLevelEvent::OnNeedFrameSprite});
  busListeners.Add(MSG_SPRITE_STATISTICS_CHANGED, {this, &GameLevelEvent::OnStatistisChange});
  busListeners.Add(MSG_DERIVATE_MERGE_FINISH, {this, &GameLevelEvent::OnArticleMergeDone});
  busListeners.Add(MSG_SPREITE_DATA_ARCHIVE, {this, &GameLevelEvent::AddSpriteArchive});
  busListeners.Add(MSG_BUBBLE_CREATE_FROM_ARCHIVE, {this, &GameLevelEvent::CreateBubbleFromArchive});
  busListeners.Add(MSG_SEARCH_EMPTY_CELL, {this, &GameLevelEvent::OnSearchEmptyCell});
  busListeners.Add(MSG_MAP_ARTICLE_CHANGE, {this, &GameLevelEvent::SetIncidentFactor});
  busListeners.Add(MSG_BACKPACK_GRID, {this, &GameLevelEvent::PetsBackpackGrid});
  busListeners.Add(MSG_SPINE_CONVERSION_DATA, {this, &GameLevelEvent::GetActivityOrderConversionData});
  busListeners.Add(MSG_SPINE_ORDER_CHANGE_SKIN, {this, &GameLevelEvent::SpineOrderChangeSkin});
  busListeners.Add(MSG_UI_VIEW_OPEN, {this, &GameLevelEvent::FrameCustomersBesideNewTasks});
  BindPlots();
}

// Gives null when there is no level system or when it holds no controller. Callers here test the
// result before use, and treat a missing controller as a map that has nothing to save. The pointer
// is borrowed: fetch it anew for each call instead of keeping it.
LevelPersistentController* GameLevelEvent::DataController() const {
  return levelSystem ? levelSystem->DataController.Get() : nullptr;
}

// One step further than DataController, to the record itself, and null as soon as either step is
// missing. The record can be thrown away when a level ends, so the pointer is good for the current
// call only.
LevelPersistentData* GameLevelEvent::SavedMap() const {
  const LevelPersistentController* save = DataController();
  return save ? save->data.Get() : nullptr;
}

void GameLevelEvent::OnCureAllCell(const Action<>& callback) { levelRewardHandle->CureAllCell(callback); }

// Looks for a place on the board where a reward article of this size fits, and answers through the
// callback. A sprite that is not an article skips the search and gets the same answer as a full
// board: false.
void GameLevelEvent::OnLevelRewardArticleCell(int articleTableId, const Action<bool, Vec3>& callBack) {
  std::optional<Cell> cell;
  // Type is a set of bits, so the test below asks for the article bit and lets other bits be set
  // beside it. Text that does not parse counts as 0, which has no bits and so is no article.
  const int64_t type = TryParseLong(TableDatas::GetDataSprite(articleTableId, "Type").value_or("")).value_or(0);
  if ((type & GameConstants::GAMEOBJECT_SPRITE_ARTICLE) != 0) {
    // Each side falls back to 1 on its own: a width of 2 with a height that does not parse
    // searches for a 2 by 1 place.
    const Cell size(TryParseInt(TableDatas::GetDataArticle(articleTableId, "SizeWidth").value_or("")).value_or(1),
                    TryParseInt(TableDatas::GetDataArticle(articleTableId, "SizeHeight").value_or("")).value_or(1));
    cell = LevelPlaceSearch::SearchLevel(*treasureMediator, size);
  }
  // The position is meaningful only when the flag is true. Without a place it is just the world
  // point of cell 0, there to fill the argument.
  if (callBack) callBack(cell.has_value(), GlobalGrid::ConvertCellToWorld(cell.value_or(Cell(0))));
}

// Winning, losing and resetting throw the map's save away; leaving keeps it. Each saves the map and the player. The
// merge that wins pays its score, and the home level-up that the score may bring, after the win: the win is written
// with them, in the next frame. What the level gave the player and still lies on its board goes home first.
void GameLevelEvent::OnLevelComplete(LevelCompleteStuta levelCompleteStuta) {
  LevelPersistentController* save = DataController();
  // Sync keeps the map, so its goods stay on the board and mailing them as well would double them.
  // The other endings destroy the save, and the mail has to be posted before that happens below.
  if (levelCompleteStuta != LevelCompleteStuta::Sync) MailHomeTheGoodsLeftOnTheBoard();
  switch (levelCompleteStuta) {
    case LevelCompleteStuta::Succeed:
      Notify(MSG_TASK_NOTIFYTASK_COMPLETELEVEL);
      BIEventHelper::level.action = BI::LevelAction::成功;
      // From here on the map's record is given up, while Sync further down writes the live map
      // into it. Without a controller only this step is skipped; the analytics and the write to
      // storage still take place.
      if (save) save->Destory();
      if (levelId == 651) BIEventHelper::SendEventOnlyAF("first_timelimit_id651");
      BIEventHelper::OnLevelSuccess(levelId);
      break;
    case LevelCompleteStuta::Failed:
      BIEventHelper::level.action = BI::LevelAction::失败;
      if (save) save->Destory();
      break;
    case LevelCompleteStuta::Sync:
      BIEventHelper::level.action = BI::LevelAction::主动退出;
      if (save) save->SyncData();
      break;
    case LevelCompleteStuta::Reset:
      // Reset reports the same action as Sync, so the action alone does not tell a restarted level
      // from one that was left. What differs is the save: destroyed here, kept there.
      BIEventHelper::level.action = BI::LevelAction::主动退出;
      if (save) save->Destory();
      break;
  }
  if (levelCompleteStuta == LevelCompleteStuta::Succeed) {
    // The map's save is gone from the tree already and the winning merge's pay is on its way: a write queued before
    // the win waits to go with it.
    writesHeldForTheWin = StorageManager::GetInstance().HoldQueuedSaves();
    // The method returns before anything is written. SaveTheWin does the write in the next frame
    // and then lets go of the held saves, so both members must stay untouched until it has run.
    savingTheWin = StartRoutine(this, SaveTheWin());
    return;
  }
  SaveTheMapAndThePlayer();
}

// Waits one frame so that whatever the winning merge still pays out in the current one is
// included. The hold is released last: letting it go before the save is requested would let an
// older queued write out ahead of the win.
Routine GameLevelEvent::SaveTheWin() {
  co_await NextFrame();
  SaveTheMapAndThePlayer();
  writesHeldForTheWin = nullptr;
}

// A claimed task's coin or gift box, and whatever the gift box let out, belong to the player from the moment they land
// on the board; tapping them only takes them in. A level whose save is thrown away would throw them away with it, so
// those still standing go to the new homeland's mailbox, where every way out of a level leads, and arrive there in a
// mail bubble. The mail is written into the archive now and saved with the emptied map, so a kill keeps both or
// neither. The level's own pieces stay behind: they came with its board, from its source or from its merges.
void GameLevelEvent::MailHomeTheGoodsLeftOnTheBoard() {
  using namespace GameConstants;
  // A level whose type does not parse counts as type 0. Only the three types named in the next
  // line go on to the mailing; for any other level the goods are left where they are.
  const int type = TryParseInt(TableDatas::GetDataLevel(levelId, "Type").value_or("")).value_or(0);
  if (type != GAME_LEVEL_TYPE_NORMAL && type != GAME_LEVEL_TYPE_TIME && type != GAME_LEVEL_TYPE_HIDE) return;
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!mail || !sprites) return;
  std::string bundle;
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
    // Skips empty entries, sprites that are already dying or dead, and anything that is not an
    // article, since only an article can carry the record read next.
    if (!sprite || sprite->MonitorDead() || !sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE)) continue;
    const Ptr<NormalArticleData> record = sprite->Record().As<NormalArticleData>();
    if (!record) continue;
    // The source kept in the record decides, not the kind of article. Two equal coins can stand
    // side by side, and only the one that came from a claimed task is mailed.
    if (record->sourceType != SPRITE_SOURCE_TASK_RECEIVE_DROP) continue;
    // The bundle id is fetched at the first article that qualifies and then reused, so a board
    // without such goods asks for none. With three of them there are three mails under one id.
    if (bundle.empty()) bundle = MailPostData::GetMailBundleID();
    mail->SendMailByArticle(HeroicInstanceLevelID, sprite->TableID(), bundle, kGoodsMailBubble);
  }
}

// Refreshes the player's tables and then asks for a write that is not waited for. The map is not
// refreshed here: the caller must already have synced or destroyed its record, as OnLevelComplete
// does before either route to this method.
void GameLevelEvent::SaveTheMapAndThePlayer() {
  if (const Ptr<Player>& player = GameServer::GetInstance().player) player->SyncData();
  StorageManager::GetInstance().SaveMapAndPlayerOri(levelId, true);
}

// Going to the background writes the map into the archive, which is then saved whole; coming back catches up.
void GameLevelEvent::OnSystemPause(bool pause, int64_t intervalTime) {
  if (pause) {
    if (LevelPersistentController* save = DataController()) save->SyncData();
  } else {
    // Whole division drops the rest: 2999 becomes 2, and anything under 1000 becomes 0. The
    // interval is used only on coming back; on pausing it is ignored.
    SpriteAccelerateElapseTime::Accelerate(intervalTime / 1000);
  }
}

// The quit writes every table at once, the map's with the player's.
void GameLevelEvent::OnSystemQuit() {
  // Only brings the map's record up to date and asks for no write of its own, since the quit does
  // the writing afterwards.
  if (LevelPersistentController* save = DataController()) save->SyncData();
}

void GameLevelEvent::OnSystemLeave(bool) {}

void GameLevelEvent::OnGameLogout(bool) { Logger::Log("GameLevelEvent OnGameLogout"); }

// A request that is not `async` is on disk when it returns, as a grant must be before the store forgets its purchase.
// Either kind writes the map with the player's tables: what the map paid out sits in the wallet while the map's own
// change waits, and what the wallet paid for sits on the map.
void GameLevelEvent::OnStorageWriteInLevel(int type, bool, bool async) {
  if (type != GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER &&
      type != GameConstants::STORAGE_WRITE_INLEVEL_TYPE_LEVEL)
    return;
  // Both records are refreshed before the write is requested. In the other order storage would be
  // given the state from before this request, and a grant just made could be missing from it.
  if (LevelPersistentController* save = DataController()) save->SyncData();
  if (const Ptr<Player>& player = GameServer::GetInstance().player) player->SyncData();
  StorageManager::GetInstance().SaveMapAndPlayerOri(levelId, async);
}

void GameLevelEvent::DoAddScore(int score) {
  // The score is added to the map's record in memory and reaches storage with the next save.
  // Without a record the points are dropped silently.
  if (LevelPersistentData* saved = SavedMap()) saved->score += score;
}

void GameLevelEvent::AddSpriteArchive(Ptr<BaseSpriteData> data) {
  if (LevelPersistentController* save = DataController()) save->AddSpriteData(data);
}

// Only the first bubble that waits is made.
void GameLevelEvent::CreateBubbleFromArchive() {
  LevelPersistentData* saved = SavedMap();
  if (!saved) return;
  for (const Ptr<BubbleSpriteData>& bubble : saved->spriteArchiveData->BubbleDataList) {
    // Bubbles already made are passed over. If all of them are, or the list is empty, the loop
    // runs out and nothing happens, so a message too many does no harm.
    if (bubble->IsCreate) continue;
    spriteMgr->AddFromeArchive(bubble, true);
    return;
  }
}

// Null when the level has no record. The caller shares the record's own object, so changes made
// through it become part of the map's data.
Ptr<DropArchiveData> GameLevelEvent::GetDropArchiveData() {
  const LevelPersistentData* saved = SavedMap();
  return saved ? saved->dropArchiveData : nullptr;
}

int GameLevelEvent::CurrentLevel() { return levelId; }

// Without healthy ground a level is lost. A home map cannot be: failing it would destroy its save, and the player
// would play on a map that is never saved again. Its ground is only waiting to be cured.
void GameLevelEvent::OnMapNoNormalCell() {
  // Both ends of the range count as home maps, and so does every id between them. This relies on
  // the renovation id being the lower of the two constants.
  if (levelId >= GameConstants::RenovationLevelID && levelId <= GameConstants::HomeLandLevelID) {
    return Logger::Log(Logger::StrConcat("GameLevelEvent no normal cell left on home map ", levelId));
  }
  // The level is ended first, which mails the goods, destroys the save and requests the write. The
  // view is opened after that and only shows the outcome; its model carries the state and the
  // level id.
  OnLevelComplete(LevelCompleteStuta::Failed);
  const auto model = Make<UILevelCompleteModel>();
  model->state = LevelCompleteStuta::Failed;
  model->levelId = levelId;
  UIManager::GetInstance().Open(UIDefine::UILevelCompleteView, model);
}

Ptr<HeroInfoData> GameLevelEvent::GetHeroInfoData() {
  const LevelPersistentData* saved = SavedMap();
  return saved ? saved->heroInfoData : nullptr;
}

Ptr<ShopInBubbleData> GameLevelEvent::GetShopInBubbleData() {
  const LevelPersistentData* saved = SavedMap();
  return saved ? saved->shopInBubbleData : nullptr;
}

void GameLevelEvent::GetActivityOrderConversionData(const Action<Ptr<ActivityOrderConversionData>>& callBack) {
  const LevelPersistentData* saved = SavedMap();
  // The callback is run even without a record and then gets null, so the asker always hears back.
  // PetsBackpackGrid below behaves differently.
  if (callBack) callBack(saved ? saved->activityOrderConversionData : nullptr);
}

// The backpack only grows; the answer is its size either way.
void GameLevelEvent::PetsBackpackGrid(const Action<int>& callBack, int addCount) {
  LevelPersistentData* saved = SavedMap();
  // Without a record the callback is not run at all, so an asker must not wait for it.
  if (!saved) return;
  // With 20 slots, adding 5 stores and answers 25, while 0 or a negative count changes nothing and
  // answers 20. Passing 0 is thus the way to ask for the size alone.
  if (addCount > 0) saved->backpackGrid += addCount;
  if (callBack) callBack(saved->backpackGrid);
}

// The map lies at the world's origin, so the level's drop point is a world point.
Vec3 GameLevelEvent::MailPlace() {
  LevelPersistentController* save = DataController();
  // Falls back to the world's origin when the controller or its level config is missing. The
  // caller cannot tell that from a drop point that really lies there.
  return save && save->lc ? save->lc->drop.GetDropPosition() : Vec3(0);
}

}  // namespace fern
