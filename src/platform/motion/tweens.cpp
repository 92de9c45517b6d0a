/*
 * Turns each kind of tween into a motion that reads and writes one value of an object. The public
 * functions describe that value as a Property, a getter and setter with their owner, and narrow it
 * to a single axis or channel where needed. Run or Launch then builds the motion from it, hands it
 * to the running list and makes the owner its target. Typing stands apart: it has no start value
 * to read and goes to Motion::Launch directly.
 */
#include "platform/motion/tweens.h"

#include <cmath>
#include <string>

#include "base/lists.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/motion/curve_motions.h"
#include "platform/motion/motion.h"
#include "platform/scene/node.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace fern::platform {
namespace {

// A value of some object, to be read and written.
template <class T>
struct Property {
  // Becomes the tween's target in Launch. It is null for a bare getter and setter.
  const Object* owner;
  Delegate<T()> get;
  Action<T> set;
};

// The delegates refer to the owner and do not copy it, so each read and write reaches the live
// object.
template <class Owner, class T>
Property<T> PropertyOf(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T)) {
  return {&owner, {&owner, get}, {&owner, set}};
}

// One member of a vector or a colour.
template <class T, class Part>
Property<float> PartOf(const Property<T>& whole, Part part) {
  // The lambdas hold copies of the whole property, because they are called long after this
  // function has returned.
  return {whole.owner,
          {whole.owner, [get = whole.get, part] { return get().*part; }},
          {whole.owner, [whole, part](float value) {
             // The whole value is read afresh at each write, so that tweens of x and y can run on
             // one node together. Had it been read once at the start, each write would put the
             // other axis back to its old place.
             T changed = whole.get();
             changed.*part = value;
             whole.set(changed);
           }}};
}

Property<Vec3> Position(Node& node) { return PropertyOf(node, &Node::Position, &Node::SetPosition); }
Property<Vec3> LocalPosition(Node& node) { return PropertyOf(node, &Node::LocalPosition, &Node::SetLocalPosition); }
Property<Vec3> Scale(Node& node) { return PropertyOf(node, &Node::LocalScale, &Node::SetLocalScale); }
Property<Vec3> LocalAngles(Node& node) { return PropertyOf(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles); }
Property<Vec2> Anchored(RectLayout& rect) {
  return PropertyOf(rect, &RectLayout::AnchoredPosition, &RectLayout::SetAnchoredPosition);
}
Property<Color> Tint(Graphic& graphic) { return PropertyOf(graphic, &Graphic::GetColor, &Graphic::SetColor); }
// The colour of a sprite is a plain member without accessors, so lambdas stand in for the getter
// and setter.
Property<Color> Tint(SpriteRenderer& sprite) {
  return {&sprite, {&sprite, [&sprite] { return sprite.color; }}, {&sprite, [&sprite](Color color) {
                                                                     sprite.color = color;
                                                                   }}};
}

template <class Kind, class T, class... Settings>
Tween Launch(const Property<T>& property, Settings&&... settings) {
  // Each Kind takes the getter and setter first and its own settings after them, in the order
  // given by the caller.
  return Motion::Launch(Make<Kind>(property.get, property.set, std::forward<Settings>(settings)...))
      .SetTarget(property.owner);
}

template <class T>
Tween Run(const Property<T>& property, T to, float seconds) {
  return Launch<ValueMotion<T>>(property, to, seconds);
}

// Turns each angle by no more than half a turn.
class ShortestTurn : public ValueMotion<Vec3> {
 public:
  using ValueMotion::ValueMotion;

 private:
  // Brings a difference of angles to within half a turn. From 350 to 10 degrees the difference is
  // -340, which is beyond half a turn and becomes -340 + 360 = 20, so the node turns on through
  // 360 to 370 instead of going back. A difference of 720 becomes 0.
  static float Reduce(float degrees) {
    // Without the margin, a half turn that reads as 180.0005 would become -179.9995 and run the
    // other way round.
    constexpr float kHalfTurn = 180.001f;  // angles read back from a rotation are slightly off
    degrees = std::fmod(degrees, 360.0f);
    return std::abs(degrees) > kHalfTurn ? degrees - std::copysign(360.0f, degrees) : degrees;
  }
  // Works from the start value, so the end that is reached may differ from the one asked for by
  // whole turns.
  Vec3 ResolveEnd(const Vec3& start, const Vec3& end) const override {
    return start + Vec3(Reduce(end.x - start.x), Reduce(end.y - start.y), Reduce(end.z - start.z));
  }
};

Tween Turn(const Property<Vec3>& angles, Vec3 to, float seconds, RotateMode mode) {
  // Unwrapped keeps the whole difference: from 0 to 720 degrees makes two full turns, where
  // Shortest would not move at all.
  return mode == RotateMode::Shortest ? Launch<ShortestTurn>(angles, to, seconds) : Run(angles, to, seconds);
}

// Shows ever more of a text, cutting it only after whole characters.
class Typing : public Motion {
 public:
  // The text is copied, since the tween outlives the caller's view of it.
  Typing(Action<std::string_view> setter, std::string_view whole, float seconds)
      : Motion(seconds, Ease::OutQuad), set(std::move(setter)), text(whole) {
    for (const RichText::Character& character : RichText::Parse(text, 1).characters) ends.push_back(character.end);
    // The last cut is moved to the end of the text, so that closing tags after the last character
    // are included. A text without characters has the single entry 0, which becomes its full size,
    // and so it shows whole from the first step.
    ends.back() = text.size();
  }

  // A typing tween may have no target, so a setter that has become empty must also end it.
  bool Orphaned() const override { return Motion::Orphaned() || !set; }

 private:
  void Show(float progress, int) override {
    // Picks a cut by its index, not by bytes. If the two characters of a 9-byte text end at 4 and
    // 5, the cuts are 0, 4 and 9, and progress 0.5 picks index 1 and shows 4 bytes. Easing may
    // overshoot: above 1 shows the whole text, and the clamp keeps a negative progress from giving
    // a negative index.
    const size_t end = progress >= 1 ? text.size() : ends[RoundToInt(Clamp01(progress) * (Count(ends) - 1))];
    set(std::string_view(text).substr(0, end));
  }

  Action<std::string_view> set;
  std::string text;
  // Byte offsets at which the text may be cut. The leading 0 stands for nothing shown yet.
  std::vector<size_t> ends = {0};
};

}  // namespace

Tween TweenFloat(Delegate<float()> get, Action<float> set, float to, float seconds) {
  // The type is spelled out because it cannot be deduced from a braced list. With no owner, the
  // target stays null until the caller sets one.
  return Run<float>({nullptr, get, set}, to, seconds);
}
Tween TweenInt(Delegate<int()> get, Action<int> set, int to, float seconds) {
  return Run<int>({nullptr, get, set}, to, seconds);
}
Tween TweenColor(Delegate<Color()> get, Action<Color> set, Color to, float seconds) {
  return Run<Color>({nullptr, get, set}, to, seconds);
}
Tween TweenRange(float from, float to, float seconds, Action<float> set) {
  // The getter returns a fixed number and belongs to no object, so only the setter can tie this
  // tween to an owner.
  return TweenFloat(Delegate<float()>::Unowned([from] { return from; }), std::move(set), to, seconds);
}

Tween TweenMove(Node& node, Vec3 to, float seconds) { return Run(Position(node), to, seconds); }
Tween TweenMoveX(Node& node, float to, float seconds) { return Run(PartOf(Position(node), &Vec3::x), to, seconds); }
Tween TweenMoveY(Node& node, float to, float seconds) { return Run(PartOf(Position(node), &Vec3::y), to, seconds); }
Tween TweenLocalMove(Node& node, Vec3 to, float seconds) { return Run(LocalPosition(node), to, seconds); }
Tween TweenLocalMoveX(Node& node, float to, float seconds) {
  return Run(PartOf(LocalPosition(node), &Vec3::x), to, seconds);
}
Tween TweenLocalMoveY(Node& node, float to, float seconds) {
  return Run(PartOf(LocalPosition(node), &Vec3::y), to, seconds);
}
Tween TweenAnchoredMoveX(RectLayout& rect, float to, float seconds) {
  return Run(PartOf(Anchored(rect), &Vec2::x), to, seconds);
}

Tween TweenPath(Node& node, std::vector<Vec3> points, float seconds, PathType type, int resolution) {
  // Unlike the shakes, which work on local values, a path runs through positions in the space of
  // Node::Position.
  return Launch<PathMotion>(Position(node), seconds, std::move(points), type, resolution);
}

// Sets all three axes to the same number, z included.
Tween TweenScale(Node& node, float to, float seconds) { return TweenScale(node, Vec3(to), seconds); }
Tween TweenScale(Node& node, Vec3 to, float seconds) { return Run(Scale(node), to, seconds); }
Tween TweenScaleY(Node& node, float to, float seconds) { return Run(PartOf(Scale(node), &Vec3::y), to, seconds); }

Tween TweenLocalRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode) {
  return Turn(LocalAngles(node), degrees, seconds, mode);
}

Tween TweenShakePosition(Node& node, float seconds, const Shake& shake) {
  return Launch<ShakeMotion>(LocalPosition(node), seconds, shake);
}
Tween TweenShakeScale(Node& node, float seconds, const Shake& shake) {
  return Launch<ShakeMotion>(Scale(node), seconds, shake);
}

Tween TweenFade(SpriteRenderer& sprite, float to, float seconds) {
  return Run(PartOf(Tint(sprite), &Color::a), to, seconds);
}
Tween TweenFade(Graphic& graphic, float to, float seconds) {
  return Run(PartOf(Tint(graphic), &Color::a), to, seconds);
}
Tween TweenFade(CanvasGroup& group, float to, float seconds) {
  // The opacity of a group is a number of its own, so no colour has to be taken apart.
  return Run(PropertyOf(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), to, seconds);
}
Tween TweenColor(SpriteRenderer& sprite, Color to, float seconds) { return Run(Tint(sprite), to, seconds); }
Tween TweenColor(Graphic& graphic, Color to, float seconds) { return Run(Tint(graphic), to, seconds); }

Tween TweenValue(Slider& slider, float to, float seconds) {
  return Run(PropertyOf(slider, &Slider::Value, &Slider::SetValue), to, seconds);
}
Tween TweenScroll(ScrollView& view, Vec2 to, float seconds) {
  return Run(PropertyOf(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition), to, seconds);
}
Tween TweenScrollX(ScrollView& view, float to, float seconds) {
  return Run(PropertyOf(view, &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition), to, seconds);
}
Tween TweenScrollY(ScrollView& view, float to, float seconds) {
  return Run(PropertyOf(view, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition), to, seconds);
}

Tween TweenTyping(Text& label, std::string_view text, float seconds) {
  // The other overload knows only a setter; the label is made the target here so that KillTweens
  // can find the tween.
  return TweenTyping({&label, &Text::SetText}, text, seconds).SetTarget(&label);
}
Tween TweenTyping(Action<std::string_view> set, std::string_view text, float seconds) {
  return Motion::Launch(Make<Typing>(std::move(set), text, seconds));
}

}  // namespace fern::platform
