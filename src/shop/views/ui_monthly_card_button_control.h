#pragma once

#include <string>

#include "core/bus/subscriptions.h"
#include "ui/core/ui_element.h"

namespace fern {

// The shop monthly card's button on the new homeland's player panel: it shows while the card runs and its feature is
// open, with a red point while today's goods wait, and opens the card's window.
class UIMonthlyCardButtonControl : public UIElement {
 public:
  static constexpr int SystemID_heroinstance = 215;

  void Init(const Ref<Node>& node, std::string owningView);
  void OnPanelOpen();
  void OnPanelHide();

 private:
  bool HiddenByStatus() const;
  void RefreshRedPoint();
  void OnClickOpen();

  Ref<Node> m_btn;
  int systemId = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
