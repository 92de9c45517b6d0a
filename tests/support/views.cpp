#include "tests/support/views.h"

#include "playtest/playtest.h"
#include "ui/core/ui_manager.h"

namespace fern {

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

void WaitForView(Playtest& game, std::string_view view) {
  game.WaitUntil(view, [view] { return IsOpen(view); }, 60);
  game.Wait(1);
}

}  // namespace fern
