/*
 * Receives messages from the game's bus and hands them to typed events, whose listeners do the
 * work. The constructor runs Init, which ties methods of this object to messages; from then until
 * Release the bus can call in. A handler may pass its arguments straight to an event, or ask an
 * event that returns a value and give the answer to the sender's callback through Answer or
 * AnswerOr. A few handlers do something themselves: merges go to the scoring code, cells in the
 * Normal state are counted when a level loads, and the level's id and type are answered from the
 * fields that BindLevelID fills.
 */
#include "level/game_msg_center.h"

#include <type_traits>

#include "ai/characters/messages.h"
#include "ai/combat/messages.h"
#include "ai/messages.h"
#include "articles/work/messages.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "heroes/messages.h"
#include "homeland/messages.h"
#include "illustration/messages.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/cell_state.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "merge/messages.h"
#include "merge/pipeline/score_generate.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "specials/bubbles/messages.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/messages.h"
#include "tasks/messages.h"
#include "ui/messages.h"

namespace fern {
namespace {

// A question that no listener takes goes unanswered; otherwise the last listener's answer is handed on.
template <class Result, class... Params, class... Args>
void Answer(const Event<Result(Params...)>& question, const std::type_identity_t<Action<Result>>& callBack,
            const Args&... args) {
  // Leaves before the callback is touched, so a sender that presets its own result keeps it when
  // nobody listens: a bool preset to false stays false. The test has to come before the call
  // below, since an event that returns a value has none to give without a listener.
  if (!question) return;
  // The listeners run even when callBack is empty, because that is tested afterwards. Args is
  // deduced apart from Params, so the handler's arguments are converted to the event's parameter
  // types here; two ints in the wrong order convert without complaint.
  const Result answer = question(args...);
  if (callBack) callBack(answer);
}

// The same, for a question that has an answer of its own when no listener takes it.
template <class Result>
void AnswerOr(const Event<Result()>& question, const std::type_identity_t<Result>& otherwise,
              const std::type_identity_t<Action<Result>>& callBack) {
  // The event alone fixes Result, because type_identity_t keeps the default and the callback out
  // of deduction. That lets OnGetDropArchiveData pass a bare nullptr: without the wrapper, Result
  // would be deduced once as Ptr<DropArchiveData> and once as the type of nullptr, and the call
  // would not compile.
  const Result answer = question ? question() : otherwise;
  // The answer's value is not looked at, so a null pointer or a zero that a listener returns
  // reaches the sender in the same way as the default does.
  if (callBack) callBack(answer);
}

}  // namespace

// A newly built object already takes messages, before BindLevelID has been called and before a
// listener has joined. That is sound only because the events, the subscriptions and the two level
// fields are initialized before this body runs.
GameMsgCenter::GameMsgCenter() { Init(); }

// In the order of the message table, one handler for each message.
void GameMsgCenter::Init() {
  // An entry holds this object's address and one of its methods, so the object has to stay alive
  // while the subscriptions stand. The method's parameters must fit what the message carries. A
  // new message needs an entry here as well as a handler; without the entry the bus does not reach
  // the handler.
  subscriptions.Add(MSG_CS_SLEEP_DONE, {this, &GameMsgCenter::OnCharacterSleepDone});
  subscriptions.Add(MSG_CS_SLEEP_READY, {this, &GameMsgCenter::OnCharacterSleepReady});
  subscriptions.Add(MSG_SPRITE_REMOVE, {this, &GameMsgCenter::OnRemoveSprite});
  subscriptions.Add(MSG_SPRITE_BORNING, {this, &GameMsgCenter::OnSpirteEnterBorningState});
  subscriptions.Add(MSG_SPRITE_BORNING_END, {this, &GameMsgCenter::OnSpriteExitBorningState});
  subscriptions.Add(MSG_SPRITE_DYING, {this, &GameMsgCenter::OnSpriteEnterDyingState});
  subscriptions.Add(MSG_SPRITE_LIVING, {this, &GameMsgCenter::OnSpriteEnterLivingState});
  subscriptions.Add(MSG_SPRITE_LIVING_END, {this, &GameMsgCenter::OnSpriteExitLivingState});
  subscriptions.Add(MSG_BIND_CHARACTER_ARTICLE, {this, &GameMsgCenter::OnBindSprite});
  subscriptions.Add(MSG_ON_READY_TO_START_FUNCTION, {this, &GameMsgCenter::OnReadyToStartFunction});
  subscriptions.Add(MSG_UNBIND_CHARACTER_ARTICLE, {this, &GameMsgCenter::OnUnBindSprite});
  subscriptions.Add(MSG_SPRITE_TASK_PROGRESS, {this, &GameMsgCenter::OnSpriteTaskProgress});
  subscriptions.Add(MSG_ARTICLE_SOFT_UNBIND, {this, &GameMsgCenter::OnArticleSoftUnBind});
  subscriptions.Add(MSG_ARTICLE_UNBIND, {this, &GameMsgCenter::OnArticleUnBind});
  subscriptions.Add(MSG_CHARACTER_UNBIND_ALL, {this, &GameMsgCenter::OnCharacterUnBindAll});
  subscriptions.Add(MSG_TRANSPORT_POSITION, {this, &GameMsgCenter::OnTransportPosition});
  subscriptions.Add(MSG_DRAG_BEHIND, {this, &GameMsgCenter::OnDragBehind});
  subscriptions.Add(MSG_FIND_CELL, {this, &GameMsgCenter::FindCell});
  subscriptions.Add(MSG_REPLACE_SPRITE, {this, &GameMsgCenter::OnReplaceSpritePlace});
  subscriptions.Add(MSG_SYSTEM_QUIT, {this, &GameMsgCenter::OnSystemQuit});
  subscriptions.Add(MSG_SYSTEM_LEAVE, {this, &GameMsgCenter::OnSystemLeave});
  subscriptions.Add(MSG_SYSTEM_PAUSE, {this, &GameMsgCenter::OnSystemPause});
  subscriptions.Add(MSG_GAME_LOGOUT, {this, &GameMsgCenter::OnGameLogout});
  subscriptions.Add(MSG_LOP_ENTER_LOPPING_DONE_STATUS, {this, &GameMsgCenter::OnEnterLoppingDoneStatus});
  subscriptions.Add(MSG_DROP_ITEM_EVENT, {this, &GameMsgCenter::SendStartToDropSpriteEvent});
  subscriptions.Add(MSG_DROP, {this, &GameMsgCenter::OnDrop});
  subscriptions.Add(MSG_DROP_TRYDROPDATA, {this, &GameMsgCenter::SendStartToDropDataEvent});
  subscriptions.Add(MSG_DROP_PROBABILITY, {this, &GameMsgCenter::GetOnDropProbability});
  subscriptions.Add(MSG_DROP_BUBBLE_ITEM, {this, &GameMsgCenter::OnDropBubbleItem});
  subscriptions.Add(MSG_DROP_BUBBLE, {this, &GameMsgCenter::OnDropBubble});
  subscriptions.Add(MSG_DROP_CELL_CHECK, {this, &GameMsgCenter::DropCellCheck});
  subscriptions.Add(MSG_DROP_ARTICLE_CHECK, {this, &GameMsgCenter::DropArticleCheck});
  subscriptions.Add(MSG_MERGE_DROP_SPRITE_NOTIFY, {this, &GameMsgCenter::OnMergeDropSprite});
  subscriptions.Add(MSG_LEVEL_PROPERTY, {this, &GameMsgCenter::OnLevelProperty});
  subscriptions.Add(MSG_CAMERA_FOCUS_SPRITE, {this, &GameMsgCenter::OnCameraFocusSprite});
  subscriptions.Add(MSG_CAMERA_FOCUS_POSITION, {this, &GameMsgCenter::OnCameraFocusPos});
  subscriptions.Add(MSG_NORMAL_ARTICLE_TO_ACTIVE_BY_CELL, {this, &GameMsgCenter::OnNAToActiveByCell});
  subscriptions.Add(MSG_NORMAL_ARTICLE_TO_INACTIVE_BY_CELL, {this, &GameMsgCenter::OnNAToInactiveByCell});
  subscriptions.Add(MSG_NA_OPEN_BUBBLE, {this, &GameMsgCenter::OnNAOpenBubble});
  subscriptions.Add(MSG_MONSTER_STEAL_ARTICLE, {this, &GameMsgCenter::OnMonsterStealArticle});
  subscriptions.Add(MSG_CREATE_SPRITE, {this, &GameMsgCenter::OnCreateSprite});
  subscriptions.Add(MSG_CREATE_SPRITE_MERGE, {this, &GameMsgCenter::OnCreateSpriteByMerge});
  subscriptions.Add(MSG_NORMAL_ARTICLE_CLICK, {this, &GameMsgCenter::OnNormalArticleClick});
  subscriptions.Add(MSG_ROUTE, {this, &GameMsgCenter::OnRoute});
  subscriptions.Add(MSG_SPRITE_SELL, {this, &GameMsgCenter::OnSpriteSell});
  subscriptions.Add(MSG_SPRITE_DESTROY, {this, &GameMsgCenter::OnSpriteDestroy});
  subscriptions.Add(MSG_SPRITE_HERO_BUFF_STATE, {this, &GameMsgCenter::OnHeroBuffState});
  subscriptions.Add(MSG_LEVEL_COMPLETE, {this, &GameMsgCenter::OnCompleteLevel});
  subscriptions.Add(MSG_ATTACK_TAGET, {this, &GameMsgCenter::OnAttackTarget});
  subscriptions.Add(MSG_THUNDER_ADHERE_MOVE_SPRITE, {this, &GameMsgCenter::OnThunderAdhereMoveSprite});
  subscriptions.Add(MSG_ENABLE_MERGE_SPRITE, {this, &GameMsgCenter::OnEnableMergeSprite});
  subscriptions.Add(MSG_UI_POPULATION_CLICK_MERGEBTN, {this, &GameMsgCenter::OnUIMergeCharacter});
  subscriptions.Add(MSG_ILLUSTRACTION_OPEN_WITH_SPRITE, {this, &GameMsgCenter::OnIllustractionOpenWithSprite});
  subscriptions.Add(MSG_SPRITE_ADDED, {this, &GameMsgCenter::OnSpriteAdded});
  subscriptions.Add(MSG_SPRITE_MERGED, {this, &GameMsgCenter::OnSpriteMerged});
  subscriptions.Add(MSG_NORMAL_ARTICLE_USED, {this, &GameMsgCenter::OnNormalArticleUsed});
  subscriptions.Add(MSG_CURE_ARROW_NORMAL_ARTICLE_USED, {this, &GameMsgCenter::OnCureArrowNormalArticleUsed});
  subscriptions.Add(MSG_NA_COLLECTED, {this, &GameMsgCenter::OnNACollected});
  subscriptions.Add(MSG_CROP_REAP_DONE, {this, &GameMsgCenter::OnCropReaped});
  subscriptions.Add(MSG_NA_BUILT, {this, &GameMsgCenter::OnNABuilt});
  subscriptions.Add(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP, {this, &GameMsgCenter::OnNormalArticleTriggerClickDrop});
  subscriptions.Add(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP_ATTACHED_ARTICLE,
                    {this, &GameMsgCenter::OnNormalArticleTriggerClickDropAttachedArticle});
  subscriptions.Add(MSG_NORMAL_ARTICLE_KILLED_BY_TIME, {this, &GameMsgCenter::OnNormalArticleKilledByTime});
  subscriptions.Add(MSG_SPRITE_KILLED, {this, &GameMsgCenter::OnSpriteKilled});
  subscriptions.Add(MSG_BUBBLE_CLICKED, {this, &GameMsgCenter::OnBubbleClicked});
  subscriptions.Add(MSG_SCORE_ADDED, {this, &GameMsgCenter::OnScoreAdded});
  subscriptions.Add(MSG_MAP_EMBED, {this, &GameMsgCenter::OnMapInlay});
  subscriptions.Add(MSG_CELL_STATE_NOTIFICTION, {this, &GameMsgCenter::OnCellStateNotifiction});
  subscriptions.Add(MSG_CELL_DO_CURE, {this, &GameMsgCenter::OnCellCuredNotifiction});
  subscriptions.Add(MSG_CELL_DO_INFECT, {this, &GameMsgCenter::OnCellDoInfect});
  subscriptions.Add(MSG_CELL_PRINT_CELL_HISTORY, {this, &GameMsgCenter::OnCellPrintHistory});
  subscriptions.Add(MSG_MAP_GROUP_UNLOCK, {this, &GameMsgCenter::OnMapGroupUnlock});
  subscriptions.Add(MSG_CELL_NO_NORMAL_STATE, {this, &GameMsgCenter::OnMapNoNormalStateCell});
  subscriptions.Add(MSG_DOUBLE_CLICK_NO_CHARACTER_ANSWER, {this, &GameMsgCenter::OnCharacterNoAnswer});
  subscriptions.Add(MSG_LEVEL_COMPLETE_CURE_CELL, {this, &GameMsgCenter::LevelCompleteCureCell});
  subscriptions.Add(MSG_LEVEL_REWARD_ARTICLE_CELL, {this, &GameMsgCenter::OnLevelRewardArticleCell});
  subscriptions.Add(MSG_SPRITE_BE_REPLACE, {this, &GameMsgCenter::OnSpriteBeReplace});
  subscriptions.Add(MSG_EPITAPH_NOTiFY_RECEIVE, {this, &GameMsgCenter::OnEpitaphReceiveFunc});
  subscriptions.Add(MSG_DROP_ARTICLE_NO_CELL, {this, &GameMsgCenter::OnDropArticleNoCell});
  subscriptions.Add(MSG_ILLUSTRACTION_OWNED, {this, &GameMsgCenter::OnIllustractionOwned});
  subscriptions.Add(MSG_GAME_LEVEL_LOADED, {this, &GameMsgCenter::OnLevelLoaded});
  subscriptions.Add(MSG_HERO_LEVEL_UP, {this, &GameMsgCenter::OnAltarUpgrade});
  // Both this message and the next end in CharacterSPHPChange, which passes on a sprite and a
  // value but not which of the two messages came. A listener that must tell health from stamina
  // has to find that out from the sprite.
  subscriptions.Add(MSG_CHARACTER_HP_CHANGE, {this, &GameMsgCenter::CharacterSPHPChange});
  subscriptions.Add(MSG_CHARACTER_SP_CHANGED, {this, &GameMsgCenter::CharacterSPHPChange});
  subscriptions.Add(MSG_HERO_USE_BUFF, {this, &GameMsgCenter::OnHeroUseBuff});
  subscriptions.Add(MSG_SUMMONER_RELEASE, {this, &GameMsgCenter::OnSummonerRelease});
  subscriptions.Add(MSG_TURRET_ATTACK, {this, &GameMsgCenter::OnTurretAttack});
  subscriptions.Add(MSG_HAS_NO_WORKER, {this, &GameMsgCenter::OnHasNoWorker});
  subscriptions.Add(MSG_SHAKE_CAMERA, {this, &GameMsgCenter::OnShakeCamera});
  subscriptions.Add(MSG_MAP_NORMALARTICLE_TO_BUBBLE, {this, &GameMsgCenter::NormalArticleToBubble});
  subscriptions.Add(MSG_DROP_LOGIC_Illusory, {this, &GameMsgCenter::OnDropIllusory});
  subscriptions.Add(MSG_HERO_WATCH_AD, {this, &GameMsgCenter::HeroPlayUpgradeAds});
  subscriptions.Add(MSG_HERO_CHANGE_SKIN, {this, &GameMsgCenter::HeroChangeSkin});
  subscriptions.Add(MSG_MAIL_PLACE, {this, &GameMsgCenter::OnMailPlacePosition});
  // Two messages ask for the level and are answered from different places. This one goes to the
  // listener of _onCurrentLevel, while MSG_GET_LEVEL_ID further down reads the fields that
  // BindLevelID set and needs no listener. With level 12 bound and nobody listening, this one
  // answers 0 and the other answers 12 with its type.
  subscriptions.Add(MSG_LEVEL_CUR_LEVEL, {this, &GameMsgCenter::CurrentLevelID});
  subscriptions.Add(MSG_HERO_INFO_DATA, {this, &GameMsgCenter::GetHeroInfoData});
  subscriptions.Add(MSG_SHOP_BUBBLE_DATA, {this, &GameMsgCenter::GetShopBubbleData});
  subscriptions.Add(MSG_GET_LEVEL_ID, {this, &GameMsgCenter::GetLevelIDFunc});
  subscriptions.Add(MSG_UI_FLY_ITEM, {this, &GameMsgCenter::UIFlyEvent});
  subscriptions.Add(MSG_UI_FLY_ITEM_TO_WORLD, {this, &GameMsgCenter::UIFlyToWorldEvent});
  subscriptions.Add(MSG_CHAIN_ACHIEVE, {this, &GameMsgCenter::OnChainAchieve});
  subscriptions.Add(MSG_TASK_NOTIFY_COMPLETETASK, {this, &GameMsgCenter::OnNewHomeTaskComplete});
  subscriptions.Add(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD, {this, &GameMsgCenter::OnStoryCreateNewRenovationTask});
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, {this, &GameMsgCenter::OnHeroInstanceLevelChanged});
  subscriptions.Add(MSG_UICOMMONTIPS_OPEN, {this, &GameMsgCenter::OnUiCommonTipsOpen});
  subscriptions.Add(MSG_BOTTOM_ADD_SAME_BORDER, {this, &GameMsgCenter::OnAddSameBottomBorder});
  subscriptions.Add(MSG_BOTTOM_REMOVE_SAME_BORDER, {this, &GameMsgCenter::OnRemoveSameBottomBorder});
  subscriptions.Add(MSG_STORAGE_WRITE_INLEVEL, {this, &GameMsgCenter::OnStorageWriteInLevel});
  subscriptions.Add(MSG_DROP_ARCHIVE_DATA, {this, &GameMsgCenter::OnGetDropArchiveData});
  subscriptions.Add(MSG_UI_BEGIN_TO_DRAG_DESTROY_TOOL, {this, &GameMsgCenter::OnBeginToDragSellTool});
  subscriptions.Add(MSG_UI_STOP_DRAGGING_DESTROY_TOOL, {this, &GameMsgCenter::OnStopDraggingSellTool});
  subscriptions.Add(MSG_ILLUSTRACTION_GET_REWARD, {this, &GameMsgCenter::OnGetReward});
  subscriptions.Add(MSG_NOTIFY_UIREWARDVIEW_SHOW_REWARD, {this, &GameMsgCenter::OnUIRewardViewFunc});
}

void GameMsgCenter::BindLevelID(int levelID) {
  // Id and type are replaced in the same call, so GetLevelIDFunc reports a matching pair and no
  // type is left over from the level before. No event is raised here; code that read the old level
  // has to ask again.
  LevelID = levelID;
  // The Type entry comes as optional text, and the two fallbacks keep an absent value from being
  // read at either step. A Type of "2" gives 2 and "1" gives 1, the value that IsHomeland looks
  // for. Text that does not parse gives 0, which is the same as an unbound level or a real 0, so 0
  // does not tell these cases apart.
  LevelType = TryParseInt(TableDatas::GetDataLevel(levelID, "Type").value_or("")).value_or(0);
}

// Clears what Init added and nothing else: the listeners stay in their events, and the bound level
// keeps its values. Init is run by the constructor and not by BindLevelID, so binding a level
// after this does not bring the subscriptions back.
void GameMsgCenter::Release() { subscriptions.Clear(); }

void GameMsgCenter::OnCharacterSleepDone(int characterId, int houseId, bool isSpendMoney) {
  // An event that returns nothing is raised without a test for listeners, here and in the other
  // plain handlers, since there is no answer that could be missing.
  _onCharacterSleepDone(characterId, houseId, isSpendMoney);
}

void GameMsgCenter::OnUIMergeCharacter(std::vector<int> spritesID, bool needFocus) {
  _onUIMergeCharacter(spritesID, needFocus);
}

void GameMsgCenter::OnTransportPosition(int tableId, Cell size, Vec3 worldPos, const Action<bool, Cell>& callBack) {
  // The sender's callback travels on to the listener, and this method neither calls it nor
  // supplies a default. FindCell takes a callback of the same type but treats it differently:
  // there the handler itself replies.
  _onTransportPosition(tableId, size, worldPos, callBack);
}

void GameMsgCenter::OnDragBehind(int spriteId, int handleType, std::vector<int> behindList) {
  _onDragBehindEvent(spriteId, handleType, behindList);
}

void GameMsgCenter::FindCell(const DropEntityData& dropEntityData, Cell size, const Action<bool, Cell>& callBack) {
  // Starts out empty so that a missing listener and a listener that finds no cell end in the same
  // way. The search runs even when callBack is empty.
  std::optional<Cell> found;
  if (_onFindCell) found = _onFindCell(dropEntityData, size);
  // Splits the optional into a flag and a cell for the callback. A found cell c arrives as true
  // with c; no listener or an empty answer arrives as false with Cell(0). That cell is mere filler
  // and could also be a real coordinate, so the receiver must go by the flag. Unlike with Answer,
  // the sender hears back even when nobody listens.
  if (callBack) callBack(found.has_value(), found.value_or(Cell(0)));
}

void GameMsgCenter::OnReplaceSpritePlace(int spriteId, Cell coordinate) {
  _onReplaceSpritePlaceEvent(spriteId, coordinate);
}

void GameMsgCenter::OnSystemQuit() { _onSystemQuitEvent(); }

void GameMsgCenter::OnSystemLeave(bool leave) { _onSystemLeaveEvent(leave); }

void GameMsgCenter::OnSystemPause(bool pause, int64_t intervalTime) { _onSystemPauseEvent(pause, intervalTime); }

void GameMsgCenter::OnGameLogout(bool success) { _onLogoutEvent(success); }

// Drops start in two ways that do not meet here: DropEntityData goes to this event, and the
// DropInputDropData of OnDrop goes to another. Neither reports back. SendStartToDropDataEvent is
// the variant that takes a drop id and returns a TryDropData to its sender.
void GameMsgCenter::SendStartToDropSpriteEvent(const DropEntityData& dropEntityData) {
  _onStartToDropSpriteEvent(dropEntityData);
}

void GameMsgCenter::OnDrop(const DropInputDropData& dropItemData) { _onStartToDropEvent(dropItemData); }

void GameMsgCenter::SendStartToDropDataEvent(int dropId, const Action<TryDropData>& callBack) {
  Answer(_onStartToDropDataEvent, callBack, dropId);
}

void GameMsgCenter::GetOnDropProbability(int dropId, const Action<DropProbability>& callBack) {
  Answer(_onDropProbability, callBack, dropId);
}

void GameMsgCenter::OnDropBubbleItem(int bubbleId, std::vector<BubbleItem> itemList, Vec3 position) {
  _onDropBubbleItemEvent(bubbleId, itemList, position);
}

void GameMsgCenter::OnDropBubble(int bubbleId, int dropId, Vec3 position) {
  _onDropBubbleEvent(bubbleId, dropId, position);
}

void GameMsgCenter::DropCellCheck(int dropId, Cell coordinate, int sourceSpriteId, const Action<bool>& callBack) {
  // The order is drop id, cell, source sprite, whereas DropArticleCheck begins with the source
  // sprite. The ids are plain ints, so swapping them would compile and ask about the wrong drop.
  Answer(_onDropCellCheck, callBack, dropId, coordinate, sourceSpriteId);
}

void GameMsgCenter::DropArticleCheck(int sourceSpriteId, int articleId, Cell coordinate, int placeType,
                                     const Action<bool>& callBack) {
  Answer(_onDropArticleCellCheckEvent, callBack, sourceSpriteId, articleId, coordinate, placeType);
}

// What a merge makes scores by its own row, more the longer the combo.
void GameMsgCenter::OnMergeDropSprite(int64_t spriteType, int spriteId, int combinIndex, Cell coordinate) {
  // Calls the scoring code directly, without raising an event, so listeners of this class do not
  // learn of the merge from here.
  ScoreGenerate::MergeDropSprite(spriteType, spriteId, combinIndex, coordinate);
}

void GameMsgCenter::OnLevelProperty(std::string field, const Action<std::string>& callBack) {
  // The text goes back as the listener gave it, even when it is empty. For a field that the
  // listener does not know, the sender therefore gets whatever the listener chose to return, and
  // silence means that nobody was listening.
  Answer(_onLevelPropertyEvent, callBack, field);
}

void GameMsgCenter::OnCameraFocusSprite(int spriteID, bool changeSize, bool isTutorial) {
  _onNeedFocusSprite(spriteID, changeSize, isTutorial);
}

void GameMsgCenter::OnCreateSprite(Ptr<BaseSpriteData> data, Ptr<SpriteSequenceAniData> borningAniData) {
  _onCreateSprite(data, borningAniData);
}

void GameMsgCenter::OnCreateSpriteByMerge(Ptr<BaseSpriteData> data, int mergeID,
                                          Ptr<SpriteSequenceAniData> borningAniData) {
  _onCreateSpriteMerge(data, mergeID, borningAniData);
}

void GameMsgCenter::OnRoute(Vec3 start, Vec3 target, const Action<std::vector<Vec4>>& callBack) {
  // An empty route is still an answer and reaches the callback. A sender can thus tell it from the
  // case without a listener, in which the callback does not run.
  Answer(_onRouteEvent, callBack, start, target);
}

// The callback is the listener's argument here, not something this method runs when the event
// returns. A sender that continues from it depends on a listener calling it, at once or later.
void GameMsgCenter::LevelCompleteCureCell(const Action<>& callBack) { _onLevelCompleteCureCell(callBack); }

void GameMsgCenter::OnLevelRewardArticleCell(int articleTableId, const Action<bool, Vec3>& callBack) {
  _onLevelRewardArticleCell(articleTableId, callBack);
}

void GameMsgCenter::OnCompleteLevel(LevelCompleteStuta levelCompleteStuta) { _onLevelComplete(levelCompleteStuta); }

// Tasks that count healthy ground hear of it first, then the hub starts the level.
void GameMsgCenter::OnLevelLoaded(int) {
  // The map may be absent. The task message is then skipped, while the listeners below still hear
  // that the level has loaded. The handler's parameter is unnamed because neither step uses the
  // level's id.
  if (const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy) {
    // Counted before _onLevelLoaded runs, so the number shows the map as it stands before the
    // listeners change it. With 120 cells in the Normal state the message carries 120. The cast
    // makes the argument an int instead of the container's own size type.
    Notify(MSG_TASK_NOTIFYTASK_CELLOWNER, static_cast<int>(map->GetCellsInState(CellState::Normal).size()));
  }
  _onLevelLoaded();
}

void GameMsgCenter::OnDropIllusory(const DropEntityData& data) { _onDropIllusory(data); }

// Vec3(0) is a position like others, so a sender cannot tell this default from a listener that
// names the same point.
void GameMsgCenter::OnMailPlacePosition(const Action<Vec3>& callBack) { AnswerOr(_onMailPlace, Vec3(0), callBack); }

void GameMsgCenter::CurrentLevelID(const Action<int>& callBack) { AnswerOr(_onCurrentLevel, 0, callBack); }

void GameMsgCenter::GetLevelIDFunc(const Action<int, int>& callback) {
  // Replies even before a level is bound, with 0 and 0. The id comes first and the type second;
  // both are ints, so a receiver that mixes them up still compiles.
  if (callback) callback(LevelID, LevelType);
}

void GameMsgCenter::OnStorageWriteInLevel(int type, bool syncdata, bool async) {
  // Two flags stand side by side, syncdata first and async second. The event's type knows them as
  // two bools, so their order is what carries the meaning.
  _onStorageWriteInLevel(type, syncdata, async);
}

void GameMsgCenter::OnGetDropArchiveData(const Action<Ptr<DropArchiveData>>& callBack) {
  // Null stands for a missing listener, but a listener may return null too. The callback runs in
  // both cases, so the receiver has to test the pointer before using it.
  AnswerOr(_onGetDropArchiveData, nullptr, callBack);
}

void GameMsgCenter::OnCellCuredNotifiction(Cell coordinate) { _onCellDoCure(coordinate); }

void GameMsgCenter::OnCellDoInfect(Cell coordinate, int cure) { _onCellDoinfect(coordinate, cure); }

void GameMsgCenter::OnCellPrintHistory(Cell coordinate) { _onCellPrintHistory(coordinate); }

void GameMsgCenter::OnMapNoNormalStateCell() { _onMapNoNormalCell(); }

void GameMsgCenter::OnNAToActiveByCell(int spriteID, bool whenEnterLevel) {
  _onNAToActiveByCell(spriteID, whenEnterLevel);
}

void GameMsgCenter::OnNAToInactiveByCell(int spriteID, bool isInitSprite) {
  _onNAToInactiveByCell(spriteID, isInitSprite);
}

void GameMsgCenter::OnNAOpenBubble(int spriteID) { _onNAOpenBubble(spriteID); }

void GameMsgCenter::OnCameraFocusPos(Vec3 pos, bool changeSize, bool isTutorial) {
  _onNeedFocusPos(pos, changeSize, isTutorial);
}

void GameMsgCenter::OnHeroBuffState(int heroType, const Action<float, float, int, int>& cb) {
  _onHeroBufferEvent(heroType, cb);
}

void GameMsgCenter::OnAttackTarget(const BulletData& bulletData) { _onAttackEvent(bulletData); }

void GameMsgCenter::OnEnableMergeSprite(int spriteId, const Action<std::vector<int>>& callBack) {
  Answer(_onEnableMergeSprite, callBack, spriteId);
}

void GameMsgCenter::OnMapGroupUnlock(int groupId) { _onMapGroupUnlock(groupId); }

void GameMsgCenter::OnEpitaphReceiveFunc(int boxId) { _onEpitaphReceive(boxId); }

void GameMsgCenter::OnDropArticleNoCell(Cell size) { _onDropArticleNoCell(size); }

void GameMsgCenter::OnAltarUpgrade(int altarID, std::string altarTableId) {
  _onAltarUpgradeEvent(altarID, altarTableId);
}

// Health and stamina reach the same listeners alike.
void GameMsgCenter::CharacterSPHPChange(int spriteId, int value) { _onSPHPChangeEvent(spriteId, value); }

void GameMsgCenter::OnHeroUseBuff(int heroType) { _onHeroUseBuffEvent(heroType); }

void GameMsgCenter::OnSummonerRelease() { _onSummonerReleaseEvent(); }

void GameMsgCenter::OnTurretAttack(int spriteId) { _onTurretAttackDelegate(spriteId); }

void GameMsgCenter::OnShakeCamera(float duration, float strength) { _onShakeCameraDelegate(duration, strength); }

void GameMsgCenter::NormalArticleToBubble(Ptr<BaseSpriteData> data, Vec3 position) {
  _normalArticleToBubble(data, position);
}

void GameMsgCenter::HeroChangeSkin(int heroType) { _onHeroChangeSkinEvent(heroType); }

// Without a listener the callback does not run, in contrast to OnGetDropArchiveData, which replies
// with null. With a listener it runs whatever the pointer is, so null has to be expected here as
// well.
void GameMsgCenter::GetHeroInfoData(const Action<Ptr<HeroInfoData>>& cb) { Answer(_onGetHeroInfoDataEvent, cb); }

void GameMsgCenter::GetShopBubbleData(const Action<Ptr<ShopInBubbleData>>& cb) {
  Answer(_onGetShopInBubbleDataEvent, cb);
}

void GameMsgCenter::UIFlyEvent(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb,
                               Cell sourcePos, std::string uiName, float scale) {
  // Hands cb to the listener together with the rest; the UIAnimationOutput that it takes has to
  // come from there. Nothing is returned to the sender from this method itself.
  _onUIFlyItemEvent(tableId, itemType, count, cb, sourcePos, uiName, scale);
}

void GameMsgCenter::UIFlyToWorldEvent(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb,
                                      Cell sourcePos, Vec3 destWorldPos, float scale) {
  _onUIFlyItemToWorldEvent(tableId, itemType, count, cb, sourcePos, destWorldPos, scale);
}

void GameMsgCenter::OnNewHomeTaskComplete(int levelId, int taskId) { _onNewHomeTaskComplete(levelId, taskId); }

void GameMsgCenter::OnStoryCreateNewRenovationTask(int taskId) { _onStoryCreateNewRenovationTask(taskId); }

void GameMsgCenter::OnUiCommonTipsOpen(int64_t type, int id, int tolevelId, std::string toSendMsg) {
  _onUiCommonTipsOpen(type, id, tolevelId, toSendMsg);
}

void GameMsgCenter::OnUIRewardViewFunc(Ptr<UIRewardViewModel> model) { _onUIRewardView(model); }

}  // namespace fern
