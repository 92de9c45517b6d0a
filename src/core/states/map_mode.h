#pragma once

#include "core/states/game_input.h"
#include "core/states/playable_state.h"

namespace fern {

// A mode that plays one map: it passes the player's gestures on to what it plays, and leaves for another level when a
// screen asks.
class MapMode : public PlayableState {
 public:
  using PlayableState::PlayableState;

  void OnGestureBeginPinch(float distance) override;
  void OnGesturePinch(float distance) override;
  void OnGestureEndPinch(float distance) override;
  void OnGestureClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDoubleClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) override;
  void OnGestureDragEnd(platform::Node* touched, Vec2 position) override;
  void OnGestureDown(platform::Node* touched, Vec2 position) override;
  void OnGestureUp(platform::Node* touched, Vec2 position) override;
  void OnGestureLongPress(platform::Node* touched, Vec2 position) override;

  // Whether a request for the level would take the player there from this mode; the map chooser greys the go of a map
  // that this mode has no way to.
  virtual bool LeadsTo(int levelId) const;
  // The mode the player is in leads to the level; true outside a map mode.
  static bool CurrentLeadsTo(int levelId);

 protected:
  // What the gestures go to; null while there is nothing to play.
  virtual IGameInput* Played() const = 0;

  // The Type of the level's row in the level table; 0 without one.
  static int LevelType(int levelId);
  // The cut scene closes over the main screen for `wait` seconds; then the level is asked for, by its id and Type.
  void LeaveForLevel(int levelId, float wait);
  // A level that this mode has no way to: the map stays, and a tip tells the player to go by the home island, from
  // which every map is reached.
  static void StayForLevel(int levelId);
};

}  // namespace fern
