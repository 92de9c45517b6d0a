/*
 * Reads the outpost plan and prize tables into maps keyed by outpost and answers lookups from
 * them. Lookups that return pointers point into the instance's own maps, so a caller with a local
 * instance must keep it alive while it uses the result. The two plan classes read the same table
 * separately: one keeps whole rows, the other just the plan numbers.
 */
#include "outpost/outpost_tables.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "config/table_row.h"

namespace fern {

void UIOutpostTabData::InitDatas() {
  if (m_hasInit) return;
  for (const TableRow& row : TableRow::All("table_outpost")) {
    const int outpost = row.Int("OutpostID", 0);
    UIOutpostTableData plan;
    plan.planID = row.Int("PlanID", 0);
    plan.taskID1 = row.Int("TaskID1", 0);
    plan.taskID2 = row.Int("TaskID2", 0);
    plan.taskID3 = row.Int("TaskID3", 0);
    plan.unlockStars = row.Int("UnlockStars", 0);
    plan.storyLine = row.Int("Storyline", 0);
    plan.NpcPath = row.Text("NpcPath");
    plan.NPCImagePath = row.Text("NPCImage");
    plan.NPCDirection = row.Int("NPCDirection", 0);
    plan.NpcText = row.Text("NpcText");
    plan.PlanNameKey = row.Text("PlanNameKey");
    plan.NpcTextKey = row.Text("NpcTextKey");

    UIOutpostPlanIDTableData* ids = outpostSchIDs.Find(outpost);
    if (!ids) ids = &outpostSchIDs.Add(outpost, UIOutpostPlanIDTableData{outpost, {}});
    // Plan ids keep the order of the table's rows, and each is listed once.
    if (std::ranges::find(ids->outpostSchIds, plan.planID) == ids->outpostSchIds.end()) {
      ids->outpostSchIds.push_back(plan.planID);
    }
    OrderedMap<int, UIOutpostTableData>* plans = outpostTableDatas.Find(outpost);
    if (!plans) plans = &outpostTableDatas.Add(outpost, {});
    // A plan may appear once per outpost; a second row stops the load with an error that names
    // both ids.
    if (plans->Contains(plan.planID)) {
      throw KeyError(Format("table_outpost: plan {0} of outpost {1} is there twice", plan.planID, outpost));
    }
    plans->Add(plan.planID, std::move(plan));
  }
  // Left unset on purpose: an instance reads the table once, from its constructor.
}

const UIOutpostTableData* UIOutpostTabData::GetData(int outpostId, int planId) const {
  const OrderedMap<int, UIOutpostTableData>* plans = outpostTableDatas.Find(outpostId);
  return plans ? plans->Find(planId) : nullptr;
}

const std::vector<int>* UIOutpostTabData::GetAllPlanIDs(int outpostId) const {
  const UIOutpostPlanIDTableData* ids = outpostSchIDs.Find(outpostId);
  return ids ? &ids->outpostSchIds : nullptr;
}

// A known plan gives three entries in column order, with 0 for a task that the row does not set;
// an unknown plan gives an empty list.
std::vector<int> UIOutpostTabData::GetTaskids(int outpostId, int planId) const {
  const UIOutpostTableData* plan = GetData(outpostId, planId);
  if (!plan) return {};
  return {plan->taskID1, plan->taskID2, plan->taskID3};
}

OutpostTableLogic::OutpostTableLogic() {
  for (const TableRow& row : TableRow::All("table_outpost")) {
    const int outpost = row.Int("OutpostID");
    std::vector<int>* plans = planIdMap.Find(outpost);
    if (!plans) plans = &planIdMap.Add(outpost, {});
    plans->push_back(row.Int("PlanID"));
  }
}

// Returns the plans of the same outpost up to and including planId itself. They are chosen by
// number and not by position: with 101, 102 and 103, asking for 102 gives 101 and 102. A plan of
// no outpost gives an empty list.
std::vector<int> OutpostTableLogic::GetPreviousPlans(int planId) const {
  for (const auto& [outpost, plans] : planIdMap) {
    if (std::ranges::find(plans, planId) == plans.end()) continue;
    std::vector<int> before;
    for (const int plan : plans) {
      if (plan <= planId) before.push_back(plan);
    }
    return before;
  }
  return {};
}

// The plan with the highest number, wherever its row stands. The outpost must be in the table; its
// list then has at least one plan, because an entry is created only together with its first plan.
int OutpostTableLogic::GetLast(int outpostId) const {
  const std::vector<int>& plans = planIdMap.At(outpostId);
  return *std::ranges::max_element(plans);
}

void OutPostPrizeData::Init() {
  // Without this check a second call would append every prize row again.
  if (m_hasInit) return;
  for (const TableRow& row : TableRow::All("table_outpost_prize")) {
    OutPostPrizeTableData prize;
    prize.OutPostID = row.Int("OutpostID", 0);
    prize.StarMinNum = row.Int("StarMin", 0);
    prize.StarMaxNum = row.Int("StarMax", 0);
    prize.ResetTime = row.Int("ResetTime", 0);
    prize.Advertisement = row.Int("Advertisement", 0);
    prize.Award_1 = row.Int("Award1", 0);
    prize.Award_2 = row.Int("Award2", 0);
    prize.Award_3 = row.Int("Award3", 0);
    prize.IconImage = row.Text("Image");
    std::vector<OutPostPrizeTableData>* rows = outPostTableDatas.Find(prize.OutPostID);
    if (!rows) rows = &outPostTableDatas.Add(prize.OutPostID, {});
    rows->push_back(std::move(prize));
  }
  m_hasInit = true;
}

// Picks the first row whose star range holds starNum, both ends included. With ranges 0 to 10 and
// 11 to 20, 10 stars give the first row and 11 the second. A number that fits no range, such as
// 35, gets the last row, so the result is null only for an outpost without rows.
const OutPostPrizeTableData* OutPostPrizeData::GetOutpostPrizeData(int outpostId, int starNum) const {
  const std::vector<OutPostPrizeTableData>* rows = outPostTableDatas.Find(outpostId);
  if (!rows || rows->empty()) return nullptr;
  for (const OutPostPrizeTableData& row : *rows) {
    if (row.StarMinNum <= starNum && starNum <= row.StarMaxNum) return &row;
  }
  return &rows->back();
}

}  // namespace fern
