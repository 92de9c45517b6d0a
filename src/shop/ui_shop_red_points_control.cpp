/*
 * Collects the goods of a level's shop that deserve a dot, keyed by kind and then by page. One
 * shared result is cleared and refilled when the frame or the level changes or the caller forces
 * it: the pages are walked, their goods sorted into kinds, and new marks that cannot be shown are
 * dropped at the end. UIShopRedPointsControl only forwards to that singleton, so a later call for
 * another level overwrites what an earlier one returned.
 */
#include "shop/ui_shop_red_points_control.h"

#include "core/game_server.h"
#include "core/logger.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "shop/shop_control_new.h"
#include "shop/ui_shop_table_data_center.h"

namespace fern {
namespace {

using enum eShopRedPointsType;

// Drops the new goods that cannot be shown now, and what that leaves empty.
void FilterNewMarks(ShopRedPointsResult& result, ShopControl_new& shop) {
  // Leaves no empty page or kind behind, so that Contains(NEW_MARK) means at least one goods to
  // show.
  OrderedMap<int, std::vector<int>>* marks = result.Find(NEW_MARK);
  if (!marks) return;
  for (auto& [tab, goods] : *marks) {
    std::erase_if(goods, [&](int id) { return !shop.OnShelfGoodsShowOrNotFunction->CheckOnShelfGoodsShowOrNot(id); });
  }
  // Pages are removed in a second pass, over the keys, since removing them above would change the
  // map being walked.
  for (int tab : marks->Keys()) {
    if (marks->At(tab).empty()) marks->Remove(tab);
  }
  if (marks->Empty()) result.Remove(NEW_MARK);
}

}  // namespace

ShopRedPointsResult& CheckShopRedPoints_Logic::CheckShopRedPoints(int levelID, bool force) {
  const int frame = platform::Clock::FrameCount();
  // Only the last level asked for is remembered: levels 1, 2 and 1 in one frame are worked out
  // three times.
  if (!force && frame == m_lastCheckFrameCount && levelID == m_lastCheckLevelID) return m_ShopRedPointsResult;
  CheckShopRedPoints_logic(levelID);
  if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->shopControl_new)
    FilterNewMarks(m_ShopRedPointsResult, *player->shopControl_new);
  m_lastCheckFrameCount = frame;
  m_lastCheckLevelID = levelID;
  return m_ShopRedPointsResult;
}

void CheckShopRedPoints_Logic::AddResult(ShopRedPointsResult& result, eShopRedPointsType kind, int tabID, int goodsID) {
  result.GetOrAdd(kind).GetOrAdd(tabID).push_back(goodsID);
}

void CheckShopRedPoints_Logic::CheckShopRedPoints_logic(int levelID) {
  m_ShopRedPointsResult.Clear();
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->shopControl_new) return;
  ShopControl_new& shop = *player->shopControl_new;
  UIShopTableDataCenter& tables = UIShopTableDataCenter::GetInstance();
  const std::vector<int> tabs = tables.GetShopTabIDsByLevelID(levelID);
  shop.LimitFunction->CheckLimitGoods_PageRefreshTime(-1);
  for (int tab : tabs) {
    // The kara page takes its goods from KaraFunction rather than from the groups, and its gift is
    // marked only while it can be collected.
    if (tab == static_cast<int>(ShopTabType::KaraTab)) {
      const auto [gift, status] = shop.KaraFunction->GetKaraGiftStatus();
      if (status == KaraGiftStatus::CanCollect) AddResult(m_ShopRedPointsResult, KARA_REWARD, tab, gift);
      StorageList<int> goods;
      StorageList<int> rewards;
      shop.KaraFunction->GetKaraData(goods, rewards);
      for (int id : goods) {
        if (shop.IsShowNewMark(id)) AddResult(m_ShopRedPointsResult, NEW_MARK, tab, id);
      }
    } else {
      for (const auto& [group, goodsIds] : shop.GetTabGoodsIDsFunction->GetTabEffectiveGoodsIDs(tab, levelID)) {
        for (int id : goodsIds) {
          const ShopGoodsTableData* goods = tables.Goods(id);
          if (!goods) {
            Logger::LogWarning(
                Logger::StrFormat("@ShopRedPointControl Can't find the id = {0} in ShopGroupTable! exception = {1}", id,
                                  "no such goods"));
            continue;
          }
          if (!shop.OnOrOffShelfFunction->CheckGoodsOnOrOffShelf(*goods)) continue;
          // The checks run from collectible to new, and the first hit ends the turn, so a goods
          // gets one kind of dot at most. A box that cannot be collected now may still get a new
          // mark.
          if (goods->subFunctionType == SubFunctionType::DAILY_BOX &&
              shop.DailyBoxFunction->CheckDailyBoxCanCollect(id)) {
            AddResult(m_ShopRedPointsResult, DAIYL_BOX, tab, id);
            continue;
          }
          if (goods->subFunctionType == SubFunctionType::MONTHLY_CARD &&
              shop.MonthlyCardFunction->GetMonthlyCardCurrentCanCollectionTimes(id) >= 1) {
            AddResult(m_ShopRedPointsResult, MONTHLY_CARD, tab, id);
            continue;
          }
          // Boxes and cards are shut out so that one with nothing to collect does not count as a
          // free goods. The rest must be free, limited by day and have at least one left.
          if (goods->subFunctionType != SubFunctionType::DAILY_BOX &&
              goods->subFunctionType != SubFunctionType::MONTHLY_CARD && goods->currencyType == PayType::FREE &&
              goods->limitType == LimitedType::LIMIT_BY_DAY && shop.GetGoodsRemainingCount(id) >= 1) {
            AddResult(m_ShopRedPointsResult, FREE_GOODS_CAN_COLLECT, tab, id);
            continue;
          }
          if (shop.IsShowNewMark(id)) AddResult(m_ShopRedPointsResult, NEW_MARK, tab, id);
        }
      }
    }
    // The page as a whole is marked, so 0 takes the place of a goods ID.
    if (tab == static_cast<int>(ShopTabType::SpecialPackageTab) && shop.CommonFunction->IsShowSpecialTab())
      AddResult(m_ShopRedPointsResult, SPECIAL_TABLE, tab, 0);
  }
}

ShopRedPointsResult& UIShopRedPointsControl::CheckShopRedPoints(int levelID, bool force) {
  return CheckShopRedPoints_Logic::GetInstance().CheckShopRedPoints(levelID, force);
}

bool UIShopRedPointsControl::FreeGoodsCanBeCollect(int levelId) {
  const ShopRedPointsResult& result = CheckShopRedPoints(levelId, false);
  // Looking for the kind is enough, because AddResult creates a kind only together with its first
  // goods. Kara gifts, new marks and the special page do not count here.
  return result.Contains(MONTHLY_CARD) || result.Contains(DAIYL_BOX) || result.Contains(FREE_GOODS_CAN_COLLECT);
}

}  // namespace fern
