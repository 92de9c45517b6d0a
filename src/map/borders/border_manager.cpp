/*
 * Answers border messages by drawing and removing marks on the ground. The constructor ties
 * messages to handlers; those that name a sprite id end in BottomBorderSystem, those about cells
 * in CellBorderSystem, and BorderTypeAnalysis supplies the number for a border's look. A sprite's
 * base border is remembered apart from what is drawn, so that it can come back after a passing
 * one. Update moves the borders that follow a sprite and drops the entries whose border or sprite
 * is gone.
 */
#include "map/borders/border_manager.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "map/borders/border_systems.h"
#include "map/borders/border_type.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

const Cell kOneCell(1, 1);

Ptr<BaseSprite> FindSprite(int id) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(id) : nullptr;
}

// OnCellSetBorder and OnCellClearBorder share this number, so that a mark is removed under the
// type it was added with.
int InfectedCellType() {
  return BorderTypeAnalysis::Analysis(GAMEOBJECT_SPRITE_ARTICLE, PurposeEnum::ForInfectedCell, kOneCell);
}

}  // namespace

BorderManager::BorderManager() : bottoms(Make<BottomBorderSystem>()), cells(Make<CellBorderSystem>()) {
  subscriptions.Add(MSG_BOTTOM_ADD_BORDER, {this, &BorderManager::OnBottomAddBorder});
  subscriptions.Add(MSG_BOTTOM_REMOVE_BORDER, {this, &BorderManager::OnBottomRemoveBorder});
  subscriptions.Add(MSG_BOTTOM_ADD_BASE_BORDER, {this, &BorderManager::OnAddBaseBorder});
  subscriptions.Add(MSG_BOTTOM_REMOVE_BASE_BORDER, {this, &BorderManager::OnRemoveBaseBorder});
  subscriptions.Add(MSG_CELL_SET_INFECT_BORDER, {this, &BorderManager::OnCellSetInfectBorder});
  subscriptions.Add(MSG_CELL_CLEAR_INFECT_BORDER, {this, &BorderManager::OnCellClearInfectBorder});
  subscriptions.Add(MSG_CELL_ADD_BORDER, {this, &BorderManager::OnCellSetBorder});
  subscriptions.Add(MSG_CELL_REMOVE_BORDER, {this, &BorderManager::OnCellClearBorder});
}

void BorderManager::Destory() {
  bottoms->Destroy();
  cells->Destroy();
  updateSprites.clear();
  infectBorders.Clear();
  subscriptions.Clear();
}

void BorderManager::Update() {
  // Goes from the end, as an erased entry shifts just those behind it, which are done already.
  // With three entries, erasing index 1 moves the former index 2, and index 0 comes next.
  for (size_t i = updateSprites.size(); i-- > 0;) {
    if (!OnTryBottomUpdateBorderPosition(updateSprites[i])) updateSprites.erase(updateSprites.begin() + i);
  }
}

// Under sprites.

int BorderManager::GetBorderType(BorderFunctionEnum function, const BaseSprite& sprite) {
  const bool isArticle = GameUtils::EqualState(sprite.SpriteType(), GAMEOBJECT_SPRITE_ARTICLE);
  PurposeEnum purpose = PurposeEnum::ForEnable;
  switch (function) {
    case BorderFunctionEnum::PreMerge: purpose = PurposeEnum::ForEnable; break;
    case BorderFunctionEnum::Choose:
      if (isArticle) {
        // An article of another class than NormalArticle has no merge test here and needs only to
        // be draggable.
        const auto* article = dynamic_cast<const NormalArticle*>(&sprite);
        const bool enabled = sprite.CanDrag() && (!article || article->EnableMerge());
        purpose = enabled ? PurposeEnum::ForEnable : PurposeEnum::ForDisable;
      }
      break;
    case BorderFunctionEnum::AIPreview: purpose = PurposeEnum::ForAIPreview; break;
    case BorderFunctionEnum::BuildNoBind: purpose = PurposeEnum::ForBuildNoBind; break;
    case BorderFunctionEnum::ChooseToInfectedCell: purpose = PurposeEnum::ForInfectedCell; break;
  }
  // For sprites that are not articles, BorderTypeAnalysis ignores both purpose and size, so one
  // cell will do.
  const auto* article = dynamic_cast<const ArticleSprite*>(&sprite);
  const Cell size = isArticle && article ? article->size : kOneCell;
  return BorderTypeAnalysis::Analysis(sprite.SpriteType(), purpose, size);
}

Vec3 BorderManager::GetOriginPos(const BaseSprite& sprite, bool showAtLogicPos) {
  Vec3 position = sprite.Position();
  // The logic position is taken as it is; the drawn one is shifted by the sprite's "border" mount
  // if it has one.
  if (!showAtLogicPos) {
    position = sprite.TransformPos();
    if (const std::optional<Vec3> mount = sprite.TryGetSpriteMount("border")) position += *mount;
  }
  // A cloud floats; its border lies on the ground beneath it.
  if (sprite.SpriteType() == GAMEOBJECT_CLOUD) {
    position = GlobalGrid::ConvertCellInterpolatedToWorld(GlobalGrid::ConvertWorldToCellInterpolated(position));
  }
  return position;
}

void BorderManager::OnBottomAddBorder(int id, BorderFunctionEnum function, bool showAtLogicPos, bool autoUpdate,
                                      bool playAnimation, bool hasAddition) {
  if (bottoms->HasBottomBorder(id)) return;
  const Ptr<BaseSprite> sprite = FindSprite(id);
  if (!sprite) {
    Logger::LogError("添加底框时，精灵不存在！ id = ", id);
    return;
  }
  if (!sprite->HasBorder()) return;
  AddBorder(id, {GetBorderType(function, *sprite), showAtLogicPos, autoUpdate, playAnimation, hasAddition});
}

void BorderManager::AddBorder(int id, const BaseBorderSprite& style) {
  const Ptr<BaseSprite> sprite = FindSprite(id);
  if (!sprite) {
    Logger::LogError("AddBorder：null");
    return;
  }
  bottoms->AddBottomBorder(id, GetOriginPos(*sprite, style.ShowAtLogicPos), style.BorderType, style.PlayAnimation,
                           style.HasAddition);
  if (style.AutoUpdate) updateSprites.push_back({id, style.ShowAtLogicPos});
}

void BorderManager::OnBottomRemoveBorder(int id) {
  // The old border must go first, as BottomBorderSystem holds one for each id and logs an error on
  // a second. The base border is then drawn from its stored style, at the sprite's present place.
  RemoveBorder(id);
  if (const BaseBorderSprite* base = baseBorders.Find(id)) AddBorder(id, *base);
}

void BorderManager::RemoveBorder(int id) {
  bottoms->RemoveBottomBorder(id);
  // Without this, a restored border that follows its sprite would be listed twice.
  std::erase_if(updateSprites, [id](const AutoUpdateSprite& entry) { return entry.ID == id; });
}

void BorderManager::OnAddBaseBorder(int id, BorderFunctionEnum function, bool showAtLogicPos, bool autoUpdate,
                                    bool playAnimation, bool hasAddition) {
  const Ptr<BaseSprite> sprite = FindSprite(id);
  if (!sprite) {
    Logger::LogError("AddBaseBorder：null");
    return;
  }
  if (baseBorders.Contains(id)) {
    Logger::LogError("尝试添加基础底片时，已存在基础底片");
    return;
  }
  // The type is worked out once, so a restored border looks as it did when added, even if the
  // sprite could be merged then and cannot now.
  const BaseBorderSprite style{GetBorderType(function, *sprite), showAtLogicPos, autoUpdate, playAnimation,
                               hasAddition};
  baseBorders.Add(id, style);
  AddBorder(id, style);
}

void BorderManager::OnRemoveBaseBorder(int id) {
  // Without a base border nothing is removed, so a passing one stays in place.
  if (!baseBorders.Remove(id)) return;
  RemoveBorder(id);
}

// False tells Update to drop the entry. A border whose sprite has gone is removed here, without
// waiting for a message.
bool BorderManager::OnTryBottomUpdateBorderPosition(const AutoUpdateSprite& entry) {
  if (!bottoms->HasBottomBorder(entry.ID)) return false;
  const Ptr<BaseSprite> sprite = FindSprite(entry.ID);
  if (!sprite) {
    bottoms->RemoveBottomBorder(entry.ID);
    return false;
  }
  bottoms->UpdateBottomBorderPos(entry.ID, GetOriginPos(*sprite, entry.IsAtLogicPos));
  return true;
}

// On cells.

void BorderManager::OnCellSetInfectBorder(int64_t spriteType, Cell size, Vec3 position) {
  OnCellClearInfectBorder();
  // The size is the area to check, not that of a mark: each cell gets a one-cell border of its
  // own.
  const int type = BorderTypeAnalysis::Analysis(spriteType, PurposeEnum::ForInfectedCell, kOneCell);
  const Ptr<TreasureProxy>& map = GameServer::GetInstance().treasureProxy;
  if (!map) return;
  const Cell origin = GlobalGrid::ConvertWorldToCell(position);
  // From origin (2, 3), a size of (2, 1) covers (2, 3) and (3, 3); of these, the ones in state
  // Serious or Infected are marked.
  for (const Cell cell : RectInt::At(origin, size)) {
    if (!map->IsCellState(cell, CellState::Serious) && !map->IsCellState(cell, CellState::Infected)) continue;
    cells->AddCellBorder(cell, type, false);
    infectBorders.Add(cell);
  }
}

void BorderManager::OnCellClearInfectBorder() {
  for (const Cell cell : infectBorders) cells->RemoveCellBorder(cell, InfectedCellType());
  infectBorders.Clear();
}

void BorderManager::OnCellSetBorder(Cell /*size*/, Cell cell) {
  cells->AddCellBorder(cell, InfectedCellType(), false);
  coordinateBorders.Add(cell);
}

void BorderManager::OnCellClearBorder(Cell cell) {
  // A cell that is not listed has no mark from OnCellSetBorder, and asking the system to remove
  // one could log an error.
  if (!coordinateBorders.Remove(cell)) return;
  cells->RemoveCellBorder(cell, InfectedCellType());
}

}  // namespace fern
