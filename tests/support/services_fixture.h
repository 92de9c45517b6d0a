#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "services/stand_ins.h"

namespace fern {

// The stand-in services on a loopback port, and a bare frame loop on a manual clock, without the game.
class ServicesFixture : public testing::Test {
 protected:
  ServicesFixture();
  ~ServicesFixture() override;

  // Runs frames, with the clock standing still, until the condition holds; throws when it never does.
  static void RunUntil(const std::function<bool()>& condition);
  // Runs one frame that lasts this long.
  static void Pass(double seconds);

  services::StandIns standIns;
};

}  // namespace fern
