#include "ui/overlays/ui_tips.h"

#include <algorithm>

#include "platform/app/clock.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_element.h"

namespace fern {
namespace {

using platform::RectLayout;

constexpr float kSecondsToRise = 2;

}  // namespace

void UITips::AddTips(std::string_view text) {
  if (!tips.empty()) tips.back().stayLeft = 0;
  if (unused.empty()) unused.push_back({GetNode().Find("Bg")->Clone(&GetNode()), StayTime});
  const Made made = unused.front();
  unused.pop_front();
  const Tip& tip = tips.emplace_back(Tip{made, made.stayTime});
  tip.made.go->SetActive(true);
  tip.made.go->SetAsLastSibling();
  UIElement(tip.made.go).SetText("Tip", text);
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
    tip.risen += (delta - stayed) / kSecondsToRise;
    Show(tip);
    if (tip.risen < 1) continue;
    Recycle(tip);
    tips.erase(tips.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void UITips::Show(const Tip& tip) const {
  RectLayout::Of(*tip.made.go)->SetAnchoredPosition({0, tip.risen * RectLayout::Of(GetNode())->Height()});
  tip.made.go->GetComponent<platform::CanvasGroup>()->SetAlpha(std::max(0.0f, 1 - tip.risen));
}

void UITips::Recycle(const Tip& tip) {
  tip.made.go->SetActive(false);
  unused.push_back(tip.made);
}

}  // namespace fern
