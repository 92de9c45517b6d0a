#pragma once

#include <array>
#include <map>

#include "base/geometry.h"
#include "base/object.h"
#include "heroes/pets/pet_back_pack_types.h"

namespace fern {

namespace platform {
class Node;
}

class IPetBackPackProxy;

// How a drag over the backpack is followed and told apart.
class IPetsBackpackDrag {
 public:
  virtual ~IPetsBackpackDrag() = default;
  virtual void BeginDrag(int id, Vec2 screenPoint, const Ref<platform::Node>& item) = 0;
  virtual void Drag(int id, Vec2 screenPoint) = 0;
  virtual void EndDrag(int id, Vec2 screenPoint) = 0;
  virtual bool OverBackpack(int id, Vec2 screenPoint) = 0;
};

// A parcel card dragged out of the window: the dragged picture's Min and Max corners are its box.
class PetsBackpackDragUI : public IPetsBackpackDrag {
 public:
  explicit PetsBackpackDragUI(const IPetBackPackProxy& backpack) : backpack(backpack) {}

  void BeginDrag(int id, Vec2 screenPoint, const Ref<platform::Node>& item) override;
  void Drag(int, Vec2) override {}
  void EndDrag(int, Vec2) override {}
  bool OverBackpack(int id, Vec2 screenPoint) override;
  Rect DragRect() const;

 private:
  const IPetBackPackProxy& backpack;
  Ref<platform::Node> _itemTr;
  Ref<platform::Node> _dragMin;
  Ref<platform::Node> _dragMax;
};

// An article dragged on the map: its footprint, a little inside its cells, round the finger.
class PetsBackpackDragWorld : public IPetsBackpackDrag {
 public:
  explicit PetsBackpackDragWorld(const IPetBackPackProxy& backpack) : backpack(backpack) {}

  void BeginDrag(int, Vec2, const Ref<platform::Node>&) override {}
  void Drag(int, Vec2) override {}
  void EndDrag(int, Vec2) override {}
  bool OverBackpack(int spriteId, Vec2 screenPoint) override;
  // The screen box of a footprint of that many cells whose lowest cell is at the world point.
  Rect DragRect(int width, int height, Vec3 position);
  void Init();

 private:
  const IPetBackPackProxy& backpack;
  Vec3 offsetX{0};
  Vec3 offsetY{0};
  static constexpr std::array<Vec2, 4> _dirArr{Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)};
};

class PetsBackpackDragStrategy : public Object {
 public:
  explicit PetsBackpackDragStrategy(const IPetBackPackProxy& backpack);

  // Throws for a type that it has no strategy for.
  IPetsBackpackDrag& PetsBackpackDrag(PetsBackpackDragType type) const;
  void BeginDrag(int id, Vec2 screenPoint, const Ref<platform::Node>& item, PetsBackpackDragType type) const {
    PetsBackpackDrag(type).BeginDrag(id, screenPoint, item);
  }
  void Drag(int id, Vec2 screenPoint, PetsBackpackDragType type) const { PetsBackpackDrag(type).Drag(id, screenPoint); }
  void EndDrag(int id, Vec2 screenPoint, PetsBackpackDragType type) const {
    PetsBackpackDrag(type).EndDrag(id, screenPoint);
  }

 private:
  std::map<PetsBackpackDragType, std::unique_ptr<IPetsBackpackDrag>> _dragDic;
};

}  // namespace fern
