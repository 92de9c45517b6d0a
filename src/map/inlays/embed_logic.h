#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class LevelPersistentController;

// The inlays of the open map.
class EmbedLogic : public Object {
 public:
  void SetController(const Ptr<LevelPersistentController>& save);
  void OnLoadLevel();
  void OnCellUnlock(Cell cell);
  void Release();
};

}  // namespace fern
