#pragma once

#include <string>

#include "ui/core/ui_base_view.h"

namespace fern {

class UITips;

// Shows the texts sent on MSG_UI_TIPSBAR_SHOW as toasts, and drops a quick repeat.
class UITipsView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnHide() override;

 private:
  void ReceiveTips(const std::string& text);

  Ref<UITips> view;
  std::string lastId;
  double lastTime = 0;
};

}  // namespace fern
