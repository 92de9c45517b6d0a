/*
 * Gives the button an empty OnClick, so it opens nothing.
 */
#include "packs/views/ui_three_days_value_pack_button_control.h"

namespace fern {

void UIThreeDaysValuePackButtonControl::OnClick() {}

}  // namespace fern
