#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "platform/draw/affine.h"

namespace fern::platform {

class Picture;
class Rig;

// One figure: a rig with a picture for each of its pieces.
class SkeletonData : public Object {
 public:
  // A piece as it shows at one moment. Measures are in pixels.
  struct PlacedPiece {
    const Picture* picture = nullptr;
    Rect area;
    Affine transform;
    float alpha = 1;
  };

  SkeletonData(std::string dataName, Ptr<Rig> dataRig, std::vector<Ptr<Picture>> piecePictures);

  // The packed skeleton of this name, or none.
  static Ptr<SkeletonData> Find(std::string_view name);

  const std::string& Name() const { return name; }

  // In seconds; none for a clip that the figure lacks.
  std::optional<float> Duration(std::string_view clip) const;
  std::vector<std::string> ClipNames() const;
  // The pieces that show this far through a clip, from back to front; the setup pose for a clip that it lacks.
  std::vector<PlacedPiece> Pose(std::string_view clip, float fraction) const;
  // Round what shows in the setup pose, in pixels.
  Rect Bounds() const { return bounds; }
  // Round what shows at any moment of a clip, and in the setup pose, in pixels: where the figure is drawn while it
  // plays, as an arm swung up with its axe. Worked out once for each clip.
  Rect Reach(std::string_view clip) const;

 private:
  std::string name;
  Ptr<Rig> rig;
  std::vector<Ptr<Picture>> pictures;
  Rect bounds;
  mutable OrderedMap<std::string, Rect> reaches;
};

}  // namespace fern::platform
