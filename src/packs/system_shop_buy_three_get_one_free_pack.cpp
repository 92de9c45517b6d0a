/*
 * Counts purchases and collections of the buy-three-get-one-free packs and derives the state of
 * each button from them. A purchase arrives as a shop message, is matched to the group, counted,
 * saved and announced to the views. No button state is stored: GetBuyButtonState works it out from
 * the table row and the counts whenever it is asked. The counts live in the proxy's data, where
 * group and pack entries are made on first access.
 */
#include "packs/system_shop_buy_three_get_one_free_pack.h"

#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"

namespace fern {

using ItemData = BuyThreeGetOneFreePackGroupData::BuyThreeGetOneFreePackItemData;

void BuyThreeGetOneFreePackGroupData::BuyThreeGetOneFreePackItemData::ListFields(FieldList& fields) {
  fields.Add("SystemID", SystemID);
  fields.Add("GroupID", GroupID);
  fields.Add("buyTimes", buyTimes);
  fields.Add("collectTimes", collectTimes);
}

void BuyThreeGetOneFreePackGroupData::ListFields(FieldList& fields) {
  fields.Add("GroupID", GroupID);
  fields.Add("BuyThreeGetOneFreePackItemDatas", BuyThreeGetOneFreePackItemDatas);
}

void SystemShop_BuyThreeGetOneFreePack::RegisterEvent() {
  // Cleared first, so that registering twice does not count one purchase twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_BUY_SUCCESS,
                    {this, &SystemShop_BuyThreeGetOneFreePack::SystemShopBuySuccessFunc});
}

void SystemShop_BuyThreeGetOneFreePack::UnregisterEvent() { subscriptions.Clear(); }

void SystemShop_BuyThreeGetOneFreePack::SystemShopBuySuccessFunc(int systemShopId) {
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(systemShopId);
  // The message comes for other packs of the shop too; unknown ids and rows of other groups are
  // passed over.
  if (row && row->groupID == GroupID) BuyOnceTime(GroupID, row->systemID);
}

void SystemShop_BuyThreeGetOneFreePack::BuyOnceTime(int groupId, int systemShopId) {
  // The count goes up before the message is sent, so a view that asks for the button state in
  // response sees the new one.
  ++GetItemData(groupId, systemShopId).buyTimes;
  proxy.SaveData();
  Notify(MSG_UI_SYSTEMSHOP_THREE_ONE_REFERSH_VIEW, systemShopId);
}

void SystemShop_BuyThreeGetOneFreePack::CollectOnceTime(int groupId, int systemShopId) {
  // Counts without looking at the state; whether the free pack can be collected is answered by
  // GetBuyButtonState.
  ++GetItemData(groupId, systemShopId).collectTimes;
  proxy.SaveData();
  Notify(MSG_UI_SYSTEMSHOP_THREE_ONE_REFERSH_VIEW, systemShopId);
}

BuyThreeGetOneFreePackGroupData& SystemShop_BuyThreeGetOneFreePack::GetGroupData(int groupId) {
  // A reference to the slot itself, so filling it below also puts the new group into the stored
  // dictionary. Callers thus never meet a null group.
  Ptr<BuyThreeGetOneFreePackGroupData>& group = proxy.Data().BuyThreeGetOneFreePackDataDic.GetOrAdd(groupId);
  if (!group) {
    group = Make<BuyThreeGetOneFreePackGroupData>();
    group->GroupID = groupId;
  }
  return *group;
}

ItemData& SystemShop_BuyThreeGetOneFreePack::GetItemData(int groupId, int systemShopId) {
  // Merely asking for a button state adds an entry with zero counts, which reads the same as a
  // pack never bought.
  Ptr<ItemData>& item = GetGroupData(groupId).BuyThreeGetOneFreePackItemDatas.GetOrAdd(systemShopId);
  if (!item) {
    item = Make<ItemData>();
    item->SystemID = systemShopId;
    item->GroupID = groupId;
  }
  return *item;
}

SystemShop_BuyThreeGetOneFreePack::eBuyButtonState SystemShop_BuyThreeGetOneFreePack::GetBuyButtonState(
    int systemShopId) {
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(systemShopId);
  // A pack without a row or a group shows as bought, so its button offers nothing.
  if (!row || row->groupID <= 0) return eBuyButtonState::AlreadyBuy;
  const ItemData& item = GetItemData(row->groupID, row->systemID);
  switch (row->unlockType) {
    case 1: return item.buyTimes < 1 ? eBuyButtonState::CommonBuy : eBuyButtonState::AlreadyBuy;
    case 2:
      // Checked before the lock, so a collected pack stays collected whatever the paid packs say.
      if (item.collectTimes >= 1) return eBuyButtonState::AlreadyCollect;
      return GetBuyButtonState_unlockType2(row->groupID, row->systemID);
    default: return eBuyButtonState::AlreadyBuy;
  }
}

// The free pack opens once every paid pack of its group was bought.
SystemShop_BuyThreeGetOneFreePack::eBuyButtonState SystemShop_BuyThreeGetOneFreePack::GetBuyButtonState_unlockType2(
    int groupId, int) {
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  for (const int id : control.GetUISystemShopIDsByGroupID(groupId)) {
    const UISystemShopTableData* member = control.GetUISystemShopTableData(id);
    // The free pack is not bought, so counting it here would keep it locked for good.
    if (!member || member->unlockType == 2) continue;
    // With three paid packs bought 1, 1 and 0 times the free one stays locked; at 1, 1 and 1 it
    // can be collected.
    if (GetItemData(groupId, id).buyTimes < 1) return eBuyButtonState::Lock;
  }
  return eBuyButtonState::Collect;
}

}  // namespace fern
