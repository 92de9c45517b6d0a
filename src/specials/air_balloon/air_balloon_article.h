#pragma once

#include "sprites/airy_sprite_abs.h"

namespace fern {

class AirBalloonSpriteData;
class AnimationController;
namespace platform {
class BoxCollider;
}
enum class ECharacterAnimations;

// The "Type" of a balloon's row: one that sells an article, or one that brings an offer pack.
enum class AirBalloonType { Normal = 1, GiftBag = 2 };

// A balloon that sinks in from above with something under it, bobs once and drifts off to the right; the player may
// buy what it carries before it has gone.
class AirBalloonArticle : public AirySpriteAbs {
 public:
  void OnDrag(Vec3 position) override;
  void OnDropBehind(Cell cellCoordinate, int dropSpriteID) override;
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  bool CanRunningBT() override;
  void SetEnableCollider(bool value) override;

  Ptr<AirBalloonSpriteData> BalloonData() const;
  AirBalloonType Kind() const;
  void DoAnimation(ECharacterAnimations type);
  // Where a screen point lies in the world, and the other way round.
  static Vec3 ScreenToWorld(Vec2 screen);
  static Vec2 WorldToScreen(Vec3 world);

 protected:
  std::string GetResName() const override;
  void LoadResourceOver() override;
  std::string AIConfig() const override;
  int64_t GameSpriteType() const override;
  int64_t FunctionType() const override;

 private:
  void NumberGenerated(AirBalloonSpriteData& record);
  void LoadItem();
  void LoadChild(int imageType, int direction, const std::string& resName);
  void SetChildBounds(const Ref<platform::Node>& transform, Vec3 localPosition, const std::string& resName) const;

  Ptr<AnimationController> charact;  // for a balloon drawn as a skeleton
  Vec2 childSize{180, 180};
  // What it carries hangs below its own picture: a finger on it picks the balloon too.
  Ref<platform::BoxCollider> childCollider;
};

}  // namespace fern
