#pragma once

#include "ui/core/ui_model.h"

namespace fern {

enum class Enum_UISystemOpenFlyIcon_Type { DailyTask = 1, CheckIn = 2, NewBie = 3 };

// Which feature has just opened, for the popup that flies its icon to its button.
class UISystemOpenIconFlyModel : public UIModel {
 public:
  explicit UISystemOpenIconFlyModel(Enum_UISystemOpenFlyIcon_Type kind = Enum_UISystemOpenFlyIcon_Type::DailyTask)
      : type(kind) {
    toCache = true;
  }

  Enum_UISystemOpenFlyIcon_Type type;
};

}  // namespace fern
