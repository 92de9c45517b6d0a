/*
 * Builds the view on its node; setting the current icon does nothing.
 */
#include "account/views/ui_head_icon_part_view.h"

namespace fern {

UIHeadIconPartView::UIHeadIconPartView(const Ref<Node>& node) : UIElement(node) {}

void UIHeadIconPartView::SetCurrentHeadIcon_Frame() {}

}  // namespace fern
