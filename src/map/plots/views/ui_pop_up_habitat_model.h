#pragma once

#include <string>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A plot that opens for a creature's habitat, and the creature's article.
class UIPopUpHabitatModel : public UIPopUpBaseModel {
 public:
  UIPopUpHabitatModel(const std::string& groupTableId, int articleTableId);

  std::string groupTableId;  // its row of table_level_cloudgroup
  int articleTableId = 0;
};

}  // namespace fern
