#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class AsyncSceneObject;

// Keeps disposed copies of the registered templates, just as they are, for their next use.
class AgoPool {
 public:
  // The first registration of a name stays.
  void Register(std::string_view prefabName, int capacity);
  // These dispose of what was kept, for good.
  void Unregister(std::string_view prefabName);
  void UnregisterAll();

  bool HasSpace(std::string_view prefabName) const;
  // Answers whether the object is in the pool now; false when there is no room for it.
  bool Recycle(AsyncSceneObject& object);
  // The object that came in last, if any.
  Ptr<AsyncSceneObject> Get(std::string_view prefabName);

 private:
  struct PoolEnity {
    int capacity = 0;
    std::vector<Ptr<AsyncSceneObject>> data;
  };

  OrderedMap<std::string, PoolEnity> poolMap;
};

}  // namespace fern
