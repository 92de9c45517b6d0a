#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "base/delegate.h"
#include "base/format.h"
#include "base/object.h"
#include "platform/scene/node.h"

namespace fern {

// A piece of interface driven from code: a view's panel, a card, a row of a list. It reaches its parts by path:
//
//   OnClick("btn_OK", {this, &Shop::OnBuy});
//   SetLocalized("Panel/text_Price", "价格{0}", price);
//
// A path is "A/B/C" from the root, or the bare name of the nearest descendant, or empty for the root itself. A path
// that leads nowhere, or to a node without the needed component, throws KeyError.
class UIElement : public Object {
 public:
  using Node = platform::Node;
  using Path = std::string_view;

  UIElement() = default;
  explicit UIElement(const Ref<Node>& node) : root(node) {}

  // Parts.
  const Ref<Node>& Root() const { return root; }
  Ref<Node> Child(Path path) const;
  // Empty for a part that a template may leave out.
  Ref<Node> TryChild(Path path) const;
  template <class T>
  Ref<T> Get(Path path = {}) const {
    const Ref<T> component = Child(path)->template GetComponent<T>();
    if (!component) ThrowNoComponent(path, typeid(T));
    return component;
  }
  // For several calls on one part: Part("Card").SetText("Name", name).
  UIElement Part(Path path) const { return UIElement(Child(path)); }

  // Showing.
  void Show(Path path, bool shown = true) const;
  void Hide(Path path) const { Show(path, false); }
  // Drains the colour from every picture at and below the path.
  void SetGrey(Path path, bool grey) const;

  // Texts: of the node, or else of the first one below it, so a button's path will do for its label.
  void SetText(Path path, const FormatArgument& text) const;
  template <class... Args>
  void SetLocalized(Path path, std::string_view key, const Args&... args) const {
    SetLocalizedList(path, key, {FormatArgument(args)...});
  }

  // Pictures.
  void SetSprite(Path path, std::string_view picture) const;
  // Shows an article, a creature or a token in one of the kit's <item> or <itemslot> pieces, fitted to its size.
  void SetItem(Path path, int id) const;
  // The same for a reward: a type that is a token shows that token.
  void SetItem(Path path, int id, int64_t type) const;
  // Fills one of the kit's <bar> pieces, from 0 to 1.
  void SetProgress(Path path, float fraction) const;

  // Buttons. OnClick adds a listener and the click sound, so call it once, when the template is loaded.
  void OnClick(Path path, const Action<>& action) const;
  void SetInteractable(Path path, bool interactable) const;
  // Tabs, switches and check boxes. SetSelected tells no listener; OnClick hears a toggle being turned on.
  void OnToggle(Path path, const Action<bool>& action) const;
  void SetSelected(Path path, bool selected) const;

 protected:
  Ref<Node> root;

 private:
  void SetLocalizedList(Path path, std::string_view key, std::initializer_list<FormatArgument> arguments) const;
  [[noreturn]] void ThrowNoComponent(Path path, const std::type_info& type) const;
};

}  // namespace fern
