#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class LevelPersistentController;

// The plots of the open map: their clouds, widgets and unlocking.
class GroupLogic : public Object {
 public:
  void SetController(const Ptr<LevelPersistentController>& save);
  void AddCell(int groupId, Cell cell, Vec3 center);
  void OnStartLevel();
  void Unlock(int groupId);
  void Release();
};

}  // namespace fern
