#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

class UICommonShowMsgTipsPresenter;

// Tells what a tapped item is: its name, level, quality and description, and where it is found.
class UICommonShowMsgTipsView : public UIBaseView {
 public:
  struct Item {
    int iconId = 0;
    std::string_view nameKey = {};
    std::string_view messageKey = {};
    std::string_view quality = "1";
    std::string_view level = "1";
  };

  void ShowItem(const Item& item, std::string_view source) const;

 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UICommonShowMsgTipsPresenter> presenter;
};

}  // namespace fern
