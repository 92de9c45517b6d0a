/*
 * Turns a finger's screen point into the place where a held sprite should go. The sprite's kind
 * picks one of two shared strategies through AdjustCircumstances: articles snap to cells with
 * ground, the other registered kinds follow the point freely. In a drag, OnDragDisplacement gives
 * the place and UpdateDragPosition says whether the sprite may take it.
 */
#include "map/input/choose_strategy.h"

#include "config/levels/guide_layer_config.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "map/map_transfer.h"
#include "sprites/article_sprite.h"
#include "tutorial/tutorial.h"

namespace fern {
namespace {

// A coordinate that is not a cell, or is one without ground, cannot be stood on.
bool Playable(const MapTransfer& map, Cell cell) { return !map.IsCellEmpty(cell); }

}  // namespace

bool ChooseMapGridStrategy::UpdateDragPosition(Vec3 position, Vec2 screen, Cell size) const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map) return false;
  const Cell from = MapTransfer::ConvertWorldToCell(position);
  const Cell to = MapTransfer::ConvertScreenToCell(screen);
  // Staying on the same cell is refused too, so a drag reports a step only when the cell changes.
  if (to == from) return false;
  for (const Cell cell : RectInt::At(to, size)) {
    // A single cell without ground, say one of the four under a 2 by 2 article, refuses the step.
    if (!Playable(*map, cell)) return false;
  }
  return RestConditions(to);
}

bool ChooseMapGridStrategy::RestConditions(Cell cell) {
  // Outside the operation scene nothing more is asked. Inside it only the target cell is looked
  // up, not the footprint, and no map means no.
  if (!Tutorial::GetInstance().InOperScene()) return true;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map && map->GetLayerStatus(cell) == GuideCellStatus::End;
}

Vec3 ChooseMapGridStrategy::OnDragDisplacement(Vec3, Vec2 screen) const {
  // Gives the cell's place even where there is no ground; UpdateDragPosition is what refuses it.
  return MapTransfer::ConvertCellToWorld(MapTransfer::ConvertScreenToCell(screen));
}

Vec3 ChooseMapGridStrategy::OnDisplacement(Vec3 position, Vec2 screen) const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const Cell cell = MapTransfer::ConvertScreenToCell(screen);
  // A tap on a cell without ground leaves the sprite where it is.
  if (!map || !Playable(*map, cell)) return position;
  return MapTransfer::ConvertCellToWorld(cell);
}

Cell ChooseMapGridStrategy::GetTargetSize(const BaseSprite& sprite) const {
  const auto* article = dynamic_cast<const ArticleSprite*>(&sprite);
  return article ? article->size : Cell(1, 1);
}

Vec3 ChooseWorldStrategy::OnDragDisplacement(Vec3, Vec2 screen) const {
  return MapTransfer::ConvertScreenToWorld(screen);
}

Vec3 ChooseWorldStrategy::OnDisplacement(Vec3, Vec2 screen) const { return MapTransfer::ConvertScreenToWorld(screen); }

AdjustCircumstances::AdjustCircumstances()
    : _mapGridStrategy(Make<ChooseMapGridStrategy>()), _worldStrategy(Make<ChooseWorldStrategy>()) {
  Initial();
}

void AdjustCircumstances::Initial() {
  using namespace GameConstants;
  // The list holds bare pointers to the two strategies, which the members above keep alive.
  _circumstances = {
      {GAMEOBJECT_SPRITE_ARTICLE, _mapGridStrategy.Get()},
      {GAMEOBJECT_SPRITE_BIOLOGY, _worldStrategy.Get()},
      {GAMEOBJECT_SPRITE_BUBBLE, _worldStrategy.Get()},
      {GAMEOBJECT_SPRITE_SCENE_INTERACTIVE, _worldStrategy.Get()},
      {GAMEOBJECT_CLOUD, _worldStrategy.Get()},
      {GAMEOBJECT_SPRITE_THUNDER, _worldStrategy.Get()},
      {GAMEOBJECT_PURPLE_BALL, _worldStrategy.Get()},
      {GAMEOBJECT_AIR_BALLOON, _worldStrategy.Get()},
  };
}

int64_t AdjustCircumstances::Check(int64_t kind) const {
  for (const auto& [registered, strategy] : _circumstances) {
    // Order decides when bits overlap: with 2 registered before 4, a kind of 6 gives 2.
    if (GameUtils::EqualState(registered, kind)) return registered;
  }
  return kind;
}

IChooseStrategy* AdjustCircumstances::TypeOfStrategy(int64_t kind) const {
  // A kind that matches nothing comes back from Check unchanged, finds no entry here and ends as
  // null, which callers have to test for.
  const int64_t key = Check(kind);
  for (const auto& [registered, strategy] : _circumstances) {
    if (registered == key) return strategy;
  }
  return nullptr;
}

}  // namespace fern
