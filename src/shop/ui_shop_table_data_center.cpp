/*
 * Loads the shop's config tables when the object is built, and answers lookups over pages, groups,
 * goods, daily boxes and kara goods. Init turns rows into structs and builds indexes from level
 * and page to group IDs; a lookup goes from an index to the group and from there to its goods.
 * Groups of the shared level count for every level, so the lookups that include them read them
 * first. Page and group lists are cached per level, while shelf checks and random draws are made
 * on each call, the former through the player's shop control.
 */
#include "shop/ui_shop_table_data_center.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "shop/shop_control_new.h"

namespace fern {
namespace {

// The shop's cells: a number that is missing or does not parse is 0.
int IntCell(const TableRow& row, std::string_view column) { return TryParseInt(row.Get(column)).value_or(0); }
float FloatCell(const TableRow& row, std::string_view column) { return TryParseFloat(row.Get(column)).value_or(0.0f); }

// Currency takes its icon from the goods image, a sprite from the show image or its own ID. A type
// in neither helper, such as DAILYBOX, keeps icon 0.
bool IsCurrency(GoodsType type) {
  return type == GoodsType::GOLD || type == GoodsType::ORE || type == GoodsType::DIAMOND ||
         type == GoodsType::PHYSICAL || type == GoodsType::GOLD_HEROIC;
}
bool IsSprite(GoodsType type) {
  return type == GoodsType::ARTICLE || type == GoodsType::CHARACTER || type == GoodsType::THUNDER;
}

// Six numbers between points: year, month, day, hour, minute, second, in the device's time.
std::optional<int64_t> ParseDate(MaybeText cell) {
  if (!cell) return std::nullopt;
  std::vector<int> parts;
  size_t start = 0;
  const std::string_view text = *cell;
  // The last number has no point after it, so the end of the text closes it. Empty parts are
  // skipped: "1.2.3.4.5.6" gives six numbers, while "1.2.3" gives three and therefore no date.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('.', start), text.size());
    if (end > start) {
      const std::optional<int> part = TryParseInt(text.substr(start, end - start));
      if (!part) return std::nullopt;
      parts.push_back(*part);
    }
    start = end + 1;
  }
  if (parts.size() != 6) return std::nullopt;
  return platform::Clock::FromLocal({parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]});
}

// The first slot's column carries no number: "Quantity" for 1, "Quantity2" for 2.
std::string Numbered(std::string_view column, int n) {
  return n == 1 ? std::string(column) : Format("{0}{1}", column, n);
}

// Packs both IDs into one key, with the level in the upper 32 bits. The unsigned cast keeps a
// negative page from spilling into the level's half. Level 3 and page 2 give 3 * 2^32 + 2 =
// 12884901890.
int64_t PageKey(int levelID, int tabID) { return (static_cast<int64_t>(levelID) << 32) ^ static_cast<uint32_t>(tabID); }

}  // namespace

int ShopTabTableData::AutoRefreshTime() const {
  // "No refresh" is -1 as the table writes it: the buff lengthens only a real period.
  if (autoRefreshTime == -1) return -1;
  const WarnetPassavant* pass = GameServer::GetInstance().warnetPassavant.Get();
  // Without a pass the buff is 0 and the period stays as the table has it. A buff of 0.25 turns
  // 3600 seconds into 4500, and floor cuts off any fraction.
  const float buff = pass ? pass->ShopBuff() : 0.0f;
  return static_cast<int>(std::floor((1.0f + buff) * static_cast<float>(autoRefreshTime)));
}

// A show image of -1 means that the sprite's own ID serves as the icon: ID 501 with -1 gives 501,
// with 77 it gives 77. It reads the other fields, so they must be filled first.
void ShopGoodsItemTableData::JudgeIconID() {
  if (IsCurrency(goodsType))
    IconID = goodsImageId;
  else if (IsSprite(goodsType))
    IconID = showImageId == -1 ? idOrNumber_GoodsType : showImageId;
}

UIShopTableDataCenter::UIShopTableDataCenter() { Init(); }

// Every number is read as a decimal and cut toward zero; a card without its first row is no card.
void UIMonthlyCardData::Init() {
  if (m_alreadyInit) return;
  // Set before the rows are read, so a missing card row is not looked for again on a later call.
  m_alreadyInit = true;
  const auto number = [](const TableRow& row, std::string_view column) {
    return static_cast<int64_t>(std::trunc(TryParseFloat(row.Get(column)).value_or(0.0f)));
  };
  const TableRow card = BaseConfig(MSGID_0);
  if (!card) return;
  UIMonthlyCardTableData data{.GoodsID = static_cast<int>(number(card, "Parameter1")),
                              .TotalDays = static_cast<int>(number(card, "Parameter2")),
                              .Price = TryParseFloat(card.Get("Parameter3")).value_or(0.0f),
                              .GoodsPayID = card.Text("Parameter6")};
  for (const char* rowId : {MSGID_1, MSGID_2}) {
    const TableRow goods = BaseConfig(rowId);
    if (!goods) continue;
    const MonthlyCardGoodsItem item{.GoodsType = number(goods, "Parameter1"),
                                    .GoodsCount = static_cast<int>(number(goods, "Parameter2")),
                                    .ArticleUIShowID = static_cast<int>(number(goods, "Parameter3"))};
    data.GoodsDic.TryAdd(item.GoodsType, item);
  }
  MonthlyCardID = data.GoodsID;
  TableDatasDic.TryAdd(data.GoodsID, data);
}

void UIShopTableDataCenter::Init() {
  // The flag is raised only at the end, once the last index is built. It keeps a second call from
  // appending every ID to the lists again.
  if (m_alreadyInit) return;
  MonthlyCardData.Init();
  for (const TableRow& row : TableRow::All("table_shop_page_new")) {
    ShopTabTableData tab{.tabID = row.Id(),
                         .displayInterfaceType = static_cast<DisPlayInterfaceType>(IntCell(row, "DisplayInterface")),
                         .refreshGroup = IntCell(row, "RefreshGroup"),
                         .autoRefreshTime = IntCell(row, "RefreshTime"),
                         .manualRefreshPrice = IntCell(row, "RefreshPrice"),
                         .tabIconName = row.Text("TabIcon"),
                         .tabNameKey = row.Text("TabNameKey"),
                         .tabDescKey = row.Text("TabExplainKey")};
    // A refresh group of -1 keeps the page out of the group index. The index is filled before the
    // page is moved into its map.
    if (tab.refreshGroup != -1) ShopTabGroupID2TabIDs.GetOrAdd(tab.refreshGroup).push_back(tab.tabID);
    ShopTabTableDataDic.Set(tab.tabID, std::move(tab));
  }
  for (const TableRow& row : TableRow::All("table_shop_group_new")) {
    const int levelID = IntCell(row, "LevelID");
    // A level of -1 drops the whole row, so no index knows the group.
    if (levelID == -1) continue;
    ShopGroupTableData group{.goodsGroupID = row.Id(),
                             .levelID = levelID,
                             .shopTabID = IntCell(row, "ShopTab"),
                             .onShelfCondition_HeroicInstancelevel = IntCell(row, "HomeLevel"),
                             .onShelfCondition_Season = IntCell(row, "ShelfSeason"),
                             .upperLimit_RandomCount = IntCell(row, "UpperNum"),
                             .groupIconID = IntCell(row, "GroupIcon"),
                             .groupNameKey = row.Text("ShopGroupNameKey")};
    // The list ends at the first -1: cells 11, 12, -1, 13 give 11 and 12 only.
    for (int n = 1; n <= kMostGoodsInGroup; ++n) {
      const int goods = IntCell(row, Format("ShopID{0}", n));
      if (goods == -1) break;
      group.goodsIDs.push_back(goods);
    }
    // Every group ID put into an index is also stored in ShopGroupTableDataDic. The lookups rely
    // on that when they call At for an indexed ID without a check.
    LevelID2GroupIDsDic.GetOrAdd(levelID).push_back(group.goodsGroupID);
    TabID2GroupIDsDic.GetOrAdd(group.shopTabID).push_back(group.goodsGroupID);
    ShopGroupTableDataDic.Set(group.goodsGroupID, std::move(group));
  }
  for (const TableRow& row : TableRow::All("table_shop_new")) {
    ShopGoodsTableData goods;
    goods.goodsID = row.Id();
    goods.subFunctionType = static_cast<SubFunctionType>(IntCell(row, "SubFunction"));
    goods.goodsType = static_cast<GoodsType>(IntCell(row, "GoodsType"));
    goods.idOrNumber_GoodsType = IntCell(row, "IDOrNumber_GoodsType");
    goods.quantity = IntCell(row, "Quantity");
    if (IsCurrency(goods.goodsType)) {
      goods.goodsIconID = IntCell(row, "GoodsImageID");
    } else if (IsSprite(goods.goodsType)) {
      goods.goodsIconID = row.Text("ShowImageId") == "-1" ? goods.idOrNumber_GoodsType : IntCell(row, "ShowImageId");
    }
    // Unlike a group's goods list, an empty slot does not end the search: slots 1 and 3 filled,
    // with slot 2 at -1, give two contents.
    for (int n = 1; n <= 6; ++n) {
      ShopGoodsItemTableData item{.goodsType = static_cast<GoodsType>(IntCell(row, Numbered("GoodsType", n))),
                                  .idOrNumber_GoodsType = IntCell(row, Numbered("IDOrNumber_GoodsType", n)),
                                  .quantity = IntCell(row, Numbered("Quantity", n)),
                                  .showImageId = IntCell(row, Numbered("ShowImageId", n)),
                                  .goodsImageId = IntCell(row, Numbered("GoodsImageID", n)),
                                  .IgnoreUpperLimit = IntCell(row, Numbered("IgnoreUpperLimit", n)) == 1};
      if (item.goodsType == GoodsType::NONE) continue;
      item.JudgeIconID();
      goods.goodsItemDataList.push_back(item);
    }
    for (int n = 1; n <= 3; ++n) {
      const int drop = IntCell(row, Format("DropID_AdditionalGift{0}", n));
      if (drop != -1) goods.dropIDs_AdditionalGifts.push_back(drop);
    }
    goods.currencyType = static_cast<PayType>(IntCell(row, "CurrencyType"));
    goods.initialPrice = FloatCell(row, "InitialPrice");
    goods.originalPrice = FloatCell(row, "OriginalPrice");
    goods.priceCalculationMathodType =
        static_cast<PriceCalculationMethodType>(IntCell(row, "PriceCalculationMethodType"));
    goods.ceilingPrice = IntCell(row, "CeilingPrice");
    goods.incrment = IntCell(row, "Increment");
    goods.adID_VideoAD_Pay = IntCell(row, "adID");
    goods.limitType = static_cast<LimitedType>(IntCell(row, "LimitedType"));
    goods.days_Limit = IntCell(row, "Days");
    goods.quantity_Limit = IntCell(row, "LimitQuantity");
    goods.quantityLimit_CDTime = IntCell(row, "LimitQuantityCD");
    goods.numberEveryDay_Limit = IntCell(row, "LimitNumber");
    // Conditions enter the three maps only when the table sets them, so a missing key means that
    // the goods has no such condition. For the number cells below, -1 is what leaves a condition
    // out.
    if (const int level = IntCell(row, "Unlock_HeroicInstanceLevel"); level != -1)
      goods.unlockConditionsDic.Set(UnlockConditionType::HeroicInstanceLevel, level);
    if (const int stars = IntCell(row, "Unlock_Stars"); stars != -1)
      goods.unlockConditionsDic.Set(UnlockConditionType::StarCount, stars);
    auto onShelf = [&](OnShelfConditionType type, std::string_view column) {
      if (const int value = IntCell(row, column); value != -1) goods.onShelfConditionsDic.Set(type, {.Int_1 = value});
    };
    onShelf(OnShelfConditionType::LockStatus, "OnShelf_LockStatus");
    onShelf(OnShelfConditionType::Season, "OnShelf_Season");
    if (const int chain = IntCell(row, "OnShelf_ChainID"); chain != -1)
      goods.onShelfConditionsDic.Set(OnShelfConditionType::ChainUnlocked,
                                     {.Int_1 = chain, .Int_2 = IntCell(row, "OnShelf_ChainIDLevel")});
    onShelf(OnShelfConditionType::OutpostPlanComplete, "OnShelf_PlanID");
    onShelf(OnShelfConditionType::Birthday, "OnShelf_Birthday");
    // The cell is compared as text because a date with its points is no plain number. One that
    // ParseDate rejects adds no condition, the same as "-1".
    if (row.Text("OnShelf_Date") != "-1") {
      if (const std::optional<int64_t> date = ParseDate(row.Get("OnShelf_Date")))
        goods.onShelfConditionsDic.Set(OnShelfConditionType::DateTime, {.DT = *date});
    }
    // Both cells must be set: level 4 with group -1 adds nothing.
    if (const int level = IntCell(row, "OnShelf_CloudLevelID"), group = IntCell(row, "OnShelf_CloudLevelGroupID");
        level != -1 && group != -1)
      goods.onShelfConditionsDic.Set(OnShelfConditionType::CloudGroupUnlocked, {.Int_1 = level, .Int_2 = group});
    if (IntCell(row, "OffShelf_Soldout") == 1)
      goods.offShelfConditionsDic.Set(OffShelfConditionType::Soldout, {.Int_1 = 1});
    if (const int level = IntCell(row, "OffShelf_HeroicInstanceLevel"); level != -1)
      goods.offShelfConditionsDic.Set(OffShelfConditionType::HeroicInstanceLevel, {.Int_1 = level});
    if (const int chain = IntCell(row, "OffShelf_ChainID"); chain != -1)
      goods.offShelfConditionsDic.Set(OffShelfConditionType::ChainUnlock,
                                      {.Int_1 = chain, .Int_2 = IntCell(row, "OffShelf_ChainIDLevel")});
    if (row.Text("OffShelf_Date") != "-1") {
      if (const std::optional<int64_t> date = ParseDate(row.Get("OffShelf_Date")))
        goods.offShelfConditionsDic.Set(OffShelfConditionType::DateTime, {.DT = *date});
    }
    goods.refreshRuleType = static_cast<RefreshRuleType>(IntCell(row, "Refresh"));
    goods.goodsAppleshopID = row.Text("AppleshopID");
    goods.goodsNameKey = row.Text("GoodsNameKey");
    goods.goodsDescKey = row.Text("GoodsDescKey");
    goods.BoughtThenCloseView = IntCell(row, "BuyAndCloseView") == 1;
    goods.DiscountOfShow = FloatCell(row, "DiscountShow");
    goods.Discount_Real = FloatCell(row, "Discount");
    goods.GoodsEffectName = row.Text("GoodsEffect");
    const int style = IntCell(row, "CardStyle");
    // Style 21 is split in two: it is stored as CommonGoodsCard, which is 2, with
    // GiftSpeiclShowing set. Any other number is cast as it is and leaves the flag false.
    goods.GiftSpeiclShowing = style == static_cast<int>(UIShopGoodsCardType::CommonGoodsCard_Special);
    goods.cardStyle =
        goods.GiftSpeiclShowing ? UIShopGoodsCardType::CommonGoodsCard : static_cast<UIShopGoodsCardType>(style);
    goods.themeColor = IntCell(row, "ThemeColor");
    goods.RemainingNumber = goods.quantity_Limit;
    // With several daily box rows, the last one read is kept. Kara goods and rewards share one
    // list in table order, and the random picks tell them apart by subFunctionType.
    if (goods.subFunctionType == SubFunctionType::DAILY_BOX) DailyBox_GoodsID = goods.goodsID;
    if (goods.subFunctionType == SubFunctionType::KARA_GOODS || goods.subFunctionType == SubFunctionType::KARA_REWARD)
      KaraTabGoodsIDs.push_back(goods.goodsID);
    ShopGoodsTableDataDic.Set(goods.goodsID, std::move(goods));
  }
  for (const TableRow& row : TableRow::All("table_dailybox")) {
    ShopDailyBoxTableData_new box{.dailyBoxID = row.Id(),
                                  .groupID = IntCell(row, "GroupID"),
                                  .index = IntCell(row, "Index"),
                                  .boxNameKey = row.Text("GoodsNameKey"),
                                  .boxDescKey = row.Text("GoodsDescKey")};
    for (int n = 1; n <= 2; ++n) {
      ShopDailyBoxTableData_Item_new item{.goodsType = static_cast<GoodsType>(IntCell(row, Format("GoodsType{0}", n))),
                                          .spriteID = IntCell(row, Format("SpriteID{0}", n)),
                                          .number = IntCell(row, Format("Number{0}", n))};
      if (item.goodsType != GoodsType::NONE) box.goodsList.push_back(item);
    }
    // Boxes are indexed in table order. GetDailyBoxTableData compares the index field and not the
    // position, so the rows need no sorting.
    DailyBoxGroupDic.GetOrAdd(box.groupID).push_back(box.dailyBoxID);
    ShopDialyboxTableDatas.Set(box.dailyBoxID, std::move(box));
  }
  // Needs groups and goods both loaded, so it comes last. A goods ID without a row is skipped, and
  // one that sits in two groups of a page is listed twice.
  TabID2DailyLimitGoodsID.Clear();
  for (const auto& [tabID, groups] : TabID2GroupIDsDic) {
    for (int groupID : groups) {
      for (int goodsID : ShopGroupTableDataDic.At(groupID).goodsIDs) {
        const ShopGoodsTableData* goods = Goods(goodsID);
        if (goods && goods->subFunctionType == SubFunctionType::COMMON_GOODS &&
            goods->limitType == LimitedType::LIMIT_BY_DAY)
          TabID2DailyLimitGoodsID.GetOrAdd(tabID).push_back(goodsID);
      }
    }
  }
  m_alreadyInit = true;
}

// An unknown level yields one static empty list, so that a reference can be returned and callers
// can loop without a check.
const std::vector<int>& UIShopTableDataCenter::GroupsOfLevel(int levelID) const {
  static const std::vector<int> none;
  const std::vector<int>* groups = LevelID2GroupIDsDic.Find(levelID);
  return groups ? *groups : none;
}

// The answer is cached for good, as it depends on the tables alone. Shared pages 3 and 1 with the
// level's own pages 1 and 2 are collected as 3, 1, 2 and sorted to 1, 2, 3.
const std::vector<int>& UIShopTableDataCenter::GetShopTabIDsByLevelID(int levelID) {
  if (const std::vector<int>* cached = m_levelID_TabIDs.Find(levelID)) return *cached;
  std::vector<int> tabs;
  auto add = [&](int groupID) {
    const int tab = ShopGroupTableDataDic.At(groupID).shopTabID;
    if (std::ranges::find(tabs, tab) == tabs.end()) tabs.push_back(tab);
  };
  for (int groupID : GroupsOfLevel(kSharedLevel)) add(groupID);
  if (levelID != kSharedLevel)
    for (int groupID : GroupsOfLevel(levelID)) add(groupID);
  std::ranges::sort(tabs);
  return m_levelID_TabIDs.Set(levelID, std::move(tabs));
}

// Gives only the level's own pages: shared groups are left out, and the order is that of the
// groups, neither sorted nor cached.
std::vector<int> UIShopTableDataCenter::GetShopTabIDsByLevelID_logic(int levelID) const {
  std::vector<int> tabs;
  for (int groupID : GroupsOfLevel(levelID)) {
    const int tab = ShopGroupTableDataDic.At(groupID).shopTabID;
    if (std::ranges::find(tabs, tab) == tabs.end()) tabs.push_back(tab);
  }
  return tabs;
}

// The shared groups win when both levels hold the goods on that page, and within a level the first
// group in table order does. -1 means that no group has it.
int UIShopTableDataCenter::GetGroupID_By_LevelID_TabID_GoodsID(int levelID, int tabID, int goodsID) const {
  for (int level : {kSharedLevel, levelID}) {
    for (int groupID : GroupsOfLevel(level)) {
      const ShopGroupTableData& group = ShopGroupTableDataDic.At(groupID);
      if (group.shopTabID == tabID && std::ranges::find(group.goodsIDs, goodsID) != group.goodsIDs.end())
        return groupID;
    }
    if (levelID == kSharedLevel) break;
  }
  return -1;
}

std::vector<int> UIShopTableDataCenter::GetEffectiveGroupIDs_By_LevelID_TabID(int levelID, int tabID) {
  // Which groups a page has is fixed by the tables and kept under this key. Whether they are on
  // the shelf can change, so that is asked anew on each call, and without a player the result is
  // empty.
  const int64_t key = PageKey(levelID, tabID);
  if (!m_levelID_TabID_GroupIDs.Contains(key)) {
    std::vector<int> groups;
    for (int level : {kSharedLevel, levelID}) {
      for (int groupID : GroupsOfLevel(level)) {
        if (ShopGroupTableDataDic.At(groupID).shopTabID == tabID) groups.push_back(groupID);
      }
      if (levelID == kSharedLevel) break;
    }
    m_levelID_TabID_GroupIDs.Set(key, std::move(groups));
  }
  std::vector<int> onShelf;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  for (int groupID : m_levelID_TabID_GroupIDs.At(key)) {
    if (player && player->shopControl_new &&
        player->shopControl_new->OnOrOffShelfFunction->CheckGoodsGroupOnShelf(ShopGroupTableDataDic.At(groupID)))
      onShelf.push_back(groupID);
  }
  return onShelf;
}

// Searches the page's groups of all levels and gives the first in table order, so a caller that
// cares about the level needs the lookup that takes one.
int UIShopTableDataCenter::GetGroupID_By_TabID_GoodsID(int tabID, int goodsID) const {
  const std::vector<int>* groups = TabID2GroupIDsDic.Find(tabID);
  if (!groups) return -1;
  for (int groupID : *groups) {
    const std::vector<int>& goods = ShopGroupTableDataDic.At(groupID).goodsIDs;
    if (std::ranges::find(goods, goodsID) != goods.end()) return groupID;
  }
  return -1;
}

std::vector<int> UIShopTableDataCenter::GetEffectiveGoodsIDsInGroup(int groupID) const {
  const ShopGroupTableData* group = ShopGroupTableDataDic.Find(groupID);
  if (!group) return {};
  // No cap means the whole list as the table has it, without the shelf check that capped groups go
  // through.
  if (group->upperLimit_RandomCount == -1) return group->goodsIDs;
  std::vector<int> onShelf;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  for (int goodsID : group->goodsIDs) {
    const ShopGoodsTableData* goods = Goods(goodsID);
    if (goods && player && player->shopControl_new &&
        player->shopControl_new->OnOrOffShelfFunction->CheckGoodsOnOrOffShelf(*goods))
      onShelf.push_back(goodsID);
  }
  // The cap is held against the goods on the shelf, not against the whole group. A cap of 0, or
  // one below -1, becomes 0 and gives an empty list.
  const size_t wanted = static_cast<size_t>(std::max(0, group->upperLimit_RandomCount));
  if (onShelf.size() <= wanted) return onShelf;
  std::vector<int> drawn;
  // Draws until enough different goods are found and throws repeats away: a cap of 2 over 11, 12,
  // 13 with draws 12, 12, 13 gives 12 and 13. Nothing is remembered, so another call may give
  // others.
  while (drawn.size() < wanted) {
    const int goodsID = onShelf[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(onShelf.size())))];
    if (std::ranges::find(drawn, goodsID) == drawn.end()) drawn.push_back(goodsID);
  }
  return drawn;
}

// The draws repeat until they hit; with too few kara goods they take what there is rather than loop.
StorageList<int> UIShopTableDataCenter::GetRandomKaraGoodsIDs() const {
  StorageList<int> picked;
  std::vector<int> candidates;
  // Counts what can be picked, so that the loop asks for no more than it can find: five kara IDs
  // with three rewards among them leave two, and two are picked instead of three.
  for (int id : KaraTabGoodsIDs) {
    if (Goods(id)->subFunctionType != SubFunctionType::KARA_REWARD) candidates.push_back(id);
  }
  if (KaraTabGoodsIDs.empty()) return picked;
  const size_t wanted = std::min<size_t>(3, candidates.size());
  while (picked.size() < wanted) {
    const int id =
        KaraTabGoodsIDs[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(KaraTabGoodsIDs.size())))];
    if (Goods(id)->subFunctionType == SubFunctionType::KARA_REWARD) continue;
    if (std::ranges::find(picked, id) != picked.end()) continue;
    picked.push_back(id);
  }
  // Sorted by ID, so the order of the draws does not show.
  std::ranges::sort(picked);
  return picked;
}

StorageList<int> UIShopTableDataCenter::GetRandomKaraRewardIDs() const {
  StorageList<int> picked;
  if (KaraTabGoodsIDs.size() < 2) return picked;
  const int reach = static_cast<int>(KaraTabGoodsIDs.size()) - 1;
  // Looks through exactly the entries that the draw below can reach, all but the last one, so the
  // loop is entered only if it can hit a reward.
  const bool any = std::any_of(KaraTabGoodsIDs.begin(), KaraTabGoodsIDs.end() - 1,
                               [this](int id) { return Goods(id)->subFunctionType == SubFunctionType::KARA_REWARD; });
  if (!any) return picked;
  for (;;) {
    const int id = KaraTabGoodsIDs[static_cast<size_t>(platform::Random::Range(0, reach))];
    if (Goods(id)->subFunctionType != SubFunctionType::KARA_REWARD) continue;
    picked.push_back(id);
    return picked;
  }
}

const ShopDailyBoxTableData_new* UIShopTableDataCenter::GetDailyBoxTableData(int groupID, int index) const {
  const std::vector<int>* boxes = DailyBoxGroupDic.Find(groupID);
  if (!boxes) return nullptr;
  for (int id : *boxes) {
    const ShopDailyBoxTableData_new& box = ShopDialyboxTableDatas.At(id);
    if (box.index == index) return &box;
  }
  return nullptr;
}

// -1 stands for a group without boxes. A group in the index holds at least one, so 0 is never
// returned.
int UIShopTableDataCenter::GetDailyBoxCountInGroup(int groupID) const {
  const std::vector<int>* boxes = DailyBoxGroupDic.Find(groupID);
  return boxes ? static_cast<int>(boxes->size()) : -1;
}

std::vector<int> UIShopTableDataCenter::GetTabIDsByGoodsID(int goodsID) const {
  std::vector<int> tabs;
  for (const auto& [tabID, groups] : TabID2GroupIDsDic) {
    for (int groupID : groups) {
      const std::vector<int>& goods = ShopGroupTableDataDic.At(groupID).goodsIDs;
      if (std::ranges::find(goods, goodsID) != goods.end()) {
        tabs.push_back(tabID);
        // One hit is enough, so a page is listed once even when several of its groups hold the
        // goods.
        break;
      }
    }
  }
  return tabs;
}

}  // namespace fern
