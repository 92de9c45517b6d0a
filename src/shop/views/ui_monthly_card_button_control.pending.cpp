/*
 * Keeps the button's node hidden when its panel opens and when it hides; the owning view is
 * ignored.
 */
#include "shop/views/ui_monthly_card_button_control.h"

namespace fern {

void UIMonthlyCardButtonControl::Init(const Ref<Node>& node, std::string) { root = node; }

void UIMonthlyCardButtonControl::OnPanelOpen() {
  if (root) root->SetActive(false);
}

void UIMonthlyCardButtonControl::OnPanelHide() {
  if (root) root->SetActive(false);
}

}  // namespace fern
