#pragma once

#include <vector>

#include "ai/functions/ai_function.h"

namespace fern {

class NormalArticle;

// An article in the player's hand: tells the map which cells it would cover and which draggable articles stand under
// it, so that they can be pushed aside, and announces the start, end and drop of the drag.
class NADragFunction : public IAIFunction, public IAIDragFunction {
 public:
  // No cell yet.
  static constexpr Cell kNone{2147483647, 2147483647};

  void Init(ISprite& sprite) override;
  void BeginDrag();
  void EndDrag();
  void Drop();
  void Drag(Vec3 position) override;
  void Drop(Cell coordinate) override;
  // The draggable articles other than this one on the cells that it would cover at the coordinate, each once.
  std::vector<int> OnDragBehind(Cell coordinate) const;

 private:
  NormalArticle* _normalArticle = nullptr;
  Cell _lastDragPos = kNone;
};

}  // namespace fern
