/*
 * Decides what the shop offers: which goods are on the shelf and unlocked, when pages are redrawn,
 * and how limits, kara gifts, the daily box and prices move. The functions share the record
 * ShopControlData and reach one another through ShopControl. A stamp for each refresh group drives
 * the timed part: CheckPageRefresh compares it with the present, moves it and draws new goods
 * through RefreshShopPage, whose notification makes ShopControl_LimitFunction restore the day
 * limits. That last step works only between RegisterEvent and UnregisterEvent.
 */
#include <algorithm>
#include <cmath>

#include "account/login_statistics.h"
#include "ads_analytics/ad_system.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/score/score_system_control.h"
#include "core/time/date_time.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "illustration/illustration_runtime_controller.h"
#include "level/level_persistent_controller.h"
#include "outpost/outpost_proxy.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "platform/app/clock.h"
#include "shop/messages.h"
#include "shop/shop_control_new.h"
#include "shop/shop_tab_type.h"
#include "shop/ui_shop_table_data_center.h"
#include "sprites/sprite_statistics_proxy.h"

namespace fern {
namespace {

UIShopTableDataCenter& Tables() { return UIShopTableDataCenter::GetInstance(); }

// The trusted time in milliseconds; nothing while the clock is not trusted.
std::optional<int64_t> TrustedNow() {
  const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
  if (!realtime || !realtime->Valid()) return std::nullopt;
  return realtime->GetCurrentTime();
}

// Whether the highest owned member of the chain has reached the level; a level of -1 asks only that the chain is open.
std::optional<bool> ChainReached(int chainId, int chainLevel) {
  const IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  // A locked chain gives nothing rather than false; both callers turn that into false with
  // value_or, so a locked chain neither takes goods off the shelf nor puts them on.
  if (book.IsChainLocked(chainId)) return std::nullopt;
  if (chainLevel == -1) return true;
  const int owned = book.GetOwnedMaxLevelInChain(chainId);
  if (owned == -1) return false;
  // The level is read from the merge table, and one that can't be parsed counts as 0. With
  // chainLevel 5, a ChainNumber of 4 gives false and 5 gives true.
  return TryParseInt(TableDatas::GetDataMerge(owned, "ChainNumber")).value_or(0) >= chainLevel;
}

bool CloudGroupUnlocked(int levelId, int groupId) {
  const Ptr<ILevelCacheProxy>& cache = GameServer::GetInstance().levelPersist;
  if (!cache) return false;
  const Ptr<Persistence::Level> level = cache->GetLevel(levelId);
  return level && level->dataController && level->dataController->IsUnlocked(groupId);
}

}  // namespace

int ShopControl_BaseFunction::GetAgeOfDay() {
  const Ptr<LoginStatistics>& statistics = GameServer::GetInstance().loginStatistics;
  const int days = statistics ? statistics->LoginDays() : 0;
  Logger::Log("ShopControl GetAgeOfDay ", days);
  return days;
}

// On and off the shelf.

bool ShopControl_OnOrOffShelfFunction::CheckGoodsOnOrOffShelf(int goodsID) const {
  const ShopGoodsTableData* goods = Tables().Goods(goodsID);
  return goods && CheckGoodsOnOrOffShelf(*goods);
}

// The off-shelf conditions are asked first and win: goods that meet one of them stay off even when
// their on-shelf conditions all hold.
bool ShopControl_OnOrOffShelfFunction::CheckGoodsOnOrOffShelf(const ShopGoodsTableData& goods) const {
  if (CheckOffShelfCondition(goods)) return false;
  return CheckOnShelfCondition(goods);
}

// One met condition takes the goods off, where CheckOnShelfCondition needs every one to hold.
// Types without a case are passed over.
bool ShopControl_OnOrOffShelfFunction::CheckOffShelfCondition(const ShopGoodsTableData& goods) const {
  for (const auto& [type, value] : goods.offShelfConditionsDic) {
    switch (type) {
      case OffShelfConditionType::Soldout: {
        const Ptr<ShopModel>* model = ShopControlData.goodsDatas.Find(goods.goodsID);
        if (!model || (*model)->remainingCount <= 0) return true;
        break;
      }
      case OffShelfConditionType::HeroicInstanceLevel:
        if (HeroicInstanceLevelOr(0) >= value.Int_1) return true;
        break;
      case OffShelfConditionType::ChainUnlock:
        if (ChainReached(value.Int_1, value.Int_2).value_or(false)) return true;
        break;
      case OffShelfConditionType::DateTime: {
        const std::optional<int64_t> now = TrustedNow();
        // DT is scaled by 1000 to match the milliseconds of the trusted time. Without a trusted
        // time the goods are taken off, and the on-shelf date check refuses them too, so dated
        // goods wait for a valid clock.
        if (!now || *now >= value.DT * 1000) return true;
        break;
      }
      default: break;
    }
  }
  return false;
}

bool ShopControl_OnOrOffShelfFunction::CheckOnShelfCondition(const ShopGoodsTableData& goods) const {
  for (const auto& [type, value] : goods.onShelfConditionsDic) {
    switch (type) {
      case OnShelfConditionType::LockStatus:
        // An Int_1 of 0 asks that the goods be unlocked; another value lets them on the shelf
        // while locked.
        if (value.Int_1 == 0 && !ShopControl.UnlockFunction->GetGoodsUnlockState(goods.goodsID)) return false;
        break;
      case OnShelfConditionType::Season:
        if (value.Int_1 != CurrentSeason()) return false;
        break;
      case OnShelfConditionType::ChainUnlocked:
        if (!ChainReached(value.Int_1, value.Int_2).value_or(false)) return false;
        break;
      case OnShelfConditionType::OutpostPlanComplete: {
        const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
        if (!outposts || !outposts->IsPlanPassed(value.Int_1)) return false;
        break;
      }
      case OnShelfConditionType::Birthday:
        if (GetAgeOfDay() < value.Int_1) return false;
        break;
      case OnShelfConditionType::DateTime: {
        const std::optional<int64_t> now = TrustedNow();
        if (!now || *now < value.DT * 1000) return false;
        break;
      }
      case OnShelfConditionType::CloudGroupUnlocked:
        if (!CloudGroupUnlocked(value.Int_1, value.Int_2)) return false;
        break;
      default: break;
    }
  }
  return true;
}

bool ShopControl_OnOrOffShelfFunction::CheckGoodsGroupOnShelf(int goodsGroupID) const {
  const ShopGroupTableData* group = Tables().ShopGroupTableDataDic.Find(goodsGroupID);
  return group && CheckGoodsGroupOnShelf(*group);
}

bool ShopControl_OnOrOffShelfFunction::CheckGoodsGroupOnShelf(const ShopGroupTableData& group) const {
  if (group.onShelfCondition_HeroicInstancelevel != -1 &&
      HeroicInstanceLevelOr(0) < group.onShelfCondition_HeroicInstancelevel)
    return false;
  return group.onShelfCondition_Season == -1 || group.onShelfCondition_Season == CurrentSeason();
}

int ShopControl_OnOrOffShelfFunction::CurrentSeason() {
  const TableRow row = BaseConfig(2001);
  // With Parameter2 at 10 and Parameter1 at 3, level 10 still gives season 1 and level 11 gives
  // season 3. Missing parameters count as 0 and 1.
  return HeroicInstanceLevelOr(0) <= row.Int("Parameter2", 0) ? 1 : row.Int("Parameter1", 1);
}

// Showing what is on the shelf.

bool ShopControl_OnShelfGoodsShowOrNotFunction::CheckOnShelfGoodsShowOrNot(int goodsID) const {
  const ShopGoodsTableData* goods = Tables().Goods(goodsID);
  if (!goods) return false;
  if (goods->currencyType == PayType::VIDEO_AD) return AdSystem::GetInstance().AdIsReady(goods->adID_VideoAD_Pay, true);
  return true;
}

// Unlocking.

bool ShopControl_UnlockFunction::GetGoodsUnlockState(int goodsID) const {
  const ShopGoodsTableData* goods = Tables().Goods(goodsID);
  if (!goods) return false;
  for (const auto& [type, value] : goods->unlockConditionsDic) {
    if (type == UnlockConditionType::HeroicInstanceLevel && !CheckUnlockCondition_HeroicInstanceLevel(value))
      return false;
    if (type == UnlockConditionType::StarCount && !CheckUnlockCondition_StarsCount(value)) return false;
  }
  return true;
}

bool ShopControl_UnlockFunction::CheckUnlockCondition_HeroicInstanceLevel(int heroicInstanceLevel) {
  return HeroicInstanceLevelOr(0) >= heroicInstanceLevel;
}

bool ShopControl_UnlockFunction::CheckUnlockCondition_StarsCount(int starCount) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->star && player->star->Star() >= starCount;
}

// Timed refreshes.

bool ShopControl_PageRefreshFunction::CheckPageRefresh(int pageID, int& timer, bool runRealRefreshLogic) {
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(pageID);
  // With runRealRefreshLogic false this is a probe: it answers whether a refresh is due and sets
  // the timer, but changes nothing in the record. The timer is 0 for a page without a period and
  // -1 when the clock is behind the stamp.
  const int period = tab ? tab->AutoRefreshTime() : -1;
  if (period == -1 || period <= 0) {
    timer = 0;
    return false;
  }
  const int group = tab->refreshGroup;
  const int64_t now = TimeHelper::GetTimeStamp(false);
  const int64_t* stamp = ShopControlData.pageGroupRefreshTimeStamp.Find(group);
  if (!stamp) {
    // A group without a stamp starts from today's local midnight plus two seconds, so its periods
    // are not counted from the player's first visit. Both modes answer true, but only a real run
    // keeps the stamp.
    platform::CivilTime today = platform::Clock::ToLocal(now);
    today.hour = 0;
    today.minute = 0;
    today.second = 2;
    const int64_t base = platform::Clock::FromLocal(today);
    if (runRealRefreshLogic) {
      ShopControlData.pageGroupRefreshTimeStamp.Set(group, base);
      ShopControl.StartSaveData();
      RefreshShopPage(group);
    }
    timer = static_cast<int>(period - (now - base));
    return true;
  }
  const int64_t last = *stamp;
  if (now < last) {
    timer = -1;
    return false;
  }
  // Whole periods are counted so that the stamp stays on its grid however late the check comes.
  // With a stamp of 1000, a period of 300 and now at 1750, two periods have passed, the stamp
  // moves to 1600 and the timer is 150. Several missed periods still cause one redraw.
  const int64_t periods = (now - last) / period;
  timer = static_cast<int>(last + (periods + 1) * period - now);
  if (!runRealRefreshLogic) return periods > 0;
  ShopControlData.pageGroupRefreshTimeStamp.Set(group, last + periods * period);
  if (periods < 1) return false;
  ShopControl.StartSaveData();
  // The stamp is moved before this call because the redraw notifies listeners, and one that
  // checked the page again would otherwise find the same period still due.
  RefreshShopPage(group);
  return true;
}

void ShopControl_PageRefreshFunction::StarAllSchedule() {
  // The tabs of a group share one stamp and one countdown, so the first tab stands for them all;
  // an empty group is skipped because front() needs an element.
  for (const auto& [group, tabs] : Tables().ShopTabGroupID2TabIDs) {
    if (!tabs.empty()) StarSchedule(tabs.front());
  }
}

void ShopControl_PageRefreshFunction::StopAllSchedule() {
  for (const auto& [group, tabs] : Tables().ShopTabGroupID2TabIDs) {
    if (!tabs.empty()) StopSchedule(tabs.front());
  }
}

void ShopControl_PageRefreshFunction::StarSchedule(int pageID) {
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(pageID);
  if (!tab) return;
  int timer = 0;
  CheckPageRefresh(pageID, timer, true);
  if (timer < 0) return;
  StartCountdown(tab->refreshGroup, pageID, timer);
}

void ShopControl_PageRefreshFunction::StartCountdown(int group, int page, int seconds) {
  // Each group has at most one countdown. The reference points into the map, so the id assigned
  // below replaces the one just unscheduled.
  int& id = m_pageGroupRefreshSchedulerIDsDic.GetOrAdd(group);
  if (id == 0) id = -1;
  if (id > 0) Scheduler::GetInstance().Unschedule(id);
  id = Scheduler::GetInstance().Schedule(0, 1000, std::max(1, seconds),
                                         {this,
                                          [this, group, page](int left) {
                                            Notify(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH_SCHEDULE, group, left);
                                            // At zero the page is checked again for real, which
                                            // redraws it if due and starts the next countdown, so
                                            // a single start keeps the group running.
                                            if (left == 0) StarSchedule(page);
                                          }},
                                         true);
}

void ShopControl_PageRefreshFunction::StopSchedule(int pageID) {
  if (pageID == static_cast<int>(ShopTabType::KaraTab)) return;
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(pageID);
  if (!tab) return;
  const int* id = m_pageGroupRefreshSchedulerIDsDic.Find(tab->refreshGroup);
  if (id && *id > 0) Scheduler::GetInstance().Unschedule(*id);
}

void ShopControl_PageRefreshFunction::ManualRefreshPage(int pageId) {
  if (pageId == static_cast<int>(ShopTabType::KaraTab)) return;
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(pageId);
  if (!tab || tab->refreshGroup == -1) return;
  // A bought refresh starts a full period from now: with a period of 3600 bought at 5000, the next
  // is due at 8600. Countdown and stamp have to move together, or the countdown would end when
  // CheckPageRefresh finds nothing due.
  StartCountdown(tab->refreshGroup, pageId, tab->AutoRefreshTime());
  ShopControlData.pageGroupRefreshTimeStamp.Set(tab->refreshGroup, TimeHelper::GetTimeStamp(false));
  RefreshShopPage(tab->refreshGroup, true);
  // Bought: the new goods go to the disk with the diamonds that paid for them.
  ShopControl.SavePaidNow();
}

void ShopControl_PageRefreshFunction::RefreshShopPage(int pageGroupID, bool unlikeTheLast) {
  const std::vector<int>* tabs = Tables().ShopTabGroupID2TabIDs.Find(pageGroupID);
  if (!tabs) return;
  for (int tab : *tabs) {
    // DrawUnlike compares with the goods still in the record, so it has to run before Set replaces
    // them. The notification follows the store so that listeners find the new goods.
    ShopControlData.pageRandomGoodsIDs.Set(tab, unlikeTheLast ? DrawUnlike(tab) : GetRandomGoodsInPage(tab));
    Notify(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH, tab);
  }
  ShopControl.StartSaveData();
}

namespace {

// The goods a page offers, whatever their order or group.
std::vector<int> OfferedSet(const StorageDictionary<int, StorageList<int>>& page) {
  std::vector<int> goods;
  for (const auto& [group, ids] : page) goods.insert(goods.end(), ids.begin(), ids.end());
  std::ranges::sort(goods);
  return goods;
}

}  // namespace

// Draws the page again until its goods differ from those on offer. A page whose groups hold no more goods than they
// show can only give the same set, so the draws stop after a few tries rather than loop.
StorageDictionary<int, StorageList<int>> ShopControl_PageRefreshFunction::DrawUnlike(int pageId) const {
  constexpr int kTries = 32;
  StorageDictionary<int, StorageList<int>> drawn = GetRandomGoodsInPage(pageId);
  const StorageDictionary<int, StorageList<int>>* last = ShopControlData.pageRandomGoodsIDs.Find(pageId);
  if (!last) return drawn;
  const std::vector<int> before = OfferedSet(*last);
  for (int attempt = 1; attempt < kTries && OfferedSet(drawn) == before; ++attempt)
    drawn = GetRandomGoodsInPage(pageId);
  return drawn;
}

StorageDictionary<int, StorageList<int>> ShopControl_PageRefreshFunction::GetRandomGoodsInPage(int pageId) const {
  StorageDictionary<int, StorageList<int>> goods;
  const std::vector<int>* groups = Tables().TabID2GroupIDsDic.Find(pageId);
  if (!groups) return goods;
  for (int group : *groups) {
    if (ShopControl.OnOrOffShelfFunction->CheckGoodsGroupOnShelf(group))
      goods.Set(group, StorageList<int>(Tables().GetEffectiveGoodsIDsInGroup(group)));
  }
  return goods;
}

// Day limits.

void ShopControl_LimitFunction::RegisterEvent() {
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH, {this, &ShopControl_LimitFunction::ShopPageRefreshFunc});
}

void ShopControl_LimitFunction::UnregisterEvent() { subscriptions.Clear(); }

void ShopControl_LimitFunction::ShopPageRefreshFunc(int pageId) {
  if (const std::vector<int>* goods = Tables().TabID2DailyLimitGoodsID.Find(pageId)) {
    for (int goodsID : *goods) ShopControl.ResetRemainingCount(goodsID);
  }
  ShopControl.RefreshShopRedPoint();
}

// A due period is served by the refresh itself, which moves the stamp: the limits are restored once a period, and
// the page's goods drawn anew with them, as the shop window would on opening.
bool ShopControl_LimitFunction::CheckLimitGoods_PageRefreshTime(int pageId) {
  auto check = [this](int page) {
    if (!Tables().TabID2DailyLimitGoodsID.Contains(page)) return false;
    int timer = 0;
    if (!ShopControl.PageRefreshFunction->CheckPageRefresh(page, timer, false)) return false;
    return ShopControl.PageRefreshFunction->CheckPageRefresh(page, timer, true);
  };
  if (pageId != -1) return check(pageId);
  bool any = false;
  // The |= runs the check for every page even after one was due. Pages of one group share a stamp:
  // the first to refresh moves it and redraws the group's other tabs as well.
  for (int page : Tables().TabID2DailyLimitGoodsID.Keys()) any |= check(page);
  return any;
}

// The kara gifts.

bool ShopControl_KaraFunction::GetKaraData(StorageList<int>& karaGoods, StorageList<int>& karaRewards) {
  // The time check comes first because it may replace both lists; the draw after it fills a record
  // that holds no kara goods.
  CheckKaraTime();
  if (ShopControlData.karaGoodsIDs.empty()) RefreshKaraData();
  karaGoods = ShopControlData.karaGoodsIDs;
  karaRewards = ShopControlData.karaRewardIDs;
  return false;
}

// Draws anew once for each boundary of the kara page's refresh group, kept in the record's kara stamp, however often
// it is asked while the boundary is due.
bool ShopControl_KaraFunction::CheckKaraTime() {
  int timer = 0;
  const int kara = static_cast<int>(ShopTabType::KaraTab);
  // This probe leaves the group's stamp alone, so the page can stay due across many calls; the
  // kara stamp compared below keeps the goods from being redrawn on each.
  if (!ShopControl.PageRefreshFunction->CheckPageRefresh(kara, timer, false)) return false;
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(kara);
  const int64_t* stamp = tab ? ShopControlData.pageGroupRefreshTimeStamp.Find(tab->refreshGroup) : nullptr;
  const int period = tab ? tab->AutoRefreshTime() : -1;
  const int64_t now = TimeHelper::GetTimeStamp(false);
  // The boundary is the start of the period that now falls in: stamp 1000, period 300 and now 1750
  // give 1600. A kara stamp of 1300 then leads to a draw, and at 1800 the boundary is still 1600,
  // so nothing more is drawn. Without a stamp or period, the start of the UTC day serves.
  const int64_t boundary = stamp && period > 0 ? *stamp + (now - *stamp) / period * period : now - now % 86400;
  if (ShopControlData.karaShopRefreshTimeStamp >= boundary) return false;
  ShopControlData.karaShopRefreshTimeStamp = boundary;
  RefreshKaraData();
  return true;
}

void ShopControl_KaraFunction::RefreshKaraData() {
  // The outgoing goods are reset as well as the incoming ones, so these two loops have to run
  // before the lists are replaced and the old ids lost.
  for (int id : ShopControlData.karaGoodsIDs) ShopControl.ResetRemainingCount(id);
  for (int id : ShopControlData.karaRewardIDs) ShopControl.ResetRemainingCount(id);
  ShopControlData.karaGoodsIDs = Tables().GetRandomKaraGoodsIDs();
  ShopControlData.karaRewardIDs = Tables().GetRandomKaraRewardIDs();
  for (int id : ShopControlData.karaGoodsIDs) ShopControl.ResetRemainingCount(id);
  for (int id : ShopControlData.karaRewardIDs) ShopControl.ResetRemainingCount(id);
  ShopControl.RefreshShopRedPoint();
  ShopControl.StartSaveData();
}

std::pair<int, KaraGiftStatus> ShopControl_KaraFunction::GetKaraGiftStatus() {
  StorageList<int> goods;
  StorageList<int> rewards;
  GetKaraData(goods, rewards);
  if (rewards.empty()) return {-1, KaraGiftStatus::CannotCollectYet};
  const int reward = rewards.front();
  // Only the first reward is looked at, and a spent one is reported as collected before the goods
  // are considered. Goods with counts 0, 0 and 1 still hold the reward back.
  if (ShopControl.GetGoodsRemainingCount(reward) < 1) return {reward, KaraGiftStatus::AlreadyCollect};
  const bool allSold =
      std::ranges::all_of(goods, [this](int id) { return ShopControl.GetGoodsRemainingCount(id) < 1; });
  return {reward, allSold ? KaraGiftStatus::CanCollect : KaraGiftStatus::CannotCollectYet};
}

// The daily box.

int ShopControl_DailyBoxFunction::GetDailyBoxIndex(int goodsID) {
  const ShopGoodsTableData* goods = Tables().Goods(goodsID);
  if (!goods || goods->subFunctionType != SubFunctionType::DAILY_BOX) return -1;
  const int age = GetAgeOfDay();
  if (age == 0) {
    Logger::Log("ShopControl GetDailyBoxIndex 日历系统返回生日为0，则返回每日宝箱索引-1");
    return -1;
  }
  const int boxes = Tables().GetDailyBoxCountInGroup(goods->idOrNumber_GoodsType);
  if (boxes <= 0) return -1;
  const Ptr<ShopModel> model = ShopControl.GetShopModelData_ByID(goodsID);
  // A box last collected on an earlier login day gets its count back here, so merely asking for
  // the index can change the record.
  if (model && model->lastTimeOfDailyBoxCollect < age) ShopControl.ResetRemainingCount(goodsID);
  // Boxes are numbered from 1 and go round: with 7 boxes, day 7 gives 7 and day 8 gives 1. The
  // remainder 0 stands for the last box.
  const int index = age % boxes;
  return index == 0 ? boxes : index;
}

bool ShopControl_DailyBoxFunction::CheckDailyBoxCanCollect(int goodsID) {
  const int age = GetAgeOfDay();
  if (age == 0) {
    Logger::Log("ShopControl GetDailyBoxIndex 日历系统返回生日为0，则返回每日宝箱索引-1");
    return false;
  }
  const Ptr<ShopModel> model = ShopControl.GetShopModelData_ByID(goodsID);
  // The box opens once for each value of the login day count: collected on day 5, it is refused
  // while the count is 5 and allowed at 6.
  if (!model || model->lastTimeOfDailyBoxCollect >= age) return false;
  ShopControl.ResetRemainingCount(goodsID);
  return true;
}

void ShopControl_DailyBoxFunction::CollectDailyBox(int goodsID) {
  const Ptr<ShopModel> model = ShopControl.GetShopModelData_ByID(goodsID);
  if (!model) return;
  // Nothing here tests whether the box is due, so callers have to ask CheckDailyBoxCanCollect
  // first. Recording the day is what makes that check refuse a second collection.
  model->lastTimeOfDailyBoxCollect = GetAgeOfDay();
  ShopControl.ReduceGoodsRemainingCount(goodsID, 1);
  ShopControl.StartSaveData();
}

// The goods of a page.

StorageDictionary<int, StorageList<int>> ShopControl_GetTabGoodsIDsFunction::GetTabEffectiveGoodsIDs(int tabID,
                                                                                                     int levelID) {
  const std::vector<int> groups = Tables().GetEffectiveGroupIDs_By_LevelID_TabID(levelID, tabID);
  StorageDictionary<int, StorageList<int>>* stored = ShopControlData.pageRandomGoodsIDs.Find(tabID);
  if (!stored) {
    StorageDictionary<int, StorageList<int>> fresh;
    for (int group : groups) fresh.Set(group, StorageList<int>(Tables().GetEffectiveGoodsIDsInGroup(group)));
    ShopControl.StartSaveData();
    return fresh;
  }
  // The stored page is brought in line with the tables rather than redrawn, so goods already on
  // offer stay. Missing or empty groups are filled before outdated groups and goods are removed; a
  // group emptied by that last step is returned empty and filled on the next call.
  for (int group : groups) {
    StorageList<int>* goods = stored->Find(group);
    if (!goods)
      stored->Set(group, StorageList<int>(Tables().GetEffectiveGoodsIDsInGroup(group)));
    else if (goods->empty())
      *goods = StorageList<int>(Tables().GetEffectiveGoodsIDsInGroup(group));
  }
  for (int group : stored->Keys()) {
    if (std::ranges::find(groups, group) == groups.end()) stored->Remove(group);
  }
  for (auto& [group, goods] : *stored) {
    const ShopGroupTableData* row = Tables().ShopGroupTableDataDic.Find(group);
    if (!row) continue;
    std::erase_if(goods, [row](int id) { return std::ranges::find(row->goodsIDs, id) == row->goodsIDs.end(); });
  }
  ShopControl.StartSaveData();
  return *stored;
}

// The special page.

bool ShopControl_CommonFunction::IsShowSpecialTab() const {
  if (ShopControlData.showSpecialTabTime.empty()) return true;
  const std::optional<DateTime> opened = DateTime::TryParse(ShopControlData.showSpecialTabTime);
  if (!opened) return false;
  const DateTime now = DateTime::UtcNow();
  // Calendar days in UTC are compared, not hours passed: opened at 23:50, the page shows again at
  // 00:10.
  return opened->Year() != now.Year() || opened->Month() != now.Month() || opened->Day() != now.Day();
}

void ShopControl_CommonFunction::OpenShopInHomeland() {
  ShopControlData.showSpecialTabTime = DateTime::UtcNow().ToString();
  ShopControl.StartSaveData();
}

void ShopControl_CommonFunction::CheckPrice(const ShopGoodsTableData& goods, ShopModel& model) const {
  // A ceiling of -1 leaves the price without bounds. Otherwise std::clamp needs a lower bound no
  // greater than the upper, so the table's ceilingPrice must not be below initialPrice.
  auto clamp = [&](float price) {
    return goods.ceilingPrice == -1 ? price
                                    : std::clamp(price, goods.initialPrice, static_cast<float>(goods.ceilingPrice));
  };
  switch (goods.priceCalculationMathodType) {
    case PriceCalculationMethodType::INITIALPRICE: model.currentPrice = goods.initialPrice; break;
    case PriceCalculationMethodType::INCREASE_BY_CUMULATIVE_PURCHASE_TIMES: {
      const float price = goods.initialPrice + static_cast<float>(model.buyTimes * goods.incrment);
      if (price != model.currentPrice && goods.ceilingPrice != -1) model.currentPrice = clamp(price);
      break;
    }
    case PriceCalculationMethodType::CALCULATE_BY_AVAILABLE_DRAGONHOUSE_QUANTITY:
    case PriceCalculationMethodType::CALCULATE_BY_AVAILABLE_COINBANK_QUANTITY:
    case PriceCalculationMethodType::CALCULATE_BY_AVAILABLE_STONEBANK_QUANTITY: {
      // The chain is derived from the enum's number, so renumbering these three types would count
      // other chains. With initialPrice 10, incrment 5 and a count of 4 the price is 30, which a
      // ceiling of 25 cuts to 25.
      const int chain = static_cast<int>(goods.priceCalculationMathodType) + 303;
      model.currentPrice = clamp(goods.initialPrice + static_cast<float>(goods.incrment * GetCount(chain)));
      break;
    }
  }
}

// Members further up a chain weigh three times the one below.
int ShopControl_CommonFunction::GetCount(int mergeGroupId) {
  const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
  if (!statistics) return 0;
  OrderedMap<int, int> counts = statistics->GetChainCount(mergeGroupId);
  for (const auto& [id, count] : statistics->GetChainCountInBubble(mergeGroupId)) counts.GetOrAdd(id) += count;
  int total = 0;
  int position = 0;
  for (const auto& [id, count] : counts) {
    // The weight follows an entry's place in the map, not its level: the first two weigh 1, the
    // next 3, then 9. Counts of 2, 1, 4 and 1 give 2 + 1 + 12 + 9 = 24.
    total += count * static_cast<int>(std::pow(3, std::max(0, position - 1)));
    ++position;
  }
  return total;
}

}  // namespace fern
