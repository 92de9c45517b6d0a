#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

// Makes the rain clouds that some merges raise, and lets them rain.
class MergeCloudGenerateController : public Object {
 public:
  // The cloud of that table id rises from a merge of these cells, and rains on them.
  void GenerateMergeCloud(int cloudId, bool is1x1, const std::vector<Cell>& cells, Cell mergeCell, int dropId);
  void Update(float deltaTime);
  void Release();
};

}  // namespace fern
