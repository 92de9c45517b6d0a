/*
 * Loads the stroll table once, grouped by creature, and picks a stroll tree by weighted draw. A
 * request filters the creature's rows by schedule step and by target, adds up their priorities,
 * draws a number and passes it to the overload that walks the same rows again. Both passes must
 * see the rows in the same order and at the same step for the weights to hold.
 */
#include "ai/renovation/biology_stroll_dynamic_ai_controller.h"

#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/util/fixed_random.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "persistence/player.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

// Without a player or schedule data the step counts as 0.
int CurrentSchedule() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->scheduleDataController ? player->scheduleDataController->CurrentSchedule() : 0;
}

}  // namespace

BiologyStrollDynamicAIController::BiologyStrollDynamicAIController() {
  constexpr std::string_view kTable = "table_ai_dynamic_stroll";
  for (const auto& id : TableDatas::GetIds(kTable)) {
    const TableRow row(kTable, id);
    BiologyStrollItem item{row.Int("CreaturID", 0),  row.Int("ScheduleMin", 0), row.Int("ScheduleMax", 0),
                           row.Int("TargetType", 0), row.Int("TargetId", 0),    row.Int("Priority", 0),
                           row.Text("AIConfig")};
    BiologyStrollCategory& category = _strollDic.GetOrAdd(item._creatureId);
    category._creatureId = item._creatureId;
    category._itemList.push_back(std::move(item));
  }
}

std::vector<const BiologyStrollItem*> BiologyStrollDynamicAIController::ValidItems(int creatureTableID,
                                                                                   int schedule) const {
  // The pointers lead into the stored rows, which only the constructor adds to.
  std::vector<const BiologyStrollItem*> valid;
  const BiologyStrollCategory* category = _strollDic.Find(creatureTableID);
  if (!category) return valid;
  const Ptr<SpriteHelperProxy>& scene = GameServer::GetInstance().spriteHelperProxy;
  for (const BiologyStrollItem& item : category->_itemList) {
    // Both ends of the span are included: a row from 2 to 4 suits steps 2, 3 and 4.
    if (schedule < item._scheduleMin || schedule > item._scheduleMax) continue;
    // A puddle target counts as present without asking the scene, an article needs at least one
    // copy there, and a row of another type is dropped.
    const bool targetHere = item._targetType == static_cast<int>(BiologyStrollTargetType::Puddle) ||
                            (item._targetType == static_cast<int>(BiologyStrollTargetType::Article) && scene &&
                             scene->GetCount(item._targetId) >= 1);
    if (targetHere) valid.push_back(&item);
  }
  return valid;
}

std::string BiologyStrollDynamicAIController::AIConfig(int creatureTableID) {
  const int schedule = CurrentSchedule();
  int total = 0;
  for (const BiologyStrollItem* item : ValidItems(creatureTableID, schedule)) total += item->_priority;
  return AIConfig(creatureTableID, schedule, FixedRandom().Next(0, total));
}

// The first whose running sum of priorities reaches the draw, so that a draw of 0 takes the first even at priority 0.
std::string BiologyStrollDynamicAIController::AIConfig(int creatureTableID, int schedule, int draw) const {
  int sum = 0;
  for (const BiologyStrollItem* item : ValidItems(creatureTableID, schedule)) {
    sum += item->_priority;
    // With priorities 2, 3 and 5, draws 0 to 2 take the first row, 3 to 5 the second and 6 to 10
    // the third.
    if (sum >= draw) return item->_aiConfig;
  }
  return {};
}

}  // namespace fern
