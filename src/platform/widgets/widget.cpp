/*
 * Finds the RectLayout that a widget needs on its node, adds it where required, and checks for an
 * Image there.
 */
#include "platform/widgets/widget.h"

#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {

RectLayout& Widget::GetRect() const { return Require(RectLayout::Of(GetNode())); }

void Widget::AddRequired(Node& node) { node.GetOrAddComponent<RectLayout>(); }

bool Widget::Bare() const { return !GetNode().PeekComponent<Image>(); }

}  // namespace fern::platform
