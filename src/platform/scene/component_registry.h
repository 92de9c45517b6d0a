#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace fern::platform {

// The components that templates can name. Each folder lists its own in one Register function.
class ComponentRegistry {
 public:
  // Under the class's own name.
  template <class... T>
  static void Register() {
    (Add(TypeName(typeid(T)), &MakeComponent<T>), ...);
  }
  // Also adds the component to any authored node that sets one of its fields, as size="200,80" gives a rect.
  template <class T>
  static void RegisterImplied() {
    Register<T>();
    AddImplied(&MakeComponent<T>);
  }
  static void Add(std::string_view name, ComponentFactory factory);

  // Null for an unknown name.
  static ComponentFactory Find(std::string_view name);
  static ComponentFactory FindImplied(std::string_view fieldName);

 private:
  static void AddImplied(ComponentFactory factory);
};

}  // namespace fern::platform
