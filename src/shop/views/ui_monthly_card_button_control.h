#pragma once

#include <string>
#include "ui/core/ui_element.h"

namespace fern {

// The monthly card's button on a main screen: it shows while the card can be bought, with a red point for news.
class UIMonthlyCardButtonControl : public UIElement {
 public:
  void Init(const Ref<Node>& node, std::string owningView);
  void OnPanelOpen();
  void OnPanelHide();
};

}  // namespace fern
