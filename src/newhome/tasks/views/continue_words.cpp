/*
 * Moves a label out of the way of a sliding bar and back. Take stores the label's resting place;
 * Place starts from there each time, measures label and bar on the screen, and turns the shift
 * that it needs back into the label's own units.
 */
#include "newhome/tasks/views/continue_words.h"

#include <algorithm>

#include "hud/hud_clearance.h"
#include "platform/draw/affine.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {

void ContinueWords::Take(const Ref<platform::Node>& node) {
  words = node;
  if (words) rest = platform::RectLayout::Of(*words)->AnchoredPosition();
}

void ContinueWords::Place(const platform::Node& card) const {
  if (!words) return;
  platform::RectLayout& place = *platform::RectLayout::Of(*words);
  // Back to rest first: each return below then leaves the words at home, and shifts never add up
  // from frame to frame.
  place.SetAnchoredPosition(rest);
  const Ptr<UIBaseView> gate = UIManager::GetInstance().GetPanelView(UIDefine::UIDailyTaskGateView);
  const Ref<platform::Node> mask = gate && gate->Root() ? gate->TryChild("Panel/LeftUp/btn_DailyTask/Mask") : nullptr;
  const Ref<platform::Node> bar = mask ? mask->Find("Content") : nullptr;
  if (!bar || !bar->ActiveInHierarchy()) return;
  // The mask starts at the button's edge: only what passes it shows.
  const Rect shown = ClearOfViews::OnScreen(*mask);
  const Rect now = ClearOfViews::OnScreen(*bar);
  const platform::RectLayout& barPlace = *platform::RectLayout::Of(*bar);
  const float barPerUnit = now.width / std::max(1.0f, barPlace.Width());
  // The bar as it would stand at anchored x 0: at -200 units and 0.5 pixels a unit, its left edge
  // moves 100 pixels right.
  const Rect out{now.x - barPlace.AnchoredPosition().x * barPerUnit, now.y, now.width, now.height};
  const Rect showing = platform::Intersection(shown, now);
  const Rect reach = platform::Intersection(shown, out);
  if (showing.width <= 0 || showing.height <= 0 || reach.width <= 0 || reach.height <= 0) return;
  platform::LayOutNow(*words);
  const Rect rect = ClearOfViews::OnScreen(*words);
  const float perUnit = ClearOfViews::OnScreen(card).height / std::max(1.0f, platform::RectLayout::Of(card)->Height());
  if (perUnit <= 0) return;
  const Vec2 screen = platform::Screen::Size();
  const Rect parts[] = {reach};
  const Vec2 shift = HUDClearance::ShiftClear(rect, {0, 0, screen.x, screen.y}, parts, ClearOfViews::kMargin,
                                              HUDClearance::Reach::Whole);
  // The shift is in pixels: 30 of them at 0.5 a unit make 60 units.
  if (shift != Vec2(0)) place.SetAnchoredPosition(rest + shift / perUnit);
}

}  // namespace fern
