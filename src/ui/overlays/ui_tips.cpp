#include "ui/overlays/ui_tips.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "hud/hud_manager.h"
#include "platform/app/clock.h"
#include "platform/draw/screen.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_element.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

using platform::RectLayout;

constexpr float kSecondsToRise = 2;
// What the corners of the screen's foot keep for their buttons, on both sides together: a toast narrower than the
// screen by that much stands between them, where its words break onto a second line sooner than stand over them.
constexpr float kCornersWidth = 640;

}  // namespace

void UITips::AddTips(std::string_view text) {
  if (!tips.empty()) tips.back().stayLeft = 0;
  if (unused.empty()) unused.push_back({GetNode().Find("Bg")->Clone(&GetNode()), StayTime});
  const Made made = unused.front();
  unused.pop_front();
  Tip& tip = tips.emplace_back(Tip{.made = made, .stayLeft = made.stayTime});
  tip.made.go->SetActive(true);
  tip.made.go->SetAsLastSibling();
  UIElement(tip.made.go).SetText("Tip", text);
  if (const Ref<platform::LayoutElement> fit = tip.made.go->Find<platform::LayoutElement>("Tip")) {
    if (!std::exchange(widestRead, true)) widest = fit->MaxWidth();
    const float room = platform::Screen::Size().x - kCornersWidth;
    fit->SetMaxWidth(widest ? std::min(*widest, room) : room);
  }
  StandClear(tip);
  Show(tip);
}

void UITips::CleanTips() {
  for (const Tip& tip : std::exchange(tips, {})) Recycle(tip);
}

// Newest first, as are those that end together put back.
void UITips::Update() {
  const float delta = platform::Clock::DeltaTime();
  for (size_t index = tips.size(); index-- > 0;) {
    Tip& tip = tips[index];
    const float stayed = std::min(delta, tip.stayLeft);
    tip.stayLeft -= stayed;
    // A window that opens or moves while the toast stays may come under it.
    if (stayed > 0 && tip.stayLeft > 0) StandClear(tip);
    const bool began = tip.risen == 0 && delta > stayed;
    tip.risen += (delta - stayed) / kSecondsToRise;
    Show(tip);
    if (tip.risen > 0 && tip.risen < 1 && !tip.gone) RiseClear(tip, index, began);
    if (tip.risen < 1) continue;
    Recycle(tip);
    tips.erase(tips.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void UITips::Show(const Tip& tip) const {
  RectLayout::Of(*tip.made.go)->SetAnchoredPosition({0, tip.lift + tip.risen * RectLayout::Of(GetNode())->Height()});
  tip.made.go->GetComponent<platform::CanvasGroup>()->SetAlpha(tip.gone ? 0 : std::max(0.0f, 1 - tip.risen));
}

// Where it stood clear, it leaves the words and buttons uncovered on its way up, though it may cross a window's frame;
// one that stood on them for want of room rises as it is. None rises over a newer toast.
void UITips::RiseClear(Tip& tip, size_t index, bool began) const {
  platform::LayOutNow(*tip.made.go);
  const Rect at = ClearOfViews::OnScreen(*tip.made.go);
  std::vector<Rect> frames;
  const std::vector<Rect> parts = ClearOfViews::Parts(GetNode(), false, frames);
  if (began) tip.clearAtRise = !ClearOfViews::Covers(at, parts);
  std::vector<Rect> newer;
  for (size_t each = index + 1; each < tips.size(); ++each) {
    if (!tips[each].gone) newer.push_back(ClearOfViews::OnScreen(*tips[each].made.go));
  }
  if ((tip.clearAtRise && ClearOfViews::Covers(at, parts)) || ClearOfViews::Covers(at, newer)) {
    tip.gone = true;
    Show(tip);
  }
}

// The screen's units and the node's differ by the scale of the canvas, which the node's rect tells.
void UITips::StandClear(Tip& tip) const {
  RectLayout& toast = *RectLayout::Of(*tip.made.go);
  platform::LayOutNow(*tip.made.go);
  const Vec2 position = toast.AnchoredPosition();
  toast.SetAnchoredPosition({0, 0});
  const Rect atFoot = ClearOfViews::OnScreen(*tip.made.go);
  toast.SetAnchoredPosition(position);
  const Rect unit = ClearOfViews::OnScreen(GetNode());
  const float perUnit = unit.height / std::max(1.0f, RectLayout::Of(GetNode())->Height());
  if (perUnit <= 0) return;
  const float top = platform::Screen::Size().y - ClearOfViews::kMargin;
  // Over the map, the widgets over its sprites, as a felling timer, are in the way as much as the buttons; under a
  // window that dims the map they take no taps, and a toast kept clear of them would be pushed onto the window's title
  // or its buttons.
  std::vector<Rect> frames;
  std::vector<Rect> parts = ClearOfViews::Parts(GetNode(), false, frames);
  if (!ClearOfViews::MapDimmed()) {
    const std::vector<Rect> widgets = HUDManager::GetInstance().WidgetsOnScreen();
    parts.insert(parts.end(), widgets.begin(), widgets.end());
  }
  std::vector<Rect> all = parts;
  all.insert(all.end(), frames.begin(), frames.end());
  float lift = ClearOfViews::Shift(atFoot, all, atFoot.y, top);
  const auto lifted = [&atFoot](float by) { return Rect{atFoot.x, atFoot.y + by, atFoot.width, atFoot.height}; };
  // A window that fills a short screen leaves no room clear of it: the toast then lies on its frame, with its words
  // and buttons clear, rather than on its title or its buttons.
  if (ClearOfViews::Covers(lifted(lift), all)) {
    const float onFrame = ClearOfViews::Shift(atFoot, parts, atFoot.y, top);
    if (!ClearOfViews::Covers(lifted(onFrame), parts)) lift = onFrame;
  }
  tip.lift = lift / perUnit;
}

void UITips::Recycle(const Tip& tip) {
  tip.made.go->SetActive(false);
  unused.push_back(tip.made);
}

}  // namespace fern
