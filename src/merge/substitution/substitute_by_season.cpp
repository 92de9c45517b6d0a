/*
 * Picks an article's replacement from the columns Season0 to Season3 by the season set in the
 * configuration. The season is read again on each call.
 */
#include "merge/substitution/substitute_by_season.h"

#include "config/base_config.h"
#include "core/logger.h"
#include "newhome/orders/order_season.h"

namespace fern {
namespace {

constexpr int kSeasonConfigRow = 2001;

}  // namespace

bool SubstituteBySeason::ShouldSubstituteRightNow() const { return GetTableData().Int("SeasonMode") == 1; }

OrderSeason SubstituteBySeason::GetCurSeason() { return BaseConfig(kSeasonConfigRow).Enum<OrderSeason>("Parameter1"); }

int SubstituteBySeason::GetTargetID() const {
  // The columns start at autumn, so WINTER reads Season1.
  switch (GetCurSeason()) {
    case OrderSeason::AUTUMN: return GetTableData().Int("Season0");
    case OrderSeason::WINTER: return GetTableData().Int("Season1");
    case OrderSeason::SPRING: return GetTableData().Int("Season2");
    case OrderSeason::SUMMER: return GetTableData().Int("Season3");
    // The rule wants a target above 0, so -1 substitutes nothing.
    default: Logger::LogError("季节配置错误"); return -1;
  }
}

}  // namespace fern
