#pragma once

#include <optional>
#include <unordered_map>

#include "base/errors.h"
#include "core/change_user.h"
#include "map/cell_state.h"
#include "map/occupancy/block_dictionary.h"

namespace fern {

class ArticleSprite;
class CellProxy;
class MapLogic;
class NormalArticle;
class SpriteProxy;
enum class SpriteOperator;

// An article was put off the map, or on cells that are taken.
class InvalidMapCellException : public Error {
 public:
  InvalidMapCellException(const std::string& message, Cell cell, int sprite)
      : Error(message), coordinate(cell), spriteId(sprite) {}

  Cell coordinate;
  int spriteId;
};

// Which article stands on which cell of the open map: GameServer's treasureProxy. Creatures and floating things take up
// no cells.
class TreasureProxy : public Object, public IServiceHandler {
 public:
  TreasureProxy(const Ptr<SpriteProxy>& registry, const Ptr<MapLogic>& mapLogic);

  // What stands where.
  Ptr<NormalArticle> GetNormalArticle(Cell cell) const;
  std::optional<int> TryGetNormalId(Cell cell) const;
  Ptr<ArticleSprite> GetArticle(int spriteId) const;
  // Throws KeyError for a free cell.
  RectInt GetRectUnderSameArticle(Cell cell) const { return mapspr.GetRect(cell); }

  // Free and healthy.
  bool IsEmpty(Cell cell) const { return IsEmpty(RectInt::At(cell, {1, 1})); }
  bool IsEmpty(RectInt cells) const;
  // Free, and ground of any kind.
  bool CanPlaceArticle(RectInt cells) const;

  // The ground. A model is null where the map has no cell.
  CellProxy* GetModel(Cell cell) const;
  CellProxy* GetModel(Vec3 world) const;
  bool IsCellState(Cell cell, CellState state) const;
  bool isInfected(Cell cell) const;
  // Whether the cell, or the whole footprint that covers it, is in the state.
  bool IsBoundState(Cell cell, CellState state) const;
  // The first state in the block that is not Normal; a missing cell counts as Null.
  CellState GetCellBoundState(RectInt cells) const;
  bool IsInsideMapBound(Cell cell) const;
  int GetMaxRingCount(Cell center) const;
  // The healthy cells that an article stands on, counted as articles come and go and the ground changes, so that the
  // free healthy cells are known without a walk over the map.
  int HealthyCellsUnderArticles() const { return healthyCellsUnderArticles; }

  // Puts an article down on, or lifts it from, the cells at its logic position. The first throws
  // InvalidMapCellException where it cannot stand.
  void AddSprite(int spriteId);
  void RemoveSprite(int spriteId);

  // For the map's runtime.
  void OnSpriteChange(int spriteId, SpriteOperator change);
  void OnCellStateChange(Cell cell, CellState current, CellState previous);
  // Logs each cell that is held by something which is no longer an article.
  void CheckMap() const;
  // Nothing to let go: the occupancy is dropped with its map.
  void Release();
  void PrintHistory(Cell cell) const { mapspr.ShowHistory(cell); }

  void ChangeUser() override {}

 private:
  void AddBubble(int spriteId);
  int HealthyCellsIn(RectInt cells) const;

  Ptr<SpriteProxy> sprites;
  Ptr<MapLogic> logic;
  BlockDictionary mapspr;
  std::unordered_map<Cell, int> infectedBubbles;  // each waits for its cell to be healed
  int healthyCellsUnderArticles = 0;
};

}  // namespace fern
