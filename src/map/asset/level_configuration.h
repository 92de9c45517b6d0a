#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "map/asset/level_event_data.h"
#include "map/cell_state.h"

namespace fern {

enum class ArticleState { Normal, Bubble };
enum class EmbedFunction { UnlockGroup };

// A map's opening view, the disc on which delivered goods land, and its timed events.
struct LevelData {
  int levelId = 0;  // filled in by whoever loads the asset
  Vec2 cameraPosition;
  float cameraSize = 5;
  Vec2 dropPosition;
  float dropRadius = 1;
  std::vector<LevelEventData> events;
};

// One cell as it is when the map is first made, and again when its plot opens.
struct CellData {
  Cell3 coordinate;
  int groupId = 0;
  CellState state = CellState::Normal;
  int infectedCure = 0;
  bool cantBeInfected = false;
  // An inlay's article stands on the lowest cell of its footprint only; completing it opens the plot in the parameter.
  int embedArticleId = 0;
  EmbedFunction embedFunction = EmbedFunction::UnlockGroup;
  int embedParameter = 0;
  // Tutorial layers, such as "3,4_s".
  std::string guideLayer;
};

struct TileSkinData {
  Cell3 coordinate;
  Vec3 position;  // an offset from the cell
  std::string spriteName;
};

struct LayerSkinData {
  std::vector<TileSkinData> tileSkins;
  int order = 0;
  std::string layerId;  // a sorting layer's name
};

// The ground. A coordinate that is not among the cells has none.
struct MapData {
  int xSize = 0;
  int ySize = 0;
  // The corners of what the camera may centre on.
  Vec2 minBoundary;
  Vec2 maxBoundary;
  std::vector<CellData> cells;
  std::vector<LayerSkinData> layers;
};

// An article, or a bubble that carries a drop, which is put on its cell once the cell's plot is open.
struct SpriteData {
  Cell3 coordinate;
  ArticleState articleState = ArticleState::Normal;
  int articleId = 0;
  int bubbleType = 0;
  int dropId = 0;
};

// The asset "level{id}": a map as its designer made it.
struct LevelConfiguration : Object {
  std::string name;
  LevelData level;
  MapData map;
  std::vector<SpriteData> sprites;
};

// A still picture behind or beside the ground.
struct PatchItem {
  std::string res;
  Vec3 position;
  Vec3 localScale{1};
  std::string sortingLayerId;  // a sorting layer's name
  int sortingOrder = 0;
};

// A template placed in the same way.
struct ParticalItem {
  std::string res;
  Vec3 position;
  Vec3 localScale{1};
};

// The asset "grid_{level asset}_beijing": a map's scenery.
struct PatchData : Object {
  std::vector<PatchItem> items;
  std::vector<ParticalItem> items2;
};

}  // namespace fern
