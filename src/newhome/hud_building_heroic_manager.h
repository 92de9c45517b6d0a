#pragma once

#include "base/object.h"

namespace fern {

// Turns what the new homeland's buildings under construction announce into the widgets over them.
class HUDBuildingHeroicManager : public Object {
 public:
  // Listens to the building widgets' messages; a second call while listening does nothing.
  void Init();
  void Release();
};

}  // namespace fern
