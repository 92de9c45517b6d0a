/*
 * Keeps the player's purchases, collections and free claims in the shops that belong to
 * activities, and times their daily resets and free countdowns. The table classes read the
 * configuration once and answer by activity or goods; the store combines those rows with saved
 * records, which it makes on first use. Entering an activity sets the current activity of the jar,
 * discount and stamina shops and starts their countdowns; leaving stops them. Counts change
 * through the store, which saves and notifies the interface where needed, and the purchase flow
 * reaches it through the small functions near the end.
 */
#include "packs/activity_shop_proxy.h"

#include <algorithm>

#include "activities/messages.h"
#include "activitylevel/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/date_time.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/activity_shop_messages.h"
#include "packs/activity_shop_rows.h"
#include "packs/messages.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"

namespace fern {

namespace {

// A missing or unreadable cell becomes 0, so code that must tell an empty cell from a real 0 looks
// at the cell itself.
int IntOf(const TableRow& row, std::string_view column) { return TryParseInt(row.Get(column)).value_or(0); }
float FloatOf(const TableRow& row, std::string_view column) { return TryParseFloat(row.Get(column)).value_or(0.0f); }

// The same number stands for the homeland as the player's current level, as a mail target and in
// the goods' target columns.
constexpr int kHomeland = 9999;

// In seconds, like the stamps in the saved records; DateTime wants milliseconds, hence the factors
// of 1000 below.
int64_t Now() { return TimeHelper::GetTimeStamp(false); }

// The first seconds of the next local day: the daily resets come then.
int64_t NextResetOf(int64_t now) {
  // The day is added on the local calendar and then converted back: 15:00 local gives 00:00:02 of
  // the next day, 32402 seconds later when the clock does not change in between. The two seconds
  // put the reset clearly inside the new day, so that IsTheSameDay tells it from the old one.
  const DateTime local = DateTime::FromMilliseconds(now * 1000).ToLocalTime();
  return local.Date().AddDays(1).AddSeconds(2).ToUniversalTime().Milliseconds() / 1000;
}

}  // namespace

// The quoted names identify the values in the saved table, odd spellings included. A renamed one
// would no longer find what was stored under the old name.
void MsteryJarItemData::ListFields(FieldList& fields) {
  fields.Add("bagID", bagID);
  fields.Add("activityID", activityID);
  fields.Add("lastRefreshFreeTime", lastRefreshFreeTime);
  fields.Add("refreshFreeTotleTimes", refreshFreeTotleTimes);
  fields.Add("buyTimes", buyTimes);
}

void MsyteryJarShopData::ListFields(FieldList& fields) {
  fields.Add("activityID", activityID);
  fields.Add("enterActivityLevelTotleTime", enterActivityLevelTotleTime);
  fields.Add("msteryJarItemDatas", msteryJarItemDatas);
}

void DiscountShopGoodsData::ListFields(FieldList& fields) {
  fields.Add("goodsID", goodsID);
  fields.Add("activityID", activityID);
  fields.Add("buyTimes", buyTimes);
}

void DiscountShopData::ListFields(FieldList& fields) {
  fields.Add("activityID", activityID);
  fields.Add("enterActivityLevelTotleTime", enterActivityLevelTotleTime);
  fields.Add("discountShopGoodsDatas", discountShopGoodsDatas);
  fields.Add("showTimes", showTimes);
  fields.Add("lastResetBuyTimesTimeStamp", lastResetBuyTimesTimeStamp);
}

void SuperPointsPackItemData::ListFields(FieldList& fields) {
  fields.Add("packID", packID);
  fields.Add("activityID", activityID);
  fields.Add("buyTimes", buyTimes);
  fields.Add("collectTimes", collectTimes);
}

void SuperPointsShopData::ListFields(FieldList& fields) {
  fields.Add("activityID", activityID);
  fields.Add("superPointsItemDatas", superPointsItemDatas);
}

void ActivityPhysicalShopData::ListFields(FieldList& fields) {
  fields.Add("activityID", activityID);
  fields.Add("lastRefreshTime", lastRefreshTime);
  fields.Add("buyTimes", buyTimes);
}

// The store works on the dictionaries, which are keyed by activity id, so that several activities
// keep their counts side by side.
void ActivityShopData::ListFields(FieldList& fields) {
  fields.Add("mysteryJarShopData", mysteryJarShopData);
  fields.Add("discountShopData", discountShopData);
  fields.Add("mysteryJarShopDataDic", mysteryJarShopDataDic);
  fields.Add("discountShopDataDic", discountShopDataDic);
  fields.Add("superPointsShopDataDic", superPointsShopDataDic);
  fields.Add("activityPhysicalShopDataDic", activityPhysicalShopDataDic);
}

// The discount shop's table.

void UIDiscountShopData::Init() {
  // The flag makes repeated calls cheap: each entry into an activity calls Init again, and a
  // second reading would append every pack twice.
  if (loaded) return;
  loaded = true;
  for (const TableRow& row : TableRow::All("table_activity_shop1")) {
    const std::optional<int> id = TryParseInt(row.IdText());
    if (!id) continue;
    UIDiscountShopTableData pack{.ID = *id,
                                 .goodsID = IntOf(row, "GoodsID"),
                                 .activityID = IntOf(row, "ActivityID"),
                                 .packID = IntOf(row, "PackID"),
                                 .maximumNumberOfPurchases = IntOf(row, "PackLimit"),
                                 .packNameKey = row.Text("PackNameKey"),
                                 .packDiscountKey = row.Text("PackDiscountKey"),
                                 .targetNameKey_1_activity = row.Text("TargetName1Key"),
                                 .targetNameKey_2_homeland = row.Text("TargetName2Key"),
                                 .discountShopItemTableDatas = {},
                                 .payType = static_cast<PayType>(IntOf(row, "PackCurrencyType")),
                                 .price = FloatOf(row, "PackPrice"),
                                 .appleStoreID = row.Text("AppleID"),
                                 .showTimes = {},
                                 .boxTipsKey = row.Text("BoxTipsKey")};
    for (int n = 1; n <= 3; ++n) {
      const int shown = IntOf(row, Format("ShowTime{0}", n));
      // IntOf turns an empty cell into 0, so the cell is tested too: the cells 0, empty and -1
      // leave a list with the single entry 0.
      if (shown != -1 && row.Get(Format("ShowTime{0}", n))) pack.showTimes.push_back(shown);
    }
    for (int n = 1; n <= 3; ++n) {
      // An item slot without a sprite, or with -1, is unused and gets no entry, so the list may
      // hold fewer than three items.
      const int sprite = TryParseInt(row.Get(Format("TypeID{0}", n))).value_or(-1);
      if (sprite == -1) continue;
      pack.discountShopItemTableDatas.push_back({.locationID = IntOf(row, Format("LocationID{0}", n)),
                                                 .type = IntOf(row, Format("Type{0}", n)),
                                                 .spriteID = sprite,
                                                 .quantity = IntOf(row, Format("Quantity{0}", n)),
                                                 .target = IntOf(row, Format("Target{0}", n)),
                                                 .haveTips = row.Text(Format("Tips{0}", n)) == "1"});
    }
    // In display order; the slots of one location keep the table's.
    std::vector<UIDiscountShopItemTableData>& items = pack.discountShopItemTableDatas;
    // An insertion sort that swaps only when the left location is strictly greater: locations 3,
    // 1, 3 become 1, 3, 3, with the two 3s in their old order.
    for (size_t i = 1; i < items.size(); ++i) {
      for (size_t j = i; j > 0 && items[j - 1].locationID > items[j].locationID; --j) std::swap(items[j - 1], items[j]);
    }
    rows.push_back(std::move(pack));
  }
}

const std::vector<UIDiscountShopTableData>& UIDiscountShopData::GetDiscountShopTableDatas_By_ActivityID(
    int activityID) {
  Init();
  // The list is built on the first request and kept, also when it is empty, so an activity without
  // packs is not searched for again.
  if (const std::vector<UIDiscountShopTableData>* found = byActivity.Find(activityID)) return *found;
  std::vector<UIDiscountShopTableData>& list = byActivity.GetOrAdd(activityID);
  for (const UIDiscountShopTableData& pack : rows) {
    if (pack.activityID == activityID) list.push_back(pack);
  }
  return list;
}

std::vector<UIDiscountShopTableData> UIDiscountShopData::GetDiscountShopTableDatasOfCanBuy_By_ActivityID(
    int activityID) {
  std::vector<UIDiscountShopTableData> open;
  ActivityShopProxy* store = ActivityShopProxy::Current();
  for (const UIDiscountShopTableData& pack : GetDiscountShopTableDatas_By_ActivityID(activityID)) {
    // A limit of 2 keeps a pack listed at 0 and 1 purchases and drops it at 2. Goods that the
    // store cannot find answer -1 and stay below any limit from 0 up; without a player nothing
    // counts as bought.
    const int bought = store ? store->GetDiscountBuyTimes(activityID, pack.goodsID) : 0;
    if (bought < pack.maximumNumberOfPurchases) open.push_back(pack);
  }
  return open;
}

const UIDiscountShopTableData* UIDiscountShopData::GetDiscountShopTableData_By_GoodsID(int goodsID,
                                                                                       int activityID) const {
  // Being const, this cannot load the table: before Init has run it finds nothing. Goods are
  // matched together with their activity, not by their id alone.
  for (const UIDiscountShopTableData& pack : rows) {
    if (pack.goodsID == goodsID && pack.activityID == activityID) return &pack;
  }
  return nullptr;
}

// The mystery jar's table.

void UIMysteryJarData::Init() {
  // Set before the rows are read, so that later calls from the store and from the lookups below
  // return at once.
  if (m_hasInit) return;
  m_hasInit = true;
  for (const TableRow& row : TableRow::All(tableName)) {
    const std::optional<int> id = TryParseInt(row.IdText());
    if (!id) continue;
    UIMysteryJarTableData jar{.bagID = *id,
                              .activityID = IntOf(row, "ActivityID"),
                              .articleID = IntOf(row, "ArticleID"),
                              .scoreNum = row.Text("ScoreNum"),
                              .previewRewardArray = {{IntOf(row, "Type1"), IntOf(row, "Type1ID")},
                                                     {IntOf(row, "Type2"), IntOf(row, "Type2ID")}},
                              .payType = static_cast<PayType>(IntOf(row, "BagICurrencyType")),
                              .price = FloatOf(row, "BagPrice"),
                              .appleStoreID = row.Text("AppleID"),
                              .showTime = IntOf(row, "ShowTime"),
                              .freeCD = IntOf(row, "FreeCD"),
                              .TipTextKey_1 = row.Text("Text1Key"),
                              .TipTextKey_2 = row.Text("Text2Key"),
                              .TipTextKey_3 = row.Text("Text3Key"),
                              .TipTextKey_4 = row.Text("TipText1Key"),
                              .TipTextKey_5 = row.Text("TipText2Key"),
                              .awardProbabilityArray = {}};
    for (int n = 1; n <= 10; ++n) {
      const std::string percent = row.Text(Format("Award{0}Percent", n));
      // Unused award columns are left out and the rest move up: with only awards 1 and 3 filled
      // in, the list has two entries, at 0 and 1.
      if (percent.empty()) continue;
      jar.awardProbabilityArray.push_back({percent, row.Text(Format("Award{0}NameKey", n))});
    }
    m_tableDatas.push_back(std::move(jar));
  }
}

const std::vector<UIMysteryJarTableData>& UIMysteryJarData::GetTableDatasByActivityID(int activityID) {
  Init();
  // Cached for each activity as in the discount table, empty lists included.
  if (const std::vector<UIMysteryJarTableData>* found = m_tableDatasDic.Find(activityID)) return *found;
  std::vector<UIMysteryJarTableData>& list = m_tableDatasDic.GetOrAdd(activityID);
  for (const UIMysteryJarTableData& jar : m_tableDatas) {
    if (jar.activityID == activityID) list.push_back(jar);
  }
  return list;
}

const UIMysteryJarTableData* UIMysteryJarData::GetTableDataByGoodsID(int bagID) const {
  // Does not load the table itself, so callers run Init first, as JarEnter and
  // GetMysteryJarItemData do.
  for (const UIMysteryJarTableData& jar : m_tableDatas) {
    if (jar.bagID == bagID) return &jar;
  }
  return nullptr;
}

int UIMysteryJarData::GetShowTimeByActivityID(int activityID) {
  const std::vector<UIMysteryJarTableData>& jars = GetTableDatasByActivityID(activityID);
  // The first jar of the activity speaks for all of them; -1 tells that the activity has no jar.
  return jars.empty() ? -1 : jars.front().showTime;
}

// The super points packs' table.

void UISuperPointsPackData::Init() {
  if (m_alreadyInit) return;
  m_alreadyInit = true;
  for (const TableRow& row : TableRow::All(TableName)) {
    const std::optional<int> id = TryParseInt(row.IdText());
    if (!id) continue;
    UISuperPointsPackTableData pack{.ID = *id,
                                    .ActivityID = IntOf(row, "ActivityID"),
                                    .LocationID = IntOf(row, "LocationID"),
                                    .BuyTimesLimit = IntOf(row, "BuyTimesLimit"),
                                    .UnlockType = IntOf(row, "UnclockType"),
                                    .ScoreTips = IntOf(row, "ScoreTips"),
                                    .GoodsTableDataList = {},
                                    .PayType = static_cast<PayType>(IntOf(row, "PackCurrencyType")),
                                    .Price = FloatOf(row, "PackPrice"),
                                    .AppleShopID = row.Text("AppleID"),
                                    .GoodsID = IntOf(row, "GoodsID")};
    for (int n = 1; n <= 5; ++n) {
      // Packs of unlock type 1 carry just the first two goods, the others all five. Empty cells
      // are not skipped here, so they stay in the list as zeros.
      if (n >= 3 && pack.UnlockType == 1) continue;
      pack.GoodsTableDataList.push_back({.GoodsType = IntOf(row, Format("Type{0}", n)),
                                         .GoodsArticleID = IntOf(row, Format("TypeID{0}", n)),
                                         .GoodsQuantity = IntOf(row, Format("Quantity{0}", n)),
                                         .SendTargetLevel = IntOf(row, Format("Target{0}", n))});
    }
    // Asked before Set, which would make the id present: a repeated id replaces its row but is not
    // listed for its activity a second time. It also reads the pack before its contents are moved
    // away.
    if (!TableDatasDic.Contains(*id)) ActivityID_TableID_Dic.GetOrAdd(pack.ActivityID).push_back(*id);
    TableDatasDic.Set(*id, std::move(pack));
  }
}

std::vector<UISuperPointsPackTableData> UISuperPointsPackData::GetSuperPointsPackTableDatasByActivityID(
    int activityID) const {
  std::vector<UISuperPointsPackTableData> packs;
  // Goes through the ids of the activity, so the packs come in the order in which the table first
  // named them.
  for (const int id : GetSuperPointsPackIDsByActivityID(activityID)) {
    if (const UISuperPointsPackTableData* pack = TableDatasDic.Find(id)) packs.push_back(*pack);
  }
  return packs;
}

const UISuperPointsPackTableData* UISuperPointsPackData::GetGetSuperPointsPackTableDataByActivityID_GoodsID(
    int activityID, int goodsID) const {
  for (const int id : GetSuperPointsPackIDsByActivityID(activityID)) {
    const UISuperPointsPackTableData* pack = TableDatasDic.Find(id);
    // GoodsID is a column of its own, apart from the table id under which the pack is stored.
    if (pack && pack->GoodsID == goodsID) return pack;
  }
  return nullptr;
}

// The store.

ActivityShopProxy::ActivityShopProxy() = default;

ActivityShopProxy::~ActivityShopProxy() {
  for (const auto& [bag, state] : m_bagFreeCDScheduleIDDic) {
    if (state > 0) Scheduler::GetInstance().Unschedule(state);
  }
  if (m_scheduleID > 0) Scheduler::GetInstance().Unschedule(m_scheduleID);
}

ActivityShopProxy* ActivityShopProxy::Current() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Null until there is a player; the functions called by the purchase flow test for it.
  return player ? player->activityShopProxy.Get() : nullptr;
}

void ActivityShopProxy::SaveData() { SyncAndMark(GameConstants::STORAGE_TABLE_ACTIVITY_SHOP); }

bool ActivityShopProxy::IsTheSameDay(int64_t a, int64_t b) {
  // Compares local calendar dates, not a span of 24 hours: 23:59 and 00:01 two minutes later are
  // different days, while 00:01 and 23:59 of one date are the same.
  const DateTime first = DateTime::FromMilliseconds(a * 1000).ToLocalTime();
  const DateTime second = DateTime::FromMilliseconds(b * 1000).ToLocalTime();
  return first.Year() == second.Year() && first.Month() == second.Month() && first.Day() == second.Day();
}

void ActivityShopProxy::FirstCreateData() {
  data->mysteryJarShopDataDic.Clear();
  data->discountShopDataDic.Clear();
  data->superPointsShopDataDic.Clear();
  data->activityPhysicalShopDataDic.Clear();
}

// Dictionaries that an older archive lacks load empty, as they were made.
void ActivityShopProxy::OnLoadData() {}

void ActivityShopProxy::RegisterEvent() {
  // Each shop listens for itself, so one entry message runs three handlers, and each keeps its own
  // current activity: m_activityID, discountActivityID and CurrentActivityID.
  subscriptions.Add(MSG_ACTIVITY_ENTER, {this, &ActivityShopProxy::JarEnter});
  subscriptions.Add(MSG_ACTIVITY_EXIT, {this, &ActivityShopProxy::JarExit});
  subscriptions.Add(MSG_ACTIVITYSHOP_MYSTERYJAR_STARTTIMER, {this, &ActivityShopProxy::OnJarStartTimer});
  subscriptions.Add(MSG_ACTIVITY_ENTER, {this, &ActivityShopProxy::DiscountEnter});
  subscriptions.Add(MSG_ACTIVITY_EXIT, {this, &ActivityShopProxy::DiscountExit});
  subscriptions.Add(MSG_ACTIVITY_ENTER, {this, &ActivityShopProxy::PhysicalEnter});
  subscriptions.Add(MSG_ACTIVITY_EXIT, {this, &ActivityShopProxy::PhysicalExit});
  subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, &ActivityShopProxy::OnActivityClose});
}

void ActivityShopProxy::UnregisterEvent() {
  subscriptions.Clear();
  // Without a rank the stamina shop stays idle: a later entry waits until SetUserRank brings one.
  m_userRankID = -1;
}

// A closing activity gives the homeland goods of its collect-type packs that wait to be collected: dropped on the
// homeland when it is loaded, else through its mailbox, by sprite with their kind.
void ActivityShopProxy::OnActivityClose(int activityID, int) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player the level is 0, which is not the homeland, so the goods take the way through
  // the mailbox.
  const int level = player ? player->GetCurrentLevelID().value_or(0) : 0;
  for (const UISuperPointsPackTableData& pack :
       SuperPointsTable().GetSuperPointsPackTableDatasByActivityID(activityID)) {
    // The Collect state means that the packs to be bought are sold out and this one has not been
    // collected up to its limit, so its goods are owed to the player.
    if (pack.LocationID == 1 || GetBuyButtonState(activityID, pack.ID) != BuyButtonState::Collect) continue;
    for (const UISuperPointsPackTableData::GoodsTableData& goods : pack.GoodsTableDataList) {
      if (goods.SendTargetLevel != kHomeland) continue;
      const int64_t kind =
          goods.GoodsType == 1 ? GameConstants::GAMEOBJECT_SPRITE_ARTICLE : GameConstants::GAMEOBJECT_SPRITE_BIOLOGY;
      if (level == kHomeland) {
        DropEntityData drop(-1, 1, Cell(0), -1, -1);
        drop.DropItem(kind, goods.GoodsArticleID, goods.GoodsQuantity);
        Notify(MSG_DROP_ITEM_EVENT, drop);
      } else if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
        mail->SendMailBySprite(kHomeland, goods.GoodsArticleID, kind, goods.GoodsQuantity,
                               MailPostData::GetMailBundleID(), 1);
      }
    }
  }
  // Removed only after the loop, because GetBuyButtonState reads the purchase counts. With the
  // record gone it would make a new one without purchases, and the goods owed would no longer be
  // found.
  data->discountShopDataDic.Remove(activityID);
  data->mysteryJarShopDataDic.Remove(activityID);
  data->superPointsShopDataDic.Remove(activityID);
  SaveData();
}

// The mystery jar.

MsyteryJarShopData& ActivityShopProxy::GetMsyteryJarShopData(int activityID) {
  if (const Ptr<MsyteryJarShopData>* found = data->mysteryJarShopDataDic.Find(activityID)) return **found;
  // A new record enters the dictionary but is not saved here; the setters that ask for it call
  // SaveData after their change.
  auto record = Make<MsyteryJarShopData>();
  record->activityID = activityID;
  data->mysteryJarShopDataDic.Set(activityID, record);
  return *record;
}

MsteryJarItemData& ActivityShopProxy::GetMysteryJarItemData(int activityID, int bagID) {
  MsyteryJarShopData& shop = GetMsyteryJarShopData(activityID);
  if (const Ptr<MsteryJarItemData>* found = shop.msteryJarItemDatas.Find(bagID)) return **found;
  // The lookup below does not load the table, so it is loaded here, in case the jar is asked for
  // before any activity was entered.
  jarTable.Init();
  auto item = Make<MsteryJarItemData>();
  item->bagID = bagID;
  const UIMysteryJarTableData* row = jarTable.GetTableDataByGoodsID(bagID);
  // The table's activity takes precedence over the one asked for, which serves only when the bag
  // has no row.
  item->activityID = row ? row->activityID : activityID;
  shop.msteryJarItemDatas.Set(bagID, item);
  return *item;
}

void ActivityShopProxy::SetJarTimeElapsed(int activityID, int64_t seconds) {
  // Replaces the stored total; the caller passes the whole time, not an addition.
  GetMsyteryJarShopData(activityID).enterActivityLevelTotleTime = seconds;
  SaveData();
}

// A bag's entry in m_bagFreeCDScheduleIDDic has three meanings: above 0 it is the id of a running
// countdown, -1 means that the free claim is ready, and 0 that it is neither ready nor counting. A
// bag without an entry has no free claim at present.
void ActivityShopProxy::SetLastRefreshFreeTime(int activityID, int bagID, int64_t unixSeconds) {
  GetMysteryJarItemData(activityID, bagID).lastRefreshFreeTime = unixSeconds;
  // The claim was used: its bag counts down again.
  if (int* state = m_bagFreeCDScheduleIDDic.Find(bagID); state && *state == -1) *state = 0;
  // Works from the time written above, so the order matters: with a wait of 3600 seconds, a claim
  // made just now starts a countdown of 3600.
  StartFreeCD();
  SaveData();
}

bool ActivityShopProxy::GetBagIsInFreeCD(int bagID) const {
  const int* state = m_bagFreeCDScheduleIDDic.Find(bagID);
  // A bag without an entry also counts as waiting, so no free claim is offered outside its
  // activity or for a bag that never has one.
  return !state || *state != -1;
}

void ActivityShopProxy::JarBuyOnceTime(int activityID, int bagID) {
  ++GetMysteryJarItemData(activityID, bagID).buyTimes;
  SaveData();
}

void ActivityShopProxy::JarEnter(int activityId) {
  jarTable.Init();
  // An id of 0 means to keep the activity already set, as OnJarStartTimer does. While a homeland
  // jar is being timed, entering another activity does not take its place.
  if (activityId != 0 && !m_specialMysteryJar) m_activityID = activityId;
  // Old countdowns must stop first: the loop below writes over their ids, and after that they
  // could not be unscheduled.
  JarExit();
  for (const UIMysteryJarTableData& jar : jarTable.GetTableDatasByActivityID(m_activityID)) {
    // A wait of -1 marks a bag without a free claim, which gets no entry. Every other bag starts
    // as ready, and StartFreeCD then corrects those with a saved claim; a bag never claimed stays
    // ready.
    if (jar.freeCD != -1) m_bagFreeCDScheduleIDDic.Set(jar.bagID, -1);
  }
  StartFreeCD();
}

void ActivityShopProxy::JarExit() {
  // The ids must be used before Clear drops them, or the countdowns would go on running and
  // calling back.
  for (const auto& [bag, state] : m_bagFreeCDScheduleIDDic) {
    if (state > 0) Scheduler::GetInstance().Unschedule(state);
  }
  m_bagFreeCDScheduleIDDic.Clear();
}

// A claim that is due is announced and set free, also one that a backward clock held back; one still to come counts
// down.
void ActivityShopProxy::StartFreeCD() {
  if (const Ptr<MsyteryJarShopData>* shop = data->mysteryJarShopDataDic.Find(m_activityID)) {
    const Ptr<Realtime>& clock = GameServer::GetInstance().realtime;
    // Uses the game's own clock when there is one, else the device's time; both are in
    // milliseconds up to the division.
    const int64_t now = (clock ? clock->GetCurrentTime() : Now() * 1000) / 1000;
    for (const auto& [bag, item] : (*shop)->msteryJarItemDatas) {
      int* state = m_bagFreeCDScheduleIDDic.Find(bag);
      // Leaves out bags without a free claim and those whose countdown is already running, so that
      // calling this again does not start a second one.
      if (!state || *state >= 1) continue;
      const UIMysteryJarTableData* row = jarTable.GetTableDataByGoodsID(bag);
      const int64_t elapsed = now - item->lastRefreshFreeTime;
      // With a claim at 1000 and a wait of 600, the bag is ready from 1600 on; at 1200 it counts
      // down the 400 seconds left. A claim time in the future, after the clock went back, leaves
      // it at 0 without a countdown.
      if (item->lastRefreshFreeTime <= 0 || (row && elapsed >= row->freeCD)) {
        *state = -1;
        Notify(MSG_ACTIVITYSHOP_MYSTERYJAR_FREECD, bag, 0);
      } else if (elapsed < 0) {
        *state = 0;
      } else {
        // The row is present here: only bags from the jar table receive an entry in JarEnter, and
        // bags without an entry were passed over above.
        const int left = static_cast<int>(row->freeCD - elapsed);
        // A copy for the callback, which runs long after this turn of the loop has ended.
        const int bagId = bag;
        *state = Scheduler::GetInstance().Schedule(
            0, 1000, left, {this, [this, bagId](int count) { JarScheduleCallback(bagId, count); }},
            TimeType::LocalTimeIngorePause);
      }
    }
  }
  // Runs even when the activity has no saved record yet, so that bags never claimed light the red
  // point as well.
  ShowFreeRedPoint();
}

void ActivityShopProxy::JarScheduleCallback(int bagId, int count) {
  Notify(MSG_ACTIVITYSHOP_MYSTERYJAR_FREECD, bagId, count);
  // The count is the number of seconds left. At 0 the ready mark replaces the id of the finished
  // countdown, so that JarExit does not try to stop it.
  if (count != 0) return;
  m_bagFreeCDScheduleIDDic.Set(bagId, -1);
  ShowFreeRedPoint();
}

void ActivityShopProxy::ShowFreeRedPoint() {
  const bool ready =
      std::ranges::any_of(m_bagFreeCDScheduleIDDic, [](const auto& entry) { return entry.second == -1; });
  Notify(MSG_ACTIVITYSHOP_MYSTERYJAR_SHOWRP, ready);
}

// The homeland's jar borrows the state that an entered activity would use. The activity and the
// flag are set before JarEnter(0), which then takes the stored activity; stopping clears both and
// ends the countdowns.
void ActivityShopProxy::OnJarStartTimer(int activityId, bool start) {
  if (start) {
    m_activityID = activityId;
    m_specialMysteryJar = true;
    JarEnter(0);
  } else {
    m_activityID = -1;
    m_specialMysteryJar = false;
    JarExit();
  }
}

// The discount shop.

DiscountShopData& ActivityShopProxy::GetDiscountShopData(int activityID) {
  // Found or made on the spot, so the answer is always a usable record; a new one reaches storage
  // with the next SaveData.
  if (const Ptr<DiscountShopData>* found = data->discountShopDataDic.Find(activityID)) return **found;
  auto record = Make<DiscountShopData>();
  record->activityID = activityID;
  data->discountShopDataDic.Set(activityID, record);
  return *record;
}

DiscountShopGoodsData* ActivityShopProxy::GetDiscountShopGoodsData(int activityID, int goodsID) {
  DiscountShopData& shop = GetDiscountShopData(activityID);
  if (const Ptr<DiscountShopGoodsData>* found = shop.discountShopGoodsDatas.Find(goodsID)) return found->Get();
  // A saved record is returned even before the table is loaded, but a new one needs its table row.
  // This way unknown goods get null rather than an entry in the saved data.
  if (!discountTable.Loaded()) return nullptr;
  const UIDiscountShopTableData* row = discountTable.GetDiscountShopTableData_By_GoodsID(goodsID, activityID);
  if (!row) return nullptr;
  auto goods = Make<DiscountShopGoodsData>();
  goods->goodsID = goodsID;
  goods->activityID = row->activityID;
  shop.discountShopGoodsDatas.Set(goodsID, goods);
  return goods.Get();
}

int ActivityShopProxy::GetDiscountBuyTimes(int activityID, int goodsID) {
  const DiscountShopGoodsData* goods = GetDiscountShopGoodsData(activityID, goodsID);
  // Tells unknown goods, -1, from goods never bought, 0.
  return goods ? goods->buyTimes : -1;
}

bool ActivityShopProxy::DiscountBuyOnceTime(int activityID, int goodsID) {
  DiscountShopGoodsData* goods = GetDiscountShopGoodsData(activityID, goodsID);
  // Unknown goods are refused before anything is counted, announced or saved.
  if (!goods) return false;
  ++goods->buyTimes;
  Notify(MSG_ACTIVITYSHOP_DISCOUNTGOODS_BUYTIMES_CHANGED);
  SaveData();
  return true;
}

void ActivityShopProxy::ShowOnceTime(int activityID) {
  // Counts one more showing of the shop, apart from the purchase counts: the daily reset leaves it
  // alone.
  ++GetDiscountShopData(activityID).showTimes;
  SaveData();
}

void ActivityShopProxy::SetDiscountTimeElapsed(int activityID, int64_t seconds) {
  GetDiscountShopData(activityID).enterActivityLevelTotleTime = seconds;
  SaveData();
}

void ActivityShopProxy::ResetBuyTimes(int activityID) {
  // Resets only goods that already have a record; the others have no purchases to clear. The stamp
  // of the reset is set by the callers beforehand, so the save below stores both together.
  for (auto& [id, goods] : GetDiscountShopData(activityID).discountShopGoodsDatas) goods->buyTimes = 0;
  SaveData();
  Notify(MSG_ACTIVITYSHOP_DISCOUNTGOODS_BUYTIMES_CHANGED);
}

void ActivityShopProxy::DiscountEnter(int activityId) {
  // Set first, because StartSchedule finds the shop's record through it.
  discountActivityID = activityId;
  discountTable.Init();
  StartSchedule();
}

void ActivityShopProxy::DiscountExit() {
  if (m_scheduleID > 0) Scheduler::GetInstance().Unschedule(m_scheduleID);
  // Marks that no countdown is running. The activity id is kept, so what is looked up through it
  // still works after leaving.
  m_scheduleID = -1;
}

void ActivityShopProxy::StartSchedule() {
  DiscountShopData& shop = GetDiscountShopData(discountActivityID);
  const int64_t now = Now();
  // Catches a day that changed while no countdown ran: bought at 23:00 and entered again at 10:00
  // the next morning, the counts are cleared at once. A shop never stamped starts the same way.
  if (shop.lastResetBuyTimesTimeStamp <= 0 || !IsTheSameDay(now, shop.lastResetBuyTimesTimeStamp)) {
    shop.lastResetBuyTimesTimeStamp = now;
    ResetBuyTimes(discountActivityID);
  }
  const int64_t next = NextResetOf(now);
  // Entering twice without leaving would otherwise leave two countdowns running, with only the
  // second one's id known.
  if (m_scheduleID > 0) Scheduler::GetInstance().Unschedule(m_scheduleID);
  m_scheduleID = -1;
  if (next > now) {
    // One tick a second, down to 0 at the reset: an hour before midnight that makes 3602 seconds.
    m_scheduleID = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(next - now),
                                                     {this, &ActivityShopProxy::OnScheduleCallback},
                                                     TimeType::LocalTimeIngorePause);
  } else {
    shop.lastResetBuyTimesTimeStamp = now;
    ResetBuyTimes(discountActivityID);
  }
}

void ActivityShopProxy::OnScheduleCallback(int count) {
  if (count == 0) {
    // The stamp is renewed before StartSchedule runs, which then sees the same day and does not
    // reset again but only counts towards the next one.
    GetDiscountShopData(discountActivityID).lastResetBuyTimesTimeStamp = Now();
    ResetBuyTimes(discountActivityID);
    StartSchedule();
  }
  // Sent on every tick, also the last, which listeners receive after the purchases have been
  // cleared.
  Notify(MSG_ACTIVITYSHOP_DISCOUNTSHOP_RESET_TIMER, count);
}

// The super points packs.

SuperPointsPackItemData& ActivityShopProxy::GetSuperPointsPackItemData(int activityID, int packID) {
  // Finds or makes the activity's record first, then the pack's inside it. Neither is checked
  // against the table nor saved here, so merely asking for the state of a pack can add an entry
  // without purchases.
  Ptr<SuperPointsShopData> shop;
  if (const Ptr<SuperPointsShopData>* found = data->superPointsShopDataDic.Find(activityID)) {
    shop = *found;
  } else {
    shop = Make<SuperPointsShopData>();
    shop->activityID = activityID;
    data->superPointsShopDataDic.Set(activityID, shop);
  }
  if (const Ptr<SuperPointsPackItemData>* found = shop->superPointsItemDatas.Find(packID)) return **found;
  auto item = Make<SuperPointsPackItemData>();
  item->packID = packID;
  item->activityID = activityID;
  shop->superPointsItemDatas.Set(packID, item);
  return *item;
}

// The activity stamina shop.

ActivityPhysicalShopData* ActivityShopProxy::CurrentShopData() {
  // The error is only logged and null still goes back, so callers must test the result, as
  // AlreadyBought does.
  if (!m_currentShopData)
    Logger::LogError("@ActivityShopProxy ActivityShop_ActivityPhysicalShop.CurrentShopData is null !");
  return m_currentShopData.Get();
}

ActivityPhysicalShopData* ActivityShopProxy::GetActivityPhysicalShopData(int activityID) {
  // Only an activity with a row in the stamina shop's table may get a record; the others answer
  // null, and nothing is stored for them.
  if (!UISystemShopControl::GetInstance().UIActivityPhysicalShopData().Row(activityID)) return nullptr;
  if (const Ptr<ActivityPhysicalShopData>* found = data->activityPhysicalShopDataDic.Find(activityID))
    return found->Get();
  auto record = Make<ActivityPhysicalShopData>();
  record->activityID = activityID;
  data->activityPhysicalShopDataDic.Set(activityID, record);
  SaveData();
  return record.Get();
}

bool ActivityShopProxy::AlreadyBought(int activityID) {
  const ActivityPhysicalShopData* record =
      activityID == -1 ? CurrentShopData() : GetActivityPhysicalShopData(activityID);
  return !record || record->buyTimes > 0;
}

void ActivityShopProxy::PhysicalBuyOnceTime(int activityID) {
  ActivityPhysicalShopData* record = GetActivityPhysicalShopData(activityID);
  if (!record) return;
  ++record->buyTimes;
  // Counted and saved before the message, so that listeners that look up the record find the new
  // count.
  SaveData();
  Notify(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_BUY_ONCE, activityID);
}

const UIActivityPhysicalShopTableData* ActivityShopProxy::GetCurrentActivityPhysicalShopTableData() const {
  // Until the user's rank is known there is no pack to show, even if the activity has a row.
  if (m_userRankID < 0) return nullptr;
  return UISystemShopControl::GetInstance().UIActivityPhysicalShopData().Row(CurrentActivityID);
}

void ActivityShopProxy::SetUserRank(int userRankID) {
  m_userRankID = userRankID;
  // The rank and the entry may come in either order, and the later one runs the entry steps: here
  // when the activity was entered first, in PhysicalEnter when the rank was known first. The
  // refresh message goes out in both cases.
  if (CurrentActivityID > 0 && !m_currentShopData) PhysicalEntrySteps();
  Notify(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_REFRESH);
}

void ActivityShopProxy::PhysicalEnter(int activityId) {
  CurrentActivityID = activityId;
  if (m_userRankID >= 0) PhysicalEntrySteps();
}

void ActivityShopProxy::PhysicalEntrySteps() {
  if (!UISystemShopControl::GetInstance().UIActivityPhysicalShopData().Row(CurrentActivityID)) return;
  ActivityPhysicalShopData* record = GetActivityPhysicalShopData(CurrentActivityID);
  if (!record) return;
  // Looked up again to share ownership: the call above returns a plain pointer, while the member
  // must keep the record alive for the countdown.
  if (const Ptr<ActivityPhysicalShopData>* found = data->activityPhysicalShopDataDic.Find(CurrentActivityID)) {
    m_currentShopData = *found;
  }
  StartScheduler();
}

void ActivityShopProxy::PhysicalExit() {
  // Only the countdown ends; the current record stays set, and its purchase can still be asked
  // for.
  if (m_schedulerID > 0) Scheduler::GetInstance().Unschedule(m_schedulerID);
  m_schedulerID = -1;
}

void ActivityShopProxy::StartScheduler() {
  if (!m_currentShopData) return;
  const int64_t now = Now();
  // The same daily rule as in the discount shop, for a single count: a purchase made yesterday is
  // cleared on entry today, one made earlier today still stands.
  if (m_currentShopData->lastRefreshTime <= 0 || !IsTheSameDay(now, m_currentShopData->lastRefreshTime)) {
    m_currentShopData->lastRefreshTime = now;
    m_currentShopData->buyTimes = 0;
    SaveData();
  }
  const int64_t next = NextResetOf(now);
  // At most one countdown may run, and it is replaced whenever the shop is entered or the day
  // turns.
  if (m_schedulerID > 0) Scheduler::GetInstance().Unschedule(m_schedulerID);
  m_schedulerID = -1;
  if (next > now) {
    m_schedulerID = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(next - now),
                                                      {this, &ActivityShopProxy::SchedulerCallback},
                                                      TimeType::LocalTimeIngorePause);
  } else {
    m_currentShopData->lastRefreshTime = now;
    m_currentShopData->buyTimes = 0;
    SaveData();
  }
}

void ActivityShopProxy::SchedulerCallback(int count) {
  // The stamp still holds the old day at this point, so StartScheduler sees a new day, renews it
  // and counts towards the next reset.
  if (count == 0 && m_currentShopData) {
    m_currentShopData->buyTimes = 0;
    SaveData();
    StartScheduler();
  }
  Notify(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_TIMER, count);
}

int ActivityShop_ActivityPhysicalShop::SystemShopID2ActivityID(int systemShopId) {
  // A shop id that belongs to no activity gives -1.
  return UISystemShopControl::GetInstance().UIActivityPhysicalShopData().ActivityOf(systemShopId).value_or(-1);
}

void ActivityShop_ActivityPhysicalShop::BuyOnceTime(int activityId) {
  if (ActivityShopProxy* store = ActivityShopProxy::Current()) store->PhysicalBuyOnceTime(activityId);
}

BuyButtonState ActivityShopProxy::GetBuyButtonState(int activityID, int packID) {
  const UISuperPointsPackTableData* row = SuperPointsTable().GetSuperPointsPackTableData(packID);
  // Fetched before the row is tested, so even an unknown pack gets a record; its state is then
  // AlreadyBuy.
  const SuperPointsPackItemData& counts = GetSuperPointsPackItemData(activityID, packID);
  if (!row) return BuyButtonState::AlreadyBuy;
  // Type 2 is the pack to collect, opened by buying the others. With two packs to buy, each
  // limited to 1, it is locked after the first purchase, ready after the second, and
  // AlreadyCollect once taken up to its own limit.
  if (row->UnlockType == 2) {
    if (counts.collectTimes >= row->BuyTimesLimit) return BuyButtonState::AlreadyCollect;
    for (const UISuperPointsPackTableData& other :
         superPointsTable.GetSuperPointsPackTableDatasByActivityID(activityID)) {
      // Packs to collect do not wait for one another; only those that are bought can hold the
      // lock.
      if (other.UnlockType == 2) continue;
      if (GetSuperPointsPackItemData(activityID, other.ID).buyTimes < other.BuyTimesLimit) return BuyButtonState::Lock;
    }
    return BuyButtonState::Collect;
  }
  if (row->UnlockType == 1 && counts.buyTimes < row->BuyTimesLimit) return BuyButtonState::CommonBuy;
  return BuyButtonState::AlreadyBuy;
}

void ActivityShopProxy::SuperPointsBuyOnceTime(int activityID, int packID) {
  // Adds without testing the limit; GetBuyButtonState compares the count with it afterwards.
  ++GetSuperPointsPackItemData(activityID, packID).buyTimes;
  SaveData();
}

void ActivityShopProxy::CollectOnceTime(int activityID, int packID) {
  // Kept apart from buyTimes: this count closes a pack to collect, while purchases open it.
  ++GetSuperPointsPackItemData(activityID, packID).collectTimes;
  SaveData();
}

bool ActivityShopProxy::ShowSuperPointsPackIcon(int activityID) {
  for (const int id : SuperPointsTable().GetSuperPointsPackIDsByActivityID(activityID)) {
    const BuyButtonState state = GetBuyButtonState(activityID, id);
    // The icon stays while some pack can be bought, collected or still unlocked. It goes when each
    // pack is used up, or when the activity has none.
    if (state == BuyButtonState::Lock || state == BuyButtonState::Collect || state == BuyButtonState::CommonBuy)
      return true;
  }
  return false;
}

// What the purchase flow counts.

void ActivityShop_DiscountShop::BuyOnceTime(int activityId, int goodsId) {
  if (ActivityShopProxy* store = ActivityShopProxy::Current()) store->DiscountBuyOnceTime(activityId, goodsId);
}

// The super points packs count in the activity last entered.
void ActivityShop_SuperPointsPack::BuyOnceTime(int packId) {
  if (ActivityShopProxy* store = ActivityShopProxy::Current()) {
    store->SuperPointsBuyOnceTime(store->DiscountActivityID(), packId);
  }
  // Asks for the button to be shown after each purchase, without looking at what is left to buy or
  // collect.
  Notify(MSG_ACTIVITYSHOP_SUPERPOINTS_SHOWICON, true);
}

void ActivityShop_MysteryJar::BuyOnceTime(int activityId, int bagId) {
  if (ActivityShopProxy* store = ActivityShopProxy::Current()) store->JarBuyOnceTime(activityId, bagId);
}

}  // namespace fern
