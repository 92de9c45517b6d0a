#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// One plan of "table_outpost".
struct UIOutpostTableData {
  int planID = 0;
  int taskID1 = -1;
  int taskID2 = -1;
  int taskID3 = -1;
  int unlockStars = 0;
  int storyLine = 0;
  std::string NpcPath;
  std::string NPCImagePath;
  int NPCDirection = 0;
  std::string NpcText;
  std::string PlanNameKey;
  std::string NpcTextKey;
};

// The plans of one outpost, in table order.
struct UIOutpostPlanIDTableData {
  int OutpostID = 0;
  std::vector<int> outpostSchIds;
};

// The rows of "table_outpost" by outpost and plan, read once when made.
class UIOutpostTabData {
 public:
  UIOutpostTabData() { InitDatas(); }

  void InitDatas();
  // Null when the outpost or the plan has no row.
  const UIOutpostTableData* GetData(int outpostId, int planId) const;
  // Null for an outpost without rows.
  const std::vector<int>* GetAllPlanIDs(int outpostId) const;
  // The plan's three task ids in order; empty when there is no row.
  std::vector<int> GetTaskids(int outpostId, int planId) const;

  const OrderedMap<int, UIOutpostPlanIDTableData>& OutpostSchIDs() const { return outpostSchIDs; }
  const OrderedMap<int, OrderedMap<int, UIOutpostTableData>>& OutpostTableDatas() const { return outpostTableDatas; }

 private:
  bool m_hasInit = false;
  OrderedMap<int, UIOutpostPlanIDTableData> outpostSchIDs;
  OrderedMap<int, OrderedMap<int, UIOutpostTableData>> outpostTableDatas;
};

// The bare plan ids of each outpost.
class OutpostTableLogic {
 public:
  OutpostTableLogic();

  // The plans of the outpost that holds this one, up to it, in table order; empty when no outpost holds it.
  std::vector<int> GetPreviousPlans(int planId) const;
  // The highest plan of an outpost that has plans.
  int GetLast(int outpostId) const;

 private:
  OrderedMap<int, std::vector<int>> planIdMap;
};

// One row of "table_outpost_prize": the prizes for a range of stars.
struct OutPostPrizeTableData {
  int OutPostID = 0;
  int StarMinNum = 0;
  int StarMaxNum = 0;
  int ResetTime = 0;
  int Advertisement = 0;
  int Award_1 = 0;
  int Award_2 = 0;
  int Award_3 = 0;
  std::string IconImage;
};

// The prize rows of each outpost, in table order.
class OutPostPrizeData {
 public:
  OutPostPrizeData() { Init(); }

  void Init();
  // The first row whose range holds the stars, else the outpost's last; null for an outpost without rows.
  const OutPostPrizeTableData* GetOutpostPrizeData(int outpostId, int starNum) const;
  const OrderedMap<int, std::vector<OutPostPrizeTableData>>& OutPostTableDatas() const { return outPostTableDatas; }

 private:
  bool m_hasInit = false;
  OrderedMap<int, std::vector<OutPostPrizeTableData>> outPostTableDatas;
};

}  // namespace fern
