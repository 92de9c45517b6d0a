#pragma once

#include "core/singleton.h"

namespace fern {

// Asks the data service which advert layer the player belongs to.
class BIUserRank : public SingletonObject<BIUserRank> {
 public:
  void RequestRank();
  void SetCanReadTable(bool can);
  void ChangeUser() override;
};

}  // namespace fern
