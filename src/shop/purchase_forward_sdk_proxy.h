#pragma once

#include <string_view>

#include "core/singleton.h"

namespace fern {

// Would tell the data service of each purchase; it forwards nothing. The developer console can switch it on.
class PurchaseForwardSDKProxy : public SingletonObject<PurchaseForwardSDKProxy> {
 public:
  void ChangeUser() override {}
  // "1" on, "0" off; only while the debug switch is on.
  void SetAllowNotifyForwardSDK_GM(std::string_view allow);
  // Logs the amount, and answers that nothing was forwarded.
  bool NotifySDK(float amount) const;

  bool AllowNotifyForwardSDK = false;
};

}  // namespace fern
