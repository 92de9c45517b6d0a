#pragma once

#include "base/text.h"
#include "core/singleton.h"

namespace fern {

// The game's link to the store's purchase service.
class PayManager : public SingletonObject<PayManager> {
 public:
  void Init();
  void ChangeUser() override;

  // As the store shows it; nothing for an unknown product.
  OptionalText PriceText(std::string_view productId) const;
};

}  // namespace fern
