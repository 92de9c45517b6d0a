#pragma once

#include <vector>

#include "base/ordered_map.h"

namespace fern {

// One trigger: a row of table_system_shop_trigger, a list of conditions of a kind each.
struct UISystemShopTriggerTableData {
  enum class TriggerType {
    None = 0,
    TaskIDFinishedState = 1,
    PhysicalNotEnoughTimes = 2,
    UnlockPlotGroup = 3,
    RedWorkerDead_And_NotAnotherRedWorker = 4,
    DiamondCountLessThan_N = 5,
    ChangelessCountDown = 6,
    PhysicalTurntableState_CannotEnter = 7,
    BuyPhysicalTimesWithHeroicGold_MoreThan_N = 8,
    CurrentPhysicalValue_LessThan_N = 9,
    NotPurchase_FormOpeningToClosingOfThePhysicalStore = 10,
    HeroicLevel_MoreThan_N = 11,
    HeroicLevel_LessThan_N = 12,
    HeroicPhysicalValueChanged = 13,
    Article_OfThisID_IsMerged_InPetsEden = 14,
    PetsEdenLevel_MoreThan_N = 15,
    Article_OfThisID_IsMerged_InLevel9998 = 16,
    ClickFellingButton = 17,
    HeroicInstanceActivity = 101,
  };

  struct SystemShopSubTrigger {
    TriggerType triggerType = TriggerType::None;
    int triggerLv = 0;
    int triggerParameter1 = 0;
    int triggerParameter2 = 0;
  };

  void AddTrigger(TriggerType type, int level, int parameter1, int parameter2);

  int ID = 0;
  std::vector<SystemShopSubTrigger> subTriggerList;
  int TriggerSpaceTime = 0;
  int MaxTriggerTimes = 0;
  int ChangelessCD = 0;  // seconds, of the countdown condition
};

// table_system_shop_trigger.
class UISystemShopTriggerData {
 public:
  static constexpr char TableName[] = "table_system_shop_trigger";

  void Init();
  // For tests, which build the table from rows.
  void Set(UISystemShopTriggerTableData row);

  const OrderedMap<int, UISystemShopTriggerTableData>& TriggerTableDatas() const { return triggerTableDatas; }
  // One entry per condition of that kind: a trigger with two is listed twice.
  std::vector<int> GetTriggerIDsBy_TriggerType(UISystemShopTriggerTableData::TriggerType type) const;

 private:
  OrderedMap<int, UISystemShopTriggerTableData> triggerTableDatas;
};

}  // namespace fern
