/*
 * Turns the movement of a dragged article into messages for the map. BeginDrag, EndDrag and the
 * plain Drop announce the stages, while Drag and the Drop that takes a cell report the ground and
 * the articles underneath. Both get those articles from OnDragBehind, and _lastDragPos carries the
 * last reported cell from one Drag call to the next.
 */
#include "articles/touch/na_drag_function.h"

#include <algorithm>

#include "articles/messages.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"

namespace fern {

// A sprite of another kind leaves the pointer null, and the other methods then do nothing.
void NADragFunction::Init(ISprite& sprite) { _normalArticle = dynamic_cast<NormalArticle*>(&sprite); }

void NADragFunction::BeginDrag() {
  if (_normalArticle) Notify(MSG_DRAG_SPRITE, _normalArticle->SpriteID(), DragType::DragBegin);
}

void NADragFunction::EndDrag() {
  if (_normalArticle) Notify(MSG_DRAG_SPRITE, _normalArticle->SpriteID(), DragType::DragEnd);
}

void NADragFunction::Drop() {
  if (_normalArticle) Notify(MSG_DRAG_SPRITE, _normalArticle->SpriteID(), DragType::Drop);
}

void NADragFunction::Drag(Vec3 position) {
  if (!_normalArticle) return;
  const Cell cell = MapTransfer::ConvertWorldToCell(position);
  // Sent on every call with the exact position, whereas the articles underneath are worked out
  // again only when the cell changes.
  Notify(MSG_CELL_SET_INFECT_BORDER, _normalArticle->SpriteType(), _normalArticle->size, position);
  if (cell == _lastDragPos) return;
  _lastDragPos = cell;
  Notify(MSG_DRAG_BEHIND, _normalArticle->SpriteID(), 1, OnDragBehind(cell));
}

// Removes the border that Drag put up and reports the articles under the final cell, with 2 where
// Drag sends 1.
void NADragFunction::Drop(Cell coordinate) {
  if (_normalArticle && coordinate != kNone) {
    Notify(MSG_CELL_CLEAR_INFECT_BORDER);
    Notify(MSG_DRAG_BEHIND, _normalArticle->SpriteID(), 2, OnDragBehind(coordinate));
  }
  // Forgotten even after a drop on no cell, so the next drag reports its first cell although it
  // may be the same one.
  _lastDragPos = kNone;
}

std::vector<int> NADragFunction::OnDragBehind(Cell coordinate) const {
  std::vector<int> result;
  const GameServer& server = GameServer::GetInstance();
  // kNone must be turned away here, because adding an offset to its coordinates would overflow.
  if (coordinate == kNone || !_normalArticle || !server.mapProxy || !server.treasureProxy) return result;
  for (int y = 0; y < _normalArticle->size.y; ++y) {
    for (int x = 0; x < _normalArticle->size.x; ++x) {
      // The coordinate is the footprint's lowest corner: a 2 by 1 article at (5, 3) covers (5, 3)
      // and (6, 3).
      const Cell cell = coordinate + Cell(x, y);
      if (!server.mapProxy->IsState(cell, CellState::Normal)) continue;
      const Ptr<NormalArticle> behind = server.treasureProxy->GetNormalArticle(cell);
      if (!behind || !behind->CanDrag()) continue;
      // An article that spans several of the covered cells is met once per cell but listed once.
      if (std::ranges::find(result, behind->SpriteID()) != result.end()) continue;
      if (behind.Get() != _normalArticle) result.push_back(behind->SpriteID());
    }
  }
  return result;
}

}  // namespace fern
