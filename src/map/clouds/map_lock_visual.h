#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

namespace platform {
class Node;
}
class LockCloud;

// The clouds over the locked cells of the open map, one a cell, all under "cloud_root".
class MapLockVisual : public Object {
 public:
  MapLockVisual();

  void AddLockCoordinate(Cell cell, Vec3 position);
  // Plays the effect where the cloud was, and takes it away. Nothing where no cloud stands.
  void Unlock(Cell cell, std::string_view effectName);
  // The thin, pulsing look of a plot that is previewed, and back.
  void Preview(Cell cell);
  void Unpreview(Cell cell);
  // A tap shakes it.
  void OnClick(Cell cell);
  void Release();

  // Null where no cloud stands.
  const LockCloud* CloudAt(Cell cell) const;
  const Ref<platform::Node>& Root() const { return root; }

 private:
  OrderedMap<Cell, Ptr<LockCloud>> cloudObjMap;
  Ref<platform::Node> root;
};

}  // namespace fern
