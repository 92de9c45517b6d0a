/*
 * Gives Material a constructor and setters that ignore what they are passed, so its look stays at
 * the defaults.
 */
#include "platform/draw/material.h"

namespace fern {

platform::Material::Material(std::string_view) {}

void platform::Material::SetShader(std::string_view) {}

void platform::Material::SetFloat(std::string_view, float) {}

void platform::Material::SetColor(std::string_view, Color) {}

}  // namespace fern
