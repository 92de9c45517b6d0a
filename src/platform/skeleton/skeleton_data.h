#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern::platform {

class Picture;
class Rig;

// One figure: a rig with a picture for each of its pieces.
class SkeletonData : public Object {
 public:
  SkeletonData(std::string dataName, Ptr<Rig> dataRig, std::vector<Ptr<Picture>> piecePictures);

  // The packed skeleton of this name, or none.
  static Ptr<SkeletonData> Find(std::string_view name);

  const std::string& Name() const { return name; }
  const Rig& GetRig() const { return *rig; }
  const std::vector<Ptr<Picture>>& Pictures() const { return pictures; }

  // In seconds; none for a clip that the figure lacks.
  std::optional<float> Duration(std::string_view clip) const;
  std::vector<std::string> ClipNames() const;
  // Round what shows in the setup pose, in pixels.
  Rect Bounds() const { return bounds; }

 private:
  std::string name;
  Ptr<Rig> rig;
  std::vector<Ptr<Picture>> pictures;
  Rect bounds;
};

}  // namespace fern::platform
