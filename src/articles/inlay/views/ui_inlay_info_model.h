#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens the introduction of an inlay host, by its table id.
class UIInlayInfoModel : public UIModel {
 public:
  explicit UIInlayInfoModel(int id) : tableId(id) {}

  int tableId;
};

}  // namespace fern
