#pragma once

#include <string_view>

#include "ads_analytics/bi_button_type.h"
#include "ads_analytics/bi_parameters.h"

namespace fern {

// The game's one entry to analytics.
class BIEventHelper {
 public:
  // With the common parameters, and without.
  static void SendEvent(std::string_view name, const BIParameters& pairs = {});
  static void SendPureEvent(std::string_view name, const BIParameters& pairs = {});
  static void SendMarketEventToBI(std::string_view name);

  static void SendClickBtnEvent(BI::BIButtonType button);
  static void SendDiamondWindow();
  static void SendDiamondWindow_ClickOK();
  static void OnDragonPowerChange(int population);
  static void SetOnlineTimeParameters(const BIParameters& parameters);
  static void SetOnlineTimeParameters(std::string_view key, std::string_view value);
  static void SetOnlineTimeParameters();
  static void SendMarketEvent(std::string_view name);
  static void SendLogout();
  static void SendLevelUpBIEvent(int level);
  static void SendATTStatusEvent(bool allowOrNot);
};

}  // namespace fern
