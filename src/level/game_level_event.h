#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "map/camera/camera_controller.h"

namespace fern {

namespace platform {
class Node;
}

class AdAwardLogic;
class BaseSprite;
class BaseSpriteData;
class BorderManager;
class BulletManager;
class ChooseTarget;
class DragBehindController;
class DropArchiveData;
class DropLogic;
class DropPlaceSearch;
class FixedRandom;
class GameMsgCenter;
class FlotageIncident;
class HeroInfoData;
class IncidentBase;
class IncidentManager;
class MonsterIncident;
class ShopInBubbleData;
class UIRewardViewModel;
class ActivityOrderConversionData;
class LevelPersistentController;
class LevelPersistentData;
class ListenerWiring;
class LevelRewardHandle;
class LevelSystem;
class MapLogic;
class MergeCloudGenerateController;
class MergeOutput;
class MergeSystem;
class NormalArticle;
class NormalArticleData;
class SceneManager;
class SpriteBTUpdateManager;
class SpriteProxy;
class SpriteReplace;
class SpriteSequenceAniData;
class SpriteSpeakController;
class SpriteStateMachineManager;
class TreasureProxy;
class TreatLogic;
class BubbleItemData;
enum class CellState;
enum class LevelCompleteStuta;
enum class SpriteOperator;
struct BubbleItem;
struct BulletData;
struct DropEntityData;
struct DropInputDropData;
struct DropProbability;
struct TryDropData;
struct UIAnimationOutput;

// The map's services that the hub works with. It owns none of them.
struct GameLevelServices {
  int levelId = 0;
  Ptr<SpriteProxy> spriteMgr;
  Ptr<SceneManager> sceneMgr;
  Ptr<TreasureProxy> treasureMediator;
  Ptr<MergeSystem> mergeSystem;
  Ptr<ChooseTarget> chooseTarget;
  Ptr<SpriteReplace> spriteReplace;
  Ptr<DropLogic> dropLogic;
  Ptr<MergeOutput> mergeOutput;
  Ptr<TreatLogic> treatLogic;
  Ptr<FixedRandom> fixedRandom;
  Ptr<SpriteBTUpdateManager> btUpdateManager;
  Ptr<BulletManager> bulletManager;
  Ptr<SpriteStateMachineManager> spriteStateMachineManager;
  Ptr<GameMsgCenter> msgCenter;
  Ptr<MergeCloudGenerateController> mergeCloudGenerateController;
  Ptr<BorderManager> borderManager;
  Ptr<IncidentManager> incidentManager;
  Ptr<LevelSystem> levelSystem;
  Ptr<CameraController> cameraController;
  Ptr<LevelRewardHandle> levelRewardHandle;
};

// The event hub of the open map. It listens to picking, merging, dropping, the sprite registry and the map's relay,
// and carries out what each event means: merges, drops, new and dying sprites, and the saves that the map asks for.
class GameLevelEvent : public Object, public GameLevelServices {
 public:
  using Services = GameLevelServices;

  explicit GameLevelEvent(const Services& services);
  ~GameLevelEvent() override;

  // Once each: while the map is entered, before it loads, and when it is left, before its services go.
  void BindEvent();
  void RelieveEvent();

  // Picking and dragging.
  void OnChooseSpritePossessEvent(int sprID);
  void OnChooseSpriteReleaseEvent(int sprID);
  void OnChoosePersistentDragMoveEvent(Cell cellCoordinate, Vec3 worldPos, Vec2 scrPos, int sprID);
  void OnChooseDragMoveEvent(Cell cellCoordinate, Vec3 worldPos, Vec2 scrPos, int sprID);
  void OnChooseDragOverEvent(Cell cellCoordinate, Cell finalValidCellCoordinate, Vec3 worldPos, int sprID);
  void OnChooseClickCellEvent(Cell cellCoordinate, Vec3 worldPos, int sprID);
  bool CanIgnoreOverlap() const;
  bool LetGoBesideAGroup(Cell cell, int articleId) const;
  std::string OnLevelProperty(std::string field);
  std::vector<Vec4> OnRoute(Vec3 start, Vec3 target);
  void OnDragBehind(int spriteId, int handleType, std::vector<int> behindList);

  // Merging.
  void OnRetrievalMergeResultEvent(bool canMerge, std::vector<int> sprids);
  void OnPrepareMergeActionEvent(bool action, int target, int current);
  void OnMergeMomentEvent(Cell cell, int triggerArticleID, int mergeID, int comboIndex, int mainArticleID);
  void OnMergeEvent(Cell cell, std::vector<int> articles, int triggerArticleID, int comboIndex, int mergeID,
                    int sourceArticleID);
  // Creatures chosen on the population screen.
  void OnMergeEvent(std::vector<int> spritesID, bool needFocus);
  void MergeBI(int id, int count);
  void PlayMergeSound(std::string name);
  void OnNeedFocusSprite(int spriteID, bool changeSize, bool isTutorial);
  // What the player is asked to tap, brought clear of the buttons where they lie over it; no focus move.
  void OnNeedFrameSprite(int spriteID, int beside);
  void OnArticleMergeDone();
  void OnMergeFailEvent(Cell cell, int articleId, int mergeID);

  // The sprites' lives.
  void OnSpriteCreate(Ptr<BaseSpriteData> data, Ptr<SpriteSequenceAniData> borningAniData);
  void OnSpriteCreateByMerge(Ptr<BaseSpriteData> data, int mergeID, Ptr<SpriteSequenceAniData> borningAniData);
  void OnSpriteChange(int id, SpriteOperator opera);
  void OnSpriteDyingEvent(int spriteID);
  void OnSpriteRemoveEvent(int spriteID);
  void OnStatistisChange(int articleTableId, int count);
  void OnSpriteReplace(int articleId, Cell toCoordinate);
  void OnSpritePutDownCell(int articleId, Cell coordinate);
  void OnCharacterSleepDone(int characterId, int houseId, bool isSpendMoney);
  void OnAttackTarget(const BulletData& bulletData);
  // The other creatures of this one's kind that may merge with it now, in the registry's order.
  std::vector<int> OnEnableMergeSprite(int spriteId);

  // Requests for drops, and questions of room.
  void OnStartToDropEvent(const DropInputDropData& dropInputData);
  void OnStartToDropSpriteEvent(const DropEntityData& dropEntityData);
  TryDropData OnStartTryDrop(int dropId);
  DropProbability OnDropProbability(int dropId);
  void OnMergeDrop(int mergeId, int combinIndex, const DropInputDropData& dropInputData);
  void OnStartToDropSpriteWhenMergeEvent(int mergeID, int comboIndex, const DropEntityData& dropEntityData);
  void OnMergeCloud(int dropID, bool is1x1, std::vector<Cell> cells, Cell mergeCell);
  bool DropToLevel(const DropEntityData& dropEntityData);
  std::optional<Cell> OnFindCell(const DropEntityData& dropEntityData, Cell size);
  bool OnDropCellCheck(int dropId, Cell coordinate, int sourceSpriteId);
  bool OnDropArticleCellCheck(int sourceSpriteId, int articleId, Cell coordinate, int placeType);
  void OnTransportPosition(int tableId, Cell size, Vec3 worldPos, const Action<bool, Cell>& callBack);
  void OnSearchEmptyCell(Cell coordinate, Cell size, const Action<bool, Cell>& callBack);

  // What becomes of a drop on this map.
  void OnDropArticleEvent(int mergeId, const DropEntityData& dropEntityData, bool isFromMerge);
  bool DropEntitToCreate(const DropEntityData& dropEntityData);
  Ptr<NormalArticleData> DropEntityToArticleData(const DropEntityData& dropEntityData);
  Ptr<SpriteSequenceAniData> DropEntityToAniData(const DropEntityData& dropEntityData);
  void OnDropIllusoryEvent(const DropEntityData& dropEntityData);
  void OnDropMonsterEvent(const DropEntityData& dropEntityData);
  void OnDropBubbleEvent(const DropEntityData& dropEntityData);
  void OnDropBubble(int bubbleId, int dropId, Vec3 position);
  void OnDropBubbleEvent(int bubbleId, std::vector<BubbleItem> itemList, Vec3 position);
  void DropBubble(int bubbleId, int64_t sourceType, const std::vector<Ptr<BubbleItemData>>& dataList, Vec3 position);

  // A won level's reward: the map is cured, then the reward articles come where there is room.
  void OnCureAllCell(const Action<>& callback);
  void OnLevelRewardArticleCell(int articleTableId, const Action<bool, Vec3>& callBack);

  // Saves and the map's data.
  void OnLevelComplete(LevelCompleteStuta levelCompleteStuta);
  void OnSystemPause(bool pause, int64_t intervalTime);
  void OnSystemQuit();
  void OnSystemLeave(bool leave);
  void OnGameLogout(bool success);
  void OnStorageWriteInLevel(int type, bool syncdata, bool async);
  void DoAddScore(int score);
  void AddSpriteArchive(Ptr<BaseSpriteData> data);
  void CreateBubbleFromArchive();
  Ptr<DropArchiveData> GetDropArchiveData();
  int CurrentLevel();
  Vec3 MailPlace();

  // The map's plots and ground: a plot opens, the level starts, a tap on bare ground, currencies that open or show
  // plots, and the camera sent to a point.
  void OnMapGroupUnlock(int groupId);
  void OnStartLevel();
  void CureBeleaguers();
  void OnTouchedMapCell(Cell cell, platform::Node* touched);
  void OnPreviewNextGroup(OrderedSet<int> groupIds);
  void OnNeedFocusPos(Vec3 position, bool changeSize, bool isTutorial);
  void OnCoinModify(int64_t figure, int value);
  void OnCoinEvolution(int64_t figure, int value, int oldValue);
  void OnIllustractionOwned(int levelID, int illustrationID, int chainID, Vec3 pos);
  void OnHeroInstanceLevelChanged(int preLevel, int currentLevel);
  void PetsLevelChanged(int preLevel, int currentLevel);
  void OnArticleLopAllOver();
  // A cell of a plot that has just opened: what the level puts there appears.
  void OnCellUnlock(Cell cell);

  // The ground: healing, pollution, a cell's change of state, and the articles that count or stop counting with it.
  void OnCellStateNotification(Cell cell, CellState current, CellState previous);
  void OnCellStateChanged(Cell cell, CellState current, CellState previous);
  void OnCellDoCure(Cell cell);
  void OnCellDoInfect(Cell cell, int amount);
  void OnPrintHistory(Cell cell);
  void SetIncidentFactor();
  // A level incident has fired: what it brings comes onto the map, if the map lets it in.
  void OnTriggerIncident(IncidentBase& incident);
  void OnTriggerIncidentMonster(const MonsterIncident& incident);
  void OnNAToActiveByCell(int spriteID, bool whenEnterLevel);
  void OnNAToInactiveByCell(int spriteID, bool isInitSprite);
  void OnNAOpenBubble(int spriteID);

  // Weather, purple balls and air balloons that a drop brings.
  void OnDropCloudEvent(DropEntityData dropEntityData);
  void CreateCloud(const DropEntityData& dropEntityData);
  void CreateThunder(const DropEntityData& dropEntityData);
  void CreateMergeCloud(const DropEntityData& dropEntityData);
  void OnDropPurpleBallEvent(DropEntityData dropEntityData);
  void OnDropAirBalloonEvent(DropEntityData dropEntityData);

  // The level's incidents.
  void OnTriggerIncidentFlotage(FlotageIncident& incident);

  // A level lost for want of healthy ground, and what others ask of the map's save.
  void OnMapNoNormalCell();
  Ptr<HeroInfoData> GetHeroInfoData();
  Ptr<ShopInBubbleData> GetShopInBubbleData();
  void GetActivityOrderConversionData(const Action<Ptr<ActivityOrderConversionData>>& callBack);
  void PetsBackpackGrid(const Action<int>& callBack, int addCount);

  // Heroes and their altars.
  void OnAltarUpgrade(int altarID, std::string altarTableId);
  void CharacterSPHPChange(int spriteId, int value);
  void OnHeroUseBuff(int heroType);
  void HeroBuffState(int heroType, const Action<float, float, int, int>& cb);
  void HeroChangeSkin(int heroType);
  void SpineOrderChangeSkin(int tableId, int skin);
  void OnSummonerRelease();

  // Guides, the camera, chests from the slot bar, and screens that others ask the map to open.
  void OnTurretAttact(int spriteId);
  void OnDropArticleNoCell(Cell size);
  void OnShakeCamera(float duration, float strength);
  void OnEpitaphReceive(int boxId);
  void NormalArticleToBubble(Ptr<BaseSpriteData> data, Vec3 position);
  void OnUIFlyItem(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb, Cell sourcePos,
                   std::string uiName, float scale);
  void OnUIFlyItemToWorld(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb, Cell sourcePos,
                          Vec3 destWorldPos, float scale);
  void OnNewHomeTaskComplete(int levelID, int taskId);
  void OnUiCommonTipsOpen(int64_t type, int id, int tolevelId, std::string toSendMsg);
  void OnStoryCreateNewRenovationTask(int taskId);
  void OnUiRewardViewShowReward(Ptr<UIRewardViewModel> model);

 private:
  LevelPersistentController* DataController() const;
  // What the open map keeps in its save; null before it has one.
  LevelPersistentData* SavedMap() const;
  MapLogic& Logic() const;
  void BindPlots();
  // The plots whose widgets offer to open them now, and the camera brought to those that have just come within reach,
  // or to a plot that has just opened, clear of the interface.
  std::vector<int> PlotsInReach() const;
  void FrameNewlyInReach(const std::vector<int>& before);
  // Where the player reaches for what stands on open ground and its widgets, in the world.
  std::vector<CameraController::Place> PlacesInReach() const;
  // Whether an article of this table id is what a build leaves, as a cottage is its plot's or its frame's.
  bool LeftByABuild(int tableId) const;
  void FramePlot(int groupId);
  // When new tasks come into the column down the left, the customers in sight are kept clear of the rows they bring.
  void FrameCustomersBesideNewTasks(const std::string& view);
  // After a focus move to a sprite (kNoSprite for none) or a point, the camera brings it clear of the interface.
  // Sprite ids count from 0, so that the first sprite made, often a customer loaded with the map, is 0.
  static constexpr int kNoSprite = -1;
  // Over the open map; behind the windows that lie over it, taken at once; or over the map for as long as the sprite
  // stays the one chosen, after a guide that holds the camera if one runs.
  enum class FrameWay { OverTheMap, BehindWindows, WhileChosen };
  void FrameFocused(int spriteID, Vec2 position, int beside = kNoSprite, FrameWay way = FrameWay::OverTheMap);
  // What the player has just chosen, partly under the details bar or a button, is brought clear of them; again when
  // the player unfolds the bar over it.
  void FrameChosen(const BaseSprite& sprite);
  void OnArticleDie(NormalArticle* article);
  void OnImmovableArticleDie(NormalArticle& article);
  void WireGround(const ListenerWiring& wire);
  void ReleasePollutedArticle(Cell cell);
  void CountArticle(NormalArticle& article);
  void WireEvents(const ListenerWiring& wire);
  void WireRelay(const ListenerWiring& wire);
  void BindBus();

  // The steps of a merge of articles.
  struct ConsumedGroup {
    int articleCount = 0;
    int infectedCount = 0;  // members on infected ground
    int seriousCount = 0;   // members on seriously polluted ground
  };
  ConsumedGroup ConsumeGroup(Cell cell, const std::vector<int>& articles, int triggerArticleID);
  void PlayMergeSounds(int articleID, int combo);
  void CountMerge(int count, int combo);
  Routine SaveTheWin();
  void SaveTheMapAndThePlayer();
  void MailHomeTheGoodsLeftOnTheBoard();

  Ref<RunningRoutine> savingTheWin;
  int framedChoice = kNoSprite;  // the chosen sprite the camera brings clear, while it stays chosen
  // The table ids that builds leave, sorted; read from the articles once a map asks.
  mutable std::optional<std::vector<int>> leftByBuilds;
  std::shared_ptr<void> writesHeldForTheWin;  // until the win is written
  Ptr<DragBehindController> dragBehindController;
  Ptr<AdAwardLogic> adAwardLogic;
  std::unique_ptr<DropPlaceSearch> _dropPlaceSearch;
  Ptr<SpriteSpeakController> spriteSpeakController;
  std::vector<int> _treasureList;
  std::vector<Cell> _mergeCells;
  OrderedMap<std::string, std::string> biParas;

  Subscriptions busListeners;
};

}  // namespace fern
