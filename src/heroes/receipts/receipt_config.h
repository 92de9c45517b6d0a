#pragma once

namespace fern {

// The rows of the receipt table, by group.
class ReceiptConfig {
 public:
  static void LoadReceiptInfo();
};

}  // namespace fern
