#pragma once

#include <cstdint>
#include <string>

#include "merge/drops/drop_input_drop_data.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// A request for the popup that sells an article's upgrade.
class UIUpGradePopUpModel : public UIPopUpBaseModel {
 public:
  // Reads the rest from the article's row, with a trial roll of the upgrade's drop.
  UIUpGradePopUpModel(int articleID, int64_t costType, int costValue, const Action<std::string>& callback);

  int articleID = 0;
  int64_t costType = 0;  // a PayType
  int costValue = 0;
  Action<std::string> callback;  // the upgrade, once it is paid for
  int upgradeID = -1;
  int dropID = -1;
  int64_t rewardItemType = 0;
  int rewardNumber = 0;
  TryDropData dropData;
};

}  // namespace fern
