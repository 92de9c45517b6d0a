/*
 * Checks the condition before each half-second wait and once more after the last, so zero seconds
 * still checks once.
 */
#include "tests/support/game_time.h"

#include "playtest/playtest.h"

namespace fern {

bool ComesWithin(Playtest& game, float seconds, const std::function<bool()>& reached) {
  for (float passed = 0; passed < seconds; passed += 0.5f) {
    if (reached()) return true;
    game.Wait(0.5f);
  }
  return reached();
}

}  // namespace fern
