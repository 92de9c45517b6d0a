/*
 * Draws a furnishing without record, states or behaviour. Init makes a node and loads the graphic
 * onto it; LoadResourceOver then adds an animation controller if the row names a skeleton. Later
 * calls check for the part they need, so they do nothing on a plain picture or after Destory.
 */
#include "homeland/renovation/sprites/renovation_render_sprite.h"

#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "platform/scene/node.h"
#include "sprites/animation/animation_controller.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/graphics/effector.h"
#include "sprites/graphics/skeletal/spine_strategy.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"

namespace fern {

RenovationRenderSprite::RenovationRenderSprite() : _effector(Make<Effector>()) {}
RenovationRenderSprite::~RenovationRenderSprite() = default;

void RenovationRenderSprite::Init(int id, std::string_view res, int imageType, int direction) {
  spriteGraphic = Make<SpriteGraphic>();
  SetSpriteGraphic(imageType, direction);
  // Set before loading starts, because LoadResourceOver looks up the row by it.
  TableID = id;
  go = platform::Node::Create(Format("{0}_only_render", id));
  go->SetLocalScale(Vec3(1));
  go->SetLocalPosition(Vec3(0));
  spriteGraphic->LoadResource(res, go, {this, &RenovationRenderSprite::LoadResourceOver});
}

void RenovationRenderSprite::SetSpriteGraphic(int graphicType, int dirType) {
  sprGraphicStrategy = SpriteGraphicStrategyFactory::GetStrategy(graphicType, dirType);
  spriteGraphic->SetStrategy(sprGraphicStrategy);
}

void RenovationRenderSprite::LoadResourceOver() {
  spriteGraphic->SetSortingLayer("ArticleLayer");
  const int imageType = TableRow("table_design_sprite", TableID).Int("ImageType");
  if (imageType != GameConstants::SPRITE_GRAPHICTYPE_SPINE &&
      imageType != GameConstants::SPRITE_GRAPHICTYPE_SPINE_GROUP) {
    // Any other image type leaves the controller null, so Update and DoAnimation have nothing to
    // drive.
    return;
  }
  spineCharactCtl =
      AnimationHelper::CreateAnimation(spriteGraphic->Strategy().As<SpineStrategy>(), AnimationMode::Base);
}

void RenovationRenderSprite::Update() {
  if (spineCharactCtl) spineCharactCtl->Update();
}

void RenovationRenderSprite::DoAnimation(ECharacterAnimations type) {
  if (spineCharactCtl) spineCharactCtl->SetAnimation(type);
}

void RenovationRenderSprite::DoAnimation(std::string_view name) {
  if (spineCharactCtl) spineCharactCtl->SetAnimation(AnimationHelper::GetAnimationWithString(name));
}

void RenovationRenderSprite::AddEffect(std::string_view name, Vec3 localPosition) {
  // After Destory both are null, and the effect is dropped.
  if (_effector && go) _effector->AddEffect(name, localPosition, go);
}

void RenovationRenderSprite::Destory() {
  // Effects were attached to the node, so they are released while it still exists. Emptying each
  // member makes a second call harmless.
  if (_effector) std::exchange(_effector, nullptr)->Release();
  if (spineCharactCtl) std::exchange(spineCharactCtl, nullptr)->Destory();
  if (go) go->Destroy();
  go = nullptr;
}

Vec3 RenovationRenderSprite::Postion() const { return go ? go->Position() : Vec3(0); }

void RenovationRenderSprite::SetPostion(Vec3 position) {
  if (go) go->SetPosition(position);
}

void RenovationRenderSpriteUpdater::Update() {
  // Walks a copy, so a sprite that is added or removed during the loop doesn't invalidate the
  // iteration, and the copied pointers keep each sprite alive until its turn.
  for (const Ptr<RenovationRenderSprite>& sprite : std::vector(sprites.begin(), sprites.end())) sprite->Update();
}

}  // namespace fern
