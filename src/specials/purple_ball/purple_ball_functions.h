#pragma once

#include "ai/functions/ai_function.h"
#include "base/geometry.h"

namespace fern {

class PurpleBallArticle;

// The ball's reward, handed to the map's drops.
class PurpleBallScoreFunction : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;
  // Whether the reward would find room; anything but an article always does.
  bool FindCell();
  void Drop();

 private:
  void FindCallBack(bool found, Cell cell);

  PurpleBallArticle* purpleBallArticle = nullptr;
  bool findCell = false;
};

// Opens the next plot that waits for a pet stick.
class PurpleBallGroupFunction : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;
  void Drop();

 private:
  PurpleBallArticle* purpleBallArticle = nullptr;
};

}  // namespace fern
