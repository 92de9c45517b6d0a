/*
 * Gives two of the motions bodies that return an empty tween and ignore their arguments.
 */
#include "ui/motion/tween_template.h"

namespace fern {

TweenTemplate::Tween TweenTemplate::MoveLoop(Node&, Vec3, float) { return {}; }

TweenTemplate::Tween TweenTemplate::ScaleSequence(Node&, const std::vector<float>&, const std::vector<float>&) {
  return {};
}

}  // namespace fern
