#pragma once

#include <cstdint>

#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"

namespace fern {

enum class PayType;
namespace BI {
enum class ObtainPath;
}

// The one entry for giving or taking any currency or energy of the signed-in player.
class CoinHelper {
 public:
  // `type` is a figure number. False, with nothing changed, when the player has too little. With `ignoreUpperLimit`
  // gold and ore go to their special stocks.
  static bool OperationNumber(int64_t type, int num, MonitorOperation operation, BI::ObtainPath path,
                              bool ignoreUpperLimit = false);
  static bool OperationNumber(CoinTypeEnum type, int num, MonitorOperation operation, BI::ObtainPath path,
                              bool ignoreUpperLimit = false) {
    return OperationNumber(ToNumber(type), num, operation, path, ignoreUpperLimit);
  }

  // The figure number that a price is paid in; -1 for a pay type that is no currency.
  static int Paytype2TokenID(PayType payType);
};

}  // namespace fern
