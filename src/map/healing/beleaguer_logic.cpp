/*
 * Floods across the four neighbours of a cell to find which besieged cells are freed, and which
 * healthy cell to point at after a tap. OnSpriteDead starts from the cells of a dying obstacle,
 * CureBeleaguers from healthy cells that touch a besieged one. Both gather the whole set before
 * they send any MSG_CELL_DO_CURE, so a handler cannot change the map under a running flood.
 * FindCriticalArticle searches the other way, from a besieged cell outwards.
 */
#include "map/healing/beleaguer_logic.h"

#include <deque>

#include "config/localization.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/cell_proxy.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

// Up, right, down, left: the order in which the floods look round a cell.
constexpr Cell offset4[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

bool IsObstacle(const Ptr<NormalArticle>& article) { return article && !article->TableData().EnableMove; }

bool IsState(const CellProxy* model, CellState state) { return model && model->State() == state; }

}  // namespace

void BeleaguerLogic::OnSpriteDead(const NormalArticle& sprite, const TreasureProxy& map) const {
  // A movable article holds back no flood, so its death opens no new way.
  if (sprite.TableData().EnableMove || !sprite.IsOnNormalCells()) return;
  OrderedSet<Cell> beleaguers;
  for (const Cell cell : sprite.Bound()) AppendCanBeCuredBeleaguer(cell, map, beleaguers);
  for (const Cell cell : beleaguers) Notify(MSG_CELL_DO_CURE, cell);
}

void BeleaguerLogic::CureBeleaguers(const MapLogic& logic, const TreasureProxy& map) const {
  OrderedSet<Cell> cures;
  for (const Cell cell : logic.GetCellsInState(CellState::Beleaguer)) {
    for (const Cell offset : offset4) {
      const Cell neighbour = cell + offset;
      // The flood starts on the healthy side, so that an obstacle standing there stops it before
      // it reaches the besieged cell.
      if (IsState(map.GetModel(neighbour), CellState::Normal)) AppendCanBeCuredBeleaguer(neighbour, map, cures);
    }
  }
  for (const Cell cell : cures) Notify(MSG_CELL_DO_CURE, cell);
}

void BeleaguerLogic::AppendCanBeCuredBeleaguer(Cell start, const TreasureProxy& map, OrderedSet<Cell>& cures) {
  // A cell can be reached from several sides, and from itself through an article that also covers a besieged cell:
  // each spreads once, or the flood would never end.
  std::deque<Cell> queue{start};
  OrderedSet<Cell> spread;
  while (!queue.empty()) {
    const Cell cell = queue.front();
    queue.pop_front();
    if (!spread.Add(cell)) continue;
    const CellProxy* model = map.GetModel(cell);
    if (!model || (model->State() != CellState::Normal && model->State() != CellState::Beleaguer)) continue;
    if (model->State() == CellState::Beleaguer) cures.Add(cell);
    // Tested after the cell is added: a besieged cell under an obstacle is freed itself, but
    // nothing is reached through it. With besieged cells A, B and C in a row and an obstacle on B,
    // a flood entering at A frees A and B, not C.
    if (IsObstacle(map.GetNormalArticle(cell))) continue;

    for (const Cell offset : offset4) {
      const Cell neighbour = cell + offset;
      // A cell in cures was already spread from, perhaps by an earlier call with the same set.
      if (cures.Contains(neighbour) || !map.GetModel(neighbour)) continue;
      if (const Ptr<NormalArticle> article = map.GetNormalArticle(neighbour)) {
        // An article is reached as a whole: touching one of its cells queues each besieged cell it
        // covers.
        for (const Cell covered : article->Bound()) {
          if (IsState(map.GetModel(covered), CellState::Beleaguer)) queue.push_back(covered);
        }
      } else if (IsState(map.GetModel(neighbour), CellState::Beleaguer)) {
        queue.push_back(neighbour);
      }
    }
  }
}

std::optional<Cell> BeleaguerLogic::FindCriticalArticle(Cell cell, const TreasureProxy& map) {
  if (!map.IsCellState(cell, CellState::Beleaguer)) return std::nullopt;
  std::deque<Cell> queue{cell};
  OrderedSet<Cell> visited{cell};
  while (!queue.empty()) {
    const Cell current = queue.front();
    queue.pop_front();
    const CellProxy* model = map.GetModel(current);
    if (!model) continue;
    // The search widens step by step, so the first healthy cell met is the nearest; ties follow
    // the order of offset4.
    if (model->State() == CellState::Normal) return current;
    if (model->State() != CellState::Beleaguer) continue;
    for (const Cell offset : offset4) {
      // Cells are marked when queued, so none is queued twice; those off the map spread no
      // further, which ends the search.
      if (visited.Add(current + offset)) queue.push_back(current + offset);
    }
  }
  return std::nullopt;
}

void BeleaguerLogic::OnClick(Cell cell, const TreasureProxy& map) const {
  const std::optional<Cell> critical = FindCriticalArticle(cell, map);
  if (!critical) return;
  const Ptr<NormalArticle> article = map.GetNormalArticle(*critical);
  if (!article) return;
  Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, article->SpriteID(), true, 3.0f, -1.0f, -1.0f, std::string());
  Notify(MSG_CAMERA_FOCUS_POSITION, article->Position(), true, false);
  UICommonTools::GetInstance().ShowCommonTips(Localize("清除障碍提示文字"));
}

}  // namespace fern
