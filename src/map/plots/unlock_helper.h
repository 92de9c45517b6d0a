#pragma once

#include "base/text.h"
#include "map/plots/unlock_plot_condition_type.h"

namespace fern {

// Weighs the conditions of the open map's plots against the player's progress, and words them for the plots' widgets.
class UnlockHelper {
 public:
  using Condition = UnlockPlotConditionType;

  // What the player has of it. A price is never satisfied: it has to be paid.
  static int GetConditionValue(Condition condition, int value);
  static bool IsConditionSatisfied(Condition condition, int value) {
    return GetConditionValue(condition, value) >= value;
  }

  // Each is absent for a condition that is not shown in that way.
  static OptionalText GetConditionProgressText(Condition condition, int value);
  static OptionalText GetConditionLevelText(Condition condition, int value);
  static OptionalText GetConditionIcon(int groupId, Condition condition);
  static std::string GetIcon(int groupId);

  // Whether an article of the kind stands on the open map; the pets' backpack does not count.
  static bool ArticleOnMap(int tableId);

  // The condition that a change of this currency bears on, or NO_CONDITION.
  static Condition GetCoinRelatedCondition(int64_t figure);
};

}  // namespace fern
