#pragma once

namespace fern {

// Grants a paid product by its shop.
class PayResultHandler {
 public:
  // Grants again what the store reported while no map was open.
  static void GetPayResultCache();
};

}  // namespace fern
