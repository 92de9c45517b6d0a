#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/hit_test.h"
#include "platform/widgets/widget.h"

namespace fern::platform {

class Renderer;

// Draws the widgets below it, and the renderers among them, parents first and the last sibling on top. A canvas with a
// camera fills that camera's view, one unit to a logical pixel. One inside another lifts its widgets to a sorting layer
// and order of their own, and out of the masks above it.
class Canvas : public Widget {
 public:
  // The nearest one, from the node upwards; null when there is none.
  static Canvas* Of(const Node& node);
  // The widgets of every canvas under a point, frontmost first.
  static std::vector<Hit> HitsAt(Vec2 screenPoint);
  // For each point, whether a widget of a canvas that another camera than `passedOver` draws lies under it: what
  // HitsAt finds there, for many points at once, each canvas walked once for all of them.
  // With `within`, only the canvases under that node count.
  static std::vector<bool> HitsBesides(const std::vector<Vec2>& screenPoints, const Camera* passedOver,
                                       const Node* within = nullptr);
  // For the frame loop: follows the cameras and the screen.
  static void FitAll();
  // Whether a canvas draws this renderer in its place among its widgets: any inside one but the canvas's own.
  static bool Draws(const Renderer& renderer);

  // Its own, or else that of the canvas round it, or else the one that sees its node.
  Ref<Camera> GetCamera() const;
  // Unless set, that of the canvas round it.
  std::string SortingLayer() const;
  void SetSortingLayer(std::string_view name);
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order);

  void Draw(DrawList& list) const;
  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void AddRequired(Node& node) override;
  void OnEnable() override;
  void OnDisable() override;

  Canvas* Outer() const;
  void Fit();
  void CollectHits(Vec2 screenPoint, std::vector<Hit>& hits) const;
  void MarkHits(const std::vector<Vec2>& screenPoints, std::vector<bool>& hit) const;

  Ref<Camera> camera;
  std::string sortingLayer;
  int sortingOrder = 0;
};

}  // namespace fern::platform
