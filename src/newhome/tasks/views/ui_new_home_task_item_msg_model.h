#pragma once

#include <string>

#include "ui/core/ui_model.h"

namespace fern {

// One task to show in full: its id (or a level's, for the level table), how far it has come, and its table.
class UINewHomeTaskItemMsgModel : public UIModel {
 public:
  int id = 0;
  int num = 0;
  std::string tableName;
};

}  // namespace fern
