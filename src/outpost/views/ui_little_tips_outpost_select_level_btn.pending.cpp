/*
 * Defines a Refresh that ignores its model and changes nothing.
 */
#include "outpost/views/ui_little_tips_outpost_select_level_btn.h"

namespace fern {

void UILittleTips_OutpostSelectLevelBtn::Refresh(const UILittleTipsModel&) {}

}  // namespace fern
