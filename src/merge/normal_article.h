#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ai/functions/ai_instance.h"
#include "ai/tree/condition_check.h"
#include "merge/normal_article_table_data.h"
#include "sprites/article_sprite.h"

namespace fern {

class AnimationController;
class ArticleBodyInnerChild;
class ArticleClickTips;
class ISpriteCategory;
class ISpriteCategoryUpdate;
class NormalArticleData;
class SpriteMemory;
enum class AnimationStage;
enum class ECharacterAnimations;
template <class T>
struct TreeParameter;

// The ordinary thing on a map: a merge piece, a tree, a building, a chest. It joins a table row, a saved record and the
// functions that the row asks for, and passes the player's gestures and the passing of time on to them.
class NormalArticle : public ArticleSprite,
                      public IAIInstance,
                      public IBeAttack,
                      public ITimeDrop,
                      public IClickDrop,
                      public IHasSurvialTableData,
                      public IAccelerateElapseTime,
                      public ICanAdjustTimeByMergeCloud,
                      private ParameterWatcher {
 public:
  ~NormalArticle() override;
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Update() override;
  void Dying(const Ptr<SpriteSequenceAniData>& data = nullptr) override;
  void Destroy(bool isExitLevel) override;

  // Rest. Most of a large map's articles wait for a tap, and their tick would change nothing: such an article is
  // passed over, without being looked at, until something that its tick reads changes. It says so itself, once.
  //
  // Whether its next tick would change nothing, and every later one too until WakeTick: no effect playing, the
  // drag motion idle, no activity icon to show or hide, no category owing an update, no coin to report, and every
  // ticking function settled (which holds until its tree's parameters or its relations change).
  bool MayRest() const;
  // The walk passes over it from now on; a wake tells `memory`.
  void RestIn(SpriteMemory& memory);
  void WakeTick() override;
  // Forgets the rest without telling anyone, as the article leaves the walk.
  void EndRest();
  // What a tick of a resting article may not change.
  struct RestPrint {
    uint64_t treeChanges = 0;
    bool playsEffects = false;
    bool idleMove = false;
    bool iconShown = false;
    bool coinReported = false;
    size_t owed = 0;
    bool operator==(const RestPrint&) const = default;
  };
  RestPrint Print() const;

  const NormalArticleTableData& TableData() const { return *tableData; }
  NormalArticleData& ArticleData() const { return *record; }
  bool HasFunction(int64_t functionType) const { return static_cast<bool>(GetFunction(functionType)); }
  std::vector<Ptr<IAIArticleClickListener>> ClickListeners() const { return FunctionsOf<IAIArticleClickListener>(); }

  // What its row and its present states allow.
  bool CanDrag() const override;
  bool CanProssess() const override;
  bool CanMergeInConfig() const override { return TableData().EnableMerge; }
  bool EnableMerge() const;
  bool CanEat() const { return TableData().CanEat; }
  bool EnableEat() const;
  bool CanDestroy() const;
  bool CanRunningBT() override;

  // What creatures may do with it: the answer of the function concerned, and false without one.
  bool CanBeCollected(bool includeDoing) const;
  bool CanBeBuilt(bool includeDoing) const;
  bool CanBeAttacked(bool includeDoing) const;
  bool CanEnterToSleep() const;
  bool CanBeStolen() const;
  void BeAttack(float damage) override;
  // How many workers it holds.
  int UseCount() const;

  // The player's gestures.
  void OnClick() override;
  void OnDoubleClick() override;
  void OnDrag(Vec3 position) override;
  void OnDropBehind(Cell cellCoordinate, int dropSpriteID) override;
  EatResult OnReceiving(Cell cellCoordinate, int senderSpriteID) override;
  EatResult OnCheckReceivingResult(Cell cellCoordinate, int senderSpriteID) override;

  // The ground under it.
  bool IsOnNormalCells() const;
  CellState PreCellState() const { return preCellState; }
  void OnCellStateInit();
  void OnCellStateChanged();
  // Whether it goes on to heal its own cell, now that this one has changed.
  bool TryFollowCure(Cell cell);

  // Its timers run this much slower on polluted ground.
  float TimeScale() const;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  // The item must be an Object; it is forgotten when it goes.
  void AddAccelerateItem(IAccelerateElapseTime& item) override;
  void ClearAccelerate() override { accelerateList.clear(); }
  bool TryAdjustTime(const AdjustData& data) override;

  // For its drop timers.
  std::span<const TimeDrop> GetTimeDropData() const override { return TableData().TimeDropData; }
  StorageList<Ptr<TimeDropSerializeData>>& GetTimeDropSerializeData() override;
  int64_t GetTimeDropSourceType() const override;
  int BodyChildCount() const override;
  int InnerChildCount() const override;
  std::span<const ClickDrop> GetClickDropData() const override { return TableData().ClickDropData; }
  StorageList<Ptr<ClickDropSerializeData>>& GetClickDropSerializeData() override;
  SurvialTableData GetSurvialTableData() const override { return TableData().survialTableData; }

  // Its look. Only an article that is drawn as a skeleton has animations.
  Vec3 ModelSize() const override;
  using BaseSprite::ChangeSpriteGraphic;
  void ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) override;
  void DoAnimation(ECharacterAnimations clip);
  void DoAnimation(std::string_view name);
  float GetAnimationDuration(ECharacterAnimations clip) const;

  // Its row's function bits, and those that every article of its sort gets.
  int64_t ArticleFunction = 0;
  Ptr<ArticleBodyInnerChild> articleBodyInnerChild;  // only with timed drops
  Ptr<ArticleClickTips> articleClickTips;            // set by the click-drop function

 protected:
  std::string GetResName() const override;
  void LoadResourceOver() override;
  void ChangeSpriteGraphicOver() override;

 private:
  struct CatchUpItem {
    Ref<IAccelerateElapseTime> timer;
    bool finished = false;
  };

  void InitAI();
  void AddImpliedFunctions();
  void InitSubstituteStatus();
  void SetTreeFlag(const TreeParameter<bool>& name, bool value);

  CellState GroundState() const;
  CellState MarkPollution();
  void EnterCellState(CellState state, bool isInitial);
  bool CanRunOnThisGround() const { return IsOnNormalCells() || TableData().DeathCellAI; }

  // The skin that the player chose for its kind, or 0.
  int UseSkin() const;
  void TrySetDefaultAni();
  void OnAnimationInfo(AnimationStage stage, ECharacterAnimations clip);
  void UpdateActivityIcon();
  void OnParametersChanged() override { WakeTick(); }

  // What every frame reads comes first, in two cache lines (see docs/architecture.md, "Speed").
  const NormalArticleTableData* tableData = nullptr;
  std::vector<Ptr<ISpriteCategoryUpdate>> tickedCategories;  // those of its categories that still owe an update
  CellState preCellState = CellState::Uninit;
  bool hasReportedCoin = false;
  bool hasShowActivityIcon = false;
  // The ground last found under it: asked each frame, it holds while the cells and its place stay as they were.
  struct GroundRead {
    uint64_t cellChanges = 0;
    const void* map = nullptr;
    RectInt bound;
    CellState state = CellState::Uninit;
  };
  mutable GroundRead groundRead;

  NormalArticleData* record = nullptr;  // the base owns it
  std::vector<Ptr<ISpriteCategory>> categories;
  std::vector<CatchUpItem> accelerateList;
  Ptr<AnimationController> animation;
  ECharacterAnimations cacheAnim{};
  SpriteMemory* restingIn = nullptr;  // while it rests there
};

}  // namespace fern
