#pragma once

#include "sprites/data/base_sprite_data.h"

namespace fern {

// The phase of a balloon's flight; None once the flight is over.
enum class AirBalloonMoveState { None = -1, To_Start, Start_Up_Down, To_Outside_Screen };

// The saved state of an air balloon.
class AirBalloonSpriteData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;

  StorageVector3 StartPosition;  // of its flight, on the screen
  AirBalloonMoveState MoveState = AirBalloonMoveState::To_Start;
  int ArticleId = 0;        // what it carries
  int PlayAdsTimes = 0;     // adverts watched towards its price
  bool ReadyDrop = false;   // it has been paid for
  int NumberGenerated = 0;  // which of the player's balloons it is; 0 until it is given a number
};

}  // namespace fern
