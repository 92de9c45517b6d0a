/*
 * Ties each activity to one system-shop pack that depends on the player's layer. Init loads the
 * rows with no pack chosen; SetUserRank then resolves each row's group for the layer and fills the
 * index from pack back to activity. Init has to come first, since SetUserRank only works on rows
 * already loaded.
 */
#include "packs/ui_activity_physical_shop_data.h"

#include "base/parse.h"
#include "config/table_row.h"
#include "packs/activity_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/ui_system_shop_user_layer_data.h"

namespace fern {

// A later row for the same activity replaces the earlier.
void UIActivityPhysicalShopData::Init() {
  if (m_alreadyInit) return;
  m_alreadyInit = true;
  for (const TableRow& row : TableRow::All(TABLE_NAME)) {
    const std::optional<int> group = TryParseInt(row.IdText());
    // A row whose id is not a number is skipped, while an unreadable ActivityID files the row
    // under 0.
    if (!group) continue;
    const int activity = TryParseInt(row.Get("ActivityID")).value_or(0);
    TableDatasDic.Set(activity, {.ActivityID = activity, .ShopGroupID = *group, .SystemShopID = 0});
  }
}

void UIActivityPhysicalShopData::SetUserRank(int userRank) {
  userRankID = userRank;
  if (userRank < 0) {
    for (auto& [activity, row] : TableDatasDic) row.SystemShopID = 0;
    SystemShopID2ActivityID.Clear();
    return;
  }
  const UISystemShopUserLayerData& layers = UISystemShopControl::GetInstance().UISystemShopUserLayerData();
  for (auto& [activity, row] : TableDatasDic) {
    const std::vector<int>* packs = layers.GetPackIDsByGroupID_LayerID(row.ShopGroupID, userRank);
    // Guards front(), which needs at least one pack.
    if (!packs || packs->empty()) continue;
    row.SystemShopID = packs->front();
    SystemShopID2ActivityID.Set(row.SystemShopID, row.ActivityID);
  }
}

// The stamina shop hears of the layer after its table.
void UISystemShopControl::SetActivityShopUserRank(int userRankID) {
  if (ActivityShopProxy* store = ActivityShopProxy::Current()) store->SetUserRank(userRankID);
}

}  // namespace fern
