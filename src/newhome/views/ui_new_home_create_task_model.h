#pragma once

#include <string>
#include <vector>

#include "ui/core/ui_model.h"

namespace fern {

// The tasks that have just come up, in the order they unlocked, and the table that describes them.
class UINewHomeCreateTaskModel : public UIModel {
 public:
  std::string tableName;
  std::vector<int> ids;
};

}  // namespace fern
