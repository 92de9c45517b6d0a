#include "packs/views/ui_trigger_pack_button_control.h"

namespace fern {

// No trigger pack shows, so there is nothing to open.
void UITriggerPackButtonControl::OnClick() {}

}  // namespace fern
