/*
 * Defines the drawing calls without passing any of them to a strategy. Setters leave no trace, and
 * getters give null, zero or an empty value whatever was set before.
 */
#include "sprites/graphics/sprite_graphic.h"

namespace fern {

void SpriteGraphic::LoadResource(std::string_view, const Ref<platform::Node>&, const Action<>&) {}

void SpriteGraphic::Destory() {}

// With no node to return, callers see the same answer as when no strategy is installed.
Ref<platform::Node> SpriteGraphic::GetSceneObject() const { return nullptr; }

void SpriteGraphic::Display() {}

void SpriteGraphic::Hide() {}

void SpriteGraphic::LoadCollider() {}

void SpriteGraphic::EnableCollider(bool) {}

void SpriteGraphic::DisabledCollider(bool) {}

MaybeText SpriteGraphic::GetSortingLayer() const { return {}; }

int SpriteGraphic::GetSortingLayerOrder() const { return 0; }

void SpriteGraphic::SetSortingLayer(std::string_view) {}

void SpriteGraphic::SetSortingLayer(std::string_view, int) {}

void SpriteGraphic::SetColor(Color) {}

void SpriteGraphic::SetFloatValue(std::string_view, float) {}

void SpriteGraphic::SetDirection(int) {}

// Stays 0 even after SetDirection, which stores nothing.
int SpriteGraphic::GetDirection() const { return 0; }

void SpriteGraphic::SetV2Position(Vec2) {}

Vec2 SpriteGraphic::GetV2Position() const { return {}; }

void SpriteGraphic::SetSize(Vec3) {}

}  // namespace fern
