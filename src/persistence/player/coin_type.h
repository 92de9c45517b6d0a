#pragma once

#include "base/enums.h"

namespace fern {

// The currencies. Each value is also the currency's figure number on the bus and in reward tables.
enum class CoinTypeEnum {
  Gold = 1000,
  Ore = 1001,
  Diamond = 1002,
  Score = 1003,
  DragonPower = 1005,  // the population
  GoldMax = 1006,      // what the storage buildings hold
  OreMax = 1007,
  GoldSpecial = 1010,  // not capped, and spent first
  OreSpecial = 1011,
  Magic_Heroic = 1012,  // these three belong to the new homeland
  Gold_Heroic = 1013,
  Score_Heroic = 1014,
  HeroEXP = 1018,
  IceScore = 1025,
  Score_PetsEden = 1028,
  Clover = 1031,
  CheckInTicket = 1036,
};
FERN_ENUM_NAMES(CoinTypeEnum, Gold, Ore, Diamond, Score, DragonPower, GoldMax, OreMax, GoldSpecial, OreSpecial,
                Magic_Heroic, Gold_Heroic, Score_Heroic, HeroEXP, IceScore, Score_PetsEden, Clover, CheckInTicket)

}  // namespace fern
