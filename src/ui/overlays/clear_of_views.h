#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace fern {

namespace platform {
class Node;
}

// What comes and goes over the screens, as a toast or a ribbon, stands clear of what the open views show: their words,
// their buttons and the panels that take taps, and, where it is asked for, their pictures. These find where those
// stand, and how far to lift an overlay to stand clear of them.
struct ClearOfViews {
  // Where the parts of the open views stand on the screen, but those under `except`: the overlay's own. A backdrop or
  // a dimmer, which covers most of the screen, is no part.
  static std::vector<Rect> Parts(const platform::Node& except, bool pictures);
  // The same, but those under `also` too, as the main screens' buttons, that an overlay may stand on where it can stand
  // clear of nothing else.
  static std::vector<Rect> Parts(const platform::Node& except, const platform::Node& also, bool pictures);
  // The same as the first, but the edges of the frames of large windows go to `frames`, apart from the parts, and so do
  // the words of a passing note, as the one under the bubble that goods fly into, which an overlay may lie on rather
  // than on a window's title or its buttons.
  static std::vector<Rect> Parts(const platform::Node& except, bool pictures, std::vector<Rect>& frames);
  // How far to move `overlay`, a rect of the screen, up or down, so that it stands on none of `parts` and stays between
  // `low` and `high`, by as little as it takes. Where no move clears them all, the least that puts it on the fewest.
  static float Shift(const Rect& overlay, std::span<const Rect> parts, float low, float high);
  // Whether `overlay` stands on any of `parts`, nearer than half the margin.
  static bool Covers(const Rect& overlay, std::span<const Rect> parts);
  // Whether an open window dims what lies beneath it: the map, and the widgets over its sprites, then take no taps
  // and may be covered.
  static bool MapDimmed();
  // Where a node's rect stands on the screen; for a text, where its words do.
  static Rect OnScreen(const platform::Node& node);

  // The space kept between an overlay and a part, in logical pixels.
  static constexpr float kMargin = 10;
  // The tag of a passing note's node, and so of all that hangs under it.
  static constexpr std::string_view kPassingNote = "PassingNote";

 private:
  static std::vector<Rect> Parts(const platform::Node& except, const platform::Node& also, bool pictures,
                                 std::vector<Rect>* frames);
};

}  // namespace fern
