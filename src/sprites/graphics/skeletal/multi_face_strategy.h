#pragma once

#include "sprites/graphics/skeletal/spine_strategy.h"

namespace fern {

// A skeleton for each of several sides, of which one shows at a time.
class MultiFaceStrategy : public SpineStrategy {
 public:
  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;

 protected:
  MultiFaceStrategy(int defaultFacing, int sides) : SpineStrategy(defaultFacing), sideCount(sides) {}

 private:
  void Turn(int facing) override;

  int sideCount;
};

// Front and back, for four facings. A diagonal leaves the picture as it is.
class DoubleFaceStrategy : public MultiFaceStrategy {
 public:
  explicit DoubleFaceStrategy(int defaultFacing) : MultiFaceStrategy(defaultFacing, 2) {}
};

// Five sides, for eight facings.
class FiveFaceStrategy : public MultiFaceStrategy {
 public:
  explicit FiveFaceStrategy(int defaultFacing) : MultiFaceStrategy(defaultFacing, 5) {}
};

}  // namespace fern
