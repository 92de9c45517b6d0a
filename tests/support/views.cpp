/*
 * Answers what a player sees of views and toasts at this moment, read from UIManager and the node
 * tree. The toast helpers share the tips view and give an empty list while it is closed.
 * PartsUnderToasts compares toasts and parts in the same screen measure, through ClearOfViews.
 */
#include "tests/support/views.h"

#include "base/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

bool PopupHeld() { return UIManager::GetInstance().IsPopupHeldForLanding(); }

void WaitForView(Playtest& game, std::string_view view) {
  game.WaitUntil(view, [view] { return IsOpen(view); }, 60);
  // The condition holds as soon as the view counts as open; the extra second lets it run a little
  // before the test goes on.
  game.Wait(1);
}

std::vector<std::string> ShownTips() {
  std::vector<std::string> texts;
  const Ptr<UIBaseView> tips = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  // Both are asked for: a view object alone does not show that the view is open.
  if (!tips || !IsOpen(UIDefine::UITipsView)) return texts;
  for (const auto& text : tips->Root()->GetComponentsInChildren<platform::Text>()) {
    if (!text->GetText().empty()) texts.push_back(text->GetText());
  }
  return texts;
}

std::vector<Rect> ShownToasts() {
  std::vector<Rect> toasts;
  const Ptr<UIBaseView> tips = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  if (!tips || !IsOpen(UIDefine::UITipsView)) return toasts;
  for (const Ref<platform::Node>& toast : tips->Root()->ChildList()) {
    // A toast is a direct child of the root named "Bg"; hidden ones are left out, as they cover
    // nothing.
    if (toast->ActiveInHierarchy() && toast->Name() == "Bg") toasts.push_back(ClearOfViews::OnScreen(*toast));
  }
  return toasts;
}

// Checks each toast against each part, so a part under two toasts is reported twice, with both
// rectangles for the failure message. Missing or hidden parts are skipped. While no toast is
// shown, the paths are not looked up at all.
std::vector<std::string> PartsUnderToasts(Playtest& game, const std::vector<std::string>& parts) {
  std::vector<std::string> covered;
  for (const Rect& toast : ShownToasts()) {
    for (const std::string& path : parts) {
      const Ref<platform::Node> part = game.Find(path);
      if (!part || !part->ActiveInHierarchy()) continue;
      const Rect there = ClearOfViews::OnScreen(*part);
      if (toast.Overlaps(there)) {
        covered.push_back(Format("{0}: the toast at {1},{2} {3}x{4}, it at {5},{6} {7}x{8}", path, toast.x, toast.y,
                                 toast.width, toast.height, there.x, there.y, there.width, there.height));
      }
    }
  }
  return covered;
}

}  // namespace fern
