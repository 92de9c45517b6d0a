#include "shop/pay_manager.h"

namespace fern {

void PayManager::Init() {}

void PayManager::ChangeUser() {}

OptionalText PayManager::PriceText(std::string_view) const { return {}; }

}  // namespace fern
