#pragma once

#include <array>
#include <string>

#include "base/geometry.h"

namespace fern {

class TableRow;

// A cloud show: a tappable picture that a table places on a map, for as long as the player's population is in a range.
struct CloudShowTableData {
  enum class eShowConditionType { None = -1, AlwaysShow, MinPopulation };
  enum class eHideConditionType { None = -1, MinPopulation = 1 };
  enum class eClickResultType { OpenView = 1, SwitchScene };

  CloudShowTableData() = default;
  explicit CloudShowTableData(const TableRow& row);

  // When it is there.
  int id = 0;
  int showLevel = 0;
  eShowConditionType showConditionType = eShowConditionType::AlwaysShow;
  int showConditionArg1 = 0;
  eHideConditionType hideConditionType = eHideConditionType::None;
  int hideConditionArgs1 = 0;

  // Its picture, fitted into a box, and its effects: one played when it first shows, one that stays.
  Vec2 position{0};
  Vec2 rectSize{0};
  std::string resource;
  std::string unlockEffect;
  std::string effect;
  Vec2 effectPosition{0};
  float effectZoom = 0;
  bool isFloatUpAndDown = false;

  // A tap opens the view that the first argument names, or travels from the first game state to the second.
  eClickResultType clickResultType = {};
  std::array<std::string, 3> clickResultArgs;

  // Its counters, and their places on it.
  bool isShowHeroicPyhsical = false;
  Vec2 heroicPhysicalPos{0};
  bool isShowHomePopulation = false;
  Vec2 homePopulationPos{0};
};

}  // namespace fern
