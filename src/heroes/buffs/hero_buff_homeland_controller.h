#pragma once

#include "base/object.h"

namespace fern {

// Holds the buffs that heroes lend a mode while it is open.
class IHeroBuffController {
 public:
  virtual ~IHeroBuffController() = default;
  virtual void Release() = 0;
};

// The holder of the two home maps.
class HeroBuffHomelandController : public Object, public IHeroBuffController {
 public:
  HeroBuffHomelandController();
  void Release() override;
};

}  // namespace fern
