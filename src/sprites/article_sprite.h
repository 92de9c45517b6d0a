#pragma once

#include "map/cell_state.h"
#include "sprites/base_sprite.h"

namespace fern {

class ArticleSimpleMove;
class ArticleStyle;

// A sprite that takes up cells: its footprint, how it moves between them, and how it plays its part in a merge.
class ArticleSprite : public BaseSprite {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Destroy(bool isExitLevel) override;
  void Update() override;

  RectInt Bound() const { return RectInt::At(Coordinate(), size); }

  // MoveTo is the other two together. An article whose new cells cannot take it turns into a bubble.
  void MoveTo(Vec3 target, const Action<>& onArrival = {});
  void TweenMove(Vec3 target, const Action<>& onArrival = {});
  void MoveLogicPosition(Vec3 target);

  // Being dragged.
  void OnClick() override;
  void OnHandHold() override;
  void OnDrag(Vec3 position) override;
  virtual void OnPersistentDrag(Cell cell, Vec3 position);
  void OnDropBehind(Cell cellCoordinate, int dropSpriteID) override;
  void OnHandDrop() override;

  // Being nudged aside by a dragged article, and let go again.
  virtual void PreReplace();
  virtual void UnReplace();

  // A merge is previewed, plays and is settled. The id is the dragged article's.
  virtual void PrepareMerge(int draggedId, Vec3 mergePosition);
  virtual void UndoPrepareMerge(bool isSelected);
  virtual void Merge(int draggedId, Vec3 mergePosition);
  void Merge();
  virtual void UndoMerge(bool isSelected);

  // Takes on the look of the ground under it.
  virtual void Purify(CellState state);

  // What carries it while it is held and dropped.
  ArticleSimpleMove* ArticleMove() const { return iArticleMove.Get(); }

  Cell size{1, 1};
  bool mergeWildcard = false;
  bool isInWildChain = false;
  Ptr<ArticleStyle> style;

  // A new article is drawn in front of the others, over creatures and tall neighbours, until it has stood for a while,
  // so that the player sees where it came down. This puts it back among the others at once, as when the tutorial takes
  // its picture to its own layer and is to give it back where it belongs.
  void StandAmongTheOthers();
  // Whether it came down a moment ago, on this visit, and is still drawn in front of the others for it.
  bool IsNew() const { return isNew; }

 protected:
  std::string GetResName() const override;
  using BaseSprite::SetSpriteGraphic;
  void SetSpriteGraphic(int graphicType, int dirType) override;
  void LoadResourceOver() override;
  void SyncPositionWithLogic(Vec3 position) override;

  Ptr<ArticleSimpleMove> iArticleMove;

 private:
  void KeepInFrontWhileNew();

  int latestMove = 0;  // counts the calls of TweenMove
  bool isNew = false;
  bool inFront = false;
  int orderAmongOthers = 0;
  float secondsStanding = 0;
};

}  // namespace fern
