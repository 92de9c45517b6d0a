/*
 * Turns bus messages into changes to other views. RegisterEvent subscribes the handlers, which
 * compare the view's name or the signal's type and then act through UIManager. The shop's opening
 * and closing share one queue of hidden views: opening fills it, and a routine started on closing
 * drains it.
 */
#include "ui/core/ui_manager_event_center.h"

#include "account/messages.h"
#include "homeland/messages.h"
#include "outpost/signal_type.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr float kSecondsBetweenReturns = 0.5f;

}  // namespace

void UIManagerEventCenter::RegisterEvent() {
  subscriptions.Add(MSG_UI_VIEW_OPEN, {this, &UIManagerEventCenter::OnOpenView});
  subscriptions.Add(MSG_UI_VIEW_HIDE, {this, &UIManagerEventCenter::OnCloseView});
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &UIManagerEventCenter::OnReceiveSignalCB});
}

void UIManagerEventCenter::OnOpenView(const std::string& viewName) {
  if (viewName == UIDefine::UIShopView_new) HandleShopViewLayerIssue_OnOpenShopView();
}

void UIManagerEventCenter::OnCloseView(const std::string& viewName) {
  if (viewName == UIDefine::UIShopView_new) HandleShopViewLayerIssue_OnClsoeShopView();
  if (viewName == UIDefine::UIPassPaySuccessView) Notify(MSG_HEADICON_REFRESH_FRAME);
}

void UIManagerEventCenter::OnReceiveSignalCB(const std::string&, SignalType signalType, const std::string& args1,
                                             const std::string&, const std::string&) {
  UIManager& views = UIManager::GetInstance();
  if (signalType == SignalType::MarkOfComplete) views.CallTheseViewsBackToTheViewPort();
  // Only the text "0" moves the other views out; an OpenMainView signal with another argument
  // changes nothing.
  if (signalType == SignalType::OpenMainView && args1 == "0") views.RemoveOtherViewsOutOfTheViewPort({}, true);
}

// Stopping the routine first matters when the shop reopens during the returns: otherwise it would
// go on putting reward views back over the open shop.
void UIManagerEventCenter::HandleShopViewLayerIssue_OnOpenShopView() {
  // Those still waiting from the shop's last visit stay on the list.
  StopRoutines(this);
  UIManager& views = UIManager::GetInstance();
  for (const std::string& name : views.OpenViewNames()) {
    if (name != UIDefine::UIRewardView && name != UIDefine::UITimeLevelRewardView) continue;
    m_activeNormalView_exceptShopView.push_back(name);
    views.SetViewHideOrShow(name, false);
  }
}

void UIManagerEventCenter::HandleShopViewLayerIssue_OnClsoeShopView() { StartRoutine(this, OnCloseShopView()); }

Routine UIManagerEventCenter::OnCloseShopView() {
  while (!m_activeNormalView_exceptShopView.empty()) {
    co_await Seconds(kSecondsBetweenReturns);
    UIManager::GetInstance().SetViewHideOrShow(m_activeNormalView_exceptShopView.front(), true);
    // Popped only after the view is shown, with no wait in between, so a routine stopped at its
    // wait leaves each name still hidden and still queued.
    m_activeNormalView_exceptShopView.pop_front();
  }
}

}  // namespace fern
