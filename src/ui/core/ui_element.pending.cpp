/*
 * Child finds nothing for any path, and the showing, text and button methods leave the interface
 * untouched.
 */
#include "ui/core/ui_element.h"

namespace fern {

Ref<UIElement::Node> UIElement::Child(Path) const { return nullptr; }

void UIElement::Show(Path, bool) const {}

void UIElement::SetText(Path, const FormatArgument&) const {}

void UIElement::OnClick(Path, const Action<>&) const {}

void UIElement::SetInteractable(Path, bool) const {}

void UIElement::OnToggle(Path, const Action<bool>&) const {}

void UIElement::SetLocalizedList(Path, std::string_view, std::initializer_list<FormatArgument>) const {}

// The declaration is noreturn, so this one must throw: returning from it would be undefined
// behaviour.
void UIElement::ThrowNoComponent(Path, const std::type_info&) const { detail::ThrowEmptyHandle(); }

}  // namespace fern
