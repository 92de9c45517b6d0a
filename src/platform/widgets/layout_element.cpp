/*
 * Holds a node's own wishes for layout and applies them to sizes that layout has worked out.
 * Adjust is the step that groups and PreferredSize go through, while the rest keeps the fields and
 * asks for layout when the element starts or stops counting.
 */
#include "platform/widgets/layout_element.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/widgets/layout.h"

namespace fern::platform {

void LayoutElement::SetIgnoreLayout(bool value) {
  ignoreLayout = value;
  RequestLayout(GetNode());
}

float LayoutElement::Adjust(Axis axis, float size) const {
  const bool across = axis == Axis::X;
  // An unset limit falls back to the size itself and so changes nothing. The minimum comes last
  // and beats the maximum: preferred 300, max 200 and min 250 give 250.
  size = (across ? preferredWidth : preferredHeight).value_or(size);
  size = std::min(size, (across ? maxWidth : maxHeight).value_or(size));
  return std::max(size, (across ? minWidth : minHeight).value_or(size));
}

void LayoutElement::Describe(Fields& fields) {
  fields("preferredWidth", preferredWidth);
  fields("preferredHeight", preferredHeight);
  fields("minWidth", minWidth);
  fields("minHeight", minHeight);
  fields("maxWidth", maxWidth);
  fields("maxHeight", maxHeight);
  fields("grow", grow);
  fields("ignoreLayout", ignoreLayout);
}

// Layout reads only enabled elements, so switching one on or off can change the node's size.
void LayoutElement::OnEnable() { RequestLayout(GetNode()); }
void LayoutElement::OnDisable() { RequestLayout(GetNode()); }

}  // namespace fern::platform
