#pragma once

#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the popup that shows what a treasure box may hold, and opens it.
class UINewTreasurePopUpModel : public UIPopUpBaseModel {
 public:
  // NewTreasure, or NewTreasureQuality for a box that shows rarities.
  explicit UINewTreasurePopUpModel(fern::PopUpType type) : UIPopUpBaseModel(type) {}

  int spriteID = -1;
  int articleId = 0;
  int dropId = -1;
  Action<int, int> openCallBack;  // (sprite id, drop id); none for a popup that only shows
};

// A request for the popup that previews a chest's possible contents.
class UITreasureBoxPreviewPopUpModel : public UIPopUpBaseModel {
 public:
  UITreasureBoxPreviewPopUpModel() : UIPopUpBaseModel(fern::PopUpType::TreasureBoxPreview) {}

  int articleId = 0;
  int dropId = -1;
};

}  // namespace fern
