#pragma once

#include "ai/characters/move_target_data.h"
#include "ai/functions/ai_function.h"
#include "base/geometry.h"

namespace fern {

class FlotageArticle;

// What a tap on a flotage gives: its drop, at the cell under it.
class FlotageClickFunction : public IAIFunction, public IAIDropCellCheck {
 public:
  void Init(ISprite& sprite) override;
  bool TryDrop(const Action<int, int>& answer) override;
  void TryDropResult(int, bool) override {}
  void Drop();

 private:
  FlotageArticle* owner = nullptr;
};

// Drifts the flotage from the start of its path to the end, over the map or across the screen.
class FlotageMoveFunction : public IAIFunction, public IAIFunctionCSMoveTarget {
 public:
  void Init(ISprite& sprite) override;
  bool MoveTarget(MoveTargetData& data) override;
  bool HasMoveDone() const { return isDone; }
  void EnterMove();
  // One frame's step; `distance` is how near the end's x counts as arrived.
  void Move(int spriteId, Vec3 targetPos, float distance, float speed);

 private:
  void StartEndPos();
  bool OnScreen() const;

  FlotageArticle* owner = nullptr;
  bool isDone = false;
  MoveTargetData moveTargetData;
  Vec3 endPos{0};
  Vec3 dir{1};
  Vec3 screenPos{0};
};

}  // namespace fern
