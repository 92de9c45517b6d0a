#pragma once

#include "base/object.h"

namespace fern {

class CoinProxy;

// The one entry for spending a currency or starting a cash purchase.
class PayProxy : public Object {
 public:
  explicit PayProxy(const Ptr<CoinProxy>& coinStore);
  void Release();
};

}  // namespace fern
