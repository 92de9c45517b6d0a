#pragma once

#include "core/singleton.h"

namespace fern {

// Runs the offer packs.
class UISystemShopControl : public SingletonObject<UISystemShopControl> {
 public:
  void Init(bool startScheduler);
  // The offer packs listen while a home map is open.
  void RegisterListeners();
  void RemoveListeners();
  void Update();
  void SetUserRank();
  void ChangeUser() override;
};

}  // namespace fern
