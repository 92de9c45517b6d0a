#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern::platform {

class Camera;
class Node;

// A widget or a collider under a point of the screen.
struct Hit {
  Ref<Node> node;
  Ref<Camera> camera;
  bool isWidget = false;
  // Those of the canvas, or of the renderer nearest to the collider.
  int sortingRank = 0;
  int sortingOrder = 0;
};

// Everything under a point, frontmost first: widgets in reverse drawing order, then colliders in the reverse of the
// order in which the renderer nearest to each is drawn (by its sorting groups, its layer, its order, and from low to
// high in the world).
std::vector<Hit> HitTestAll(Vec2 screenPosition);
// Whether a collider's hit has a picture showing at that point of the screen: its box may reach over transparent
// corners, and a figure's over the room round its pose, through which the player sees what lies behind. A widget, or a
// node with neither a simple picture nor a figure, shows all over its box.
bool ShowsAt(const Hit& hit, Vec2 screenPosition);
// The frontmost alone; its node is empty when there is nothing.
Hit HitTest(Vec2 screenPosition);

}  // namespace fern::platform
