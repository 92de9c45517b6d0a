#pragma once

#include "core/singleton.h"

namespace fern {

// Shows what waits behind the clouds of a map.
class CloudShowSystem : public SingletonObject<CloudShowSystem> {
 public:
  void Init();
  void ChangeUser() override;
};

}  // namespace fern
