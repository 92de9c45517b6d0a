#pragma once

#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern::platform {

class DrawList;

// An orthographic view of the world, centred on its node and filling the screen. It works without a window.
class Camera : public Component {
 public:
  static constexpr int kEveryLayer = ~0;

  // The first enabled camera whose node is tagged "MainCamera"; none when there is none.
  static Ref<Camera> Main();
  // The enabled cameras, lowest depth first.
  static std::vector<Camera*> InDrawingOrder();

  ~Camera() override;
  void Describe(Fields& fields) override;

  float Aspect() const;
  // The part of the world that it shows.
  Rect View() const;

  // Screen points are logical pixels and viewport points fractions, both from the bottom left. Their z is the distance
  // in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  // Whether the node's layer is in the mask. A node on layer 0 counts as being on the layer of its parent.
  bool Sees(const Node& node) const;
  // Adds what it sees, in drawing order.
  void Draw(DrawList& list, Vec2 targetPixels) const;

  float orthographicSize = 5;     // half the height of the view
  float depth = 0;                // a deeper camera draws over a shallower one
  int cullingMask = kEveryLayer;  // a bit for each node layer; what several cameras see, the deepest draws
  Color backgroundColor = Color::FromBytes(126, 200, 227);  // only the shallowest camera's shows

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fern::platform
