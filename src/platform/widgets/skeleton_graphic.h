#pragma once

#include "platform/skeleton/skeleton.h"
#include "platform/widgets/graphic.h"

namespace fern::platform {

// A skeleton on the canvas, standing at its node's origin, one pixel to a unit.
class SkeletonGraphic : public Graphic {
 public:
  SkeletonGraphic() { SetHitTestable(false); }

  Skeleton& GetSkeleton() { return skeleton; }
  void Describe(Fields& fields) override;
  void Validate() const override { start.Validate(); }

 protected:
  void Draw(DrawList& list, Color tint, const Look& look) override;
  void OnFieldsSet() override;

 private:
  void Update() override;

  Skeleton skeleton;
  SkeletonStart start;
};

}  // namespace fern::platform
