#pragma once

namespace fern {

// Makes a level start afresh.
class GameStorageHelper {
 public:
  // The map's save, and the player's progress and tasks in it.
  static void LevelReset(int levelId);
  // The map's save alone.
  static void DestoryLevelData(int levelId);
};

}  // namespace fern
