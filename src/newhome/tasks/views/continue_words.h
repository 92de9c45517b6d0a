#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}

// "Tap to continue" low on a task's card. The merge that brings the card also moves a starter task on, whose report
// bar slides out low on the left under the card: while any of the bar shows, the words stand aside of where it stands
// all the way out, rather than creep aside as it slides, and they come back to their place once it has gone.
class ContinueWords {
 public:
  // When the card's template has loaded: the words, at the place that the template gives them.
  void Take(const Ref<platform::Node>& words);
  // Each frame while the card is open; `card` is the card's root.
  void Place(const platform::Node& card) const;

 private:
  Ref<platform::Node> words;
  Vec2 rest{};
};

}  // namespace fern
