#include "merge/articles/article_simple_move.h"

#include <utility>

#include "core/game_constants.h"
#include "map/global_grid.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/article_sprite.h"

namespace fern {
namespace {

constexpr float ENTER_FAST_SPEED_CRITICAL = 0.05f;  // squared world units a frame
constexpr int TO_SLOW_FRAME_COUNT = 5;
constexpr float kSlideTime = 0.25f;

}  // namespace

void ArticleSimpleMove::OnDrag(Cell, Vec3 position) {
  owner.WakeTick();
  hasDrag = true;
  BeginTouch();
  preWorldPos = std::exchange(worldPos, position);
}

void ArticleSimpleMove::OnLogicDrag(Cell curCell, Vec3) {
  owner.WakeTick();
  BeginTouch();
  logicCoordinate = curCell;
  hasUpdatedLogic = true;
}

void ArticleSimpleMove::Stop(Cell, Vec3) {
  owner.WakeTick();
  hasTouch = false;
}

// Untouched and settled, Update writes nothing and plays nothing.
bool ArticleSimpleMove::Idle() const {
  return hasReleased || (!hasTouch && !hasDrag && pace == Pace::Idle && preWorldPos == worldPos);
}

void ArticleSimpleMove::BeginTouch() {
  if (std::exchange(hasTouch, true)) return;
  logicCoordinate = owner.Coordinate();
  worldPos = owner.TransformPos();
  hasUpdatedLogic = false;
}

void ArticleSimpleMove::Update() {
  if (hasReleased) return;
  // Only what changes is written: a resting article's lines then stay clean in the cache.
  if (hasDrag) {
    hasDrag = false;
  } else if (preWorldPos != worldPos) {
    preWorldPos = worldPos;
  }
  if (const Pace next = NextPace(); next != pace) Enter(next);

  if (pace == Pace::Fast) owner.SetTfLogicPos(preWorldPos);
  if (pace == Pace::Slow && GlobalGrid::ConvertWorldToCell(worldPos) != curDest) SlideToCellUnderFinger();
}

ArticleSimpleMove::Pace ArticleSimpleMove::NextPace() {
  // One step a frame: a moving picture first settles, and only then goes home.
  if (!hasTouch) return pace == Pace::Slow || pace == Pace::Fast ? Pace::NoMove : Pace::Idle;
  const float sqrSpeed = SqrLength(worldPos - preWorldPos);
  if (sqrSpeed <= 0) return pace == Pace::Idle ? Pace::Idle : Pace::NoMove;
  if (sqrSpeed > ENTER_FAST_SPEED_CRITICAL) {
    slowFrameCount = 0;
    return Pace::Fast;
  }
  // A fast finger that hesitates keeps the picture for a few frames.
  return pace == Pace::Fast && ++slowFrameCount <= TO_SLOW_FRAME_COUNT ? Pace::Fast : Pace::Slow;
}

void ArticleSimpleMove::Enter(Pace next) {
  pace = next;
  if ((pace == Pace::NoMove && hasTouch) || pace == Pace::Slow) SlideToCellUnderFinger();
  if (pace == Pace::Idle && !hasUpdatedLogic) GlideHome();
}

void ArticleSimpleMove::SlideToCellUnderFinger() {
  curDest = GlobalGrid::ConvertWorldToCell(worldPos);
  owner.Tween()->TryPlayUninterruptibleMoveOutSin(GlobalGrid::ConvertCellToWorld(curDest), kSlideTime);
}

void ArticleSimpleMove::GlideHome() {
  const Vec3 home = GlobalGrid::ConvertCellToWorld(logicCoordinate);
  const auto arrive = [this, home] {
    owner.SetTfLogicPos(home);
    owner.RemoveState(GameConstants::ARTICLE_MOVE_TO);
  };
  if (owner.Tween()->TryPlayUninterruptibleMoveOutSin(home, kSlideTime, {this, arrive})) {
    owner.AddState(GameConstants::ARTICLE_MOVE_TO);
  }
}

}  // namespace fern
