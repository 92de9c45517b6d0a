#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens a miracle's screens for the miracle with this sprite id on the open map.
class UIModelMiracleUpInfo : public UIModel {
 public:
  explicit UIModelMiracleUpInfo(int id) : spriteId(id) {}

  int spriteId;
};

}  // namespace fern
