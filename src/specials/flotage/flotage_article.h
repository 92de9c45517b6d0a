#pragma once

#include "sprites/airy_sprite_abs.h"

namespace fern {

class FlotageSpriteData;

// Something that a level's incident sets drifting over the map, and that drops a reward when tapped, or offers one
// for an advert.
class FlotageArticle : public AirySpriteAbs {
 public:
  void OnClick() override;
  void OnDrag(Vec3 position) override;
  void OnDropBehind(Cell cellCoordinate, int dropSpriteID) override;
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  bool CanRunningBT() override;

  Ptr<FlotageSpriteData> FlotageData() const;
  // Fixed for the sprite's life, so that the rewards that an advert offers and the one that it pays agree.
  int AdSeed();

 protected:
  std::string GetResName() const override;
  void LoadResourceOver() override;
  std::string AIConfig() const override;
  int64_t GameSpriteType() const override;
  int64_t FunctionType() const override;

 private:
  int adSeed = 0;
};

}  // namespace fern
