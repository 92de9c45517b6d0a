#pragma once

#include <vector>

#include "base/geometry.h"
#include "persistence/base_data.h"

namespace fern {

class BaseSpriteData;

// The saved sprites of one map.
class SpriteArchiveData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // The articles in a cell, then the bubbles there that are not ordinary ones.
  std::vector<Ptr<BaseSpriteData>> GetCoordSpriteData(Cell cell) const;

  // Counts for statistics: people, bubbles, the workers' stamina, and articles in a big bubble.
  int GetWorkerCount() const;
  int suspension() const;
  int workerenergy() const;
  int workerenergy_max() const;
  int newbubble() const;
};

}  // namespace fern
