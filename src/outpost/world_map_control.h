#pragma once

#include "base/object.h"
#include "ui/core/ui_model.h"

namespace fern {

// The player's progress as the world map shows it.
class WorldMapControl : public Object {
 public:
  // Set by a level's completion when its repeated-clear reward is due; the outpost screen pays it and clears it.
  bool IsHaveRewardForRepeated = false;
};

// What the world map is opened with: the map it opens over, and the game state that opened it.
class UIWorldMapModel : public UIModel {
 public:
  UIWorldMapModel(int id, int stateType) : id(id), stateType(stateType) {}

  int id;
  int stateType;
};

}  // namespace fern
