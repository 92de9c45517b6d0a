/*
 * Builds a picture through the shared Build with no parent node, then reads and moves it by its
 * world position.
 */
#include "sprites/graphics/sprite_free.h"

#include "platform/scene/node.h"

namespace fern {
namespace {

// Free pictures are counted apart from children, from 1.
int NewInstanceId() {
  static int uniquifyInstanceId = 0;
  return ++uniquifyInstanceId;
}

}  // namespace

SpriteFree::SpriteFree(int imageType, int direction) : LooseGraphic(NewInstanceId(), imageType, direction) {}

void SpriteFree::Init(std::string_view name, std::string_view layer, std::string_view convertLayer,
                      std::string_view image, Vec3 position, Vec3 localScale, int sortingLayer) {
  Build(name, nullptr, layer, convertLayer, image, position, localScale, sortingLayer);
}

// Without a node this is the origin, which a caller cannot tell from a picture that really stands
// there.
Vec3 SpriteFree::GetWorldPosition() const { return go ? go->Position() : Vec3(); }

void SpriteFree::SetWorldPosition(Vec3 position) {
  if (go) go->SetPosition(position);
}

}  // namespace fern
