/*
 * Resolves a shader name and a set of named floats into a Look, so that drawing reads plain
 * members instead of looking up names. SetShader takes the shading from a table that DefineShader
 * fills, and SetFloat passes the floats on to Look::Apply. A shader has to be defined before a
 * material is given its name, because the shading is looked up only at that moment. Colours are
 * kept for reading back and do not touch the look.
 */
#include "platform/draw/material.h"

#include "base/numbers.h"
#include "platform/assets/asset_store.h"

namespace fern::platform {

namespace {

OrderedMap<std::string, Shading>& Shaders() {
  static OrderedMap<std::string, Shading> shaders;
  return shaders;
}

}  // namespace

void Look::Apply(const OrderedMap<std::string, float>& floats) {
  // A name that is absent keeps the present value, so one set of floats can be laid over a look
  // that another has shaped.
  saturation = Clamp01(floats.GetOr("_saturability", saturation));
  highlight = Clamp01(floats.GetOr("_Highlight", highlight));
  if (const float* exposure = floats.Find("_Exposure")) {
    // An exposure of 2 with no "_Intensity" gives a ghost of 1, and an exposure of 0 turns the
    // ghost off whatever the intensity.
    ghost = *exposure > 0 ? Clamp01(floats.GetOr("_Intensity", 1)) : 0;
  }
}

Material::Material(std::string_view shaderName) { SetShader(shaderName); }

void Material::DefineShader(std::string_view name, Shading shading) { Shaders().Set(std::string(name), shading); }

Ptr<Material> Material::Find(std::string_view name) { return AssetStore::Load<Material>(name); }

void Material::SetShader(std::string_view shaderName) {
  shader = shaderName;
  look.shading = Shaders().GetOr(shader, Shading::Plain);
}

bool Material::HasProperty(std::string_view property) const {
  return floats.Contains(property) || colors.Contains(property);
}

float Material::GetFloat(std::string_view property) const { return floats.GetOr(property); }

void Material::SetFloat(std::string_view property, float value) {
  floats.Set(std::string(property), value);
  look.Apply(floats);
}

Color Material::GetColor(std::string_view property) const { return colors.GetOr(property, Color::Clear()); }

void Material::SetColor(std::string_view property, Color value) { colors.Set(std::string(property), value); }

Look LookOf(const Ptr<Material>& material) { return material ? material->GetLook() : Look(); }

}  // namespace fern::platform
