#pragma once

#include <string>

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A plot that opens for a creature's habitat, and the creature's article; the rest is read from the tables.
class UIPopUpHabitatModel : public UIPopUpBaseModel {
 public:
  UIPopUpHabitatModel(const std::string& groupTableId, int articleTableId);

  // The name key of an article or a creature; empty below 1.
  static std::string GetLocalName(int tableId);

  int groupId = 0;
  std::string groupTableId;  // its row of table_level_cloudgroup
  int articleTableId = 0;
  int chainId = 0;
  std::string articleName;
  std::string buildingName;
  int buildingTableId = 0;
  std::string chainName;
  std::string qualityName;
  int quality = 0;
};

}  // namespace fern
