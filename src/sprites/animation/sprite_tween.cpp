/*
 * Runs motions on one sprite and settles which of them may play together. A Try method passes its
 * name to PreCheck, which refuses it or ends the running motions in its way; the tween then goes
 * to Track, which keeps a wrapper until OnTweenDone removes it and runs its callback. The logic
 * position and scale are kept apart from what the nodes show in mid-motion, and a change of either
 * ends the motions on that way.
 */
#include "sprites/animation/sprite_tween.h"

#include <algorithm>
#include <unordered_map>

#include "core/logger.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "ui/motion/tween_template.h"

namespace fern {
namespace {

using P = SpriteTweenPriority;
namespace Way = SpriteTweenWays;
using T = SpriteTween;

// The ways are a bit mask. Motions of ways 1 and 2 can play side by side, while 3 meets both,
// since 3 & 1 is 1 and 3 & 2 is 2.
struct Kind {
  std::string_view name;
  SpriteTweenPriority priority;
  int ways;
  bool sameNameIgnore = false;  // never restarted while it plays
};

// Each name that a Try method uses needs a row here: PreCheck refuses a name without one, and the
// lookups in Track would throw.
constexpr Kind kKinds[] = {
    {T::TYPE_ARTICLE_PRE_MERGE, P::NonInterrupt, 3},
    {T::TYPE_ARTICLE_MERGING, P::NonInterrupt, 3},
    {T::TYPE_UNINTERRUPTIBLE_MOVE, P::NonInterrupt, 1},
    {T::TYPE_BORN_MOVE, P::NonInterrupt, 1},
    {T::TYPE_UNINTERRUPTIBLE_MOVE_OUT_SIN, P::NonInterrupt, 1},
    {T::TYPE_ARTICLE_REFORM, P::NonInterrupt, 3},
    {T::TYPE_ARTICLE_REFORM_POS, P::NonInterrupt, 1},
    {T::TYPE_SPRITE_SELL_ZOOM_OUT, P::NonInterrupt, 2},
    {T::TYPE_BE_INLAY_ZOOM_LOOP, P::NonInterrupt, 2},
    {T::TYPE_BE_INLAY_ZOOM_REFORM, P::NonInterrupt, 2},
    {T::TYPE_LIVING_ZOOM_LOOP, P::NonInterrupt, 2, true},
    {T::TYPE_INLAY_MOVE_TO, P::NonInterrupt, 1},
    {T::TYPE_TEST_SCALE, P::NonInterrupt, 2},
    {T::TYPE_TEST_SCALE_LOOP, P::NonInterrupt, 2},
    {T::TYPE_SPRITE_TIME_DROP_AROUND, P::CanInterrupt, 2},
    {T::TYPE_SPRITE_TIME_DROP_TO_SELF, P::CanInterrupt, 1},
    {T::TYPE_ARTICLE_CLICK_SCALE, P::CanInterrupt, 2},
    {T::TYPE_SPRITE_ORDER_CONVERSION, P::CanInterrupt, 2},
    {T::TYPE_GAME_OBJECT_BUBBLE_TWEEN, P::CanInterrupt, 3, true},
    {T::TYPE_EGG_IDLE_SHAKE, P::CanInterrupt, 1, true},
    {T::TYPE_CURE_BALL_IDLE, P::CanInterrupt, 1, true},
    {T::TYPE_ARTICLE_BORN_YOYO, P::CanInterrupt, 2},
    {T::TYPE_SPRITE_BORN_ZOOM_IN, P::CanInterrupt, 2},
    {T::TYPE_SPRITE_BORN_ZOOM_IN_OUT, P::CanInterrupt, 2},
    {T::TYPE_SPRITE_CLICK_DROP, P::CanInterrupt, 9},
    {T::TYPE_FLOTAGE_DROP, P::CanInterrupt, 2},
};

// Built once, from the table above.
struct NamedSet {
  NamedSet() {
    for (const Kind& kind : kKinds) {
      PriorityDic.emplace(kind.name, static_cast<int>(kind.priority));
      WaysDic.emplace(kind.name, kind.ways);
      if (kind.sameNameIgnore) SameNameIgnore.insert(kind.name);
    }
  }
  std::unordered_map<std::string_view, int> PriorityDic;
  std::unordered_map<std::string_view, int> WaysDic;
  std::unordered_set<std::string_view> SameNameIgnore;
};

const NamedSet& Named() {
  static const NamedSet set;
  return set;
}

bool Shares(int ways, int others) { return (ways & others) != 0; }

}  // namespace

SpriteTween::SpriteTween(BaseSprite& owner)
    : sprite(&owner),
      logicScale(owner.TransformScale()),
      logicPos(owner.TransformPos()),
      logicRotationZ(owner.TransformRotationZ()) {}

void SpriteTween::Destroy() {
  for (size_t i = tweenWrappers.size(); i-- > 0;) {
    // A callback can end other motions too, so the index is checked against the current size
    // before each use.
    if (i < tweenWrappers.size()) OnTweenDone(*tweenWrappers[i]);
  }
  tweenWrappers.clear();
  if (spareRenderObject) spareRenderObject->Destroy();
  // Cleared last, so callbacks run above still find the sprite. From here on PreCheck refuses
  // every name.
  sprite = nullptr;
}

// The new value is stored first, because ending a motion with LogicChanged puts the node at
// logicPos. In the other order the node would jump to the old place.
void SpriteTween::OnSpritePosChanged(Vec3 newPos) {
  logicPos = newPos;
  DestroyConflictAction(P::LogicChanged, Way::Position);
}

void SpriteTween::OnSpriteScaleChanged(Vec3 newScale) {
  logicScale = newScale;
  DestroyConflictAction(P::LogicChanged, Way::Scale);
}

void SpriteTween::OnSpriteRotationChanged(float newRotationZ) {
  logicRotationZ = newRotationZ;
  DestroyConflictAction(P::LogicChanged, Way::Rotation);
}

void SpriteTween::DestroyActionByWays(int ways) { DestroyConflictAction(P::UseInAllDestroy, ways); }

void SpriteTween::RecoverLogicPos() {
  if (sprite) Root().SetLocalPosition(logicPos);
}

void SpriteTween::RecoverLogicScale() {
  if (sprite) RenderObject().SetLocalScale(logicScale);
}

// Serves motions that are cut short as well, so a callback means that the motion is over, not that
// it arrived. A wrapper no longer in the list is ignored, which makes a second call for the same
// motion do nothing.
void SpriteTween::OnTweenDone(TweenWrapper& wrapper) {
  const auto found =
      std::ranges::find_if(tweenWrappers, [&](const Ptr<TweenWrapper>& w) { return w.Get() == &wrapper; });
  if (found == tweenWrappers.end()) return;
  // This Ptr keeps the wrapper alive through the erase and the callback. The callback comes after
  // the erase, so a motion it starts is not refused because of this one.
  const Ptr<TweenWrapper> done = *found;
  done->Destroy();
  tweenWrappers.erase(found);
  if (done->TweenDoneAction) done->TweenDoneAction();
}

// More than a check: on success it has already ended the motions in the way, and their callbacks
// have run. A two-part motion calls it once for both parts, since a second call in between would
// end the first part or be refused because of it.
bool SpriteTween::PreCheck(std::string_view name) {
  const NamedSet& named = Named();
  const auto priority = named.PriorityDic.find(name);
  const auto ways = named.WaysDic.find(name);
  if (priority == named.PriorityDic.end() || ways == named.WaysDic.end()) {
    Logger::LogError("试图播放不存在的Tween动画", name);
    return false;
  }
  if (!sprite || !CanPlay(name, priority->second, ways->second)) return false;
  DestroyConflictAction(static_cast<SpriteTweenPriority>(priority->second), ways->second);
  return true;
}

// A running motion of equal priority does not stand in the way: a born move requested during an
// uninterruptible move passes, and PreCheck then ends the old one. Kinds with sameNameIgnore are
// the exception and are refused while their own name plays.
bool SpriteTween::CanPlay(std::string_view name, int priority, int ways) const {
  const bool ignoreSame = Named().SameNameIgnore.contains(name);
  return std::ranges::none_of(tweenWrappers, [&](const Ptr<TweenWrapper>& running) {
    return (ignoreSame && running->Name == name) || (Shares(running->Ways, ways) && running->Priority > priority);
  });
}

// Works in two passes, first by ways and then by name. When a change of position ends the position
// part of a bubble motion, the second pass also ends its scale part, which the first one skipped
// for sharing no way with the change.
void SpriteTween::DestroyConflictAction(SpriteTweenPriority priority, int ways) {
  destroyNames.clear();
  // A walking creature comes here on every step, nearly always with no motion playing.
  if (tweenWrappers.empty()) return;
  for (ptrdiff_t i = std::ssize(tweenWrappers) - 1; i >= 0; --i) {
    // A callback may have ended several others.
    i = std::min(i, std::ssize(tweenWrappers) - 1);
    if (i < 0) break;
    const Ptr<TweenWrapper> running = tweenWrappers[i];
    if (!Shares(running->Ways, ways)) continue;
    if (running->Priority > static_cast<int>(priority)) {
      Logger::LogError("不能中断Tween动画", running->Name);
      continue;
    }
    destroyNames.insert(running->Name);
    Finish(*running, priority);
  }
  // A motion of two parts ends as a whole.
  const std::unordered_set<std::string_view> names = std::exchange(destroyNames, {});
  // The names sit in a local set, because a callback run by Finish can come back into this method,
  // which clears destroyNames.
  for (const std::string_view name : names) {
    for (ptrdiff_t i = std::ssize(tweenWrappers) - 1; i >= 0; --i) {
      i = std::min(i, std::ssize(tweenWrappers) - 1);
      if (i < 0) break;
      if (tweenWrappers[i]->Name == name) Finish(*tweenWrappers[i], priority);
    }
  }
}

// The node is put at its logic value before the callback runs, so the callback finds it settled.
// The ways of the wrapper decide what is put back, not those of the change.
void SpriteTween::Finish(TweenWrapper& wrapper, SpriteTweenPriority priority) {
  if (priority == P::LogicChanged) RecoverLogic(wrapper.Ways);
  OnTweenDone(wrapper);
}

void SpriteTween::RecoverLogic(int ways) {
  if (Shares(ways, Way::Scale)) RecoverLogicScale();
  if (Shares(ways, Way::Position)) RecoverLogicPos();
}

bool SpriteTween::Track(std::string_view name, const platform::Tween& tween, const Action<>& cb) {
  return Track(name, Named().WaysDic.at(name), tween, cb);
}

// A missing tween counts as a motion already over: the callback runs at once and nothing is kept.
// Callers therefore have to run it themselves only when a Try method returns false.
bool SpriteTween::Track(std::string_view name, int ways, const platform::Tween& tween, const Action<>& cb) {
  if (!tween) {
    if (cb) cb();
    return true;
  }
  tweenWrappers.push_back(
      TweenWrapperFactory::CreateAction(*this, name, tween, Named().PriorityDic.at(name), ways, cb));
  return true;
}

platform::Node& SpriteTween::Root() const { return *sprite->SpriteSceneObject(); }

// Scale tweens run on the drawn node. Without one, a child node stands in, created at the first
// need, reused afterwards and removed by Destroy.
platform::Node& SpriteTween::RenderObject() {
  if (const Ref<platform::Node> drawn = sprite->Graphic()->GetSceneObject()) return *drawn;
  if (!spareRenderObject) spareRenderObject = platform::Node::Create("TweenRenderObject", sprite->SpriteSceneObject());
  return *spareRenderObject;
}

bool SpriteTween::TryPlayUninterruptibleMove(Vec3 toPos, float time, const Action<>& cb) {
  if (!PreCheck(TYPE_UNINTERRUPTIBLE_MOVE)) return false;
  return Track(TYPE_UNINTERRUPTIBLE_MOVE, TweenTemplate::MoveTo(Root(), toPos, time), cb);
}

bool SpriteTween::TryPlayUninterruptibleMoveOutSin(Vec3 toPos, float time, const Action<>& cb) {
  if (!PreCheck(TYPE_UNINTERRUPTIBLE_MOVE_OUT_SIN)) return false;
  return Track(TYPE_UNINTERRUPTIBLE_MOVE_OUT_SIN, TweenTemplate::MoveToOutSin(Root(), toPos, time), cb);
}

// A motion ended by PreCheck can leave the node off its logic position; this one brings it back
// within 0.1 seconds instead of at a jump.
bool SpriteTween::TryPlayArticleReformPos() {
  if (!PreCheck(TYPE_ARTICLE_REFORM_POS)) return false;
  return Track(TYPE_ARTICLE_REFORM_POS, TweenTemplate::MoveTo(Root(), logicPos, 0.1f));
}

bool SpriteTween::TryPlayArticlePreMerge(Vec3 fromPos, Vec3 toPos) {
  if (!PreCheck(TYPE_ARTICLE_PRE_MERGE)) return false;
  Track(TYPE_ARTICLE_PRE_MERGE, Way::Position, TweenTemplate::MoveLoopFromCenter(Root(), fromPos, toPos, 0.5f));
  return Track(TYPE_ARTICLE_PRE_MERGE, Way::Scale,
               TweenTemplate::ScaleLoopFromCenter(RenderObject(), logicScale.x, 1, 1.2f, 0.5f));
}

bool SpriteTween::TryPlayArticleMerging(Vec3 toPos) {
  if (!PreCheck(TYPE_ARTICLE_MERGING)) return false;
  return Track(TYPE_ARTICLE_MERGING, TweenTemplate::MergingTween(Root(), RenderObject(), toPos));
}

bool SpriteTween::TryPlayArticleReform(const Action<>& cb) {
  if (!PreCheck(TYPE_ARTICLE_REFORM)) return false;
  // The callback goes with the position part alone, so it runs once for the pair.
  Track(TYPE_ARTICLE_REFORM, Way::Position, TweenTemplate::MoveTo(Root(), logicPos, 0.1f), cb);
  return Track(TYPE_ARTICLE_REFORM, Way::Scale, TweenTemplate::ScaleTo(RenderObject(), logicScale, 0.1f));
}

bool SpriteTween::TryPlayArticleClickScale() {
  if (!PreCheck(TYPE_ARTICLE_CLICK_SCALE)) return false;
  // The targets are multiples of the logic scale and end on it: for a scale of 2 they are 2.4,
  // 1.8, 2.2 and 2.
  const float s = logicScale.x;
  return Track(TYPE_ARTICLE_CLICK_SCALE,
               TweenTemplate::ScaleYoyoSequence(RenderObject(), 0.1f, 2, {1.2f * s, 0.9f * s, 1.1f * s, s}));
}

bool SpriteTween::TryPlayBornMove(Vec3 toPos, float time, const Action<>& cb) {
  if (!PreCheck(TYPE_BORN_MOVE)) return false;
  return Track(TYPE_BORN_MOVE, TweenTemplate::MoveBezierTo(Root(), toPos, time), cb);
}

bool SpriteTween::TryPlayArticleBornYoyo(const Action<>& cb) {
  if (!PreCheck(TYPE_ARTICLE_BORN_YOYO)) return false;
  const float s = logicScale.x;
  return Track(TYPE_ARTICLE_BORN_YOYO,
               TweenTemplate::ScaleSequence(RenderObject(), {0, 0.4f, 0.2f, 0.2f}, {0, 1.2f * s, 1.2f * s, s}), cb);
}

bool SpriteTween::TryPlaySpriteBornZoomIn() {
  if (!PreCheck(TYPE_SPRITE_BORN_ZOOM_IN)) return false;
  return Track(TYPE_SPRITE_BORN_ZOOM_IN, TweenTemplate::ScaleTo(RenderObject(), logicScale, 0.8f));
}

bool SpriteTween::TryPlaySpriteBornZoomInOut(const Action<>& cb) {
  if (!PreCheck(TYPE_SPRITE_BORN_ZOOM_IN_OUT)) return false;
  return Track(TYPE_SPRITE_BORN_ZOOM_IN_OUT,
               TweenTemplate::ScaleZoomInOut(RenderObject(), logicScale.x, 1.3f, 0.33f, 0.1f, 1, 0.15f), cb);
}

bool SpriteTween::TryPlaySpriteSellZoomOut(const Action<>& cb) {
  if (!PreCheck(TYPE_SPRITE_SELL_ZOOM_OUT)) return false;
  return Track(TYPE_SPRITE_SELL_ZOOM_OUT, TweenTemplate::ScaleTo(RenderObject(), Vec3(0), 0.5f), cb);
}

// Bobs and breathes over a cycle of three seconds, 60% of it spent rising and coming back.
bool SpriteTween::TryPlayObjectBubbleTween() {
  if (!PreCheck(TYPE_GAME_OBJECT_BUBBLE_TWEEN)) return false;
  constexpr float kCycle = 3;
  constexpr float kRate = 0.6f;
  Root().SetPosition(logicPos);
  const Vec3 bob{0, 0.05f, 0};
  // Both parts get the same cycle and rate, which keeps them in step. For a logic height of 2 the
  // ends of the bob are 2.05 and 1.95.
  Track(TYPE_GAME_OBJECT_BUBBLE_TWEEN, Way::Position,
        TweenTemplate::MoveLoopAccompanyPress(Root(), logicPos + bob, logicPos - bob, kCycle, kRate));
  // ScalePressLoop is given factors but no base scale, unlike ScaleLoop, so the node is set to
  // logicScale first.
  RenderObject().SetLocalScale(logicScale);
  return Track(TYPE_GAME_OBJECT_BUBBLE_TWEEN, Way::Scale,
               TweenTemplate::ScalePressLoop(RenderObject(), 1.08f, 0.98f, 1.01f, 0.99f, kCycle, kRate));
}

bool SpriteTween::TryPlayEggIdleShake() {
  if (!PreCheck(TYPE_EGG_IDLE_SHAKE)) return false;
  return Track(TYPE_EGG_IDLE_SHAKE, TweenTemplate::PosShake(Root(), 1));
}

bool SpriteTween::TryPlayCureBallIdle() {
  if (!PreCheck(TYPE_CURE_BALL_IDLE)) return false;
  // The height is counted from where the node is now, so sameNameIgnore matters: if the repeated
  // idle request restarted the loop in mid-rise, the ball would climb further each time.
  return Track(TYPE_CURE_BALL_IDLE, TweenTemplate::MoveLoop(Root(), Root().Position() + Vec3(0, 0.15f, 0), 9));
}

bool SpriteTween::TryPlayLivingZoomLoop() { return TryPlayZoomLoop(TYPE_LIVING_ZOOM_LOOP); }

bool SpriteTween::TryPlayTimeDropToSelf() {
  if (!PreCheck(TYPE_SPRITE_TIME_DROP_TO_SELF)) return false;
  return Track(TYPE_SPRITE_TIME_DROP_TO_SELF, TweenTemplate::PosShake(Root(), 1));
}

bool SpriteTween::TryPlayTimeDropAround() {
  if (!PreCheck(TYPE_SPRITE_TIME_DROP_AROUND)) return false;
  const float s = logicScale.x;
  return Track(TYPE_SPRITE_TIME_DROP_AROUND, TweenTemplate::ScaleSequence(RenderObject(), {0.5f, 0.2f, 0.15f, 0.1f},
                                                                          {0.5f * s, 1.5f * s, 0.75f * s, s}));
}

// The fade needs a picture to fade, which the sprite's own node does not have: it fades the drawn one, when that is
// a picture, and is left out otherwise.
bool SpriteTween::TryPlayClickDrop() {
  if (!PreCheck(TYPE_SPRITE_CLICK_DROP)) return false;
  Track(TYPE_SPRITE_CLICK_DROP, Way::Position, TweenTemplate::PosShake(Root(), 0.5f));
  if (platform::Tween fade = TweenTemplate::ClickDropFade(RenderObject(), 0.15f, 0.5f)) {
    Track(TYPE_SPRITE_CLICK_DROP, Way::Color, fade);
  }
  return true;
}

bool SpriteTween::TryFlotageDrop(float duration) {
  if (!PreCheck(TYPE_FLOTAGE_DROP)) return false;
  // Aims at half the logic scale, so 2 becomes 1, and leaves logicScale itself unchanged.
  return Track(TYPE_FLOTAGE_DROP, TweenTemplate::ScaleTo(RenderObject(), logicScale * 0.5f, duration));
}

bool SpriteTween::TryPlayOrderConversion() {
  if (!PreCheck(TYPE_SPRITE_ORDER_CONVERSION)) return false;
  const float s = logicScale.x;
  return Track(
      TYPE_SPRITE_ORDER_CONVERSION,
      TweenTemplate::ScaleYoyoSequence(RenderObject(), 0.1f, 1, {0.9f * s, 0.8f * s, 0.7f * s, 0.8f * s, 0.9f * s, s}));
}

bool SpriteTween::TryPlayInlayAni() { return TryPlayZoomLoop(TYPE_BE_INLAY_ZOOM_LOOP); }

// The check itself ends the zoom loop; what is left is to show the logic scale.
bool SpriteTween::TryReformInlayAni() {
  if (!PreCheck(TYPE_BE_INLAY_ZOOM_REFORM)) return false;
  // Set by hand, because PreCheck ends the loop under the priority of this kind and Finish puts
  // nodes back only for LogicChanged. No tween starts, so nothing is tracked.
  RenderObject().SetLocalScale(logicScale);
  return true;
}

bool SpriteTween::TryPlayInlayMoveTo(Vec3 toPos, const Action<>& cb) {
  if (!PreCheck(TYPE_INLAY_MOVE_TO)) return false;
  return Track(TYPE_INLAY_MOVE_TO, TweenTemplate::MoveBezierTo(Root(), toPos, 0.5f), cb);
}

bool SpriteTween::TryPlayScaleTest() {
  if (!PreCheck(TYPE_TEST_SCALE)) return false;
  // These scales are absolute, not multiples of the logic scale.
  return Track(TYPE_TEST_SCALE, TweenTemplate::ScaleSequence(RenderObject(), {3, 3, 3, 3}, {0.5f, 2, 0.5f, 2}));
}

bool SpriteTween::TryPlayScaleLoopTest() { return TryPlayZoomLoop(TYPE_TEST_SCALE_LOOP); }

// Shared by three kinds with the same ways and priority, so one of these loops replaces another.
// Asked for again under its own name, the living loop is refused, while the other two start over.
bool SpriteTween::TryPlayZoomLoop(std::string_view name) {
  if (!PreCheck(name)) return false;
  return Track(name, TweenTemplate::ScaleLoop(RenderObject(), logicScale.x, 1.2f, 0.75f));
}

}  // namespace fern
