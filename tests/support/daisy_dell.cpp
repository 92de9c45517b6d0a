#include "tests/support/daisy_dell.h"

#include <utility>

#include "base/geometry.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void WinDaisyDell(Playtest& game) {
  const std::pair<Cell, Cell> drags[] = {
      {{-2, 1}, {-2, 2}}, {{1, -1}, {1, 0}}, {{1, 0}, {2, -2}}, {{-3, -2}, {1, -2}}, {{-2, 2}, {2, -2}}};
  for (const auto& [from, to] : drags) {
    game.Drag(from, to);
    game.Wait(1);
  }
}

void CloseTheNewFind(Playtest& game) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIIllustrationPopUpNewOneView)) return;
  game.Tap("UIIllustrationPopUpNewOneView/Panel");
  game.Wait(1);
}

}  // namespace fern
