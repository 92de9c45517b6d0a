/*
 * Reads the two healing tables into maps keyed by row id and finds the row that covers a value.
 * The lookups go through showInfos and cleanInfos, which load on first use, so Load merely does
 * that work early. The maps are filled once and then kept, so the rows handed out stay valid.
 */
#include "map/healing/treat_config.h"

#include <optional>

#include "base/errors.h"
#include "config/table_row.h"

namespace fern {
namespace {

// An empty optional means not read yet, which an empty table is not.
std::optional<std::map<int, TreatConfig::ShowInfo>> shows;
std::optional<std::map<int, TreatConfig::CleanInfo>> cleans;

constexpr int kSeriousRow = 999;

template <class Info>
bool Covers(const Info& row, int value) {
  // Neighbouring rows may share a bound: with 10 to 20 and 20 to 30, the value 20 belongs to the
  // first alone.
  return row.ScopeMin < value && value <= row.ScopeMax;
}

}  // namespace

std::map<int, TreatConfig::ShowInfo>& TreatConfig::showInfos() {
  LoadShowInfo();
  return *shows;
}

std::map<int, TreatConfig::CleanInfo>& TreatConfig::cleanInfos() {
  LoadCleanInfo();
  return *cleans;
}

void TreatConfig::LoadShowInfo() {
  if (shows) return;
  shows.emplace();
  for (const TableRow& row : TableRow::All("table_healing_show")) {
    (*shows)[row.Id()] = {row.Id(),          row.Int("ScopeMin"), row.Int("ScopeMax"),
                          row.Int("Number"), row.Text("ResName"), row.Text("Arrive")};
  }
}

void TreatConfig::LoadCleanInfo() {
  if (cleans) return;
  cleans.emplace();
  for (const TableRow& row : TableRow::All("table_healing_cell")) {
    (*cleans)[row.Id()] = {row.Id(),         row.Int("ScopeMin"), row.Int("ScopeMax"),
                           row.Int("Index"), row.Text("ResName"), row.Text("Sound")};
  }
}

const TreatConfig::ShowInfo* TreatConfig::GetShowInfo(int value) {
  const auto& rows = showInfos();
  for (const auto& [id, row] : rows) {
    if (Covers(row, value)) return &row;
  }
  // With rows 0 to 10 and 15 to 20, the value 0 takes the first row, 25 the last, and 12 gives
  // null.
  const ShowInfo* first = GetShowInfoByIndex(0);
  if (first && first->ScopeMin >= value) return first;
  const ShowInfo* last = GetShowInfoByIndex(static_cast<int>(rows.size()) - 1);
  if (!last || last->ScopeMax >= value) return nullptr;
  return last;
}

const TreatConfig::ShowInfo* TreatConfig::GetShowInfoByIndex(int index) {
  const auto& rows = showInfos();
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  // The index is looked up as a row id, so ids should run from 0 without gaps.
  const auto found = rows.find(index);
  return found == rows.end() ? nullptr : &found->second;
}

const TreatConfig::CleanInfo& TreatConfig::GetCleanInfo(int value) {
  const auto& rows = cleanInfos();
  for (const auto& [id, row] : rows) {
    if (Covers(row, value)) return row;
  }
  // The count includes the row 999: with ids 1 to 4 and 999 it is 5, so the fallback is row 4.
  const auto last = rows.find(static_cast<int>(rows.size()) - 1);
  if (last == rows.end()) throw Error("table_healing_cell needs a row whose id is its count of rows less one");
  return last->second;
}

const TreatConfig::CleanInfo& TreatConfig::GetSeriousCleanInfo() {
  const auto& rows = cleanInfos();
  const auto found = rows.find(kSeriousRow);
  if (found == rows.end()) throw Error("table_healing_cell needs the row 999, for serious and besieged cells");
  return found->second;
}

}  // namespace fern
