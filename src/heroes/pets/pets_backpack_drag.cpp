/*
 * Decides whether something dragged lies over the backpack, by turning it into a screen rectangle
 * and asking the backpack proxy to compare that with its areas. PetsBackpackDragStrategy holds one
 * follower for cards of the window and one for articles of the map, and hands each call to the one
 * its drag type names. The card follower needs BeginDrag first, since that is where it learns
 * which node to measure. The map follower keeps no drag state: it finds the article again from its
 * sprite id on every test.
 */
#include "heroes/pets/pets_backpack_drag.h"

#include <limits>

#include "base/errors.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "map/global_grid.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "sprites/article_sprite.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_manager.h"

namespace fern {

namespace {

constexpr float kDepth = 10;

// UI nodes are projected by the UI camera, map points by the main one; mixing them would put the
// box elsewhere on the screen. Without a camera the world coordinates serve as screen ones.
Vec2 UIScreenPoint(const Ref<platform::Node>& node) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? Vec2(camera->WorldToScreenPoint(node->Position())) : Vec2(node->Position());
}

Vec2 MainScreenPoint(Vec3 world) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

Vec3 MainWorldPoint(Vec2 screen) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  return camera ? camera->ScreenToWorldPoint({screen, kDepth}) : Vec3(screen, 0);
}

}  // namespace

// A null item clears all three nodes, after which OverBackpack answers false.
void PetsBackpackDragUI::BeginDrag(int, Vec2, const Ref<platform::Node>& item) {
  _itemTr = item;
  _dragMin = item ? item->Find("Min") : nullptr;
  _dragMax = item ? item->Find("Max") : nullptr;
  if (item) item->SetActive(true);
}

bool PetsBackpackDragUI::OverBackpack(int, Vec2) {
  if (!_itemTr) return false;
  return backpack.ScreenRectOverBackpackArea(DragRect());
}

Rect PetsBackpackDragUI::DragRect() const {
  if (!_dragMin || !_dragMax) return {};
  return ScreenRect(UIScreenPoint(_dragMin), UIScreenPoint(_dragMax));
}

bool PetsBackpackDragWorld::OverBackpack(int spriteId, Vec2 screenPoint) {
  const Vec3 world = MainWorldPoint(screenPoint);
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return false;
  const Ptr<ArticleSprite> article = sprites->GetSprite<ArticleSprite>(spriteId);
  if (!article || !(article->SpriteType() & GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) return false;
  return backpack.ScreenRectOverBackpackArea(DragRect(article->size.x, article->size.y, world));
}

Rect PetsBackpackDragWorld::DragRect(int width, int height, Vec3 position) {
  // Zero offsets mean the grid has not been measured yet; once measured they are kept for later
  // calls.
  if (SqrLength(offsetX) == 0 || SqrLength(offsetY) == 0) Init();
  const float hw = width * 0.5f;
  const float hh = height * 0.5f;
  // Moves from the lowest cell's centre to the footprint's centre. For 2 by 1 cells that is half a
  // cell along X and none along Y.
  const Vec3 centre = offsetX * (hw - 0.5f) + offsetY * (hh - 0.5f);
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec2 sign : _dirArr) {
    // The 0.1 draws each side in by a tenth of a cell. A width of 2 gives 0.9 either way from the
    // centre, so the corners run from -0.4 to 1.4 cells about the lowest cell instead of -0.5 to
    // 1.5.
    const Vec3 corner = offsetX * sign.x * (hw - 0.1f) + offsetY * sign.y * (hh - 0.1f) + centre + position;
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return ScreenRect(MainScreenPoint({low, 0}), MainScreenPoint({high, 0}));
}

void PetsBackpackDragWorld::Init() {
  const Vec3 w0 = GlobalGrid::ConvertCellToWorld({0, 0});
  offsetX = GlobalGrid::ConvertCellToWorld({1, 0}) - w0;
  offsetY = GlobalGrid::ConvertCellToWorld({0, 1}) - w0;
}

PetsBackpackDragStrategy::PetsBackpackDragStrategy(const IPetBackPackProxy& backpack) {
  _dragDic[PetsBackpackDragType::UI] = std::make_unique<PetsBackpackDragUI>(backpack);
  _dragDic[PetsBackpackDragType::WORLD] = std::make_unique<PetsBackpackDragWorld>(backpack);
}

IPetsBackpackDrag& PetsBackpackDragStrategy::PetsBackpackDrag(PetsBackpackDragType type) const {
  const auto found = _dragDic.find(type);
  if (found == _dragDic.end()) throw KeyError("no backpack drag of that type");
  return *found->second;
}

}  // namespace fern
