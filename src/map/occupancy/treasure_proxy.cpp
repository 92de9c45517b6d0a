/*
 * Ties together the sprite registry, the ground cells in MapLogic and the occupancy in mapspr,
 * which holds sprite ids and not sprites. Sprite changes arrive through OnSpriteChange and ground
 * changes through OnCellStateChange. Both paths adjust healthyCellsUnderArticles, which stays
 * right as long as each placing, lifting and state change is reported once. An article lifted
 * alive is handed to hungUpProxy, and is taken from there when it is put down again.
 */
#include "map/occupancy/treasure_proxy.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "merge/normal_article.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/handles/hung_up_proxy.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// Brings the article's cell up to date with its position.
Cell Locate(ArticleSprite& article) {
  // The cell is written back to the article, so placing and lifting go by its present position and
  // not by a coordinate left from before a move.
  GridWorldPosition& place = article.LogicPosition();
  place.coordinate.SetData(GlobalGrid::ConvertWorldToCell(place.position.Data()));
  return place.coordinate.Data();
}

[[noreturn]] void Refuse(const std::string& message, Cell cell, int spriteId) {
  Logger::LogError(message);
  Logger::LogCrash(message);
  throw InvalidMapCellException(message, cell, spriteId);
}

}  // namespace

TreasureProxy::TreasureProxy(const Ptr<SpriteProxy>& registry, const Ptr<MapLogic>& mapLogic)
    : sprites(registry), logic(mapLogic) {
  // Gives the history records a table id to print, or -1 when the sprite id no longer leads to an
  // article.
  mapspr.spriteToTableId = {this, [this](int spriteId) {
                              const Ptr<ArticleSprite> article = GetArticle(spriteId);
                              return article ? article->TableID() : -1;
                            }};
}

Ptr<NormalArticle> TreasureProxy::GetNormalArticle(Cell cell) const {
  const int* spriteId = mapspr.Find(cell);
  return spriteId ? sprites->GetSprite<NormalArticle>(*spriteId) : nullptr;
}

// Returns the recorded id without looking the sprite up, so it can answer where GetNormalArticle
// gives null.
std::optional<int> TreasureProxy::TryGetNormalId(Cell cell) const {
  const int* spriteId = mapspr.Find(cell);
  return spriteId ? std::optional(*spriteId) : std::nullopt;
}

Ptr<ArticleSprite> TreasureProxy::GetArticle(int spriteId) const { return sprites->GetSprite<ArticleSprite>(spriteId); }

bool TreasureProxy::IsEmpty(RectInt cells) const {
  return GetCellBoundState(cells) == CellState::Normal && mapspr.IsEmpty(cells);
}

bool TreasureProxy::CanPlaceArticle(RectInt cells) const {
  for (const Cell cell : cells) {
    if (!GetModel(cell) || IsCellState(cell, CellState::Null)) return false;
  }
  return mapspr.IsEmpty(cells);
}

CellProxy* TreasureProxy::GetModel(Cell cell) const { return logic->GetCell(cell); }

CellProxy* TreasureProxy::GetModel(Vec3 world) const { return GetModel(GlobalGrid::ConvertWorldToCell(world)); }

bool TreasureProxy::IsCellState(Cell cell, CellState state) const {
  const CellProxy* model = GetModel(cell);
  return model && model->State() == state;
}

bool TreasureProxy::isInfected(Cell cell) const {
  const CellProxy* model = GetModel(cell);
  return model && model->IsInfected();
}

bool TreasureProxy::IsBoundState(Cell cell, CellState state) const {
  // A free cell has no footprint and GetRect would throw for it, so it is tested as a 1x1 block.
  for (const Cell covered : mapspr.IsEmpty(cell) ? RectInt::At(cell, {1, 1}) : mapspr.GetRect(cell)) {
    if (!IsCellState(covered, state)) return false;
  }
  return true;
}

// Where several cells are not Normal, the block's walking order decides which state is returned.
// An empty block counts as Normal.
CellState TreasureProxy::GetCellBoundState(RectInt cells) const {
  for (const Cell cell : cells) {
    const CellProxy* model = GetModel(cell);
    if (!model) return CellState::Null;
    if (model->State() != CellState::Normal) return model->State();
  }
  return CellState::Normal;
}

bool TreasureProxy::IsInsideMapBound(Cell cell) const { return logic->bound.Contains(cell); }

int TreasureProxy::GetMaxRingCount(Cell center) const { return logic->MaxRingCount(center); }

void TreasureProxy::AddSprite(int spriteId) {
  const Ptr<ArticleSprite> article = GetArticle(spriteId);
  if (!article) return;
  const Cell cell = Locate(*article);
  if (!logic->InArea(cell)) Refuse(Format("{0}不在地图内，不能add", cell), cell, spriteId);
  // Looking for occupants here lets the message name both sprites. It also comes before the first
  // write, so a refusal leaves mapspr and the healthy count as they were.
  for (const Cell covered : article->Bound()) {
    if (const int* occupant = mapspr.Find(covered)) {
      Refuse(Format("位置{0}被{1}占用了, 不能再放{2}", cell, *occupant, spriteId), cell, spriteId);
    }
  }
  mapspr.Add(article->Bound(), spriteId);
  // Other kinds of article hold cells too, but they are left out of the count, here and when they
  // are lifted.
  if (sprites->GetSprite<NormalArticle>(spriteId)) healthyCellsUnderArticles += HealthyCellsIn(article->Bound());
  GameServer::GetInstance().hungUpProxy->RemoveSprite(spriteId);
  Notify(MSG_MAP_ARTICLE_CHANGE);
}

// The cell is worked out from the position at this moment, so an article must be lifted before it
// is moved. Otherwise the lookup misses and its old cells stay taken. The change message goes out
// even when nothing was lifted.
void TreasureProxy::RemoveSprite(int spriteId) {
  const Ptr<ArticleSprite> article = GetArticle(spriteId);
  if (!article) return;
  const Cell cell = Locate(*article);
  if (mapspr.IsVal(cell, spriteId)) {
    // Copied before the removal, because GetRect throws once the cell is free.
    const RectInt footprint = mapspr.GetRect(cell);
    mapspr.Remove(cell);
    // Subtracts the cells that are healthy now, not those counted at placing. An article put on
    // four healthy cells adds 4; if one falls ill, OnCellStateChange takes off 1, and lifting
    // takes off the remaining 3.
    if (sprites->GetSprite<NormalArticle>(spriteId)) healthyCellsUnderArticles -= HealthyCellsIn(footprint);
    // A dead article must not be kept as one that is waiting to be put down again.
    if (!article->MonitorDead()) GameServer::GetInstance().hungUpProxy->AddSprite(spriteId);
  } else if (const int* occupant = mapspr.Find(cell)) {
    Logger::LogError(Format("这个位置{0}放了别的Sprite{1}, 而不是{2}", cell, *occupant, spriteId));
  } else {
    Logger::LogError(Format("这个位置{0}没有东西", cell));
  }
  Notify(MSG_MAP_ARTICLE_CHANGE);
}

void TreasureProxy::OnSpriteChange(int spriteId, SpriteOperator change) {
  if (change == SpriteOperator::Add) {
    AddSprite(spriteId);
    AddBubble(spriteId);
  } else if (change == SpriteOperator::Dying && !GameServer::GetInstance().hungUpProxy->IsHungUp(spriteId)) {
    // A hung up sprite gave up its cells when it was lifted, so the condition above passes it
    // over; its position may by now lie over another article.
    RemoveSprite(spriteId);
  }
}

void TreasureProxy::AddBubble(int spriteId) {
  const Ptr<BubbleArticle> bubble = sprites->GetSprite<BubbleArticle>(spriteId);
  if (!bubble || bubble->IsNormal()) return;
  const Cell cell = GlobalGrid::ConvertWorldToCell(bubble->Position());
  if (IsCellState(cell, CellState::Normal)) {
    bubble->SetNormal(true);
  } else {
    // A bubble already waiting on this cell keeps its entry, since try_emplace does not overwrite.
    infectedBubbles.try_emplace(cell, spriteId);
  }
}

int TreasureProxy::HealthyCellsIn(RectInt cells) const {
  int count = 0;
  for (const Cell cell : cells) count += IsCellState(cell, CellState::Normal);
  return count;
}

void TreasureProxy::OnCellStateChange(Cell cell, CellState current, CellState previous) {
  if (GetNormalArticle(cell)) {
    // The difference is +1 when the cell turns Normal, -1 when it stops being Normal, and 0
    // between two other states.
    healthyCellsUnderArticles += (current == CellState::Normal) - (previous == CellState::Normal);
  }
  if (current != CellState::Normal) return;
  // Extracting the entry makes the healing reach the waiting bubble once, even if the cell falls
  // ill and heals again.
  const auto waiting = infectedBubbles.extract(cell);
  if (!waiting) return;
  // The entry holds only an id, and the bubble may have gone while it waited.
  if (const Ptr<BubbleArticle> bubble = sprites->GetSprite<BubbleArticle>(waiting.mapped())) bubble->SetNormal(true);
}

void TreasureProxy::CheckMap() const {
  // All that this does is log, so the walk is spared when the log is off.
  if (!GameConstants::DEBUG_MODEL) return;
  for (const Cell cell : logic->bound) {
    if (mapspr.IsEmpty(cell) || GetNormalArticle(cell)) continue;
    Logger::LogError("-------出错了。。。。。。");
    PrintHistory(cell);
  }
}

void TreasureProxy::Release() {}

}  // namespace fern
