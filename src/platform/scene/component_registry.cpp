/*
 * Keeps two process-wide tables of component factories, one by component name and one by field
 * name.
 */
#include "platform/scene/component_registry.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "platform/scene/fields.h"

namespace fern::platform {
namespace {

struct Factories {
  OrderedMap<std::string, ComponentFactory> byName;
  OrderedMap<std::string, ComponentFactory> byImplyingField;
};

Factories& Known() {
  // Built on the first call and never deleted, so the tables do not depend on the order in which
  // static objects are made or destroyed.
  static auto* factories = new Factories;
  return *factories;
}

}  // namespace

void ComponentRegistry::Add(std::string_view name, ComponentFactory factory) {
  ComponentFactory& known = Known().byName.GetOrAdd(std::string(name));
  // Adding the same pair again changes nothing; the same name with another factory throws.
  if (known && known != factory) throw KeyError(Format("two components are named {0}", name));
  known = factory;
}

void ComponentRegistry::AddImplied(ComponentFactory factory) {
  // The sample belongs to no node, so the Describe of an implied component must not call GetNode.
  const Ptr<Component> sample = factory();
  Fields fields;
  sample->Describe(fields);
  for (const Fields::Field& field : fields.List()) Known().byImplyingField.TryAdd(std::string(field.name), factory);
}

ComponentFactory ComponentRegistry::Find(std::string_view name) { return Known().byName.GetOr(name); }

ComponentFactory ComponentRegistry::FindImplied(std::string_view fieldName) {
  return Known().byImplyingField.GetOr(fieldName);
}

}  // namespace fern::platform
