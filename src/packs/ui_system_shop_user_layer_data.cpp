/*
 * Loads the layer table and builds from its type 1 rows the pack lists by group, by layer and
 * overall. Init has to run before SetUserRank, which copies the list of the player's layer: rows
 * added afterwards do not reach that copy. The lookup by group and layer reads the stored rows
 * themselves, whatever their type.
 */
#include "packs/ui_system_shop_user_layer_data.h"

#include <algorithm>
#include <string>

#include "base/parse.h"
#include "config/table_row.h"

namespace fern {
namespace {

void AddOnce(std::vector<int>& list, int id) {
  if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

bool Holds(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// "1,2" or "1": every part that is no number reads as 0, and so does an empty cell.
std::vector<int> ReadIds(const TableRow& row, std::string_view column) {
  // "5,5,x" gives 5 and 0, since repeats are dropped, and an empty cell gives a list with one 0,
  // so the result is never empty in the single-value branch.
  std::vector<int> ids;
  const std::string text = row.Text(column);
  if (text.find(UISystemShopUserLayerData::SPLIT_STRING) != std::string::npos) {
    for (const std::string& part : row.Texts(column, ',')) AddOnce(ids, TryParseInt(part).value_or(0));
  } else {
    ids.push_back(TryParseInt(text).value_or(0));
  }
  return ids;
}

}  // namespace

void UISystemShopUserLayerData::Init() {
  for (const TableRow& row : TableRow::All(TABLENAME)) {
    UISystemShopUserLayerTableData layer;
    layer.id = TryParseInt(row.IdText()).value_or(0);
    layer.type = row.Int("Type", 0);
    layer.groupID = row.Int("ShopGroupID", 0);
    layer.userLayerIDList = ReadIds(row, "UserLayer");
    layer.packIDList = ReadIds(row, "SystemShopIDs");
    Add(std::move(layer));
  }
}

void UISystemShopUserLayerData::Add(UISystemShopUserLayerTableData row) {
  // A row of group 3 with layers 1,2 and packs 10,11 puts 10 and 11 under group 3, under layer 1
  // and under layer 2. Rows that share a group or layer are merged, and AddOnce keeps a repeated
  // pack from being listed twice.
  if (row.type == 1) {
    for (const int pack : row.packIDList) {
      AddOnce(GroupID_PackIDs_TriggerPack.GetOrAdd(row.groupID), pack);
      for (const int rank : row.userLayerIDList) AddOnce(UserLayerID_PackIDs_TriggerPack.GetOrAdd(rank), pack);
      AddOnce(allTriggerPackIDs, pack);
    }
  }
  // The id is copied first because arguments are evaluated in no fixed order, so row could be
  // moved from before row.id was read.
  const int id = row.id;
  TableDataDic.TryAdd(id, std::move(row));
}

void UISystemShopUserLayerData::SetUserRank(int rank) {
  userRankID = rank;
  // A negative rank means no layer is known, and like a rank without rows it leaves the current
  // list empty instead of keeping the former one.
  const std::vector<int>* packs = rank < 0 ? nullptr : UserLayerID_PackIDs_TriggerPack.Find(rank);
  currentUserLayer_PackIDs = packs ? *packs : std::vector<int>{};
}

bool UISystemShopUserLayerData::CheckTriggerPackIDsBelong2OneGroup(int packID_0, int packID_1) const {
  for (const auto& [group, packs] : GroupID_PackIDs_TriggerPack)
    if (Holds(packs, packID_0) && Holds(packs, packID_1)) return true;
  return false;
}

const std::vector<int>* UISystemShopUserLayerData::GetAllTriggerPackIDsFormTheGroup_byPackID(int packID) const {
  // The first group in map order wins if a pack is in several. The pointer leads into this
  // object's own index, so it must not be kept across a later Add.
  for (const auto& [group, packs] : GroupID_PackIDs_TriggerPack)
    if (Holds(packs, packID)) return &packs;
  return nullptr;
}

const std::vector<int>* UISystemShopUserLayerData::GetPackIDsByGroupID_LayerID(int groupID, int layerID) const {
  for (const auto& [id, row] : TableDataDic)
    if (row.groupID == groupID && Holds(row.userLayerIDList, layerID)) return &row.packIDList;
  return nullptr;
}

}  // namespace fern
