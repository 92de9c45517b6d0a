#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace fern::platform {

// The ways in which a shader can treat a picture.
enum class Shading {
  Plain,
  Grey,      // without colour
  Vitality,  // the tint's alpha is not opacity: 0 is withered grey, 1 is full colour
  Sunken,    // dim and pale, as if under the ground
  Additive,  // adds light
  Brighten,  // doubles the light of what lies beneath
  Cutout,    // only where the picture is clear, as a dark cover round a shape
};

// How one thing is drawn: a shading and the named values that bear on it, resolved.
struct Look {
  Shading shading = Shading::Plain;
  float saturation = 1;  // "_saturability"
  float highlight = 0;   // "_Highlight"
  float ghost = 0;       // a pale ghost of this opacity when above 0: "_Intensity", given an "_Exposure"

  // Takes in a named value; those that mean nothing to drawing are ignored.
  void Apply(const OrderedMap<std::string, float>& floats);
};

// A shader with named values, shared by whatever is drawn with it.
class Material : public Object {
 public:
  // A shader that nobody has defined draws plainly.
  explicit Material(std::string_view shaderName = {});

  // The game names its shaders at start-up.
  static void DefineShader(std::string_view name, Shading shading);
  // The packed material of this name, or none.
  static Ptr<Material> Find(std::string_view name);

  const std::string& Shader() const { return shader; }
  void SetShader(std::string_view shaderName);

  // A value never set reads as 0, a colour as clear.
  bool HasProperty(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);

  const Look& GetLook() const { return look; }

  std::string name;

 private:
  std::string shader;
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Color> colors;
  Look look;
};

// The plain look when there is no material.
Look LookOf(const Ptr<Material>& material);

}  // namespace fern::platform
