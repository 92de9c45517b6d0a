/*
 * Turns hero buff messages into calls on the shared BuffManager. A message names a creature row;
 * its three buff columns are read afresh, filtered through ValidBuff, and added or deleted. The
 * homeland class narrows that filter, and Release ends the listening.
 */
#include "heroes/buffs/hero_buff_homeland_controller.h"

#include "base/parse.h"
#include "config/table_row.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/messages.h"

namespace fern {
namespace {

// The creature columns that list a hero's buffs.
constexpr const char* kBuffColumns[] = {"Buff1", "Buff2", "Buff3"};

// Text that is no integer becomes 0, which both ValidBuff versions refuse.
int IdValue(const std::string& buffId) { return TryParseInt(buffId).value_or(0); }

}  // namespace

HeroBuffController::HeroBuffController() {
  subscriptions.Add(MSG_HERO_BUFF_EVENT, {this, &HeroBuffController::BuffEvent});
}

void HeroBuffController::BuffEvent(int tableId, bool isAdd) {
  if (isAdd) {
    AddBuff(tableId);
  } else {
    DelBuff(tableId);
  }
}

void HeroBuffController::AddBuff(int tableId) {
  const TableRow row("table_creature", tableId);
  const int source = row.Int("HeroType", 0);
  for (const char* column : kBuffColumns) {
    const std::string buffId = row.Text(column);
    if (ValidBuff(buffId)) BuffManager::GetInstance().AddBuff(buffId, source);
  }
}

void HeroBuffController::DelBuff(int tableId) {
  const TableRow row("table_creature", tableId);
  for (const char* column : kBuffColumns) {
    const std::string buffId = row.Text(column);
    // The same filter as in AddBuff applies, so a buff that was refused there is not deleted here.
    if (ValidBuff(buffId)) BuffManager::GetInstance().DeleteBuff(buffId);
  }
}

void HeroBuffController::Release() { subscriptions.Clear(); }

int HeroBuffController::GetBuffType(std::string_view buffId) { return BuffManager::GetBuffType(buffId); }

bool HeroBuffController::ValidBuff(const std::string& buffId) const { return IdValue(buffId) > 0; }

bool HeroBuffHomelandController::ValidBuff(const std::string& buffId) const {
  // The id test comes first, so GetBuffType is asked only about positive ids.
  return IdValue(buffId) >= 1 && GetBuffType(buffId) != static_cast<int>(BuffType::ACTIVITY_SCORE);
}

}  // namespace fern
