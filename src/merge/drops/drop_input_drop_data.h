#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "base/ordered_map.h"
#include "merge/drops/drop_entity_data.h"

namespace fern {

// A request to roll a drop id. All else in it is copied into every record that the roll gives.
struct DropInputDropData {
  DropInputDropData() = default;
  DropInputDropData(int spriteId, int64_t source, Cell position, int value, int targetCharacter, int id = -1)
      : sourceSpriteId(spriteId),
        sourceType(source),
        sourcePosition(position),
        variable(value),
        targetCharacterId(targetCharacter),
        dropId(id) {}

  // A request without a source, for a roll that is only looked at.
  static DropInputDropData Of(int id) { return {0, 0, Cell(0), 0, 0, id}; }

  int sourceSpriteId = 0;
  int64_t sourceType = 0;
  Cell sourcePosition{0};
  int variable = 0;
  int targetCharacterId = 0;
  int dropId = -1;
  std::any msgData;
};

// What a roll gave.
struct TryDropData {
  // Asks the open map to roll, and drops nothing. Empty while no map is open.
  static TryDropData Ask(int dropId);

  std::vector<DropEntityData> dataList;
};

// All that a drop id can give, each with its chance, for the screens that preview rewards.
struct DropProbability {
  std::vector<DropEntityData> dataList;
  OrderedMap<int, std::array<int, 2>> minMaxDic;  // by repository, the least and most rows that it picks
};

}  // namespace fern
