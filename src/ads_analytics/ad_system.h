#pragma once

#include "core/singleton.h"

namespace fern {

// Decides when adverts may be shown, and shows them.
class AdSystem : public SingletonObject<AdSystem> {
 public:
  void Init();
  void Update();
  void ChangeUser() override;
};

}  // namespace fern
