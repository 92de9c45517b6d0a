#pragma once

#include "core/singleton.h"

namespace fern {

// Shows the receipts that heroes hand in on the open map.
class ReceiptRender : public SingletonObject<ReceiptRender> {
 public:
  void Update();
  void Release();
  void ChangeUser() override { Release(); }
};

}  // namespace fern
