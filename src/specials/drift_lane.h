#pragma once

#include <span>
#include <vector>
#include "base/geometry.h"

namespace fern {

// What drifts across the screen on a way of its own, as a balloon, passes where the player can catch it: of the ways it
// may take, the one least under the buttons and panels of the screens over the map.
struct DriftLane {
  // How many of `samples` points, evenly along the way from `from` to `to` (screen points), find a drifter `size`
  // across under one of `parts`. Points where it would not be on `screen` count for nothing.
  static int Hidden(Vec2 from, Vec2 to, Vec2 size, std::span<const Rect> parts, const Rect& screen, int samples = 48);
  // Of the offsets tried, the index of the one whose way is least hidden, the first of those in the list when several
  // are hidden as little: list them nearest first. Zero for an empty list.
  static std::size_t Clearest(std::span<const int> hidden);
  // Offsets from `low` to `high`, the nearest to `at` first: `at` itself, then outwards by `step` either way.
  static std::vector<float> NearestFirst(float at, float low, float high, float step);
  // The buttons and panels over the map on the screen now.
  static std::vector<Rect> ScreenParts();

  // A balloon comes to rest at `x`, at a height of the screen between `low` and `high`, and drifts right from there
  // until it has left the screen: the height nearest `drawn` from which that drift is least under the buttons.
  static float BalloonRest(float x, float drawn, float low, float high);
};

}  // namespace fern
