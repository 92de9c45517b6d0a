/*
 * Gives the same methods empty bodies and neutral answers: no sorting layer, order 0 and no
 * renderer. They define the same members as abs_picture_strategy.cpp, so a program can link only
 * one of the two.
 */
#include "sprites/graphics/strategies/abs_picture_strategy.h"

namespace fern {

void AbsPictureStrategy::Display() {}

void AbsPictureStrategy::Hide() {}

void AbsPictureStrategy::EnableCollider(bool) {}

MaybeText AbsPictureStrategy::GetSortingLayer() const { return {}; }

int AbsPictureStrategy::GetSortingLayerOrder() const { return 0; }

void AbsPictureStrategy::SetSortingLayer(std::string_view) {}

void AbsPictureStrategy::SetSortingLayer(std::string_view, int) {}

void AbsPictureStrategy::SetColor(Color) {}

void AbsPictureStrategy::SetFloatValue(std::string_view, float) {}

Ref<platform::SpriteRenderer> AbsPictureStrategy::Renderer() const { return nullptr; }

}  // namespace fern
