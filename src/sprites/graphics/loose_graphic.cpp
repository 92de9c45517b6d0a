/*
 * Gives a picture its own node and draws it through a SpriteGraphic, whose strategy is chosen in
 * the constructor. The node exists only after Build, which also stores the two layer names between
 * which ConvertLayer and ConvertBackLayer switch.
 */
#include "sprites/graphics/loose_graphic.h"

#include "platform/scene/node.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"

namespace fern {

LooseGraphic::LooseGraphic(int id, int imageType, int direction)
    : spriteGraphic(Make<SpriteGraphic>()), instanceId(id) {
  spriteGraphic->SetStrategy(SpriteGraphicStrategyFactory::GetStrategy(imageType, direction));
}

void LooseGraphic::Build(std::string_view name, const Ref<platform::Node>& parent, std::string_view layer,
                         std::string_view convertLayer, std::string_view image, Vec3 position, Vec3 localScale,
                         int sortingOrder) {
  // Both names are copied into strings because they are needed after the caller's views may have
  // ended; the first is already read by the callback during loading.
  layerName = layer;
  convertLayerName = convertLayer;
  go = platform::Node::Create(name, parent);
  go->SetLocalScale(localScale);
  // With a parent the position is relative to it; without one it is a place in the world.
  if (parent) {
    go->SetLocalPosition(position);
  } else {
    go->SetPosition(position);
  }
  // The sorting layer is set from the callback, when there are pictures to put in it.
  LoadResource(image, go, {this, [this, sortingOrder] { spriteGraphic->SetSortingLayer(layerName, sortingOrder); }});
}

void LooseGraphic::LoadResource(std::string_view resName, const Ref<platform::Node>& parent,
                                const Action<>& onLoadOver) {
  spriteGraphic->LoadResource(resName, parent, onLoadOver);
}

// Its pictures hang below its node, and go with it.
void LooseGraphic::Destory() {
  if (go) go->Destroy();
}

Vec3 LooseGraphic::GetLocalPosition() const { return go ? go->LocalPosition() : Vec3(); }

void LooseGraphic::SetLocalPosition(Vec3 pos) {
  if (go) go->SetLocalPosition(pos);
}

void LooseGraphic::ConvertLayer() { spriteGraphic->SetSortingLayer(convertLayerName); }

void LooseGraphic::ConvertBackLayer() { spriteGraphic->SetSortingLayer(layerName); }

}  // namespace fern
