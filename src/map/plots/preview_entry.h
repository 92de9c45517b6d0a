#pragma once

#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}
class SpriteGraphic;
struct SpriteData;

// The ghost, seen through a previewed cloud, of what the level puts on one of the plot's cells.
class PreviewEntry : public Object {
 public:
  // The record is null for a cell on which the level puts nothing.
  PreviewEntry(const SpriteData* record, const Ref<platform::Node>& root);
  void Release();

 private:
  void OnSignLoadOver();

  const SpriteData* sd;
  Ptr<SpriteGraphic> spriteGraphic;
  Ref<platform::Node> go;
};

}  // namespace fern
