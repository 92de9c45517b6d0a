#include "heroes/buffs/buff_manager.h"

#include <algorithm>

#include "config/table_datas.h"
#include "config/table_row.h"
#include "heroes/messages.h"

namespace fern {
namespace {

constexpr char kTable[] = "table_buff";

}  // namespace

std::string BuffHelp::GetBuffCsv(std::string_view id, std::string_view field) {
  return std::string(TableDatas::GetData(kTable, id, field).value_or(""));
}

Ptr<Buff> Buff::CreateBuff(const std::string& id, int source) {
  const TableRow row(kTable, id);
  const Ptr<Buff> buff = Make<Buff>();
  buff->Id = id;
  buff->BuffType = static_cast<fern::BuffType>(row.Int("BuffType", 0));
  buff->BuffLevel = row.Int("BuffLevel", 0);
  buff->BuffParam = row.Text("BuffParam");
  buff->BuffImage = row.Text("BuffImage");
  buff->TipsLeft = row.Int("TipsLeft", 0);
  buff->TipsRight = row.Int("TipsRight", 0);
  buff->BuffDesc = row.Text("BuffDescript");
  buff->BuffSource = source;
  return buff;
}

int BuffManager::GetBuffType(std::string_view buffId) { return TableRow(kTable, buffId).Int("BuffType", 0); }

void BuffManager::AddBuff(const std::string& buffId, int source) {
  if (buffId == BuffHelp::__INVALID_ID__) return;
  BuffCluster& cluster = buffs[GetBuffType(buffId)];
  if (cluster.dic.contains(buffId)) return;
  const Ptr<Buff> buff = Buff::CreateBuff(buffId, source);
  cluster.dic[buffId] = buff;
  // Kept by rising level; one of a level already there goes after it.
  const auto place = std::upper_bound(cluster.list.begin(), cluster.list.end(), buff->BuffLevel,
                                      [](int level, const Ptr<Buff>& other) { return level < other->BuffLevel; });
  cluster.list.insert(place, buff);
}

// A buff that two heroes lend under one id is one entry, and goes with the first withdrawal.
void BuffManager::DeleteBuff(const std::string& buffId) {
  if (buffId == BuffHelp::__INVALID_ID__) return;
  const auto cluster = buffs.find(GetBuffType(buffId));
  if (cluster == buffs.end()) return;
  const auto found = cluster->second.dic.find(buffId);
  if (found == cluster->second.dic.end()) return;
  std::erase(cluster->second.list, found->second);
  cluster->second.dic.erase(found);
}

// Of two active buffs of the highest level, the one that came last applies.
Ptr<Buff> BuffManager::GetBuff(BuffType type) const {
  const auto cluster = buffs.find(static_cast<int>(type));
  if (cluster == buffs.end() || cluster->second.list.empty()) return nullptr;
  return cluster->second.list.back();
}

void BuffManager::UseBuff(BuffType type) {
  if (const Ptr<Buff> buff = GetBuff(type)) Notify(MSG_HERO_USE_BUFF, buff->BuffSource);
}

void BuffManager::Clean() { buffs.clear(); }

void BuffManager::ChangeUser() { Clean(); }

}  // namespace fern
