#pragma once

#include "platform/draw/picture.h"
#include "platform/widgets/mask.h"

namespace fern {

// A cut-out: it takes the touches round its rect and lets those inside it through to what lies below, as a guide's
// dimmed screen does round the one thing that it points at. The picture of an image on its node is the hole's shape
// (a soft-edged rounded box when there is none); the cover's soft edge lies outside the rect, so that what the hole
// shows stays bright to its edges. The image itself is not drawn.
class UnMask : public platform::Mask {
 public:
  // How far round its rect the hole's soft edge reaches, in interface units.
  static constexpr float kSoftEdge = 40;

  void Affect(platform::PaintState& state) const override;
  bool AcceptsHit(Vec2 screenPoint, const platform::Camera* camera) const override;
  bool ShowsGraphic() const override { return false; }

 private:
  mutable Ptr<platform::Picture> plainShape;  // loaded at the first drawing that needs it
};

}  // namespace fern
