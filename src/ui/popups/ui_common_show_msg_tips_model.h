#pragma once

#include <cstdint>
#include <string>

#include "ui/core/ui_model.h"

namespace fern {

// The item that the item tips panel describes.
class UICommonShowMsgTipsModel : public UIModel {
 public:
  int64_t type = 0;  // a token's id, or the kind of item
  int id = 0;
  int toLevelId = 0;      // where the item is found
  std::string toSendMsg;  // the same in words, in place of the level
};

}  // namespace fern
