/*
 * Holds a debug-only switch for forwarding purchases, and a NotifySDK that logs the amount and
 * returns false.
 */
#include "shop/purchase_forward_sdk_proxy.h"

#include "core/game_constants.h"
#include "core/logger.h"

namespace fern {

void PurchaseForwardSDKProxy::SetAllowNotifyForwardSDK_GM(std::string_view allow) {
  if (!GameConstants::DEBUG_MODEL) return;
  // Text other than "1" or "0" leaves the flag unchanged.
  if (allow == "1")
    AllowNotifyForwardSDK = true;
  else if (allow == "0")
    AllowNotifyForwardSDK = false;
}

bool PurchaseForwardSDKProxy::NotifySDK(float amount) const {
  Logger::Log("PurchaseForwardSDKProxy NotifySDK ", amount);
  return false;
}

}  // namespace fern
