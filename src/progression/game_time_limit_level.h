#pragma once

#include "progression/game_level.h"

namespace fern {

// A level played against the clock. It runs its map as a normal level does, and starts the clock: a run that still has
// time left goes on counting down, and any other opens the begin screen, whose button starts it.
class GameTimeLimitLevel : public GameLevel {
 public:
  using GameLevel::GameLevel;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;

  // The time limit, in seconds, of the star that the player would win next.
  static int GetTime(int levelId);

 protected:
  void OnLoaded() override;

 private:
  // Goes on with the countdown, or opens the begin screen.
  void StartClock() const;
  static void StopClock();
};

}  // namespace fern
