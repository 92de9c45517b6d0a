#pragma once

#include "base/color.h"
#include "platform/draw/renderer.h"
#include "platform/skeleton/skeleton.h"

namespace fern::platform {

// A skeleton in the world. Hide it with `visible`, which lets its clips play on; disabling it stops them too.
class SkeletonRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Validate() const override;

  Skeleton& GetSkeleton() { return skeleton; }
  const Skeleton& GetSkeleton() const { return skeleton; }
  const Ptr<SkeletonData>& Data() const { return skeleton.Data(); }
  void SetData(const Ptr<SkeletonData>& data);

  // Round the setup pose, in units.
  Rect SetupBounds() const;
  // With room for the clips to move in.
  Rect LocalBounds() const override;
  // Round what the figure shows in the world while its clip plays, mirrored as it is: where it hides what is drawn
  // behind it, which is far less than the room that LocalBounds keeps for any clip.
  Rect DrawnBounds() const;
  // Whether the figure, as it stands now, shows at a point of the world.
  bool ShowsAt(Vec2 worldPoint) const;
  void Draw(DrawList& list) override;

  Color color;
  bool visible = true;

 protected:
  void OnFieldsSet() override;

 private:
  void Update() override;

  Skeleton skeleton;
  SkeletonStart start;
};

}  // namespace fern::platform
