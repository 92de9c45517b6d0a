#pragma once

#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/motion/tween.h"

// Everything that can be tweened. The first argument is the tween's target; the last number is its length in seconds.
namespace fern::platform {

class CanvasGroup;
class Graphic;
class Node;
class RectLayout;
class ScrollView;
class Slider;
class SpriteRenderer;
class Text;

// Any value, through a getter and a setter. The tween ends silently when their owner goes.
Tween TweenFloat(Delegate<float()> get, Action<float> set, float to, float seconds);
Tween TweenInt(Delegate<int()> get, Action<int> set, int to, float seconds);
Tween TweenColor(Delegate<Color()> get, Action<Color> set, Color to, float seconds);
// Between two given numbers.
Tween TweenRange(float from, float to, float seconds, Action<float> set);

// Position. A tween of one axis writes that axis alone.
Tween TweenMove(Node& node, Vec3 to, float seconds);
Tween TweenMoveX(Node& node, float to, float seconds);
Tween TweenMoveY(Node& node, float to, float seconds);
Tween TweenLocalMove(Node& node, Vec3 to, float seconds);
Tween TweenLocalMoveX(Node& node, float to, float seconds);
Tween TweenLocalMoveY(Node& node, float to, float seconds);
Tween TweenAnchoredMoveX(RectLayout& rect, float to, float seconds);

// From where the node stands, at even speed along the path. A Bezier path takes three points for each arc: its end,
// the control point of its start and that of its end. The others pass through every point.
enum class PathType { Linear, CatmullRom, CubicBezier };
Tween TweenPath(Node& node, std::vector<Vec3> points, float seconds, PathType type, int resolution = 10);

// Local scale.
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);
Tween TweenScaleY(Node& node, float to, float seconds);

// To Euler angles: the shortest way round (half a turn keeps the sign that it was given), or by the whole difference.
enum class RotateMode { Shortest, Unwrapped };
Tween TweenLocalRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

// Jolts to and fro, and ends where it began.
struct Shake {
  Vec3 strength{1, 1, 0};
  int vibrato = 10;       // jolts a second
  float randomness = 90;  // degrees by which a jolt may stray from straight back
  bool snapping = false;  // to whole units
  bool fadeOut = true;
};
Tween TweenShakePosition(Node& node, float seconds, const Shake& shake);
Tween TweenShakeScale(Node& node, float seconds, const Shake& shake);

// Opacity and colour. Images and texts are graphics.
Tween TweenFade(SpriteRenderer& sprite, float to, float seconds);
Tween TweenFade(Graphic& graphic, float to, float seconds);
Tween TweenFade(CanvasGroup& group, float to, float seconds);
Tween TweenColor(SpriteRenderer& sprite, Color to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);

// Widgets.
Tween TweenValue(Slider& slider, float to, float seconds);
Tween TweenScroll(ScrollView& view, Vec2 normalizedPosition, float seconds);
Tween TweenScrollX(ScrollView& view, float normalizedPosition, float seconds);
Tween TweenScrollY(ScrollView& view, float normalizedPosition, float seconds);

// Types a text out character by character, keeping its tags whole.
Tween TweenTyping(Text& label, std::string_view text, float seconds);
Tween TweenTyping(Action<std::string_view> set, std::string_view text, float seconds);

}  // namespace fern::platform
