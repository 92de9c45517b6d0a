#include "shop/pay_manager.h"

namespace fern {

void PayManager::Init() {}

void PayManager::ChangeUser() {}

}  // namespace fern
