#pragma once

#include <string_view>

#include "base/delegate.h"
#include "base/geometry.h"

namespace fern {

namespace platform {
class Grid;
class Node;
}  // namespace platform

class LevelConfig;
struct LevelConfiguration;
class Map;
class MapTransfer;

// Builds one map's ground and scenery from its asset, and takes them down again.
class SceneManager : public Object {
 public:
  SceneManager();

  void LoadFromLevelConfig(const Ptr<LevelConfig>& levelConfig);
  void Release();

  // These do nothing once the scene is released.
  void AddOnCellUnlockListener(const Action<Cell>& listener);
  void RemoveOnCellUnlockListener(const Action<Cell>& listener);

  Ptr<Map> map;
  Ptr<MapTransfer> mapProxy;
  int LevelID = 0;

 private:
  static Ref<platform::Grid> LoadTilemap(const LevelConfiguration& asset);
  void LoadPatchData(std::string_view name);

  Ref<platform::Node> patchRoot;
};

}  // namespace fern
