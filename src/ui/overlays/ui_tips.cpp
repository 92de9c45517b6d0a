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
  if (unused.empty()) unused.push_back(GetNode().Find("Bg")->Clone(&GetNode()));
  const Tip& tip = tips.emplace_back(Tip{unused.back(), StayTime});
  unused.pop_back();
  tip.go->SetActive(true);
  tip.go->SetAsLastSibling();
  UIElement(tip.go).SetText("Tip", text);
  Show(tip);
}

void UITips::CleanTips() {
  for (const Tip& tip : std::exchange(tips, {})) Recycle(tip);
}

void UITips::Update() {
  const float delta = platform::Clock::DeltaTime();
  for (Tip& tip : tips) {
    const float stayed = std::min(delta, tip.stayLeft);
    tip.stayLeft -= stayed;
    tip.risen += (delta - stayed) / kSecondsToRise;
    Show(tip);
  }
  for (; !tips.empty() && tips.front().risen >= 1; tips.pop_front()) Recycle(tips.front());
}

void UITips::Show(const Tip& tip) const {
  RectLayout::Of(*tip.go)->SetAnchoredPosition({0, tip.risen * RectLayout::Of(GetNode())->Height()});
  tip.go->GetComponent<platform::CanvasGroup>()->SetAlpha(std::max(0.0f, 1 - tip.risen));
}

void UITips::Recycle(const Tip& tip) {
  tip.go->SetActive(false);
  unused.push_back(tip.go);
}

}  // namespace fern
