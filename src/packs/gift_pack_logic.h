#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/object.h"

namespace fern {

class SystemShop_GiftPack;

// One rule of table_gift_trigger: in its population range, the player qualifies once all its conditions hold.
struct GiftPack_TriggerLogicData {
  enum class ConditionType { TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3, TYPE_4 = 4 };
  struct ConditionConfig {
    ConditionType type = ConditionType::TYPE_1;
    int args1 = 0;
    int args2 = 0;
  };

  std::string ID;
  int populationMin = 0;
  int populationMax = 0;
  std::vector<ConditionConfig> ConditionConfigList;  // at most 3, in column order
};

// One draw pool of table_gift: the packs that a layer of players in a population range may be offered, by weight.
struct GiftPack_RandomLogicData {
  struct WightConfig {
    int systemShopID = 0;
    int weight = 0;
  };

  std::string ID;
  int populationMin = 0;
  int populationMax = 0;
  int layerID = 0;
  int weightSum = 0;
  std::vector<WightConfig> WeightConfigList;  // at most 20, in column order
};

// Whether the player qualifies for a gift pack now, and which pack to open.
class GiftPack_Logic {
 public:
  static constexpr char TableName_Trigger[] = "table_gift_trigger";
  static constexpr char TableName_Gift[] = "table_gift";

  explicit GiftPack_Logic(SystemShop_GiftPack& owner) : systemShop_GiftPack(owner) {}

  void Init() { ReadTable(); }
  void ReadTable();
  bool Trigger(int CycleStartPoluation) const;
  bool TriggerCheckCondition(int type, int args1, int args2, int cycleStartPoluation) const;
  // The pack to open, never `avoidID`; 0 for none.
  int GetRandomSystemShopID(int avoidID) const;
  static int GetWeightSum(const GiftPack_RandomLogicData& data, int avoidID);

  // The rules and pools as read; a test may set its own.
  std::vector<GiftPack_TriggerLogicData>& TriggerDataList() { return m_TriggerDataList; }
  std::vector<GiftPack_RandomLogicData>& GiftDataList() { return m_GiftDataList; }

  // What the conditions read of the player; the game's own values unless a test stands in.
  static int Population();
  static int UserRank();
  static int HomelandInfectCellCount();
  static int LoginDays();

 private:
  bool TriggerCheckCondition_type1(int args1) const;
  bool TriggerCheckCondition_type2(int args1, int args2) const;
  bool TriggerCheckCondition_type3(int args1, int cycleStartPoluation) const;
  bool TriggerCheckCondition_type4(int args1) const;

  std::vector<GiftPack_TriggerLogicData> m_TriggerDataList;
  std::vector<GiftPack_RandomLogicData> m_GiftDataList;
  SystemShop_GiftPack& systemShop_GiftPack;
};

}  // namespace fern
