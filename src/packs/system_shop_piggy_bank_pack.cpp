/*
 * Fills a bank with the worker stamina that the player spends and pays it out once the bank is
 * bought. StartRefreshPiggyGift needs both the feature open and the layer known, so OnSystemOpen
 * and SetUserRank each call it and the later of the two gets through. It picks the layer's row,
 * begins a new period when one is due and starts the countdown that keeps IsInShowTime.
 * OnUseCurrency fills the saved PhysicalCount, IsCanBuy compares it with the row's threshold, and
 * OnGiftBuySuccess pays it out.
 */
#include "packs/system_shop_piggy_bank_pack.h"

#include "ads_analytics/obtain_path.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/messages.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player/coin_helper.h"
#include "shop/pay_proxy.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int64_t kWorkerStamina = 1015;

}  // namespace

void PiggyBankPackData::ListFields(FieldList& fields) {
  fields.Add("PhysicalCount", PhysicalCount);
  fields.Add("IsBuy", IsBuy);
  fields.Add("lastUserRank", lastUserRank);
}

// A row without layers serves none.
void PiggyBankPack_TableData::Read() {
  for (const TableRow& row : TableRow::All(tableName)) {
    const std::string layers = row.Text("UserLayer");
    if (layers.empty()) continue;
    PiggyBankPack_TableData_Item item;
    item.SystemShopid = row.Int("SystemShopid", 0);
    item.Conversion = row.Int("Conversion", 0);
    item.PurchaseValue = row.Int("PurchaseValue", 0);
    item.Max = row.Int("Max", 0);
    size_t start = 0;
    // For a cell of 3,4 the first round adds the row for layer 3 and the second for layer 4. At
    // the last layer comma is npos, and substr then reads to the end of the text. A part that is
    // not a number is added as layer 0.
    while (true) {
      const size_t comma = layers.find(',', start);
      item.UserLayer = TryParseInt(layers.substr(start, comma - start)).value_or(0);
      Add(item);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
}

SystemShop_PiggyBankPack::SystemShop_PiggyBankPack(SystemShopProxy& proxy) : proxy(proxy) {
  piggyBankUserRabkTableData.Read();
}

PiggyBankPackData& SystemShop_PiggyBankPack::Data() const {
  Ptr<PiggyBankPackData>& record = proxy.Data().PiggyBankPackData;
  // A store without this record gets an empty one on first use.
  if (!record) record = Make<PiggyBankPackData>();
  return *record;
}

void SystemShop_PiggyBankPack::RegisterEvent() {
  subscriptions.Clear();
  subscriptions.Add(MSG_TASK_NOTIFYTASK_USECURRENCY, {this, &SystemShop_PiggyBankPack::OnUseCurrency});
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &SystemShop_PiggyBankPack::OnSystemOpen});
}

void SystemShop_PiggyBankPack::UnregisterEvent() { subscriptions.Clear(); }

// A new period's pack may be another than the last one's, so the row is looked up again when the id changes.
const UISystemShopTableData* SystemShop_PiggyBankPack::TableData() {
  if (!tableData || tableDataId != _PiggyBankPackSystemShopId) {
    tableData = UISystemShopControl::GetInstance().GetUISystemShopTableData(_PiggyBankPackSystemShopId);
    tableDataId = _PiggyBankPackSystemShopId;
  }
  return tableData;
}

// Goes by the layer saved with the period, not by UserRankID, so a change of layer leaves the
// running bank's numbers alone. Without a row item_tableData is null, which stops the filling,
// while the other values stay as they were.
bool SystemShop_PiggyBankPack::SetPiggyBankPack_TableData_Item() {
  item_tableData = piggyBankUserRabkTableData.GetData(Data().lastUserRank);
  if (!item_tableData) return false;
  _PiggyBankPackSystemShopId = item_tableData->SystemShopid;
  _PhysicalConversionValue = item_tableData->Conversion;
  _PhysicalCanBuyNeedValue = item_tableData->PurchaseValue;
  _PhysicalMaxStorageValue = item_tableData->Max;
  return true;
}

void SystemShop_PiggyBankPack::SetUserRank(int userRankID) {
  UserRankID = userRankID;
  StartRefreshPiggyGift(userRankID);
}

void SystemShop_PiggyBankPack::StartRefreshPiggyGift(int userRankID) {
  if (!IsSystemOpen || UserRankID == -1) return;
  PiggyBankPackData& bank = Data();
  if (bank.lastUserRank == 0) bank.lastUserRank = userRankID;
  if (!SetPiggyBankPack_TableData_Item()) return;
  if (proxy.IsLimitedByPeriodAndTimes(_PiggyBankPackSystemShopId)) {
    // A new period empties the bank, even one that was never bought, and takes the player's
    // present layer. The row is read again because that layer may have another pack id, and the
    // period is recorded under the new one.
    bank.PhysicalCount = 0;
    bank.IsBuy = false;
    bank.lastUserRank = userRankID;
    if (!SetPiggyBankPack_TableData_Item()) return;
    proxy.TriggerPackOnceTime_RecordPeriodStartTimeStamp_TriggerTimes(_PiggyBankPackSystemShopId);
  }
  if (const Ptr<PeriodTriggerLimitData>* period = proxy.Data().TriggerPackLimitDataDic.Find(_PiggyBankPackSystemShopId);
      period && *period) {
    // The callback keeps the id of the pack that it was started for, as the member may have
    // changed by a later tick.
    IsInShowTime = proxy.StartShowingPackCD(
        _PiggyBankPackSystemShopId, (*period)->periodStartTimeStamp,
        {this, [this, pack = _PiggyBankPackSystemShopId](int count) { CountDownCallBack(pack, count); }});
  }
  Notify(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_SETDATASHOW);
}

void SystemShop_PiggyBankPack::OnSystemOpen(int systemId, int64_t) {
  if (systemId != PiggyBankPackSystemOpenId || IsSystemOpen) return;
  IsSystemOpen = true;
  StartRefreshPiggyGift(UserRankID);
}

void SystemShop_PiggyBankPack::CountDownCallBack(int packId, int count) {
  timeCount = count;
  // Cleared before the message, so a window that asks IsCanBuy on the last tick is told no.
  if (count == 0) IsInShowTime = false;
  Notify(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_TIMER, packId, count);
}

// It fills outside its time too; the count reaches the archive with the store's next save.
void SystemShop_PiggyBankPack::OnUseCurrency(int num, int64_t id) {
  PiggyBankPackData& bank = Data();
  if (id != kWorkerStamina || !item_tableData || bank.IsBuy || bank.PhysicalCount >= _PhysicalMaxStorageValue) return;
  // With 2 stored per unit, a maximum of 100 and 95 inside, spending 5 gives 105, which is cut to
  // 100 and opens the window. From then on the test above returns early, so a full bank does not
  // open it again.
  bank.PhysicalCount += num * _PhysicalConversionValue;
  if (bank.PhysicalCount >= _PhysicalMaxStorageValue) {
    bank.PhysicalCount = _PhysicalMaxStorageValue;
    UIManager::GetInstance().Open(UIDefine::UIPiggyBankPackView);
  }
}

bool SystemShop_PiggyBankPack::IsCanBuy() const {
  const PiggyBankPackData& bank = Data();
  return IsInShowTime && bank.PhysicalCount >= _PhysicalCanBuyNeedValue && !bank.IsBuy;
}

// Only asks for the payment; the bank itself changes in OnGiftBuySuccess.
void SystemShop_PiggyBankPack::OnGiftBuy() {
  const UISystemShopTableData* row = TableData();
  if (!row) return;
  PayProxy::PayCoin(ToNumber(row->payType), row->price, row->appleShopID, BI::ObtainPath::空);
}

// The stored stamina is paid here, whether the window is open or not, and only for a bank not yet bought.
void SystemShop_PiggyBankPack::OnGiftBuySuccess() {
  PiggyBankPackData& bank = Data();
  if (bank.IsBuy) return;
  // Set before the payout, so a repeated report pays nothing. It also stops OnUseCurrency from
  // filling the bank until a new period resets it.
  bank.IsBuy = true;
  lastPaidOut = bank.PhysicalCount;
  if (lastPaidOut > 0)
    CoinHelper::OperationNumber(kWorkerStamina, lastPaidOut, MonitorOperation::Plus, BI::ObtainPath::空);
  proxy.SaveData();
  Notify(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_BUYSUCCESS);
}

}  // namespace fern
