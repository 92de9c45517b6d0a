#pragma once

#include <string_view>

#include "base/text.h"
#include "core/singleton.h"

namespace fern {

// The game's link to the store's purchase service.
class PayManager : public SingletonObject<PayManager> {
 public:
  void Init();
  void ChangeUser() override;

  // Hands the purchase of a product to the store, and answers whether it was begun.
  bool OnPayment(std::string_view productId);

  // As the store shows it; nothing for an unknown product.
  OptionalText PriceText(std::string_view productId) const;
};

}  // namespace fern
