/*
 * Keeps border marks as scene nodes, each with a picture named by the border table. A Border owns
 * its node from construction to Destroy. The two systems hold the borders by cell and type or by
 * sprite id, and destroy the node when a border is removed. Find lends a bare pointer, good only
 * until that border is removed.
 */
#include "map/borders/border_systems.h"

#include "assets/resource_manager.h"
#include "config/table_datas.h"
#include "core/logger.h"
#include "map/borders/border_type.h"
#include "map/global_grid.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

constexpr std::string_view kLayer = "ArticleLayer";

Ref<platform::SpriteRenderer> AddPicture(const Ref<platform::Node>& node, std::string_view picture) {
  const auto renderer = node->AddComponent<platform::SpriteRenderer>();
  renderer->SetSortingLayerName(kLayer);
  renderer->sortingOrder = -1;
  renderer->SetPicture(ResourceManager::GetInstance().LoadAssets<platform::Picture>(picture));
  return renderer;
}

}  // namespace

// One border.

Border::Border(int borderType) : type(borderType) {
  const std::string res(TableDatas::GetDataBorder(borderType, "Res").value_or(""));
  go = platform::Node::Create(res);
  renderer = AddPicture(go, res);
  if (const std::optional<Color> tint = BorderTypeAnalysis::ColorOf(borderType)) renderer->color = *tint;
}

Border::~Border() { Destroy(); }

void Border::SetPosition(Vec3 position) {
  if (go) go->SetPosition(position);
}

void Border::PlayAnimation() {
  if (!renderer) return;
  // The tween has no end of its own, so it is kept for Destroy to stop.
  fade = platform::TweenFade(*renderer, 0, 0.5f).SetLoops(platform::kEndlessLoops, platform::LoopType::Yoyo);
}

void Border::AddAddtion(int borderType) {
  if (!go) return;
  const std::string res(TableDatas::GetDataBorder(borderType, "SelectRes").value_or(""));
  // As a child of the border's node it moves and disappears with it, but the fade works on the
  // first picture alone.
  AddPicture(platform::Node::Create(res, go), res);
}

void Border::Destroy() {
  // The tween goes before the node whose renderer it changes. Clearing go lets the destructor call
  // this again after a system has done so.
  fade.Kill();
  if (go) go->Destroy();
  go = nullptr;
}

// On cells.

void CellBorderSystem::AddCellBorder(Cell cell, int borderType, bool playAnimation) {
  auto& onCell = borders.GetOrAdd(cell);
  // The first border of a type stays and the new one is refused; other types can share the cell.
  if (onCell.Contains(borderType)) {
    Logger::LogError("试图添加一个已经存在的底框： pos:", cell, "  borderType: ", borderType);
    return;
  }
  const auto border = Make<Border>(borderType);
  border->SetPosition(GlobalGrid::ConvertCellToWorld(cell));
  if (playAnimation) border->PlayAnimation();
  onCell.Add(borderType, border);
}

void CellBorderSystem::RemoveCellBorder(Cell cell, int borderType) {
  auto* onCell = borders.Find(cell);
  if (!onCell) {
    Logger::LogError("试图在错误的Pos上，移除一个不存在的底框： pos:", cell, "  borderType: ", borderType);
    return;
  }
  const Ptr<Border> border = onCell->GetOr(borderType);
  if (!border) {
    Logger::LogError("试图在某Pos上，移除一个不存在的底框： pos:", cell, "  borderType: ", borderType);
    return;
  }
  // The copied Ptr keeps the border alive until Destroy is done. The cell's entry stays behind
  // even when empty, so a later call for it ends at the second error above.
  onCell->Remove(borderType);
  border->Destroy();
}

const Border* CellBorderSystem::Find(Cell cell, int borderType) const {
  const auto* onCell = borders.Find(cell);
  const Ptr<Border>* border = onCell ? onCell->Find(borderType) : nullptr;
  return border ? border->Get() : nullptr;
}

void CellBorderSystem::Destroy() {
  for (const auto& [cell, onCell] : borders) {
    for (const auto& [type, border] : onCell) border->Destroy();
  }
  borders.Clear();
}

// Under sprites.

void BottomBorderSystem::AddBottomBorder(int id, Vec3 hostPos, int borderType, bool playAnimation, bool hasAddition) {
  // Unlike on cells, the new border takes the place of the old one, and the error is logged all
  // the same.
  if (const Ptr<Border> old = borders.GetOr(id)) {
    old->Destroy();
    borders.Remove(id);
    Logger::LogError("试图在一个已有底图的Host上添加新的底图： id：", id, "    borderType: ", borderType);
  }
  const auto border = Make<Border>(borderType);
  border->SetPosition(hostPos);
  if (playAnimation) border->PlayAnimation();
  borders.Add(id, border);
  if (hasAddition) border->AddAddtion(borderType);
}

void BottomBorderSystem::UpdateBottomBorderPos(int id, Vec3 hostPos) {
  const Ptr<Border> border = borders.GetOr(id);
  if (!border) {
    Logger::LogError("试图没有底图的host上更新底图位置： id：", id);
    return;
  }
  border->SetPosition(hostPos);
}

void BottomBorderSystem::RemoveBottomBorder(int id) {
  const Ptr<Border> border = borders.GetOr(id);
  if (!border) {
    // Just a warning: BorderManager asks without checking, and may have removed the border itself
    // when the sprite went.
    Logger::LogWarning("试图移除底框时，没有相应id： ", id);
    return;
  }
  borders.Remove(id);
  border->Destroy();
}

const Border* BottomBorderSystem::Find(int id) const {
  const Ptr<Border>* border = borders.Find(id);
  return border ? border->Get() : nullptr;
}

void BottomBorderSystem::Destroy() {
  for (const auto& [id, border] : borders) border->Destroy();
  borders.Clear();
}

}  // namespace fern
