/*
 * Lets outside code join and leave typed events, while the handlers that raise those events stay
 * private. A message comes in through subscriptions, reaches its handler, and from there goes to
 * the listeners; for a question, the answer travels back through the sender's callback. Events
 * that return nothing tell, and events with a result type ask. The level's id and type are the
 * state that handlers share, set by BindLevelID. No past message is stored, so a listener has to
 * join before the message it waits for arrives.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"

namespace fern {

// Declaring the classes by name keeps the headers of many systems out of this one. It is enough
// because they appear here behind Ptr, inside the signatures of methods and events. Code that
// looks into such an object needs its full definition.
class BaseSpriteData;
class DropArchiveData;
class HeroInfoData;
class ShopInBubbleData;
class SpriteSequenceAniData;
class UIRewardViewModel;
// An enum class declared without a base has int underneath and counts as complete from this line
// on, so it can be passed by value. Its definition has to keep int; another base would clash with
// this declaration and not compile.
enum class BorderFunctionEnum;
enum class CellState;
class IAITaskProgress;
enum class DecisionReason;
enum class FunctionResultType;
enum class LevelCompleteStuta;
// Events name these structs by value although their size is unknown here, which is allowed because
// a function type may mention an incomplete type. Raising such an event or returning such an
// answer needs the definition, so a source file that does so has to include it.
struct BubbleItem;
struct BulletData;
struct DropEntityData;
struct DropInputDropData;
struct DropProbability;
struct ProgressArgs;
struct TryDropData;
struct UIAnimationOutput;

// Turns the bus messages that concern the open map into typed events, which the map's event hub listens to. A question
// without a listener goes unanswered, except where a default answer is named.
class GameMsgCenter : public Object {
 public:
  GameMsgCenter();

  // Until this, the level and its type are 0.
  void BindLevelID(int levelID);
  // Call it while the object is still whole, because the subscriptions point at this object. It
  // does not take listeners off the events; whoever joined has to leave through the matching
  // Remove method.
  void Release();
  // Writable from outside, but BindLevelID is the place to set it, since that derives LevelType
  // from the same id. Writing this field alone would leave the former level's type standing, and
  // with it the result of IsHomeland.
  int LevelID = 0;
  // The number from the level table's Type entry. It is read once, when the level is bound, and
  // not looked up again afterwards.
  int LevelType = 0;

  // Sprites.
  void AddCreateSpriteListener(const Action<Ptr<BaseSpriteData>, Ptr<SpriteSequenceAniData>>& listener) {
    _onCreateSprite.Add(listener);
  }
  // Hand a Remove method the same listener that its Add method was given. An object that listens
  // has to leave before it goes away, since Release ends the messages but does not empty the
  // events.
  void RemoveCreateSpriteListener(const Action<Ptr<BaseSpriteData>, Ptr<SpriteSequenceAniData>>& listener) {
    _onCreateSprite.Remove(listener);
  }
  // Sprites made by a merge have an event of their own, with the merge's id between the two data
  // arguments. OnCreateSprite does not raise it, and OnCreateSpriteByMerge does not raise the
  // plain one, so whoever wants to hear of both kinds has to join both.
  void AddCreateSpriteByMergeListener(const Action<Ptr<BaseSpriteData>, int, Ptr<SpriteSequenceAniData>>& listener) {
    _onCreateSpriteMerge.Add(listener);
  }
  void RemoveCreateSpriteByMergeListener(const Action<Ptr<BaseSpriteData>, int, Ptr<SpriteSequenceAniData>>& listener) {
    _onCreateSpriteMerge.Remove(listener);
  }
  void AddSpriteRemoveListener(const Action<int>& listener) { _onSpriteRemove.Add(listener); }
  void RemoveSpriteRemoveListener(const Action<int>& listener) { _onSpriteRemove.Remove(listener); }
  void AddSpriteDyingListener(const Action<int>& listener) { _onSpriteDying.Add(listener); }
  void RemoveSpriteDyingListener(const Action<int>& listener) { _onSpriteDying.Remove(listener); }
  // The sprite and the cell are passed on as they came with the message. This class moves nothing,
  // so the change of place is up to the listener.
  void AddReplaceSpritePlace(const Action<int, Cell>& listener) { _onReplaceSpritePlaceEvent.Add(listener); }
  void RemoveReplaceSpritePlace(const Action<int, Cell>& listener) { _onReplaceSpritePlaceEvent.Remove(listener); }
  void AddDragBehind(const Action<int, int, std::vector<int>>& listener) { _onDragBehindEvent.Add(listener); }
  void RemoveDragBehind(const Action<int, int, std::vector<int>>& listener) { _onDragBehindEvent.Remove(listener); }
  void AddCharacterSleepDoneListener(const Action<int, int, bool>& listener) { _onCharacterSleepDone.Add(listener); }
  void RemoveCharacterSleepDoneListener(const Action<int, int, bool>& listener) {
    _onCharacterSleepDone.Remove(listener);
  }
  void AddUIMergeCharacterListener(const Action<std::vector<int>, bool>& listener) {
    _onUIMergeCharacter.Add(listener);
  }
  void RemoveUIMergeCharacterListener(const Action<std::vector<int>, bool>& listener) {
    _onUIMergeCharacter.Remove(listener);
  }
  // Focus can be asked for by sprite here, or by position through AddNeedFocusPosListener. Both
  // pass changeSize and then isTutorial; the event's type shows them as two unnamed bools, so a
  // listener has to keep to that order.
  void AddNeedFocusSpriteListener(const Action<int, bool, bool>& listener) { _onNeedFocusSprite.Add(listener); }
  void RemoveNeedFocusSpriteListener(const Action<int, bool, bool>& listener) { _onNeedFocusSprite.Remove(listener); }
  void AddNeedFocusPosListener(const Action<Vec3, bool, bool>& listener) { _onNeedFocusPos.Add(listener); }
  void RemoveNeedFocusPosListener(const Action<Vec3, bool, bool>& listener) { _onNeedFocusPos.Remove(listener); }
  // A question takes a Delegate with a result, where a plain notice takes an Action. When several
  // listeners join, the sender gets the list from the last one and the others' lists are lost, so
  // a question is best given one listener.
  void AddEnableMergeSprite(const Delegate<std::vector<int>(int)>& listener) { _onEnableMergeSprite.Add(listener); }
  void RemoveEnableMergeSprite(const Delegate<std::vector<int>(int)>& listener) {
    _onEnableMergeSprite.Remove(listener);
  }
  void AddNormalArticleToBubble(const Action<Ptr<BaseSpriteData>, Vec3>& listener) {
    _normalArticleToBubble.Add(listener);
  }
  void RemoveNormalArticleToBubble(const Action<Ptr<BaseSpriteData>, Vec3>& listener) {
    _normalArticleToBubble.Remove(listener);
  }
  void AddAttackEvent(const Action<BulletData>& listener) { _onAttackEvent.Add(listener); }
  void RemoveAttackEvent(const Action<BulletData>& listener) { _onAttackEvent.Remove(listener); }
  void AddTurretAttack(const Action<int>& listener) { _onTurretAttackDelegate.Add(listener); }
  void RemoveTurretAttack(const Action<int>& listener) { _onTurretAttackDelegate.Remove(listener); }
  // Health and stamina both come this way, with the sprite and its new value.
  void AddSPHPChange(const Action<int, int>& listener) { _onSPHPChangeEvent.Add(listener); }
  void RemoveSPHPChange(const Action<int, int>& listener) { _onSPHPChangeEvent.Remove(listener); }
  void AddShakeCamera(const Action<float, float>& listener) { _onShakeCameraDelegate.Add(listener); }
  void RemoveShakeCamera(const Action<float, float>& listener) { _onShakeCameraDelegate.Remove(listener); }

  // Heroes, altars and summoned characters.
  void AddHeroUseBuff(const Action<int>& listener) { _onHeroUseBuffEvent.Add(listener); }
  void RemoveHeroUseBuff(const Action<int>& listener) { _onHeroUseBuffEvent.Remove(listener); }
  // Raised by MSG_HERO_LEVEL_UP. The altar's own id is a number, but its table id comes as text,
  // so the two are not interchangeable and a listener that looks up a row has to use the second.
  void AddAltarUpgrade(const Action<int, std::string>& listener) { _onAltarUpgradeEvent.Add(listener); }
  void RemoveAltarUpgrade(const Action<int, std::string>& listener) { _onAltarUpgradeEvent.Remove(listener); }
  void AddSummonerRelease(const Action<>& listener) { _onSummonerReleaseEvent.Add(listener); }
  void RemoveSummonerRelease(const Action<>& listener) { _onSummonerReleaseEvent.Remove(listener); }
  void AddHeroChangeSkin(const Action<int>& listener) { _onHeroChangeSkinEvent.Add(listener); }
  void RemoveHeroChangeSkin(const Action<int>& listener) { _onHeroChangeSkinEvent.Remove(listener); }
  // The listener's second argument is the sender's callback, which takes two floats and two ints.
  // OnHeroBuffState does not call it, so a listener that returns without calling it leaves the
  // sender without an answer.
  void AddHeroBuffState(const Action<int, Action<float, float, int, int>>& listener) {
    _onHeroBufferEvent.Add(listener);
  }
  void RemoveHeroBuffState(const Action<int, Action<float, float, int, int>>& listener) {
    _onHeroBufferEvent.Remove(listener);
  }
  void AddGetHeroInfoData(const Delegate<Ptr<HeroInfoData>()>& listener) { _onGetHeroInfoDataEvent.Add(listener); }
  void RemoveGetHeroInfoData(const Delegate<Ptr<HeroInfoData>()>& listener) {
    _onGetHeroInfoDataEvent.Remove(listener);
  }

  // Drops.
  void AddTransportPositionListener(const Action<int, Cell, Vec3, Action<bool, Cell>>& listener) {
    // The listener is given a table id, a size counted in cells, a position in the world and the
    // callback. The Cell going in is a size, while the position to start from is the Vec3.
    _onTransportPosition.Add(listener);
  }
  void RemoveTransportPositionListener(const Action<int, Cell, Vec3, Action<bool, Cell>>& listener) {
    _onTransportPosition.Remove(listener);
  }
  void AddStartToDropEvent(const Action<DropInputDropData>& listener) { _onStartToDropEvent.Add(listener); }
  void RemoveStartToDropEvent(const Action<DropInputDropData>& listener) { _onStartToDropEvent.Remove(listener); }
  void AddStartToDropSpriteEvent(const Action<DropEntityData>& listener) { _onStartToDropSpriteEvent.Add(listener); }
  void RemoveStartToDropSpriteEvent(const Action<DropEntityData>& listener) {
    _onStartToDropSpriteEvent.Remove(listener);
  }
  void AddStartToDropDataEvent(const Delegate<TryDropData(int)>& listener) { _onStartToDropDataEvent.Add(listener); }
  void RemoveStartToDropDataEvent(const Delegate<TryDropData(int)>& listener) {
    _onStartToDropDataEvent.Remove(listener);
  }
  void AddOnDropProbability(const Delegate<DropProbability(int)>& listener) { _onDropProbability.Add(listener); }
  void RemoveOnDropProbability(const Delegate<DropProbability(int)>& listener) { _onDropProbability.Remove(listener); }
  // Return an empty optional when no cell fits. FindCell turns that into a false flag for the
  // sender; returning Cell(0) in its place would come out as true, a cell found at that
  // coordinate.
  void AddFindCell(const Delegate<std::optional<Cell>(DropEntityData, Cell)>& listener) { _onFindCell.Add(listener); }
  void RemoveFindCell(const Delegate<std::optional<Cell>(DropEntityData, Cell)>& listener) {
    _onFindCell.Remove(listener);
  }
  // Answers are not combined. If a first listener says false and a last one says true, the sender
  // hears true, so a second check cannot be added as a veto by joining here; it has to go into the
  // listener that answers.
  void AddDropCellCheck(const Delegate<bool(int, Cell, int)>& listener) { _onDropCellCheck.Add(listener); }
  void RemoveDropCellCheck(const Delegate<bool(int, Cell, int)>& listener) { _onDropCellCheck.Remove(listener); }
  void AddDropArticleCellCheck(const Delegate<bool(int, int, Cell, int)>& listener) {
    _onDropArticleCellCheckEvent.Add(listener);
  }
  void RemoveDropArticleCellCheck(const Delegate<bool(int, int, Cell, int)>& listener) {
    _onDropArticleCellCheckEvent.Remove(listener);
  }
  void AddDropBubbleItem(const Action<int, std::vector<BubbleItem>, Vec3>& listener) {
    _onDropBubbleItemEvent.Add(listener);
  }
  void RemoveDropBubbleItem(const Action<int, std::vector<BubbleItem>, Vec3>& listener) {
    _onDropBubbleItemEvent.Remove(listener);
  }
  // The second argument is a drop id here, where AddDropBubbleItem brings a finished list of
  // items. The two are separate events with separate messages, so a listener that covers bubbles
  // of both kinds needs both.
  void AddDropBubble(const Action<int, int, Vec3>& listener) { _onDropBubbleEvent.Add(listener); }
  void RemoveDropBubble(const Action<int, int, Vec3>& listener) { _onDropBubbleEvent.Remove(listener); }
  // Joins a listener like the Add methods, despite a name that begins like a handler's. The
  // listener type is the same as for AddStartToDropSpriteEvent, so joining the wrong one compiles,
  // but the two hear of different messages.
  void OnAddDropIllusory(const Action<DropEntityData>& listener) { _onDropIllusory.Add(listener); }
  void OnRemoveDropIllusory(const Action<DropEntityData>& listener) { _onDropIllusory.Remove(listener); }
  // The Cell is a size, not a coordinate. It must not be used to look up a place on the map.
  void AddDropArticleNoCell(const Action<Cell>& listener) { _onDropArticleNoCell.Add(listener); }
  void RemoveDropArticleNoCell(const Action<Cell>& listener) { _onDropArticleNoCell.Remove(listener); }
  void AddGetShopBubbleData(const Delegate<Ptr<ShopInBubbleData>()>& listener) {
    _onGetShopInBubbleDataEvent.Add(listener);
  }
  void RemoveGetShopBubbleData(const Delegate<Ptr<ShopInBubbleData>()>& listener) {
    _onGetShopInBubbleDataEvent.Remove(listener);
  }

  // Questions about the map.
  void AddLevelPropertyEvent(const Delegate<std::string(std::string)>& listener) {
    // Values go back as text whatever they describe, so a sender that wants a number has to parse
    // it and decide what to do when that fails.
    _onLevelPropertyEvent.Add(listener);
  }
  void RemoveLevelPropertyEvent(const Delegate<std::string(std::string)>& listener) {
    _onLevelPropertyEvent.Remove(listener);
  }
  // The ends of the route are Vec3 but its points come back as Vec4. What the fourth component
  // holds is settled between the listener and the sender; this class passes the points on
  // untouched.
  void AddRouteEvent(const Delegate<std::vector<Vec4>(Vec3, Vec3)>& listener) { _onRouteEvent.Add(listener); }
  void RemoveRouteEvent(const Delegate<std::vector<Vec4>(Vec3, Vec3)>& listener) { _onRouteEvent.Remove(listener); }
  void AddMailPlace(const Delegate<Vec3()>& listener) { _onMailPlace.Add(listener); }
  void RemoveMailPlace(const Delegate<Vec3()>& listener) { _onMailPlace.Remove(listener); }
  // The answer is not compared with LevelID, so the listener and the bound level can disagree.
  // Whoever changes the one has to look after the other.
  void AddCurrentLevel(const Delegate<int()>& listener) { _onCurrentLevel.Add(listener); }
  void RemoveCurrentLevel(const Delegate<int()>& listener) { _onCurrentLevel.Remove(listener); }
  void AddGetDropArchiveData(const Delegate<Ptr<DropArchiveData>()>& listener) { _onGetDropArchiveData.Add(listener); }
  void RemoveGetDropArchiveData(const Delegate<Ptr<DropArchiveData>()>& listener) {
    _onGetDropArchiveData.Remove(listener);
  }

  // The ground, and the articles that stand on it.
  void AddCellStateNotifiction(const Action<Cell, CellState, CellState>& listener) {
    _onCellStateNotification.Add(listener);
  }
  void RemoveCellStateNotifiction(const Action<Cell, CellState, CellState>& listener) {
    _onCellStateNotification.Remove(listener);
  }
  void AddCellDoCure(const Action<Cell>& listener) { _onCellDoCure.Add(listener); }
  void RemoveCellDoCure(const Action<Cell>& listener) { _onCellDoCure.Remove(listener); }
  // Besides the cell, the listener gets the number that OnCellDoInfect calls cure. Curing, one
  // pair further up, brings the cell alone.
  void AddCellDoInfect(const Action<Cell, int>& listener) { _onCellDoinfect.Add(listener); }
  void RemoveCellDoInfect(const Action<Cell, int>& listener) { _onCellDoinfect.Remove(listener); }
  void AddCellPrintHistory(const Action<Cell>& listener) { _onCellPrintHistory.Add(listener); }
  void RemoveCellPrintHistory(const Action<Cell>& listener) { _onCellPrintHistory.Remove(listener); }
  void AddMapNoNomalCell(const Action<>& listener) { _onMapNoNormalCell.Add(listener); }
  void RemoveMapNoNomalCell(const Action<>& listener) { _onMapNoNormalCell.Remove(listener); }
  // The flag means something different from the one in the inactive pair below. Here it is
  // whenEnterLevel, there it is isInitSprite, so a single listener joined to both cannot read it
  // in one way.
  void AddNAToActiveByCellListener(const Action<int, bool>& listener) { _onNAToActiveByCell.Add(listener); }
  void RemoveNAToActiveByCellListener(const Action<int, bool>& listener) { _onNAToActiveByCell.Remove(listener); }
  void AddNAToInactiveByCellListener(const Action<int, bool>& listener) { _onNAToInactiveByCell.Add(listener); }
  void RemoveNAToInactiveByCellListener(const Action<int, bool>& listener) { _onNAToInactiveByCell.Remove(listener); }
  void AddNAOpenBubble(const Action<int>& listener) { _onNAOpenBubble.Add(listener); }
  void RemoveNAOpenBubble(const Action<int>& listener) { _onNAOpenBubble.Remove(listener); }
  void AddMapGroupUnlock(const Action<int>& listener) { _onMapGroupUnlock.Add(listener); }
  void RemoveMapGroupUnlock(const Action<int>& listener) { _onMapGroupUnlock.Remove(listener); }

  // The map's life and the application's.
  void AddLevelCompleteCureCell(const Action<Action<>>& listener) { _onLevelCompleteCureCell.Add(listener); }
  void RemoveLevelCompleteCureCell(const Action<Action<>>& listener) { _onLevelCompleteCureCell.Remove(listener); }
  void AddLevelRewardArticleCell(const Action<int, Action<bool, Vec3>>& listener) {
    // The callback given to the listener takes a flag and a position. The handler adds no default
    // of its own: if the listener does not call it, the sender hears nothing, not even false.
    _onLevelRewardArticleCell.Add(listener);
  }
  void RemoveLevelRewardArticleCell(const Action<int, Action<bool, Vec3>>& listener) {
    _onLevelRewardArticleCell.Remove(listener);
  }
  void AddLevelComplete(const Action<LevelCompleteStuta>& listener) { _onLevelComplete.Add(listener); }
  void RemoveLevelComplete(const Action<LevelCompleteStuta>& listener) { _onLevelComplete.Remove(listener); }
  void AddAddScoreListener(const Action<int>& listener) { _onAddScore.Add(listener); }
  void RemoveAddScoreListener(const Action<int>& listener) { _onAddScore.Remove(listener); }
  void AddSystemQuit(const Action<>& listener) { _onSystemQuitEvent.Add(listener); }
  void RemoveSystemQuit(const Action<>& listener) { _onSystemQuitEvent.Remove(listener); }
  void AddSystemLeave(const Action<bool>& listener) { _onSystemLeaveEvent.Add(listener); }
  void RemoveSystemLeave(const Action<bool>& listener) { _onSystemLeaveEvent.Remove(listener); }
  // The flag comes first and intervalTime second, and both come whether the flag is true or false.
  // A listener has to look at the flag before it makes use of the time.
  void AddSystemPause(const Action<bool, int64_t>& listener) { _onSystemPauseEvent.Add(listener); }
  void RemoveSystemPause(const Action<bool, int64_t>& listener) { _onSystemPauseEvent.Remove(listener); }
  void AddGameLogout(const Action<bool>& listener) { _onLogoutEvent.Add(listener); }
  void RemoveGameLogout(const Action<bool>& listener) { _onLogoutEvent.Remove(listener); }
  void AddStorageWriteInLevelListener(const Action<int, bool, bool>& listener) { _onStorageWriteInLevel.Add(listener); }
  void RemoveStorageWriteInLevelListener(const Action<int, bool, bool>& listener) {
    _onStorageWriteInLevel.Remove(listener);
  }
  // The event follows the task message that reports the Normal cells, when there is a map to count
  // them on. It has no argument, since the handler drops the id from the message; a listener that
  // needs the level can read LevelID, provided BindLevelID ran first.
  void AddLevelLoadedListener(const Action<>& listener) { _onLevelLoaded.Add(listener); }
  void RemoveLevelLoadedListener(const Action<>& listener) { _onLevelLoaded.Remove(listener); }
  void AddEpitaphReceive(const Action<int>& listener) { _onEpitaphReceive.Add(listener); }
  void RemoveEpitaphReceive(const Action<int>& listener) { _onEpitaphReceive.Remove(listener); }
  // Both arguments are ints, the level first and the task second. A listener written the other way
  // round joins without a complaint and looks up the wrong task.
  void AddNewHomeTaskComplete(const Action<int, int>& listener) { _onNewHomeTaskComplete.Add(listener); }
  void RemoveNewHomeTaskComplete(const Action<int, int>& listener) { _onNewHomeTaskComplete.Remove(listener); }
  void AddStoryCreateNewRenovationTask(const Action<int>& listener) { _onStoryCreateNewRenovationTask.Add(listener); }
  void RemoveStoryCreateNewRenovationTask(const Action<int>& listener) {
    _onStoryCreateNewRenovationTask.Remove(listener);
  }

  // Screens that the map opens.
  void AddUIFlyEvent(const Action<int, int64_t, int, Action<UIAnimationOutput>, Cell, std::string, float>& listener) {
    // In the listener's order, the callback sits in the middle, after the count and before the
    // starting cell. The sixth argument is the name of a screen here and a world position in the
    // event below; the rest agree, so the sixth is what tells the two signatures apart.
    _onUIFlyItemEvent.Add(listener);
  }
  void RemoveUIFlyEvent(
      const Action<int, int64_t, int, Action<UIAnimationOutput>, Cell, std::string, float>& listener) {
    _onUIFlyItemEvent.Remove(listener);
  }
  void AddUIFlyToWorldEvent(const Action<int, int64_t, int, Action<UIAnimationOutput>, Cell, Vec3, float>& listener) {
    _onUIFlyItemToWorldEvent.Add(listener);
  }
  void RemoveUIFlyToWorldEvent(
      const Action<int, int64_t, int, Action<UIAnimationOutput>, Cell, Vec3, float>& listener) {
    _onUIFlyItemToWorldEvent.Remove(listener);
  }
  void AddUiCommonTipsOpen(const Action<int64_t, int, int, std::string>& listener) {
    _onUiCommonTipsOpen.Add(listener);
  }
  void RemoveUiCommonTipsOpen(const Action<int64_t, int, int, std::string>& listener) {
    _onUiCommonTipsOpen.Remove(listener);
  }
  void AddOnUIRewardView(const Action<Ptr<UIRewardViewModel>>& listener) { _onUIRewardView.Add(listener); }
  void RemoveOnUIRewardView(const Action<Ptr<UIRewardViewModel>>& listener) { _onUIRewardView.Remove(listener); }

 private:
  void Init();

  // Private methods can be handed to the bus because Init takes their addresses from inside the
  // class. Changing a handler's parameters concerns the message, the event and its listeners as
  // well, so these have to change together.
  void OnCharacterSleepDone(int characterId, int houseId, bool isSpendMoney);
  void OnUIMergeCharacter(std::vector<int> spritesID, bool needFocus);
  void OnRemoveSprite(int spriteID);
  void OnSpriteEnterDyingState(int spriteID);
  void OnTransportPosition(int tableId, Cell size, Vec3 worldPos, const Action<bool, Cell>& callBack);
  void OnDragBehind(int spriteId, int handleType, std::vector<int> behindList);
  void FindCell(const DropEntityData& dropEntityData, Cell size, const Action<bool, Cell>& callBack);
  void OnReplaceSpritePlace(int spriteId, Cell coordinate);
  void OnSystemQuit();
  void OnSystemLeave(bool leave);
  void OnSystemPause(bool pause, int64_t intervalTime);
  void OnGameLogout(bool success);
  void SendStartToDropSpriteEvent(const DropEntityData& dropEntityData);
  void OnDrop(const DropInputDropData& dropItemData);
  void SendStartToDropDataEvent(int dropId, const Action<TryDropData>& callBack);
  void GetOnDropProbability(int dropId, const Action<DropProbability>& callBack);
  void OnDropBubbleItem(int bubbleId, std::vector<BubbleItem> itemList, Vec3 position);
  void OnDropBubble(int bubbleId, int dropId, Vec3 position);
  void DropCellCheck(int dropId, Cell coordinate, int sourceSpriteId, const Action<bool>& callBack);
  void DropArticleCheck(int sourceSpriteId, int articleId, Cell coordinate, int placeType,
                        const Action<bool>& callBack);
  void OnMergeDropSprite(int64_t spriteType, int spriteId, int combinIndex, Cell coordinate);
  void OnLevelProperty(std::string field, const Action<std::string>& callBack);
  void OnCameraFocusSprite(int spriteID, bool changeSize, bool isTutorial);
  void OnCreateSprite(Ptr<BaseSpriteData> data, Ptr<SpriteSequenceAniData> borningAniData);
  void OnCreateSpriteByMerge(Ptr<BaseSpriteData> data, int mergeID, Ptr<SpriteSequenceAniData> borningAniData);
  void OnRoute(Vec3 start, Vec3 target, const Action<std::vector<Vec4>>& callBack);
  void OnCompleteLevel(LevelCompleteStuta levelCompleteStuta);
  void LevelCompleteCureCell(const Action<>& callBack);
  void OnLevelRewardArticleCell(int articleTableId, const Action<bool, Vec3>& callBack);
  void OnScoreAdded(int score, int articleID, Cell coord, uint8_t changedWay);
  void OnLevelLoaded(int levelId);
  void OnDropIllusory(const DropEntityData& data);
  void OnMailPlacePosition(const Action<Vec3>& callBack);
  void CurrentLevelID(const Action<int>& callBack);
  void GetLevelIDFunc(const Action<int, int>& callback);
  void OnStorageWriteInLevel(int type, bool syncdata, bool async);
  void OnGetDropArchiveData(const Action<Ptr<DropArchiveData>>& callBack);
  void OnSpriteDestroy(int spriteID);
  void OnNormalArticleClick(int spriteID);
  void OnSpriteSell(int spriteID, int sellPriceType, int sellPrice);
  void OnSpriteKilled(int spriteID);
  void OnBeginToDragSellTool();
  void OnStopDraggingSellTool();
  // Has no entry in Init, so no message leads to it directly. Being private, it runs when a method
  // of this class calls it.
  void MarkWhatTheShovelDigs(bool held);
  // The current state comes before the precursor, so the new one is first. Both have the same
  // type, and exchanging them would compile while turning the change around.
  void OnCellStateNotifiction(Cell coordinate, CellState current, CellState precursor);
  void OnCellCuredNotifiction(Cell coordinate);
  void OnCellDoInfect(Cell coordinate, int cure);
  void OnCellPrintHistory(Cell coordinate);
  void OnMapNoNormalStateCell();
  void OnNAToActiveByCell(int spriteID, bool whenEnterLevel);
  void OnNAToInactiveByCell(int spriteID, bool isInitSprite);
  void OnNAOpenBubble(int spriteID);
  void OnCharacterNoAnswer(int spriteId);
  void OnCameraFocusPos(Vec3 pos, bool changeSize, bool isTutorial);
  void OnHeroBuffState(int heroType, const Action<float, float, int, int>& cb);
  void OnAttackTarget(const BulletData& bulletData);
  void OnEnableMergeSprite(int spriteId, const Action<std::vector<int>>& callBack);
  void OnMapGroupUnlock(int groupId);
  void OnEpitaphReceiveFunc(int boxId);
  void OnDropArticleNoCell(Cell size);
  void OnAltarUpgrade(int altarID, std::string altarTableId);
  void CharacterSPHPChange(int spriteId, int value);
  void OnHeroUseBuff(int heroType);
  void OnSummonerRelease();
  void OnTurretAttack(int spriteId);
  void OnShakeCamera(float duration, float strength);
  void NormalArticleToBubble(Ptr<BaseSpriteData> data, Vec3 position);
  void HeroChangeSkin(int heroType);
  void GetHeroInfoData(const Action<Ptr<HeroInfoData>>& cb);
  void GetShopBubbleData(const Action<Ptr<ShopInBubbleData>>& cb);
  void UIFlyEvent(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb, Cell sourcePos,
                  std::string uiName, float scale);
  void UIFlyToWorldEvent(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb, Cell sourcePos,
                         Vec3 destWorldPos, float scale);
  void OnNewHomeTaskComplete(int levelId, int taskId);
  void OnStoryCreateNewRenovationTask(int taskId);
  void OnUiCommonTipsOpen(int64_t type, int id, int tolevelId, std::string toSendMsg);
  void OnUIRewardViewFunc(Ptr<UIRewardViewModel> model);

  // Sprites' lives, and the tools that work on them.
  void OnSpirteEnterBorningState(int spriteID);
  // Borning and living have one handler for entering and one for leaving. Dying has a handler for
  // entering alone, OnSpriteEnterDyingState, so nothing here should wait for a message that the
  // dying state has ended.
  void OnSpriteExitBorningState(int spriteID);
  void OnSpriteEnterLivingState(int spriteID);
  void OnSpriteExitLivingState(int spriteID);
  void OnSpriteAdded(int spriteID, int tableId);
  void OnHasNoWorker();
  // The flags are bools in a row, and exchanged ones would pass the compiler, so keep to the order
  // given here. Removing takes the id alone, without the function.
  void OnAddSameBottomBorder(int id, BorderFunctionEnum function, bool showAtLogicPos, bool autoUpdate,
                             bool playAnimation, bool hasAddition);
  void OnRemoveSameBottomBorder(int id);
  void OnMonsterStealArticle(int monsterID, int normalArticleID);
  void HeroPlayUpgradeAds(int altarId, int adId);
  // Rests on the type read by BindLevelID: a Type of "1" gives true, while 3, an unreadable entry
  // or an unbound level gives false. Messages can arrive as soon as the object is built, so a
  // handler that runs before binding is told that this is not the homeland.
  bool IsHomeland() const { return LevelType == 1; }

  // Tasks, cells and the collection book.
  void OnEnterLoppingDoneStatus(int spriteID, bool isEnterLevel);
  // Five ints follow one another: a table id, three counts and the combo. The compiler cannot
  // catch a mix-up, so the order has to match the message's.
  void OnSpriteMerged(int sourceTableID, int totalCount, int infectedCount, int seriousCount, int ComboTimes);
  void OnNormalArticleUsed(int spriteID, Cell coordinate);
  void OnCureArrowNormalArticleUsed(int spriteID, int length, Cell coordinate);
  void OnNACollected(int sourceSpriteID);
  void OnCropReaped(int cropSpriteID);
  void OnNABuilt(int sourceSpriteID);
  void OnNormalArticleTriggerClickDrop(int sourceSpriteID);
  void OnNormalArticleTriggerClickDropAttachedArticle(int sourceSpriteID);
  void OnNormalArticleKilledByTime(int sourceSpriteID);
  void OnBubbleClicked(int spriteID);
  void OnMapInlay(RectInt bound, int articleId, int groupId);
  // Level, illustration and chain come in the same order as in NewIllustractionBI, so they can be
  // handed on without rearranging.
  void OnIllustractionOwned(int levelID, int illustrationID, int chainID, Vec3 pos);
  void OnIllustractionOpenWithSprite(int spriteID);
  void OnGetReward(int tableID);
  // From here to NewIllustractionBI stand helpers, not handlers: Init does not subscribe them, so
  // their parameters can change without touching a message.
  void TryCureCellByNormalArticle(Cell cell);
  void TryShowNewIllustractionUI(int illustrationID);
  void PlayIllustractionAnimation(int illustrationID, Vec3 pos);
  void NewIllustractionBI(int levelID, int illustrationID, int chainID);

  // Who works on what.
  void OnBindSprite(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID, int64_t passiveFunctionType,
                    DecisionReason reason);
  // A link is named by its active sprite and function, then its passive sprite and function.
  // Binding, progress and unbinding begin with the same four arguments, and so does
  // TrySelectSpriteAndFunctionType, so a handler can pass them on as they came. Function types are
  // int64_t and sprite ids are int; an id put in place of a function type converts silently.
  void OnReadyToStartFunction(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                              int64_t passiveFunctionType);
  void OnUnBindSprite(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID, int64_t passiveFunctionType);
  // Progress is reported often, for each worker in each frame, so work added to this handler is
  // paid for that many times. The callback at the end takes a string and belongs to the sender.
  void OnSpriteTaskProgress(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                            int64_t passiveFunctionType, const ProgressArgs& progressArgs, FunctionResultType result,
                            const Action<std::string>& completeRightNow);
  void OnArticleSoftUnBind(int articleSpriteID);
  // The two maps have the same type: first the links to undo, then those that were not ready yet.
  // Exchanged maps would compile. OnArticleSoftUnBind is given the article alone and so has no
  // such list to work from.
  void OnArticleUnBind(int articleSpriteID, const OrderedMap<int64_t, int64_t>& unbindDic,
                       const OrderedMap<int64_t, int64_t>& notReadyUnbindDic);
  void OnCharacterUnBindAll(int characterSpriteID);
  void OnThunderAdhereMoveSprite(int spriteID);
  // The place left behind comes first and the new one second, both as Cell, so the order alone
  // tells them apart.
  void OnSpriteBeReplace(int spriteID, Cell srcPos, Cell destPos);
  void OnCharacterSleepReady(int characterId, int houseId);
  void OnChainAchieve(int chainID);
  void OnHeroInstanceLevelChanged(int preLevel, int currentLevel);
  // The function of that bit of a sprite on the map, when it keeps progress.
  static IAITaskProgress* GetTaskProgress(int spriteID, int64_t functionType);
  // The end of a link that is a T, the working end first, with that end's function; none and 0 when neither is. Each
  // worker's report asks it every frame, so it looks at the sprite without holding it: use the end at once.
  template <class T>
  static std::pair<T*, int64_t> TrySelectSpriteAndFunctionType(int activeSpriteID, int64_t activeFunctionType,
                                                               int passiveSpriteID, int64_t passiveFunctiontType);
  // How many work on the article end of a link, if it has one.
  static int ArticleDoingCount(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                               int64_t passiveFunctionType);

  // An event's type is the agreement between the handler that raises it and the listeners that
  // join. Its parameters have no names, so their meaning lies in the order in which the handler
  // passes them.
  Event<void(int, Cell, Vec3, Action<bool, Cell>)> _onTransportPosition;
  Event<void(DropInputDropData)> _onStartToDropEvent;
  Event<void(DropEntityData)> _onStartToDropSpriteEvent;
  Event<TryDropData(int)> _onStartToDropDataEvent;
  Event<DropProbability(int)> _onDropProbability;
  Event<void(int, int, std::vector<int>)> _onDragBehindEvent;
  Event<void(int, std::vector<BubbleItem>, Vec3)> _onDropBubbleItemEvent;
  Event<void(int, int, Vec3)> _onDropBubbleEvent;
  // The one question with an optional for its answer, since a listener can be there and still find
  // no cell. FindCell handles it itself because its callback takes a flag and a cell, which Answer
  // could not supply.
  Event<std::optional<Cell>(DropEntityData, Cell)> _onFindCell;
  Event<void(int, Cell)> _onReplaceSpritePlaceEvent;
  Event<void()> _onSystemQuitEvent;
  Event<void(bool)> _onSystemLeaveEvent;
  Event<void(bool, int64_t)> _onSystemPauseEvent;
  Event<void(bool)> _onLogoutEvent;
  Event<void(int)> _onSpriteDying;
  Event<void(int)> _onSpriteRemove;
  Event<bool(int, Cell, int)> _onDropCellCheck;
  Event<bool(int, int, Cell, int)> _onDropArticleCellCheckEvent;
  Event<std::string(std::string)> _onLevelPropertyEvent;
  Event<std::vector<Vec4>(Vec3, Vec3)> _onRouteEvent;
  Event<void(LevelCompleteStuta)> _onLevelComplete;
  Event<void(int, bool, bool)> _onNeedFocusSprite;
  Event<void(Ptr<BaseSpriteData>, Ptr<SpriteSequenceAniData>)> _onCreateSprite;
  Event<void(Ptr<BaseSpriteData>, int, Ptr<SpriteSequenceAniData>)> _onCreateSpriteMerge;
  Event<void(int)> _onAddScore;
  Event<void(DropEntityData)> _onDropIllusory;
  // This event, _onCurrentLevel and _onGetDropArchiveData are asked through AnswerOr, which
  // accepts events without parameters. Giving one of them a parameter means changing that helper
  // too.
  Event<Vec3()> _onMailPlace;
  Event<int()> _onCurrentLevel;
  Event<void(int, bool, bool)> _onStorageWriteInLevel;
  Event<Ptr<DropArchiveData>()> _onGetDropArchiveData;
  Event<void()> _onLevelLoaded;
  // An Action among an event's parameters is the sender's callback on its way to the listeners.
  // With two listeners that both call it, the sender is answered twice, unlike with Answer, which
  // calls back once.
  Event<void(Action<>)> _onLevelCompleteCureCell;
  Event<void(int, Action<bool, Vec3>)> _onLevelRewardArticleCell;
  Event<void(int, int, bool)> _onCharacterSleepDone;
  Event<void(std::vector<int>, bool)> _onUIMergeCharacter;

  Event<void(Cell, CellState, CellState)> _onCellStateNotification;
  Event<void(Cell)> _onCellDoCure;
  Event<void(Cell, int)> _onCellDoinfect;
  Event<void(Cell)> _onCellPrintHistory;
  Event<void()> _onMapNoNormalCell;
  Event<void(int, bool)> _onNAToActiveByCell;
  Event<void(int, bool)> _onNAToInactiveByCell;
  Event<void(int)> _onNAOpenBubble;
  Event<void(int)> _onMapGroupUnlock;
  Event<void(Vec3, bool, bool)> _onNeedFocusPos;
  Event<std::vector<int>(int)> _onEnableMergeSprite;
  Event<void(BulletData)> _onAttackEvent;
  Event<void(int)> _onEpitaphReceive;
  Event<void(Cell)> _onDropArticleNoCell;
  Event<void(int)> _onHeroUseBuffEvent;
  Event<void(int, std::string)> _onAltarUpgradeEvent;
  Event<void(int, int)> _onSPHPChangeEvent;
  Event<void()> _onSummonerReleaseEvent;
  Event<void(int)> _onTurretAttackDelegate;
  Event<void(float, float)> _onShakeCameraDelegate;
  Event<void(Ptr<BaseSpriteData>, Vec3)> _normalArticleToBubble;
  Event<void(int)> _onHeroChangeSkinEvent;
  Event<void(int, Action<float, float, int, int>)> _onHeroBufferEvent;
  Event<Ptr<HeroInfoData>()> _onGetHeroInfoDataEvent;
  Event<Ptr<ShopInBubbleData>()> _onGetShopInBubbleDataEvent;
  Event<void(int, int64_t, int, Action<UIAnimationOutput>, Cell, std::string, float)> _onUIFlyItemEvent;
  Event<void(int, int64_t, int, Action<UIAnimationOutput>, Cell, Vec3, float)> _onUIFlyItemToWorldEvent;
  Event<void(int, int)> _onNewHomeTaskComplete;
  Event<void(int)> _onStoryCreateNewRenovationTask;
  Event<void(int64_t, int, int, std::string)> _onUiCommonTipsOpen;
  Event<void(Ptr<UIRewardViewModel>)> _onUIRewardView;

  // Declared last, so it is built after the events and destroyed before them. The handlers it
  // refers to use those events, so keep it below them when adding members.
  Subscriptions subscriptions;
};

}  // namespace fern
