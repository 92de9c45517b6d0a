/*
 * Gives SpineStrategy methods empty bodies, with no layer and order 0 as the answers.
 * spine_strategy.cpp defines the same members, so a program can link only one of the two.
 */
#include "sprites/graphics/skeletal/spine_strategy.h"

namespace fern {

void SpineStrategy::Destory() {}

void SpineStrategy::Display() {}

void SpineStrategy::Hide() {}

void SpineStrategy::LoadCollider() {}

void SpineStrategy::EnableCollider(bool) {}

void SpineStrategy::DisabledCollider(bool) {}

MaybeText SpineStrategy::GetSortingLayer() const { return {}; }

int SpineStrategy::GetSortingLayerOrder() const { return 0; }

void SpineStrategy::SetSortingLayer(std::string_view) {}

void SpineStrategy::SetSortingLayer(std::string_view, int) {}

void SpineStrategy::SetColor(Color) {}

void SpineStrategy::SetFloatValue(std::string_view, float) {}

// Neither stores the facing nor calls Turn, so GetDirection stays at 0.
void SpineStrategy::SetDirection(int) {}

void SpineStrategy::SetSize(Vec3) {}

}  // namespace fern
