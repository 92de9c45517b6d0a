#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}

class BaseSpriteData;

// Anything that stands on a map or in the decoration scene.
class ISprite : public Object {
 public:
  // Distinct for every sprite made since sign-in.
  int SpriteID() const { return id; }
  // Its base type with the bits of its own table.
  int64_t SpriteType() const { return type; }
  bool IsType(int64_t bits) const { return (type & bits) != 0; }
  const Ref<platform::Node>& SpriteSceneObject() const { return sceneObject; }
  // Its save record, which the map's save shares, and the table row that the record names.
  const Ptr<BaseSpriteData>& Record() const { return baseSpriteData; }
  int TableID() const;

  virtual void Update() {}
  virtual void OnPause(bool /*isPause*/) {}

  // The player's touches.
  virtual void OnClick() {}
  virtual void OnClickDown() {}
  virtual void OnClickUp() {}
  virtual void OnDoubleClick() {}
  virtual void OnLongPress() {}
  virtual void OnHandHold() {}
  virtual void OnDrag(Vec3 /*position*/) {}
  virtual void OnDropBehind(Cell /*cellCoordinate*/, int /*dropSpriteID*/) {}
  virtual void OnHandDrop() {}

 protected:
  int id = -1;
  int64_t type = 0;
  Ptr<BaseSpriteData> baseSpriteData;
  Ref<platform::Node> sceneObject;
};

}  // namespace fern
