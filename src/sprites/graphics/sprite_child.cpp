/*
 * Builds a picture under a parent node through the shared Build, and adds effects to it. Its
 * effector keeps the effects apart from the base's graphic, so Destory has to deal with both.
 */
#include "sprites/graphics/sprite_child.h"

#include "platform/scene/node.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

// Children are counted apart from free pictures, from 1.
int NewInstanceId() {
  // A plain static without a lock, so ids are distinct only while children are made on one thread.
  static int uniquifyInstanceId = 0;
  return ++uniquifyInstanceId;
}

}  // namespace

SpriteChild::SpriteChild(int imageType, int direction) : LooseGraphic(NewInstanceId(), imageType, direction) {}

void SpriteChild::Init(std::string_view name, const Ref<platform::Node>& parent, std::string_view layer,
                       std::string_view convertLayer, std::string_view image, Vec3 localPos, Vec3 localScale,
                       int sortingLayer) {
  Build(name, parent, layer, convertLayer, image, localPos, localScale, sortingLayer);
}

void SpriteChild::Destory() {
  // Effects were added on this picture's own node, so they are released before the base starts its
  // own teardown.
  effector.Release();
  LooseGraphic::Destory();
}

std::string_view SpriteChild::Name() const { return go ? std::string_view(go->Name()) : std::string_view(); }

void SpriteChild::Display() { spriteGraphic->Display(); }

void SpriteChild::Hide() { spriteGraphic->Hide(); }

Ptr<EffectEntity> SpriteChild::AddEffect(std::string_view name, Vec3 localPosition) {
  return effector.AddEffect(name, localPosition, go);
}

}  // namespace fern
