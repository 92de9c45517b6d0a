#pragma once

#include <array>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
class SpriteRenderer;
}  // namespace platform

// A flashing diamond outline that can frame a block of cells: four tips and the four sides between them, which
// stretch with the block's size.
class ThunderWideRange {
 public:
  ThunderWideRange();
  ~ThunderWideRange();
  ThunderWideRange(const ThunderWideRange&) = delete;
  ThunderWideRange& operator=(const ThunderWideRange&) = delete;

  // Shown, it frames a block of that size, in cells, centred on the position.
  void Refresh(bool show, Vec3 position, Cell size);
  // One step of the flash.
  void OnFrame();

  int FlashLevel() const { return level; }
  // Empty when its template is missing.
  const Ref<platform::Node>& Outline() const { return _go; }

  static constexpr int kPieces = 8;

 private:
  void Layout(Cell size);

  Ref<platform::Node> _go;
  std::array<Ref<platform::Node>, kPieces> pieces;
  std::array<Ref<platform::SpriteRenderer>, kPieces> renderers;
  int level = 0;  // alpha in hundredths
  bool rising = true;
};

}  // namespace fern
