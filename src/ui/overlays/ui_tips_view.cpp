#include "ui/overlays/ui_tips_view.h"

#include "platform/app/clock.h"
#include "ui/messages.h"
#include "ui/overlays/ui_tips.h"

namespace fern {
namespace {

constexpr float kStaySeconds = 2;
constexpr double kRepeatSeconds = 1;

}  // namespace

void UITipsView::OnCtor() { AddEventListener(MSG_UI_TIPSBAR_SHOW, {this, &UITipsView::ReceiveTips}); }

void UITipsView::OnLoaded() {
  view = Get<UITips>();
  view->StayTime = kStaySeconds;
}

void UITipsView::OnHide() { view->CleanTips(); }

void UITipsView::ReceiveTips(const std::string& text) {
  const double now = platform::Clock::RealTimeSinceStartup();
  if (!view || (text == lastId && now - lastTime <= kRepeatSeconds)) return;
  lastId = text;
  lastTime = now;
  // A bar that moved up to this layer while a window is open came after the toasts: they go back in front of it.
  if (root) root->SetAsLastSibling();
  view->AddTips(text);
}

}  // namespace fern
