#pragma once

#include <optional>

#include "base/enums.h"
#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern::platform {

class Camera;
class DrawList;
class RectLayout;
struct PaintState;

enum class Axis { X, Y };

// A component of a node that has a rect, with the hooks through which layout, the canvas and the hit test reach it.
class Widget : public Component {
 public:
  RectLayout& GetRect() const;

  // The size that the node's content wants, if this component has content.
  virtual std::optional<float> PreferredSize(Axis) const { return std::nullopt; }

  // Changes how the node and everything below it is drawn.
  virtual void Affect(PaintState&) const {}
  // Draws in the node's own space.
  virtual void Paint(DrawList&, const PaintState&) {}

  // Whether a touch inside the rect lands on this node.
  virtual bool CatchesHits() const { return false; }
  // With false, a touch at this point passes through the node and everything below it.
  virtual bool AcceptsHit(Vec2 /*screenPoint*/, const Camera* /*camera*/) const { return true; }

 protected:
  void AddRequired(Node& node) override;
  // Whether the node has no image to take touches for a control on it.
  bool Bare() const;
};

}  // namespace fern::platform
