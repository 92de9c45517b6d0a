/*
 * Holds a map and its scenery for one level. Loading turns the level asset into a grid of tile
 * maps, hands that grid to the map, then places pictures and instantiated templates under a
 * separate root node. Release lets go of the map and destroys that root. The map is made just in
 * the constructor, so nothing can be loaded here after a release.
 */
#include "map/scene_manager.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "config/levels/level_config.h"
#include "core/game_lookups.h"
#include "map/asset/level_configuration.h"
#include "map/asset/level_reader.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "platform/draw/grid.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/draw/tile_map.h"
#include "platform/scene/node.h"

namespace fern {

using platform::Node;

// The proxy is built from the map, which works because the class declares map before mapProxy:
// members are set up in the order of their declaration.
SceneManager::SceneManager() : map(Make<Map>()), mapProxy(Make<MapTransfer>(map)) {}

void SceneManager::LoadFromLevelConfig(const Ptr<LevelConfig>& levelConfig) {
  const LevelConfiguration& asset = *levelConfig->levelAsset;
  LevelID = asset.level.levelId;
  map->LoadFormMapData(levelConfig, LoadTilemap(asset));
  LoadPatchData(asset.name);
}

void SceneManager::Release() {
  if (map) map->Release();
  map = nullptr;
  mapProxy = nullptr;
  if (patchRoot) patchRoot->Destroy();
}

void SceneManager::AddOnCellUnlockListener(const Action<Cell>& listener) {
  if (map) map->logic->AddOnCellUnlockListener(listener);
}

void SceneManager::RemoveOnCellUnlockListener(const Action<Cell>& listener) {
  if (map) map->logic->RemoveOnCellUnlockListener(listener);
}

Ref<platform::Grid> SceneManager::LoadTilemap(const LevelConfiguration& asset) {
  const Ref<Node> root = Node::Create(Format("level{0}", asset.level.levelId));
  const Ref<platform::Grid> grid = root->AddComponent<platform::Grid>();
  grid->cellSize = GameConstants::LEVEL_GRID_CELL_SIZE;

  for (const LayerSkinData& layer : asset.map.layers) {
    const Ref<platform::TileMap> tiles = Node::Create("TileMap", root)->AddComponent<platform::TileMap>();
    tiles->sortingOrder = layer.order;
    tiles->SetSortingLayerName(layer.layerId);
    for (const TileSkinData& tile : layer.tileSkins) {
      // A tile without a sprite name leaves its coordinate empty.
      if (tile.spriteName.empty()) continue;
      tiles->SetTile(tile.coordinate, ResourceManager::GetInstance().LoadSpriteImage(kTileAtlas, tile.spriteName));
      tiles->SetOffset(tile.coordinate, tile.position);
    }
  }
  return grid;
}

void SceneManager::LoadPatchData(std::string_view name) {
  // The root is made before the asset is looked up, so a level without scenery still gets an empty
  // root for Release to destroy.
  patchRoot = Node::Create("Patch Root");
  ResourceManager& resources = ResourceManager::GetInstance();
  const Ptr<PatchData> patch = resources.LoadAssets<PatchData>(Format("grid_{0}_beijing", name));
  if (!patch) return;

  // Takes either kind of item: they are separate types, but both have a position and a scale.
  const auto place = [](const Ref<Node>& node, const auto& item) {
    node->SetPosition(item.position);
    node->SetLocalScale(item.localScale);
  };
  for (const PatchItem& item : patch->items) {
    const Ref<Node> node = Node::Create(item.res, patchRoot);
    place(node, item);
    const Ref<platform::SpriteRenderer> renderer = node->AddComponent<platform::SpriteRenderer>();
    renderer->SetPicture(resources.LoadAssets<platform::Picture>(item.res));
    renderer->SetSortingLayerName(item.sortingLayerId);
    renderer->sortingOrder = item.sortingOrder;
  }
  for (const ParticalItem& item : patch->items2) {
    // An item that yields no node is skipped, and the rest are still placed.
    if (const Ref<Node> node = resources.Instantiate(item.res, patchRoot)) place(node, item);
  }
}

}  // namespace fern
