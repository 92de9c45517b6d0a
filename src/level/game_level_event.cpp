#include "level/game_level_event.h"
#include "specials/incidents/incident_manager.h"

#include "activitylevel/messages.h"
#include "ads_analytics/ad_award_logic.h"
#include "ads_analytics/bi_event_helper.h"
#include "base/parse.h"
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
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/input/choose_target.h"
#include "map/messages.h"
#include "merge/articles/drag_behind_controller.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "merge/drops/placement/drop_place_search.h"
#include "merge/messages.h"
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

namespace fern {

GameLevelEvent::GameLevelEvent(const Services& services) : GameLevelServices(services) {
  _dropPlaceSearch = std::make_unique<DropPlaceSearch>(treasureMediator);
  spriteSpeakController = Make<SpriteSpeakController>();
  adAwardLogic = Make<AdAwardLogic>(treasureMediator);
  dragBehindController = Make<DragBehindController>();
}

GameLevelEvent::~GameLevelEvent() = default;

// Every listener that is added here is taken out again by RelieveEvent, with the same pair.
void GameLevelEvent::BindEvent() {
  ChooseTarget& choose = *chooseTarget;
  choose.AddChoosePersistentMoveListener({this, &GameLevelEvent::OnChoosePersistentDragMoveEvent});
  choose.AddChooseDragMoveListener({this, &GameLevelEvent::OnChooseDragMoveEvent});
  choose.AddChooseDragEndListener({this, &GameLevelEvent::OnChooseDragOverEvent});
  choose.AddChooseSpriteListener({this, &GameLevelEvent::OnChooseSpritePossessEvent});
  choose.AddChooseSpriteMoveToPosListener({this, &GameLevelEvent::OnChooseClickCellEvent});
  choose.AddChooseSpriteReleaseListener({this, &GameLevelEvent::OnChooseSpriteReleaseEvent});
  choose.AddTouchedMapCellListener({this, &GameLevelEvent::OnTouchedMapCell});

  MergeSystem& merges = *mergeSystem;
  merges.AddMergeListener({this, &GameLevelEvent::OnMergeMomentEvent});
  merges.AddMergeSucceedListener(
      {this, static_cast<void (GameLevelEvent::*)(Cell, std::vector<int>, int, int, int, int)>(
                 &GameLevelEvent::OnMergeEvent)});
  merges.AddMergeFaildListener({this, &GameLevelEvent::OnMergeFailEvent});
  merges.AddMergeRetrivalResultListener({this, &GameLevelEvent::OnRetrievalMergeResultEvent});
  merges.AddPrepareMergeActionListener({this, &GameLevelEvent::OnPrepareMergeActionEvent});

  DropLogic& drops = *dropLogic;
  drops.DropArticleEvent.Add({this, &GameLevelEvent::OnDropArticleEvent});
  drops.DropMonsterEvent.Add({this, &GameLevelEvent::OnDropMonsterEvent});
  drops.DropBubbleEvent.Add(
      {this, static_cast<void (GameLevelEvent::*)(const DropEntityData&)>(&GameLevelEvent::OnDropBubbleEvent)});
  drops.DropCloudEvent.Add({this, &GameLevelEvent::OnDropCloudEvent});
  drops.DropPurpleBallEvent.Add({this, &GameLevelEvent::OnDropPurpleBallEvent});
  drops.DropAirBalloonEvent.Add({this, &GameLevelEvent::OnDropAirBalloonEvent});
  drops.DropToLevelEvent.Add({this, &GameLevelEvent::DropToLevel});
  adAwardLogic->AddDropBubbleEvent(
      {this, static_cast<void (GameLevelEvent::*)(const DropEntityData&)>(&GameLevelEvent::OnDropBubbleEvent)});

  mergeOutput->AddDropArticleEvent({this, &GameLevelEvent::OnStartToDropSpriteWhenMergeEvent});
  mergeOutput->AddDropGroupEvent({this, &GameLevelEvent::OnMergeDrop});
  mergeOutput->AddMergeCloudEvent({this, &GameLevelEvent::OnMergeCloud});
  mergeCloudGenerateController->AddDropGroupEvent({this, &GameLevelEvent::OnMergeDrop});
  dragBehindController->RegisterEvent();
  spriteMgr->AddSpriteChangeListenner({this, &GameLevelEvent::OnSpriteChange});

  BindRelay();
  BindGround();
  BindBus();
  spriteSpeakController->RegisterEvent();
}

void GameLevelEvent::BindRelay() {
  GameMsgCenter& relay = *msgCenter;
  relay.AddCreateSpriteListener({this, &GameLevelEvent::OnSpriteCreate});
  relay.AddCreateSpriteByMergeListener({this, &GameLevelEvent::OnSpriteCreateByMerge});
  relay.AddSpriteRemoveListener({this, &GameLevelEvent::OnSpriteRemoveEvent});
  relay.AddSpriteDyingListener({this, &GameLevelEvent::OnSpriteDyingEvent});
  relay.AddTransportPositionListener({this, &GameLevelEvent::OnTransportPosition});
  relay.AddStartToDropEvent({this, &GameLevelEvent::OnStartToDropEvent});
  relay.AddStartToDropSpriteEvent({this, &GameLevelEvent::OnStartToDropSpriteEvent});
  relay.AddDragBehind({this, &GameLevelEvent::OnDragBehind});
  relay.AddFindCell({this, &GameLevelEvent::OnFindCell});
  relay.AddDropCellCheck({this, &GameLevelEvent::OnDropCellCheck});
  relay.AddDropArticleCellCheck({this, &GameLevelEvent::OnDropArticleCellCheck});
  relay.AddStartToDropDataEvent({this, &GameLevelEvent::OnStartTryDrop});
  relay.AddOnDropProbability({this, &GameLevelEvent::OnDropProbability});
  relay.AddLevelPropertyEvent({this, &GameLevelEvent::OnLevelProperty});
  relay.AddRouteEvent({this, &GameLevelEvent::OnRoute});
  relay.AddLevelComplete({this, &GameLevelEvent::OnLevelComplete});
  relay.AddLevelCompleteCureCell({this, &GameLevelEvent::OnCureAllCell});
  relay.AddLevelRewardArticleCell({this, &GameLevelEvent::OnLevelRewardArticleCell});
  relay.AddNeedFocusSpriteListener({this, &GameLevelEvent::OnNeedFocusSprite});
  relay.AddUIMergeCharacterListener(
      {this, static_cast<void (GameLevelEvent::*)(std::vector<int>, bool)>(&GameLevelEvent::OnMergeEvent)});
  relay.AddCharacterSleepDoneListener({this, &GameLevelEvent::OnCharacterSleepDone});
  relay.AddAttackEvent({this, &GameLevelEvent::OnAttackTarget});
  relay.AddEnableMergeSprite({this, &GameLevelEvent::OnEnableMergeSprite});
  if (incidentManager) incidentManager->AddIncidentEvent({this, &GameLevelEvent::OnTriggerIncident});
  relay.AddDropBubbleItem({this, static_cast<void (GameLevelEvent::*)(int, std::vector<BubbleItem>, Vec3)>(
                                     &GameLevelEvent::OnDropBubbleEvent)});
  relay.AddDropBubble({this, &GameLevelEvent::OnDropBubble});
  relay.AddReplaceSpritePlace({this, &GameLevelEvent::OnSpriteReplace});
  relay.AddAddScoreListener({this, &GameLevelEvent::DoAddScore});
  relay.AddSystemQuit({this, &GameLevelEvent::OnSystemQuit});
  relay.AddSystemLeave({this, &GameLevelEvent::OnSystemLeave});
  relay.AddSystemPause({this, &GameLevelEvent::OnSystemPause});
  relay.AddGameLogout({this, &GameLevelEvent::OnGameLogout});
  relay.OnAddDropIllusory({this, &GameLevelEvent::OnDropIllusoryEvent});
  relay.AddMailPlace({this, &GameLevelEvent::MailPlace});
  relay.AddCurrentLevel({this, &GameLevelEvent::CurrentLevel});
  relay.AddStorageWriteInLevelListener({this, &GameLevelEvent::OnStorageWriteInLevel});
  relay.AddGetDropArchiveData({this, &GameLevelEvent::GetDropArchiveData});
  relay.AddMapGroupUnlock({this, &GameLevelEvent::OnMapGroupUnlock});
  relay.AddNeedFocusPosListener({this, &GameLevelEvent::OnNeedFocusPos});
  relay.AddLevelLoadedListener({this, &GameLevelEvent::OnStartLevel});
  relay.AddEpitaphReceive({this, &GameLevelEvent::OnEpitaphReceive});
  relay.AddMapNoNomalCell({this, &GameLevelEvent::OnMapNoNormalCell});
  relay.AddAltarUpgrade({this, &GameLevelEvent::OnAltarUpgrade});
  relay.AddSPHPChange({this, &GameLevelEvent::CharacterSPHPChange});
  relay.AddHeroUseBuff({this, &GameLevelEvent::OnHeroUseBuff});
  relay.AddDropArticleNoCell({this, &GameLevelEvent::OnDropArticleNoCell});
  relay.AddSummonerRelease({this, &GameLevelEvent::OnSummonerRelease});
  relay.AddTurretAttack({this, &GameLevelEvent::OnTurretAttact});
  relay.AddShakeCamera({this, &GameLevelEvent::OnShakeCamera});
  relay.AddNormalArticleToBubble({this, &GameLevelEvent::NormalArticleToBubble});
  relay.AddHeroChangeSkin({this, &GameLevelEvent::HeroChangeSkin});
  relay.AddHeroBuffState({this, &GameLevelEvent::HeroBuffState});
  relay.AddGetHeroInfoData({this, &GameLevelEvent::GetHeroInfoData});
  relay.AddGetShopBubbleData({this, &GameLevelEvent::GetShopInBubbleData});
  relay.AddUIFlyEvent({this, &GameLevelEvent::OnUIFlyItem});
  relay.AddUIFlyToWorldEvent({this, &GameLevelEvent::OnUIFlyItemToWorld});
  relay.AddNewHomeTaskComplete({this, &GameLevelEvent::OnNewHomeTaskComplete});
  relay.AddStoryCreateNewRenovationTask({this, &GameLevelEvent::OnStoryCreateNewRenovationTask});
  relay.AddUiCommonTipsOpen({this, &GameLevelEvent::OnUiCommonTipsOpen});
  relay.AddOnUIRewardView({this, &GameLevelEvent::OnUiRewardViewShowReward});
}

void GameLevelEvent::BindBus() {
  busListeners.Add(MSG_SPRITE_PUT_DOWN_CELL, {this, &GameLevelEvent::OnSpritePutDownCell});
  busListeners.Add(MSG_SPRITE_STATISTICS_CHANGED, {this, &GameLevelEvent::OnStatistisChange});
  busListeners.Add(MSG_DERIVATE_MERGE_FINISH, {this, &GameLevelEvent::OnArticleMergeDone});
  busListeners.Add(MSG_SPREITE_DATA_ARCHIVE, {this, &GameLevelEvent::AddSpriteArchive});
  busListeners.Add(MSG_BUBBLE_CREATE_FROM_ARCHIVE, {this, &GameLevelEvent::CreateBubbleFromArchive});
  busListeners.Add(MSG_SEARCH_EMPTY_CELL, {this, &GameLevelEvent::OnSearchEmptyCell});
  busListeners.Add(MSG_MAP_ARTICLE_CHANGE, {this, &GameLevelEvent::SetIncidentFactor});
  busListeners.Add(MSG_BACKPACK_GRID, {this, &GameLevelEvent::PetsBackpackGrid});
  busListeners.Add(MSG_SPINE_CONVERSION_DATA, {this, &GameLevelEvent::GetActivityOrderConversionData});
  busListeners.Add(MSG_SPINE_ORDER_CHANGE_SKIN, {this, &GameLevelEvent::SpineOrderChangeSkin});
  BindPlots();
}

void GameLevelEvent::RelieveEvent() {
  ChooseTarget& choose = *chooseTarget;
  choose.RemoveChoosePersistentMoveListener({this, &GameLevelEvent::OnChoosePersistentDragMoveEvent});
  choose.RemoveChooseDragMoveListener({this, &GameLevelEvent::OnChooseDragMoveEvent});
  choose.RemoveChooseDragEndListener({this, &GameLevelEvent::OnChooseDragOverEvent});
  choose.RemoveChooseSpriteListener({this, &GameLevelEvent::OnChooseSpritePossessEvent});
  choose.RemoveChooseSpriteMoveToPosListener({this, &GameLevelEvent::OnChooseClickCellEvent});
  choose.RemoveChooseSpriteReleaseListener({this, &GameLevelEvent::OnChooseSpriteReleaseEvent});
  choose.RemoveTouchedMapCellListener({this, &GameLevelEvent::OnTouchedMapCell});

  MergeSystem& merges = *mergeSystem;
  merges.RemoveMergeListener({this, &GameLevelEvent::OnMergeMomentEvent});
  merges.RemoveMergeSucceedListener(
      {this, static_cast<void (GameLevelEvent::*)(Cell, std::vector<int>, int, int, int, int)>(
                 &GameLevelEvent::OnMergeEvent)});
  merges.RemoveMergeFaildListener({this, &GameLevelEvent::OnMergeFailEvent});
  merges.RemoveMergeRetrivalResultListener({this, &GameLevelEvent::OnRetrievalMergeResultEvent});
  merges.RemovePrepareMergeActionListener({this, &GameLevelEvent::OnPrepareMergeActionEvent});

  DropLogic& drops = *dropLogic;
  drops.DropArticleEvent.Remove({this, &GameLevelEvent::OnDropArticleEvent});
  drops.DropMonsterEvent.Remove({this, &GameLevelEvent::OnDropMonsterEvent});
  drops.DropBubbleEvent.Remove(
      {this, static_cast<void (GameLevelEvent::*)(const DropEntityData&)>(&GameLevelEvent::OnDropBubbleEvent)});
  drops.DropCloudEvent.Remove({this, &GameLevelEvent::OnDropCloudEvent});
  drops.DropPurpleBallEvent.Remove({this, &GameLevelEvent::OnDropPurpleBallEvent});
  drops.DropAirBalloonEvent.Remove({this, &GameLevelEvent::OnDropAirBalloonEvent});
  drops.DropToLevelEvent.Remove({this, &GameLevelEvent::DropToLevel});
  adAwardLogic->Release();
  adAwardLogic->RemoveDropBubbleEvent(
      {this, static_cast<void (GameLevelEvent::*)(const DropEntityData&)>(&GameLevelEvent::OnDropBubbleEvent)});

  mergeOutput->RemoveDropArticleEvent({this, &GameLevelEvent::OnStartToDropSpriteWhenMergeEvent});
  mergeOutput->RemoveDropGroupEvent({this, &GameLevelEvent::OnMergeDrop});
  mergeOutput->RemoveMergeCloudEvent({this, &GameLevelEvent::OnMergeCloud});
  mergeCloudGenerateController->RemoveDropGroupEvent({this, &GameLevelEvent::OnMergeDrop});
  dragBehindController->UnRegisterEvent();
  spriteMgr->RemoveSpriteChangeListenner({this, &GameLevelEvent::OnSpriteChange});

  RelieveRelay();
  RelieveGround();
  busListeners.Clear();
  if (incidentManager) incidentManager->RemoveIncidentEvent({this, &GameLevelEvent::OnTriggerIncident});
  UnbindPlots();
  spriteSpeakController->UnRegisterEvent();
}

void GameLevelEvent::RelieveRelay() {
  GameMsgCenter& relay = *msgCenter;
  relay.RemoveCreateSpriteListener({this, &GameLevelEvent::OnSpriteCreate});
  relay.RemoveCreateSpriteByMergeListener({this, &GameLevelEvent::OnSpriteCreateByMerge});
  relay.RemoveSpriteRemoveListener({this, &GameLevelEvent::OnSpriteRemoveEvent});
  relay.RemoveSpriteDyingListener({this, &GameLevelEvent::OnSpriteDyingEvent});
  relay.RemoveTransportPositionListener({this, &GameLevelEvent::OnTransportPosition});
  relay.RemoveStartToDropEvent({this, &GameLevelEvent::OnStartToDropEvent});
  relay.RemoveStartToDropSpriteEvent({this, &GameLevelEvent::OnStartToDropSpriteEvent});
  relay.RemoveDragBehind({this, &GameLevelEvent::OnDragBehind});
  relay.RemoveFindCell({this, &GameLevelEvent::OnFindCell});
  relay.RemoveDropCellCheck({this, &GameLevelEvent::OnDropCellCheck});
  relay.RemoveDropArticleCellCheck({this, &GameLevelEvent::OnDropArticleCellCheck});
  relay.RemoveStartToDropDataEvent({this, &GameLevelEvent::OnStartTryDrop});
  relay.RemoveOnDropProbability({this, &GameLevelEvent::OnDropProbability});
  relay.RemoveLevelPropertyEvent({this, &GameLevelEvent::OnLevelProperty});
  relay.RemoveRouteEvent({this, &GameLevelEvent::OnRoute});
  relay.RemoveLevelComplete({this, &GameLevelEvent::OnLevelComplete});
  relay.RemoveLevelCompleteCureCell({this, &GameLevelEvent::OnCureAllCell});
  relay.RemoveLevelRewardArticleCell({this, &GameLevelEvent::OnLevelRewardArticleCell});
  relay.RemoveNeedFocusSpriteListener({this, &GameLevelEvent::OnNeedFocusSprite});
  relay.RemoveUIMergeCharacterListener(
      {this, static_cast<void (GameLevelEvent::*)(std::vector<int>, bool)>(&GameLevelEvent::OnMergeEvent)});
  relay.RemoveCharacterSleepDoneListener({this, &GameLevelEvent::OnCharacterSleepDone});
  relay.RemoveAttackEvent({this, &GameLevelEvent::OnAttackTarget});
  relay.RemoveEnableMergeSprite({this, &GameLevelEvent::OnEnableMergeSprite});
  relay.RemoveDropBubbleItem({this, static_cast<void (GameLevelEvent::*)(int, std::vector<BubbleItem>, Vec3)>(
                                        &GameLevelEvent::OnDropBubbleEvent)});
  relay.RemoveDropBubble({this, &GameLevelEvent::OnDropBubble});
  relay.RemoveReplaceSpritePlace({this, &GameLevelEvent::OnSpriteReplace});
  relay.RemoveAddScoreListener({this, &GameLevelEvent::DoAddScore});
  relay.RemoveSystemQuit({this, &GameLevelEvent::OnSystemQuit});
  relay.RemoveSystemLeave({this, &GameLevelEvent::OnSystemLeave});
  relay.RemoveSystemPause({this, &GameLevelEvent::OnSystemPause});
  relay.RemoveGameLogout({this, &GameLevelEvent::OnGameLogout});
  relay.OnRemoveDropIllusory({this, &GameLevelEvent::OnDropIllusoryEvent});
  relay.RemoveMailPlace({this, &GameLevelEvent::MailPlace});
  relay.RemoveCurrentLevel({this, &GameLevelEvent::CurrentLevel});
  relay.RemoveStorageWriteInLevelListener({this, &GameLevelEvent::OnStorageWriteInLevel});
  relay.RemoveGetDropArchiveData({this, &GameLevelEvent::GetDropArchiveData});
  relay.RemoveMapGroupUnlock({this, &GameLevelEvent::OnMapGroupUnlock});
  relay.RemoveNeedFocusPosListener({this, &GameLevelEvent::OnNeedFocusPos});
  relay.RemoveLevelLoadedListener({this, &GameLevelEvent::OnStartLevel});
  relay.RemoveEpitaphReceive({this, &GameLevelEvent::OnEpitaphReceive});
  relay.RemoveMapNoNomalCell({this, &GameLevelEvent::OnMapNoNormalCell});
  relay.RemoveAltarUpgrade({this, &GameLevelEvent::OnAltarUpgrade});
  relay.RemoveSPHPChange({this, &GameLevelEvent::CharacterSPHPChange});
  relay.RemoveHeroUseBuff({this, &GameLevelEvent::OnHeroUseBuff});
  relay.RemoveDropArticleNoCell({this, &GameLevelEvent::OnDropArticleNoCell});
  relay.RemoveSummonerRelease({this, &GameLevelEvent::OnSummonerRelease});
  relay.RemoveTurretAttack({this, &GameLevelEvent::OnTurretAttact});
  relay.RemoveShakeCamera({this, &GameLevelEvent::OnShakeCamera});
  relay.RemoveNormalArticleToBubble({this, &GameLevelEvent::NormalArticleToBubble});
  relay.RemoveHeroChangeSkin({this, &GameLevelEvent::HeroChangeSkin});
  relay.RemoveHeroBuffState({this, &GameLevelEvent::HeroBuffState});
  relay.RemoveGetHeroInfoData({this, &GameLevelEvent::GetHeroInfoData});
  relay.RemoveGetShopBubbleData({this, &GameLevelEvent::GetShopInBubbleData});
  relay.RemoveUIFlyEvent({this, &GameLevelEvent::OnUIFlyItem});
  relay.RemoveUIFlyToWorldEvent({this, &GameLevelEvent::OnUIFlyItemToWorld});
  relay.RemoveNewHomeTaskComplete({this, &GameLevelEvent::OnNewHomeTaskComplete});
  relay.RemoveStoryCreateNewRenovationTask({this, &GameLevelEvent::OnStoryCreateNewRenovationTask});
  relay.RemoveUiCommonTipsOpen({this, &GameLevelEvent::OnUiCommonTipsOpen});
  relay.RemoveOnUIRewardView({this, &GameLevelEvent::OnUiRewardViewShowReward});
}

LevelPersistentController* GameLevelEvent::DataController() const {
  return levelSystem ? levelSystem->DataController.Get() : nullptr;
}

void GameLevelEvent::OnCureAllCell(const Action<>& callback) { levelRewardHandle->CureAllCell(callback); }

void GameLevelEvent::OnLevelRewardArticleCell(int articleTableId, const Action<bool, Vec3>& callBack) {
  std::optional<Cell> cell;
  const int64_t type = TryParseLong(TableDatas::GetDataSprite(articleTableId, "Type").value_or("")).value_or(0);
  if ((type & GameConstants::GAMEOBJECT_SPRITE_ARTICLE) != 0) {
    const Cell size(TryParseInt(TableDatas::GetDataArticle(articleTableId, "SizeWidth").value_or("")).value_or(1),
                    TryParseInt(TableDatas::GetDataArticle(articleTableId, "SizeHeight").value_or("")).value_or(1));
    cell = LevelPlaceSearch::SearchLevel(*treasureMediator, size);
  }
  if (callBack) callBack(cell.has_value(), GlobalGrid::ConvertCellToWorld(cell.value_or(Cell(0))));
}

// Winning, losing and resetting throw the map's save away; leaving keeps it. Each saves the map and the player.
void GameLevelEvent::OnLevelComplete(LevelCompleteStuta levelCompleteStuta) {
  LevelPersistentController* save = DataController();
  switch (levelCompleteStuta) {
    case LevelCompleteStuta::Succeed:
      Notify(MSG_TASK_NOTIFYTASK_COMPLETELEVEL);
      BIEventHelper::level.action = BI::LevelAction::成功;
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
      BIEventHelper::level.action = BI::LevelAction::主动退出;
      if (save) save->Destory();
      break;
  }
  StorageManager& storage = StorageManager::GetInstance();
  storage.SaveLevelOri(levelId, true);
  if (const Ptr<Player>& player = GameServer::GetInstance().player) player->SyncData();
  storage.SavePlayerOri(true);
}

// Going to the background writes the map into the archive, which is then saved whole; coming back catches up.
void GameLevelEvent::OnSystemPause(bool pause, int64_t intervalTime) {
  if (pause) {
    if (LevelPersistentController* save = DataController()) save->SyncData();
  } else {
    SpriteAccelerateElapseTime::Accelerate(intervalTime / 1000);
  }
}

void GameLevelEvent::OnSystemQuit() {
  if (LevelPersistentController* save = DataController()) save->SyncData();
  StorageManager::GetInstance().SaveLevelOri(levelId, false);
}

void GameLevelEvent::OnSystemLeave(bool) {}

void GameLevelEvent::OnGameLogout(bool) { Logger::Log("GameLevelEvent OnGameLogout"); }

void GameLevelEvent::OnStorageWriteInLevel(int type, bool, bool) {
  StorageManager& storage = StorageManager::GetInstance();
  if (type == GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER) {
    if (const Ptr<Player>& player = GameServer::GetInstance().player) player->SyncData();
    storage.SavePlayerOri(true);
  } else if (type == GameConstants::STORAGE_WRITE_INLEVEL_TYPE_LEVEL) {
    if (LevelPersistentController* save = DataController()) save->SyncData();
    storage.SaveLevelOri(levelId, true);
  }
}

void GameLevelEvent::DoAddScore(int score) {
  if (LevelPersistentController* save = DataController(); save && save->data) save->data->score += score;
}

void GameLevelEvent::AddSpriteArchive(Ptr<BaseSpriteData> data) {
  if (LevelPersistentController* save = DataController()) save->AddSpriteData(data);
}

// Only the first bubble that waits is made.
void GameLevelEvent::CreateBubbleFromArchive() {
  LevelPersistentController* save = DataController();
  if (!save || !save->data) return;
  for (const Ptr<BubbleSpriteData>& bubble : save->data->spriteArchiveData->BubbleDataList) {
    if (bubble->IsCreate) continue;
    spriteMgr->AddFromeArchive(bubble, true);
    return;
  }
}

Ptr<DropArchiveData> GameLevelEvent::GetDropArchiveData() {
  LevelPersistentController* save = DataController();
  return save && save->data ? save->data->dropArchiveData : nullptr;
}

int GameLevelEvent::CurrentLevel() { return levelId; }

// Without healthy ground a level is lost; the home island cannot be.
void GameLevelEvent::OnMapNoNormalCell() {
  if (levelId == GameConstants::HomeLandLevelID) return;
  OnLevelComplete(LevelCompleteStuta::Failed);
  const auto model = Make<UILevelCompleteModel>();
  model->state = LevelCompleteStuta::Failed;
  model->levelId = levelId;
  UIManager::GetInstance().Open(UIDefine::UILevelCompleteView, model);
}

Ptr<HeroInfoData> GameLevelEvent::GetHeroInfoData() {
  LevelPersistentController* save = DataController();
  return save && save->data ? save->data->heroInfoData : nullptr;
}

Ptr<ShopInBubbleData> GameLevelEvent::GetShopInBubbleData() {
  LevelPersistentController* save = DataController();
  return save && save->data ? save->data->shopInBubbleData : nullptr;
}

void GameLevelEvent::GetActivityOrderConversionData(const Action<Ptr<ActivityOrderConversionData>>& callBack) {
  LevelPersistentController* save = DataController();
  if (callBack) callBack(save && save->data ? save->data->activityOrderConversionData : nullptr);
}

// The backpack only grows; the answer is its size either way.
void GameLevelEvent::PetsBackpackGrid(const Action<int>& callBack, int addCount) {
  LevelPersistentController* save = DataController();
  if (!save || !save->data) return;
  if (addCount > 0) save->data->backpackGrid += addCount;
  if (callBack) callBack(save->data->backpackGrid);
}

// The map lies at the world's origin, so the level's drop point is a world point.
Vec3 GameLevelEvent::MailPlace() {
  LevelPersistentController* save = DataController();
  return save && save->lc ? save->lc->drop.GetDropPosition() : Vec3(0);
}

}  // namespace fern
