#pragma once

#include "core/singleton.h"

namespace fern {

// The game's link to the store's purchase service.
class PayManager : public SingletonObject<PayManager> {
 public:
  void Init();
  void ChangeUser() override;
};

}  // namespace fern
