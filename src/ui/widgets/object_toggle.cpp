/*
 * Stores the state and shows the node that matches it while hiding the other; either node may be
 * absent.
 */
#include "ui/widgets/object_toggle.h"

#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void ObjectToggle::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("onObj", onObj);
  fields("offObj", offObj);
  fields("on", _on);
}

void ObjectToggle::SetOn(bool value) {
  _on = value;
  if (onObj) onObj->SetActive(value);
  if (offObj) offObj->SetActive(!value);
}

}  // namespace fern
