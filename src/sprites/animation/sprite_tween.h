#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "ui/motion/tween_wrapper.h"

namespace fern {

namespace platform {
class Node;
}
class BaseSprite;

enum class SpriteTweenPriority { CanInterrupt = 0, NonInterrupt = 10, LogicChanged = 20, UseInAllDestroy = 30 };

// The channels that a tween drives, as bits.
namespace SpriteTweenWays {
inline constexpr int Position = 1;  // of the sprite's own node
inline constexpr int Scale = 2;     // of its graphic's node
inline constexpr int Rotation = 4;
inline constexpr int Color = 8;
}  // namespace SpriteTweenWays

// Plays one sprite's short motions. A motion is refused (false) while one of higher priority drives a channel of its
// own, and otherwise ends those that do. A callback runs once, whether its motion completes or is cut short.
class SpriteTween : public Object, public ITweenHost {
 public:
  explicit SpriteTween(BaseSprite& owner);
  void Destroy();

  // The rules have moved the sprite: motions on that channel end, so that it shows where the game believes it is.
  void OnSpritePosChanged(Vec3 newPos);
  void OnSpriteScaleChanged(Vec3 newScale);
  void OnSpriteRotationChanged(float newRotationZ);
  void DestroyActionByWays(int ways);
  void RecoverLogicPos();
  void RecoverLogicScale();

  // Moving.
  bool TryPlayUninterruptibleMove(Vec3 toPos, float time, const Action<>& cb = {});
  bool TryPlayUninterruptibleMoveOutSin(Vec3 toPos, float time, const Action<>& cb = {});
  bool TryPlayArticleReformPos();

  // Merging and tapping.
  bool TryPlayArticlePreMerge(Vec3 fromPos, Vec3 toPos);
  bool TryPlayArticleMerging(Vec3 toPos);
  bool TryPlayArticleReform(const Action<>& cb = {});
  bool TryPlayArticleClickScale();

  // Birth and death.
  bool TryPlayBornMove(Vec3 toPos, float time, const Action<>& cb = {});
  bool TryPlayArticleBornYoyo(const Action<>& cb = {});
  bool TryPlaySpriteBornZoomIn();
  bool TryPlaySpriteBornZoomInOut(const Action<>& cb = {});
  bool TryPlaySpriteSellZoomOut(const Action<>& cb = {});

  // Idling. Each is refused while it is still playing.
  bool TryPlayObjectBubbleTween();
  bool TryPlayEggIdleShake();
  bool TryPlayCureBallIdle();
  bool TryPlayLivingZoomLoop();

  // Dropping things.
  bool TryPlayTimeDropToSelf();
  bool TryPlayTimeDropAround();
  bool TryPlayClickDrop();
  bool TryFlotageDrop(float duration);
  bool TryPlayOrderConversion();

  // Inlays.
  bool TryPlayInlayAni();
  bool TryReformInlayAni();
  bool TryPlayInlayMoveTo(Vec3 toPos, const Action<>& cb = {});

  // For the developers' tools.
  bool TryPlayScaleTest();
  bool TryPlayScaleLoopTest();

  void OnTweenDone(TweenWrapper& wrapper) override;

 private:
  struct Kind;

  bool PreCheck(const Kind& kind);
  bool CanPlay(const Kind& kind) const;
  void DestroyConflictAction(SpriteTweenPriority priority, int ways);
  void RecoverLogic(int ways);
  // Keeps a started tween, on all of the kind's channels or on some of them.
  bool Track(const Kind& kind, const platform::Tween& tween, const Action<>& cb = {});
  bool Track(const Kind& kind, int ways, const platform::Tween& tween, const Action<>& cb = {});
  bool TryPlayZoomLoop(const Kind& kind);

  platform::Node& Root() const;
  platform::Node& RenderObject();

  BaseSprite* sprite;  // null once destroyed
  Vec3 logicScale;
  Vec3 logicPos;
  std::vector<Ptr<TweenWrapper>> tweenWrappers;
  Ref<platform::Node> spareRenderObject;  // stands in while the graphic has no node
};

}  // namespace fern
