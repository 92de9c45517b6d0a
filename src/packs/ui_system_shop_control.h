#pragma once

#include "core/singleton.h"

namespace fern {

// Runs the offer packs.
class UISystemShopControl : public SingletonObject<UISystemShopControl> {
 public:
  void Init(bool startScheduler);
  void Update();
  void SetUserRank();
  void ChangeUser() override;
};

}  // namespace fern
