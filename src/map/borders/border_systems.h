#pragma once

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "platform/motion/tween.h"

namespace fern {

namespace platform {
class Node;
class SpriteRenderer;
}  // namespace platform

// One mark drawn flat on the ground, under the articles.
class Border : public Object {
 public:
  explicit Border(int borderType);
  ~Border() override;

  void SetPosition(Vec3 position);
  // Fades out and in again, for as long as it lasts.
  void PlayAnimation();
  // A second picture over it, untinted.
  void AddAddtion(int borderType);
  void Destroy();

  const Ref<platform::Node>& Go() const { return go; }

  const int type;

 private:
  Ref<platform::Node> go;
  Ref<platform::SpriteRenderer> renderer;
  platform::Tween fade;
};

// Borders on cells: one of each type on a cell at most.
class CellBorderSystem : public Object {
 public:
  void AddCellBorder(Cell cell, int borderType, bool playAnimation);
  void RemoveCellBorder(Cell cell, int borderType);
  void Destroy();

  const Border* Find(Cell cell, int borderType) const;

 private:
  OrderedMap<Cell, OrderedMap<int, Ptr<Border>>> borders;
};

// Borders under sprites: one a sprite at most.
class BottomBorderSystem : public Object {
 public:
  void AddBottomBorder(int id, Vec3 hostPos, int borderType, bool playAnimation, bool hasAddition);
  void UpdateBottomBorderPos(int id, Vec3 hostPos);
  bool HasBottomBorder(int id) const { return borders.Contains(id); }
  void RemoveBottomBorder(int id);
  void Destroy();

  const Border* Find(int id) const;

 private:
  OrderedMap<int, Ptr<Border>> borders;
};

}  // namespace fern
