#pragma once

#include <vector>

#include "base/object.h"

namespace fern {

class MergePipeline;
class MergeSystem;

// The pipelines of one map. They are made when all are busy, and kept for the map's life.
class MergePool {
 public:
  explicit MergePool(MergeSystem& owner) : system(owner) {}

  // The first one that is not in use, or a new one, which is not in use until it is started.
  MergePipeline& GetMergePipeline();
  bool Empty() const { return storage.empty(); }

 private:
  MergeSystem& system;
  std::vector<Ptr<MergePipeline>> storage;
};

}  // namespace fern
