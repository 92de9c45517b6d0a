#include "tests/support/views.h"

#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

bool PopupHeld() { return UIManager::GetInstance().IsPopupHeldForLanding(); }

void WaitForView(Playtest& game, std::string_view view) {
  game.WaitUntil(view, [view] { return IsOpen(view); }, 60);
  game.Wait(1);
}

std::vector<std::string> ShownTips() {
  std::vector<std::string> texts;
  const Ptr<UIBaseView> tips = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  if (!tips || !IsOpen(UIDefine::UITipsView)) return texts;
  for (const auto& text : tips->Root()->GetComponentsInChildren<platform::Text>()) {
    if (!text->GetText().empty()) texts.push_back(text->GetText());
  }
  return texts;
}

}  // namespace fern
