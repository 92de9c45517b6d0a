/*
 * Holds the shop's goods records and answers for their counts, prices and marks, leaving the
 * detailed rules to modules that share the same data object. GetShopModelData_ByID is the way to a
 * goods record: it creates a missing one and brings an old one in line with the table, so lookups
 * can change data too. Changes are announced by notification and saved through StartSaveData,
 * which gathers the requests of a frame into one write on the next. What was just paid for goes
 * through SavePaidNow instead.
 */
#include "shop/shop_control_new.h"

#include <algorithm>
#include <cmath>

#include "activities/messages.h"
#include "base/routine.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/realtime.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "persistence/storage_manager.h"
#include "shop/messages.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/ui_shop_table_data_center.h"
#include "sprites/sprite_statistics_proxy.h"

namespace fern {
namespace {

UIShopTableDataCenter& Tables() { return UIShopTableDataCenter::GetInstance(); }

}  // namespace

// A member that is not added here is not offered to the persistence base, so a new field needs its
// own line.
void ShopModel::ListFields(FieldList& fields) {
  fields.Add("goodsId", goodsId);
  fields.Add("currentPrice", currentPrice);
  fields.Add("currentLimitType", currentLimitType);
  fields.Add("remainingCount", remainingCount);
  fields.Add("buyTimes", buyTimes);
  fields.Add("limitGoodsLastRefreshTimeStamp", limitGoodsLastRefreshTimeStamp);
  fields.Add("lastTimeOfDailyBoxCollect", lastTimeOfDailyBoxCollect);
  fields.Add("goodsStatus", goodsStatus);
  fields.Add("goodsAppearStatus", goodsAppearStatus);
  fields.Add("newMark", newMark);
  fields.Add("limitGoodsLastRefreshTime", limitGoodsLastRefreshTime);
}

void ShopControlData::ListFields(FieldList& fields) {
  fields.Add("firstEnterGameTime", firstEnterGameTime);
  fields.Add("karaShopRefreshTime", karaShopRefreshTime);
  fields.Add("commonGoodsRefreshTime", commonGoodsRefreshTime);
  fields.Add("karaShopRefreshTimeStamp", karaShopRefreshTimeStamp);
  fields.Add("commonGoodsRefreshTimeStamp", commonGoodsRefreshTimeStamp);
  fields.Add("pageGroupRefreshTimeStamp", pageGroupRefreshTimeStamp);
  fields.Add("pageRandomGoodsIDs", pageRandomGoodsIDs);
  fields.Add("karaGoodsIDs", karaGoodsIDs);
  fields.Add("karaRewardIDs", karaRewardIDs);
  fields.Add("goodsDatas", goodsDatas);
  fields.Add("monthlyCardDatas", monthlyCardDatas);
  fields.Add("showSpecialTabTime", showSpecialTabTime);
}

// The modules bind a reference to *data, which works because data is declared ahead of them and so
// is built first. The pointer must go on holding this same object: a replacement would leave the
// modules on the old one.
ShopControl_new::ShopControl_new()
    : CommonFunction(Make<ShopControl_CommonFunction>(*this, *data)),
      OnOrOffShelfFunction(Make<ShopControl_OnOrOffShelfFunction>(*this, *data)),
      UnlockFunction(Make<ShopControl_UnlockFunction>(*this, *data)),
      MonthlyCardFunction(Make<ShopControl_MonthlyCardFunction>(*this, *data)),
      KaraFunction(Make<ShopControl_KaraFunction>(*this, *data)),
      LimitFunction(Make<ShopControl_LimitFunction>(*this, *data)),
      DailyBoxFunction(Make<ShopControl_DailyBoxFunction>(*this, *data)),
      PageRefreshFunction(Make<ShopControl_PageRefreshFunction>(*this, *data)),
      GetTabGoodsIDsFunction(Make<ShopControl_GetTabGoodsIDsFunction>(*this, *data)),
      OnShelfGoodsShowOrNotFunction(Make<ShopControl_OnShelfGoodsShowOrNotFunction>(*this, *data)) {}

// The collections are emptied in place, which keeps the modules' references to the data valid.
void ShopControl_new::FirstCreateData() {
  data->karaGoodsIDs.clear();
  data->karaRewardIDs.clear();
  data->goodsDatas.Clear();
  data->monthlyCardDatas.Clear();
  data->showSpecialTabTime.clear();
}

void ShopControl_new::RegisterEvent() {
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->AddInfomationChangeListener({this, &ShopControl_new::RealTimeValidCB});
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &ShopControl_new::OnActivityClose});
  // The three modules left out inherit the empty RegisterEvent. One that starts to override it has
  // to be added here and in UnregisterEvent.
  for (ShopControl_BaseFunction* module : std::initializer_list<ShopControl_BaseFunction*>{
           CommonFunction.Get(), OnOrOffShelfFunction.Get(), UnlockFunction.Get(), MonthlyCardFunction.Get(),
           KaraFunction.Get(), LimitFunction.Get(), DailyBoxFunction.Get()})
    module->RegisterEvent();
}

void ShopControl_new::UnregisterEvent() {
  // The listener is named by the same object and method as in RegisterEvent, so that the entry
  // added there is the one removed.
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->RemoveInfomationChangeListener({this, &ShopControl_new::RealTimeValidCB});
  subscriptions.Clear();
  for (ShopControl_BaseFunction* module : std::initializer_list<ShopControl_BaseFunction*>{
           CommonFunction.Get(), OnOrOffShelfFunction.Get(), UnlockFunction.Get(), MonthlyCardFunction.Get(),
           KaraFunction.Get(), LimitFunction.Get(), DailyBoxFunction.Get()})
    module->UnregisterEvent();
}

// Gives null only when the goods has neither a row nor a record. A record without a row is
// returned unchanged.
Ptr<ShopModel> ShopControl_new::GetShopModelData_ByID(int goodsID) {
  const ShopGoodsTableData* row = Tables().Goods(goodsID);
  Ptr<ShopModel>* record = data->goodsDatas.Find(goodsID);
  if (!record) {
    if (!row) return nullptr;
    auto model = Make<ShopModel>();
    model->goodsId = goodsID;
    model->currentPrice = row->initialPrice;
    model->currentLimitType = static_cast<int>(row->limitType);
    model->remainingCount = row->RemainingNumber;
    model->newMark = true;
    return data->goodsDatas.Set(goodsID, model);
  }
  ShopModel& model = **record;
  // A record follows its row when the table's limit type has changed, and then starts with the
  // row's full count; buyTimes and the price stay. -1 means no type was set yet. A monthly card
  // limit in the record is kept whatever the row says.
  if (row &&
      (model.currentLimitType == -1 || (model.currentLimitType != static_cast<int>(LimitedType::LIMIT_BY_MONTHLYCARD) &&
                                        model.currentLimitType != static_cast<int>(row->limitType)))) {
    model.currentLimitType = static_cast<int>(row->limitType);
    model.remainingCount = row->RemainingNumber;
  }
  return *record;
}

// A negative result means no limit, while 0 stands for sold out and for unknown goods alike.
int ShopControl_new::GetGoodsRemainingCount(int goodsID) {
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsID);
  return model ? model->remainingCount : 0;
}

bool ShopControl_new::ReduceGoodsRemainingCount(int goodsID, int changeCount) {
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsID);
  if (!model) return false;
  if (changeCount != 0) {
    // A count below 0 means "no limit", so a limited goods that is sold out stays at 0: a purchase granted after the
    // last one was counted (a cash purchase that arrives late) must not turn it into goods without a limit.
    const bool limited = model->remainingCount >= 0;
    model->remainingCount -= changeCount;
    // With 1 left and 3 bought, -2 becomes 0. Goods without a limit go from -1 to -4 and stay
    // unlimited.
    if (limited) model->remainingCount = std::max(0, model->remainingCount);
    // Counts purchases, not pieces: one call adds 1 whatever changeCount is.
    model->buyTimes += 1;
    Notify(MSG_UI_SHOP_REMAININGCOUNT_CHANGED, goodsID);
  }
  StartSaveData();
  return true;
}

// An account limit holds for good, so it is refused here. buyTimes is not touched by a reset.
bool ShopControl_new::ResetRemainingCount(int goodsID) {
  const ShopGoodsTableData* row = Tables().Goods(goodsID);
  if (!row || row->limitType == LimitedType::LIMIT_BY_ACCOUNT) return false;
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsID);
  if (!model) return false;
  model->remainingCount = row->RemainingNumber;
  Notify(MSG_UI_SHOP_REMAININGCOUNT_CHANGED, goodsID);
  StartSaveData();
  return true;
}

// Reading the price also applies the price rule to the record, but asks for no save.
float ShopControl_new::GetCurrentPrice(int goodsID) {
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsID);
  const ShopGoodsTableData* row = Tables().Goods(goodsID);
  if (!model || !row) return 0;
  CommonFunction->CheckPrice(*row, *model);
  // Discount_Real is a signed fraction: a price of 100 with -0.2 gives 80. -1 means no discount;
  // put through the formula it would make the goods free.
  if (row->Discount_Real != -1) return model->currentPrice * (1 + row->Discount_Real);
  return model->currentPrice;
}

void ShopControl_new::PriceChanged(int goodsId) {
  const ShopGoodsTableData* row = Tables().Goods(goodsId);
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsId);
  if (!row || !model) return;
  const PriceCalculationMethodType rule = row->priceCalculationMathodType;
  if (rule == PriceCalculationMethodType::INITIALPRICE ||
      rule == PriceCalculationMethodType::INCREASE_BY_CUMULATIVE_PURCHASE_TIMES) {
    CommonFunction->CheckPrice(*row, *model);
    Notify(MSG_UI_SHOP_PRICE_CHANGED, goodsId);
  } else {
    // A house just bought is on the map only on the next frame.
    StartRoutine(this, PriceNextFrame(goodsId));
  }
  StartSaveData();
}

// Row and record are looked up again after the wait, since OnActivityClose may have removed the
// record in between.
Routine ShopControl_new::PriceNextFrame(int goodsId) {
  co_await NextFrame();
  const ShopGoodsTableData* row = Tables().Goods(goodsId);
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsId);
  if (!row || !model) co_return;
  CommonFunction->CheckPrice(*row, *model);
  Notify(MSG_UI_SHOP_PRICE_CHANGED, goodsId);
  // PriceChanged has already asked for a save, but its routine may resume before this one. Then
  // the flag is down again and this request writes the new price; otherwise the pending save picks
  // it up.
  StartSaveData();
}

int ShopControl_new::GetBuyTimes(int goodsID) {
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsID);
  return model ? model->buyTimes : 0;
}

bool ShopControl_new::IsShowNewMark(int goodsID) {
  const Ptr<ShopModel> model = GetShopModelData_ByID(goodsID);
  return model && UnlockFunction->GetGoodsUnlockState(goodsID) &&
         OnOrOffShelfFunction->CheckGoodsOnOrOffShelf(goodsID) && model->newMark;
}

// Clears the mark. No save is requested, so the change goes out with the next one.
void ShopControl_new::ShowNewMark(int goodsID) {
  if (const Ptr<ShopModel> model = GetShopModelData_ByID(goodsID)) model->newMark = false;
}

void ShopControl_new::RefreshShopRedPoint() {
  // Only an empty store is filled here; otherwise a missing record is made when its goods is first
  // looked up.
  if (data->goodsDatas.Empty()) InitShopModelDatas();
  for (int goodsID : data->monthlyCardDatas.Keys())
    MonthlyCardFunction->GetMonthlyCardCurrentCanCollectionTimes(goodsID);
}

void ShopControl_new::InitShopModelDatas() {
  // The lookup is made for its effect: it adds missing records and realigns the limit type of
  // existing ones.
  for (const auto& [goodsID, row] : Tables().ShopGoodsTableDataDic) GetShopModelData_ByID(goodsID);
}

// Any number of calls in a frame lead to one save. The write happens a frame later, so changes
// made after the call but before the write are included.
void ShopControl_new::StartSaveData() {
  if (m_dataSaving) return;
  m_dataSaving = true;
  StartRoutine(this, SaveNextFrame());
}

void ShopControl_new::SavePaidNow() {
  SyncAndMark(static_cast<int>(PlayerProxyType::Shop));
  SaveSoon();
}

Routine ShopControl_new::SaveNextFrame() {
  co_await NextFrame();
  // The flag drops before the sync, so a change that arrives from then on can schedule a save of
  // its own.
  m_dataSaving = false;
  SyncAndMark(static_cast<int>(PlayerProxyType::Shop));
}

void ShopControl_new::RefreshKaraShop() {
  if (!GameConstants::DEBUG_MODEL) return;
  KaraFunction->RefreshKaraData();
  // Listeners get copies of both lists, not the stored ones.
  Notify(MSG_UI_SHOP_KARADATA_CHANGED, std::vector<int>(data->karaGoodsIDs), std::vector<int>(data->karaRewardIDs));
}

void ShopControl_new::RealTimeValidCB(bool isValid, int64_t) {
  // While the time was not valid, card queries answered -1, so the UI is told to ask again once it
  // is.
  if (isValid) Notify(MSG_UI_SHOP_MONTHLYCARD_REFRESH);
}

void ShopControl_new::OnActivityClose(int, int levelID) {
  if (const std::vector<int>* groups = Tables().LevelID2GroupIDsDic.Find(levelID)) {
    for (int groupID : *groups) {
      const ShopGroupTableData& group = Tables().ShopGroupTableDataDic.At(groupID);
      if (group.shopTabID != static_cast<int>(ShopTabType::ActivityTab)) continue;
      // Dropping the record forgets counts, purchases and the mark. If the goods is looked up
      // again while its row exists, it starts as new with the row's full count.
      for (int goodsID : group.goodsIDs) data->goodsDatas.Remove(goodsID);
    }
  }
  StartSaveData();
}

}  // namespace fern
