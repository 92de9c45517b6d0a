#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class ArticleSprite;

// Moves the picture of a dragged article: it sticks to a fast finger, hops from cell to cell after a slow one, and
// settles under one that rests. The article's place on the map is not its business.
class ArticleSimpleMove : public Object {
 public:
  explicit ArticleSimpleMove(ArticleSprite& article) : owner(article) {}

  // The finger has moved; and it is over a place where the article could stand.
  void OnDrag(Cell curCell, Vec3 position);
  void OnLogicDrag(Cell curCell, Vec3 position);
  // The finger lets go. The picture glides home if the drag never reached such a place.
  void Stop(Cell /*curCell*/, Vec3 /*position*/);
  // Stops for good.
  void Release() { hasReleased = true; }
  void Update();
  // Whether an update would do nothing until the finger comes back.
  bool Idle() const;
  // Whether a finger is dragging the article: its picture is on its way to wherever it is let go.
  bool Carried() const { return hasTouch && !hasReleased; }

  Vec3 GetMoveTarget() const { return worldPos; }

 private:
  enum class Pace { Idle, NoMove, Slow, Fast };

  void BeginTouch();
  Pace NextPace();
  void Enter(Pace next);
  void SlideToCellUnderFinger();
  void GlideHome();

  ArticleSprite& owner;
  Pace pace = Pace::Idle;
  bool hasReleased = false;

  // The touch. What an update of a resting article reads is together, for the cache.
  bool hasTouch = false;
  bool hasDrag = false;  // since the last update
  bool hasUpdatedLogic = true;
  Vec3 worldPos{0};
  Vec3 preWorldPos{0};
  Cell logicCoordinate{0};

  Cell curDest{0};
  int slowFrameCount = 0;
};

}  // namespace fern
