#pragma once

namespace fern {

// The steps of the special offer (table_system_shop_threesections).
class UISpecialOfferData {
 public:
  void Init();
};

}  // namespace fern
