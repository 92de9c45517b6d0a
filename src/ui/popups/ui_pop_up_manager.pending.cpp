/*
 * Gives two manager operations empty bodies, so calling either one changes nothing.
 */
#include "ui/popups/ui_pop_up_manager.h"

namespace fern {

void UIPopUpManager::CloseAll() {}

void UIPopUpManager::ChangeUser() {}

}  // namespace fern
