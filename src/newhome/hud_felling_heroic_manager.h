#pragma once

#include "base/object.h"

namespace fern {

// Turns what the new homeland's trees being felled announce into the widgets over them.
class HUDFellingHeroicManager : public Object {
 public:
  // Listens to the felling widgets' messages; a second call while listening does nothing.
  void Init();
  void Release();
};

}  // namespace fern
