#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BaseSprite;

// How a held sprite follows the finger: on the grid by its footprint, or freely in the world.
class IChooseStrategy : public Object {
 public:
  virtual bool CanChooseTarget() const = 0;
  // Whether this step of a drag may move the sprite.
  virtual bool UpdateDragPosition(Vec3 position, Vec2 screen, Cell size) const = 0;
  // Where a drag step takes the sprite, and where a tap sends it.
  virtual Vec3 OnDragDisplacement(Vec3 position, Vec2 screen) const = 0;
  virtual Vec3 OnDisplacement(Vec3 position, Vec2 screen) const = 0;
  virtual Cell GetTargetSize(const BaseSprite& sprite) const = 0;
};

// Articles: from cell to cell, only onto playable ground that their whole footprint fits.
class ChooseMapGridStrategy : public IChooseStrategy {
 public:
  bool CanChooseTarget() const override { return true; }
  bool UpdateDragPosition(Vec3 position, Vec2 screen, Cell size) const override;
  Vec3 OnDragDisplacement(Vec3 position, Vec2 screen) const override;
  Vec3 OnDisplacement(Vec3 position, Vec2 screen) const override;
  Cell GetTargetSize(const BaseSprite& sprite) const override;

 private:
  // In the tutorial's operation scene a drag may go only to the guide's last cell.
  static bool RestConditions(Cell cell);
};

// Creatures, bubbles and the other things that float: to the point under the finger.
class ChooseWorldStrategy : public IChooseStrategy {
 public:
  bool CanChooseTarget() const override { return false; }
  bool UpdateDragPosition(Vec3, Vec2, Cell) const override { return true; }
  Vec3 OnDragDisplacement(Vec3 position, Vec2 screen) const override;
  Vec3 OnDisplacement(Vec3 position, Vec2 screen) const override;
  Cell GetTargetSize(const BaseSprite&) const override { return {1, 1}; }
};

// Which strategy a sprite's kind takes. Kinds are tried in the order they were registered.
class AdjustCircumstances {
 public:
  AdjustCircumstances();

  // The first registered kind that shares a bit with this one; the kind itself when none does.
  int64_t Check(int64_t kind) const;
  // Null for a kind that is not moved by picking, such as a merge's cloud.
  IChooseStrategy* TypeOfStrategy(int64_t kind) const;

 private:
  void Initial();

  Ptr<ChooseMapGridStrategy> _mapGridStrategy;
  Ptr<ChooseWorldStrategy> _worldStrategy;
  std::vector<std::pair<int64_t, IChooseStrategy*>> _circumstances;
};

}  // namespace fern
