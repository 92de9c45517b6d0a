#pragma once

#include "base/color.h"
#include "base/enums.h"
#include "base/routine.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Material;
class Text;
class WorldText;
}  // namespace platform

// Gives the text on its node a coloured shadow or outline, drawn from a material of the text's own, and lets code
// change colour and width while it shows.
class CustomTextColors : public platform::Component {
 public:
  enum class Type { ApplyShadow, ApplyOutline };

  void Describe(platform::Fields& fields) override;

  // An equal value changes nothing; another one applies every setting again.
  void ShadowColor_runtime(Color value);
  void OutlineColor_runtime(Color value);
  void OutlineTickness_runtime(float value);

  // Applies the settings to the text. A visible text goes out for one frame while it changes.
  void SetColor();
  // The text of this node, interface or world; false when there is none.
  bool TryGetTextComponent();
  static void SetMaterialShadow(platform::Material& material, Color color, float offsetX, float offsetY, float width);

  Type applyType = Type::ApplyShadow;
  Color shadowColor = Color::White();
  float shadowOffsetX = 0;
  float shadowOffsetY = -1;
  Color outlineColor = Color::White();
  float outlineWidth = 1;

 protected:
  void Start() override;

 private:
  // The material that the text draws with, made its own on first use.
  platform::Material* OwnMaterial();
  platform::Component* TextComponent() const;
  Routine SwitchOnNextFrame(Ref<platform::Component> text);

  Ref<platform::Text> text;
  Ref<platform::WorldText> worldText;
  Ptr<platform::Material> ownMaterial;
};
FERN_ENUM_NAMES(CustomTextColors::Type, ApplyShadow, ApplyOutline)

}  // namespace fern
