#pragma once

#include <deque>
#include <string>

#include "base/routine.h"
#include "core/bus/subscriptions.h"

namespace fern {

enum class SignalType;

// The few things that one view's opening or closing, or a story's signal, does to other views.
class UIManagerEventCenter : public Object {
 public:
  void RegisterEvent();

 private:
  void OnOpenView(const std::string& viewName);
  void OnCloseView(const std::string& viewName);
  void OnReceiveSignalCB(const std::string& name, SignalType signalType, const std::string& args1,
                         const std::string& args2, const std::string& args3);
  // The shop hides the reward views that would show through it, and brings them back one by one when it closes.
  void HandleShopViewLayerIssue_OnOpenShopView();
  void HandleShopViewLayerIssue_OnClsoeShopView();
  Routine OnCloseShopView();

  // The reward views that would show through the shop, and have not come back yet.
  std::deque<std::string> m_activeNormalView_exceptShopView;
  Subscriptions subscriptions;
};

}  // namespace fern
