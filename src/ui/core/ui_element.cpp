/*
 * Turns a part's path into a node and acts on the component found there. Child wraps TryChild and
 * throws when it gives nothing, so a wrong path fails at the call that used it. Setters for text,
 * items and progress look for the heads-up component first and fall back to the panel widget. No
 * lookup is kept, so repeated calls on one part search again.
 */
#include "ui/core/ui_element.h"

#include "assets/resource_manager.h"
#include "base/errors.h"
#include "config/localization.h"
#include "hud/parts/hud_icon.h"
#include "hud/parts/hud_slider.h"
#include "platform/draw/material.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "ui/widgets/click_sound.h"
#include "ui/widgets/item_icon.h"
#include "ui/widgets/localized_text.h"

namespace fern {
namespace {

using platform::Node;

// The component of the node at the path, or else the first below it.
template <class T>
Ref<T> AtOrBelow(const UIElement& element, std::string_view path) {
  const Ref<T> found = element.Child(path)->GetComponentInChildren<T>(true);
  // Get runs only when the search found nothing, and then serves to throw the KeyError that names
  // the node and the type.
  return found ? found : element.Get<T>(path);
}

// The same for a part of a heads-up widget; empty for any other.
template <class T>
Ref<T> InWorld(const UIElement& element, std::string_view path) {
  return element.Child(path)->GetComponentInChildren<T>(true);
}

}  // namespace

Ref<Node> UIElement::TryChild(Path path) const {
  if (path.empty()) return root;
  // A match by path from the root wins over a bare name deeper down.
  if (const Ref<Node> child = root->Find(path)) return child;
  return root->FindDescendant(path);
}

Ref<Node> UIElement::Child(Path path) const {
  const Ref<Node> child = TryChild(path);
  if (!child) throw KeyError(Format("{0} has no part \"{1}\"", root->Path(), path));
  return child;
}

void UIElement::ThrowNoComponent(Path path, const std::type_info& type) const {
  throw KeyError(Format("{0} has no {1}", Child(path)->Path(), fern::TypeName(type)));
}

void UIElement::Show(Path path, bool shown) const { Child(path)->SetActive(shown); }

void UIElement::SetGrey(Path path, bool grey) const {
  // No image's earlier material is remembered: turning grey off sets null on all of them.
  const auto material = grey ? ResourceManager::GetInstance().GetUIDesaturateMaterial() : nullptr;
  for (const auto& image : Child(path)->GetComponentsInChildren<platform::Image>(true)) image->SetMaterial(material);
}

void UIElement::SetText(Path path, const FormatArgument& text) const {
  const auto write = [&](const auto& label) {
    // The label gives up its key first, or its own translation could later replace these words.
    if (auto* localized = label->GetNode().template PeekComponent<LocalizedText>()) localized->SetKey({});
    label->SetText(text.ToText());
  };
  if (const auto label = InWorld<platform::WorldText>(*this, path)) return write(label);
  write(AtOrBelow<platform::Text>(*this, path));
}

void UIElement::SetLocalizedList(Path path, std::string_view key,
                                 std::initializer_list<FormatArgument> arguments) const {
  // The words are formatted once, in the language of the moment, so a view has to set them again
  // when the language changes, as in RefreshLocalization.
  SetText(path, Localization::GetInstance().FormatKey(key, {arguments.begin(), arguments.size()}));
}

void UIElement::SetSprite(Path path, std::string_view picture) const {
  const auto sprite = ResourceManager::GetInstance().LoadAssets<platform::Picture>(picture);
  if (!sprite) throw KeyError(Format("There is no picture \"{0}\" for {1}", picture, Child(path)->Path()));
  // These checks look at the node itself, not below it as SetText does; if neither component is
  // there, Get demands an Image or throws.
  if (auto* icon = Child(path)->PeekComponent<HUDIcon>()) return icon->Show(sprite);
  if (auto* renderer = Child(path)->PeekComponent<platform::SpriteRenderer>()) return renderer->SetPicture(sprite);
  Get<platform::Image>(path)->SetSprite(sprite);
}

void UIElement::SetItem(Path path, int id) const { SetItem(path, id, 0); }

void UIElement::SetItem(Path path, int id, int64_t type) const {
  if (const auto icon = InWorld<HUDIcon>(*this, path)) return icon->ShowItem(id, type);
  AtOrBelow<ItemIcon>(*this, path)->Show(id, type);
}

void UIElement::SetProgress(Path path, float fraction) const {
  if (const auto bar = InWorld<HUDSlider>(*this, path)) {
    bar->Value = fraction;
    return;
  }
  // Negative fractions and NaN become 0, since NaN > 0 is false: -0.2 gives 0, while 1.2 is passed
  // on as it is.
  AtOrBelow<platform::Slider>(*this, path)->SetNormalizedValue(fraction > 0 ? fraction : 0);
}

void UIElement::OnClick(Path path, const Action<>& action) const {
  const Ref<Node> node = Child(path);
  if (auto* toggle = node->PeekComponent<platform::Toggle>()) {
    // A toggle reports both changes, so the filter keeps a tab that is being left from running its
    // action.
    toggle->onValueChanged.Add({toggle, [action](bool on) {
                                  if (on) action();
                                }});
    return;
  }
  const auto button = Get<platform::Button>(path);
  // Get comes first, so a part without a button throws before it gains a click sound.
  node->GetOrAddComponent<ClickSound>();
  button->onClick.Add(action);
}

void UIElement::SetInteractable(Path path, bool interactable) const {
  Get<platform::Control>(path)->SetInteractable(interactable);
}

void UIElement::OnToggle(Path path, const Action<bool>& action) const {
  Get<platform::Toggle>(path)->onValueChanged.Add(action);
}

void UIElement::SetSelected(Path path, bool selected) const { Get<platform::Toggle>(path)->SetOnSilently(selected); }

}  // namespace fern
