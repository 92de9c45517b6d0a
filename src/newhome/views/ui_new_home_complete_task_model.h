#pragma once

#include <string>

#include "ui/core/ui_model.h"

namespace fern {

// Names the finished task of the new homeland's chain, and the table that describes it.
class UINewHomeCompleteTaskModel : public UIModel {
 public:
  int taskId = 0;
  std::string tableName;
};

}  // namespace fern
