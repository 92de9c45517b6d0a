#pragma once

#include "sprites/airy_sprite_abs.h"

namespace fern {

class PurpleBallSpriteData;

// A ball that floats over a plot and holds one reward: a tap gives it, or opens the next plot that waits for a pet
// stick, and the ball may fly to that plot as it does.
class PurpleBallArticle : public AirySpriteAbs {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;

  // Its record; null for a record of another kind.
  Ptr<PurpleBallSpriteData> BallData() const;

 protected:
  std::string GetResName() const override;
  void LoadResourceOver() override;
  std::string AIConfig() const override;
  int64_t GameSpriteType() const override;
  int64_t FunctionType() const override;

 private:
  void LoadEffect(int id);
};

}  // namespace fern
