/*
 * Draws a text's shadow or outline through the underlay settings of its material. Start and the
 * runtime setters lead to SetColor, which finds the text, makes sure that it has a material of its
 * own, writes the settings and switches the component off until the next frame. Both effects share
 * the same four material properties, so a text shows one or the other, as applyType says.
 */
#include "ui/widgets/custom_text_colors.h"

#include "base/errors.h"
#include "core/logger.h"
#include "platform/draw/material.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "platform/widgets/text.h"

namespace fern {

void CustomTextColors::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("applyType", applyType);
  fields("shadowColor", shadowColor);
  fields("shadowOffsetX", shadowOffsetX);
  fields("shadowOffsetY", shadowOffsetY);
  fields("outlineColor", outlineColor);
  fields("outlineWidth", outlineWidth);
}

void CustomTextColors::Start() {
  if (TryGetTextComponent()) SetColor();
}

void CustomTextColors::ShadowColor_runtime(Color value) {
  if (value == shadowColor) return;
  shadowColor = value;
  SetColor();
}

void CustomTextColors::OutlineColor_runtime(Color value) {
  if (value == outlineColor) return;
  outlineColor = value;
  SetColor();
}

void CustomTextColors::OutlineTickness_runtime(float value) {
  if (value == outlineWidth) return;
  outlineWidth = value;
  SetColor();
}

bool CustomTextColors::TryGetTextComponent() {
  // The first text found is kept, and an interface text is preferred to a world text on the same
  // node.
  if (text || worldText) return true;
  text = GetNode().GetComponent<platform::Text>();
  if (!text) worldText = GetNode().GetComponent<platform::WorldText>();
  return text || worldText;
}

platform::Component* CustomTextColors::TextComponent() const {
  if (text) return text.Get();
  return worldText.Get();
}

// Call it only once TryGetTextComponent has succeeded, since without an interface text it uses
// worldText unchecked. If other code has given the text another material since, that one is copied
// anew and the earlier copy is dropped.
platform::Material* CustomTextColors::OwnMaterial() {
  const Ptr<platform::Material>& current = text ? text->GetMaterial() : worldText->material;
  // The font's styles are shared by every text that uses them, so this one gets a copy.
  if (current && current == ownMaterial) return current.Get();
  const Ptr<platform::Material> own = current ? Make<platform::Material>(*current) : Make<platform::Material>();
  ownMaterial = own;
  if (text) {
    text->SetMaterial(own);
    // The text's own outline would hide the material's.
    text->SetUnderlay({});
  } else {
    worldText->material = own;
  }
  return own.Get();
}

void CustomTextColors::SetColor() {
  try {
    if (!TryGetTextComponent()) return;
    platform::Component& component = *TextComponent();
    // A text that is hidden or switched off is left so. A second change in the same frame finds
    // the component off already, writes its settings, and leaves it to the first one's routine to
    // switch it on.
    const bool blink = component.GetNode().ActiveInHierarchy() && component.Enabled();
    if (blink) component.SetEnabled(false);
    platform::Material& material = *OwnMaterial();
    if (applyType == Type::ApplyShadow) {
      SetMaterialShadow(material, shadowColor, shadowOffsetX, shadowOffsetY, 1);
    } else {
      // An outline is an underlay without offset, spread by outlineWidth so that it shows on all
      // sides; the shadow above has a fixed spread of 1 and is moved by its offsets.
      SetMaterialShadow(material, outlineColor, 0, 0, outlineWidth);
    }
    if (blink) StartRoutine(this, SwitchOnNextFrame(&component));
  } catch (const Error& error) {
    Logger::Log(error.what());
  }
}

Routine CustomTextColors::SwitchOnNextFrame(Ref<platform::Component> component) {
  co_await NextFrame();
  // Tested after the wait, as the component may have gone in the meantime.
  if (component) component->SetEnabled(true);
}

void CustomTextColors::SetMaterialShadow(platform::Material& material, Color color, float offsetX, float offsetY,
                                         float width) {
  material.SetColor("_UnderlayColor", color);
  material.SetFloat("_UnderlayOffsetX", offsetX);
  material.SetFloat("_UnderlayOffsetY", offsetY);
  material.SetFloat("_UnderlayDilate", width);
}

}  // namespace fern
