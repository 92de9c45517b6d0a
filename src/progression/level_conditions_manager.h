#pragma once

#include "base/object.h"

namespace fern {

// Watches a level's win conditions.
class LevelConditionsManager : public Object {
 public:
  explicit LevelConditionsManager(int levelId) : levelId(levelId) {}

  void Release();

  const int levelId;
};

}  // namespace fern
