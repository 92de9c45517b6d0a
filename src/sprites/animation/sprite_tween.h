#pragma once

#include <string_view>
#include <unordered_set>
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
  // The names of the motions, each with its priority and channels.
  static constexpr std::string_view TYPE_ARTICLE_PRE_MERGE = "Article_Pre_Merge";
  static constexpr std::string_view TYPE_ARTICLE_MERGING = "Article_Merging";
  static constexpr std::string_view TYPE_UNINTERRUPTIBLE_MOVE = "Uninterruptible_Move";
  static constexpr std::string_view TYPE_BORN_MOVE = "Born_Move";
  static constexpr std::string_view TYPE_UNINTERRUPTIBLE_MOVE_OUT_SIN = "Uninterruptible_Move_Out_Sin";
  static constexpr std::string_view TYPE_ARTICLE_REFORM = "Article_Reform";
  static constexpr std::string_view TYPE_ARTICLE_REFORM_POS = "Article_Reform_Pos";
  static constexpr std::string_view TYPE_SPRITE_SELL_ZOOM_OUT = "Sprite_Sell_Zoom_Out";
  static constexpr std::string_view TYPE_BE_INLAY_ZOOM_LOOP = "Be_Inlay_Zoom_Loop";
  static constexpr std::string_view TYPE_BE_INLAY_ZOOM_REFORM = "Be_Inlay_Zoom_Reform";
  static constexpr std::string_view TYPE_LIVING_ZOOM_LOOP = "Living_Zoom_Loop";
  static constexpr std::string_view TYPE_INLAY_MOVE_TO = "Inlay_Move_To";
  static constexpr std::string_view TYPE_TEST_SCALE = "Test_Scale";
  static constexpr std::string_view TYPE_TEST_SCALE_LOOP = "Test_Scale_Loop";
  static constexpr std::string_view TYPE_SPRITE_TIME_DROP_AROUND = "Sprite_Time_Drop";
  static constexpr std::string_view TYPE_SPRITE_TIME_DROP_TO_SELF = "Sprite_Time_Drop_Self";
  static constexpr std::string_view TYPE_ARTICLE_CLICK_SCALE = "Article_Click_Scale";
  static constexpr std::string_view TYPE_SPRITE_ORDER_CONVERSION = "Sprite_Order_Conversion";
  static constexpr std::string_view TYPE_GAME_OBJECT_BUBBLE_TWEEN = "Game_Object_Bubble_Tween";
  static constexpr std::string_view TYPE_EGG_IDLE_SHAKE = "Egg_Idle_Shake";
  static constexpr std::string_view TYPE_CURE_BALL_IDLE = "Cure_Ball_Idle";
  static constexpr std::string_view TYPE_ARTICLE_BORN_YOYO = "Article_Born_Yoyo";
  static constexpr std::string_view TYPE_SPRITE_BORN_ZOOM_IN = "Sprite_Born_Zoom_In";
  static constexpr std::string_view TYPE_SPRITE_BORN_ZOOM_IN_OUT = "Sprite_Born_Zoom_In_Out";
  static constexpr std::string_view TYPE_SPRITE_CLICK_DROP = "Sprite_Click_Drop";
  static constexpr std::string_view TYPE_FLOTAGE_DROP = "Flotage_Drop";
  // Named, but never admitted.
  static constexpr std::string_view TYPE_UNINTERRUPTIBLE_MOVE_WITH_SPEED = "Uninterruptible_Move_With_Speed";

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
  // The motions that play, in the order in which they started.
  const std::vector<Ptr<TweenWrapper>>& Running() const { return tweenWrappers; }

 private:
  bool PreCheck(std::string_view name);
  bool CanPlay(std::string_view name, int priority, int ways) const;
  void DestroyConflictAction(SpriteTweenPriority priority, int ways);
  void Finish(TweenWrapper& wrapper, SpriteTweenPriority priority);
  void RecoverLogic(int ways);
  // Keeps a started motion, on all of its name's channels or on some of them. An empty one is over at once.
  bool Track(std::string_view name, const platform::Tween& tween, const Action<>& cb = {});
  bool Track(std::string_view name, int ways, const platform::Tween& tween, const Action<>& cb = {});
  bool TryPlayZoomLoop(std::string_view name);

  platform::Node& Root() const;
  platform::Node& RenderObject();

  BaseSprite* sprite;  // null once destroyed
  Vec3 logicScale;
  Vec3 logicPos;
  float logicRotationZ;
  std::vector<Ptr<TweenWrapper>> tweenWrappers;
  Ref<platform::Node> spareRenderObject;  // stands in while the graphic has no node
  std::unordered_set<std::string_view> destroyNames;
};

}  // namespace fern
