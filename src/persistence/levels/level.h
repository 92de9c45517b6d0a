#pragma once

#include "base/object.h"

namespace fern {

class LevelConfig;
class LevelPersistentController;
class RenovationPersistController;

namespace Persistence {

// One map's authored asset and its save, loaded together. The renovation scene has a save only.
class Level : public Object {
 public:
  explicit Level(int id) : levelId(id) {}

  void LoadResource();
  // Drops the save and keeps the configuration.
  void Unload();

  const int levelId;
  bool isLoaded = false;
  Ptr<LevelConfig> config;
  Ptr<LevelPersistentController> dataController;
  Ptr<RenovationPersistController> renovationController;

 private:
  void LoadMap();
  void LoadRenovation();
};

}  // namespace Persistence
}  // namespace fern
