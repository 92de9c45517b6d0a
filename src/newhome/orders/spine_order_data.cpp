/*
 * Keeps the archive record of customer skins, with one entry per customer kind for the skin it
 * wears and those the player owns. Lookups go through GetData, which can append a missing entry in
 * memory; AddSkin builds on it, then announces the gain and asks the player's proxy to save.
 * PlayerSpineOrders is the way in for the screens and gives null until both the player and the
 * proxy exist.
 */
#include "newhome/orders/spine_order_data.h"

#include <algorithm>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "newhome/orders/messages.h"
#include "persistence/player.h"

namespace fern {

void SpineOrderEntityData::ListFields(FieldList& fields) {
  fields.Add("_tableId", _tableId);
  fields.Add("_skin", _skin);
  fields.Add("_ownSkins", _ownSkins);
}

bool SpineOrderEntityData::Owns(int skin) const {
  return std::find(_ownSkins.begin(), _ownSkins.end(), skin) != _ownSkins.end();
}

void SpineOrderData::ListFields(FieldList& fields) { fields.Add("dataList", dataList); }

Ptr<SpineOrderEntityData> SpineOrderData::GetData(int tableId, bool ifNotCreate) {
  for (const Ptr<SpineOrderEntityData>& entry : dataList) {
    if (entry && entry->_tableId == tableId) return entry;
  }
  // Despite its name, true means create: with false a missing kind gives null, with true an entry
  // wearing skin 0 and owning none is appended.
  if (!ifNotCreate) return nullptr;
  const Ptr<SpineOrderEntityData> entry = Make<SpineOrderEntityData>();
  entry->_tableId = tableId;
  dataList.push_back(entry);
  return entry;
}

void SpineOrderData::AddSkin(int tableId, int skin) {
  const Ptr<SpineOrderEntityData> entry = GetData(tableId, true);
  // A skin already owned stops here, so granting it twice sends no second message and causes no
  // second save.
  if (entry->Owns(skin)) return;
  entry->_ownSkins.push_back(skin);
  Notify(MSG_SPINE_ORDER_ADD_SKIN, tableId, skin);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->spineOrderSkinProxy) player->spineOrderSkinProxy->SaveData();
}

void SpineOrderSkinProxy::SaveData() { SyncAndMark(GameConstants::STORAGE_TABLE_SPINE_ORDER_SKIN); }

fern::SpineOrderData* PlayerSpineOrders() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->spineOrderSkinProxy ? &player->spineOrderSkinProxy->SpineOrderData() : nullptr;
}

}  // namespace fern
