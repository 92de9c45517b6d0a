/*
 * Gives the button's tap handler an empty body: tapping does nothing.
 */
#include "packs/views/ui_buy_three_get_one_free_pack_button_control.h"

namespace fern {

void UIBuyThreeGetOneFreePackButtonControl::OnClickBtn() {}

}  // namespace fern
