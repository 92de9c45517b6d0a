/*
 * Builds an eight-piece outline from a template, fits it to a block of cells and pulses its alpha.
 * The constructor takes the template's children in order, and Layout relies on that order: even
 * pieces are tips, odd ones the sides between them. Refresh lays out and places the outline only
 * when showing it, while OnFrame advances the flash whether it is shown or not.
 */
#include "specials/thunder/thunder_wide_range.h"

#include "assets/resource_manager.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

constexpr char kName[] = "ThunderWideRange";
// The grid's axes in the world, and the gap between cells.
constexpr Vec3 kAxisX{0.8f, 0.45f, 0};
constexpr Vec3 kAxisY{-0.8f, 0.45f, 0};
constexpr float kGap = 0.14f;
// Each piece sits a little off its point, so that the sides meet the tips.
constexpr std::array<Vec3, ThunderWideRange::kPieces> kOffsets{{{0, 0, 0},
                                                                {0.05f, -0.031f, 0},
                                                                {0, 0, 0},
                                                                {0.045f, 0.028f, 0},
                                                                {0, 0, 0},
                                                                {-0.05f, 0.03f, 0},
                                                                {0, 0, 0},
                                                                {-0.049f, -0.032f, 0}}};
constexpr float kSideWidth = 0.664f;
constexpr float kSidePerCell = 1.05f;
constexpr int kFlashStep = 2;
constexpr int kFlashLow = 35;
constexpr int kFlashHigh = 100;

}  // namespace

ThunderWideRange::ThunderWideRange() {
  _go = ResourceManager::GetInstance().Instantiate(kName);
  if (!_go) return;
  _go->SetName(kName);
  // A template with fewer children leaves the remaining slots empty, which Layout and OnFrame
  // skip.
  for (int i = 0; i < kPieces && i < _go->ChildCount(); ++i) {
    pieces[i] = _go->Child(i);
    renderers[i] = pieces[i]->GetComponent<platform::SpriteRenderer>();
  }
}

ThunderWideRange::~ThunderWideRange() {
  if (_go) std::exchange(_go, nullptr)->Destroy();
}

void ThunderWideRange::Refresh(bool show, Vec3 position, Cell size) {
  if (!_go) return;
  _go->SetActive(show);
  if (!show) return;
  Layout(size);
  _go->SetPosition(position);
}

void ThunderWideRange::Layout(Cell size) {
  // Three cells have two gaps between them: 3 + 2 * 0.14 = 3.28 axis lengths.
  const float sx = static_cast<float>(size.x) + static_cast<float>(size.x - 1) * kGap;
  const float sy = static_cast<float>(size.y) + static_cast<float>(size.y - 1) * kGap;
  const Vec3 x = kAxisX * sx;
  const Vec3 y = kAxisY * sy;
  std::array<Vec3, kPieces> points;
  // For a single cell the tips fall at (0, -0.45), (0.8, 0), (0, 0.45) and (-0.8, 0), going round
  // from the bottom.
  points[0] = (-x - y) * 0.5f;
  points[2] = (x - y) * 0.5f;
  points[4] = (x + y) * 0.5f;
  points[6] = (-x + y) * 0.5f;
  // Each side sits midway between its neighbours; the remainder joins piece 7 to piece 0 and
  // closes the ring.
  for (int i = 1; i < kPieces; i += 2) points[i] = (points[i - 1] + points[(i + 1) % kPieces]) * 0.5f;
  for (int i = 0; i < kPieces; ++i) {
    if (!pieces[i]) continue;
    pieces[i]->SetLocalPosition(points[i] + kOffsets[i]);
    if (i % 2 == 0 || !renderers[i]) continue;
    // Sides 1 and 5 run along the x axis of the grid, 3 and 7 along y. A side of 3 cells is 0.664
    // + 2 * 1.05 = 2.764 wide.
    const int cells = i == 1 || i == 5 ? size.x : size.y;
    const float width = kSideWidth + static_cast<float>(cells - 1) * kSidePerCell;
    renderers[i]->SetSize({width, renderers[i]->Size().y});
  }
}

// Up to full strength, down to a third and up again.
void ThunderWideRange::OnFrame() {
  level += rising ? kFlashStep : -kFlashStep;
  if (level >= kFlashHigh) {
    level = kFlashHigh;
    rising = false;
  } else if (!rising && level <= kFlashLow) {
    level = kFlashLow;
    rising = true;
  }
  for (const Ref<platform::SpriteRenderer>& renderer : renderers) {
    if (renderer) renderer->color.a = static_cast<float>(level) / 100;
  }
}

}  // namespace fern
