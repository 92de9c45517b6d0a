#pragma once

#include "platform/widgets/widget.h"

namespace fern::platform {

// Fades, locks or lets touches through everything from its node down.
class CanvasGroup : public Widget {
 public:
  // Whether every group from the node upwards is interactable.
  static bool AllowsInteraction(const Node& node);

  float Alpha() const { return alpha; }
  void SetAlpha(float value);
  // Controls in a locked group still catch touches, but do nothing.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksHits() const { return blocksHits; }
  void SetBlocksHits(bool value) { blocksHits = value; }

  void Affect(PaintState& state) const override;
  bool AcceptsHit(Vec2, const Camera*) const override { return blocksHits; }
  void Describe(Fields& fields) override;

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksHits = true;
};

}  // namespace fern::platform
