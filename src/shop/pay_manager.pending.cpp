/*
 * Keeps the cash shop closed: a purchase attempt shows a tip and reports that nothing was begun,
 * and prices stay empty.
 */
#include "shop/pay_manager.h"

#include "config/localization.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void PayManager::Init() {}

void PayManager::ChangeUser() {}

bool PayManager::OnPayment(std::string_view) {
  UICommonTools::GetInstance().ShowCommonTips(Localize("商店购买暂未开放"));
  return false;
}

OptionalText PayManager::PriceText(std::string_view) const { return {}; }

}  // namespace fern
