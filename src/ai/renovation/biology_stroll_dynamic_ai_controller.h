#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/singleton.h"

namespace fern {

// What a stroll of a decoration character heads for.
enum class BiologyStrollTargetType { Article = 1, Puddle = 2 };

// One row of the stroll table: a stroll tree, for a span of schedule steps, weighed by its priority.
struct BiologyStrollItem {
  int _creatureId = 0;
  int _scheduleMin = 0;
  int _scheduleMax = 0;
  int _targetType = 0;
  int _targetId = 0;
  int _priority = 0;
  std::string _aiConfig;
};

// The strolls of one character, in table order.
struct BiologyStrollCategory {
  int _creatureId = 0;
  std::vector<BiologyStrollItem> _itemList;
};

// Which stroll each decoration character takes at the present step of the decoration schedule.
class BiologyStrollDynamicAIController : public SingletonObject<BiologyStrollDynamicAIController> {
 public:
  BiologyStrollDynamicAIController();

  // The stroll tree of a character, or empty: one of those that suit the step and whose target is in the scene, drawn
  // by priority.
  std::string AIConfig(int creatureTableID);
  // The same for a given step, with a given draw from 0 to the total priority.
  std::string AIConfig(int creatureTableID, int schedule, int draw) const;
  void ChangeUser() override {}

 private:
  std::vector<const BiologyStrollItem*> ValidItems(int creatureTableID, int schedule) const;

  OrderedMap<int, BiologyStrollCategory> _strollDic;
};

}  // namespace fern
