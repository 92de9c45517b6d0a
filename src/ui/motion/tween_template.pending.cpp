#include "ui/motion/tween_template.h"

namespace fern {

TweenTemplate::Tween TweenTemplate::MoveLoop(Node&, Vec3, float) { return {}; }

}  // namespace fern
