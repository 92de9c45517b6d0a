#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "shop/pay_type.h"

namespace fern {

// Where a shop page shows.
enum class DisPlayInterfaceType {
  HOMELAND = 1,
  DESIGNATED_LEVEL = 2,
  ALWAYS_SHOW = 3,
  HEROIC_INSTANCE = 4,
  ACTIVITY_LEVEL = 5
};
// What a goods does beyond being bought.
enum class SubFunctionType { COMMON_GOODS = -1, KARA_GOODS = 1, KARA_REWARD = 2, DAILY_BOX = 3, MONTHLY_CARD = 4 };
// What a goods or one of its contents is.
enum class GoodsType {
  NONE = -1,
  ARTICLE = 1,
  GOLD = 1000,
  ORE = 1001,
  DIAMOND = 1002,
  PHYSICAL = 1009,
  GOLD_HEROIC = 1013,
  PHYSICAL_HEROIC = 1015,
  WORKER_HEROIC = 1016,
  ACTIVITY_PHYSICAL_HEROIC = 1024,
  DAILYBOX = 1100,
  CHARACTER = 524288,
  THUNDER = 8388608,
};
enum class PriceCalculationMethodType {
  INITIALPRICE = -1,
  INCREASE_BY_CUMULATIVE_PURCHASE_TIMES = 1,
  CALCULATE_BY_AVAILABLE_DRAGONHOUSE_QUANTITY = 2,
  CALCULATE_BY_AVAILABLE_COINBANK_QUANTITY = 3,
  CALCULATE_BY_AVAILABLE_STONEBANK_QUANTITY = 4,
};
enum class LimitedType {
  NO_LIMIT = 0,
  LIMIT_BY_DAY = 1,
  LIMIT_BY_ACCOUNT = 2,
  LIMIT_BY_FIRSTENTERGAME = 3,
  LIMIT_BY_MONTHLYCARD = 4,
};
enum class UnlockConditionType { HeroicInstanceLevel = 0, StarCount = 1 };
enum class OnShelfConditionType {
  LockStatus = 0,
  Season = 1,
  ChainUnlocked = 2,
  OutpostPlanComplete = 3,
  Acitvity = 4,
  Birthday = 5,
  DateTime = 6,
  CloudGroupUnlocked = 7,
};
enum class OffShelfConditionType { Soldout = 0, HeroicInstanceLevel = 1, ChainUnlock = 2, Birthday = 3, DateTime = 4 };
enum class RefreshRuleType { FollowGroupRefresh = -1, RealTimeRefresh = 1 };
// How a goods is drawn on its page.
enum class UIShopGoodsCardType {
  GroupIconCard = 0,
  KaraGiftCard = 1,
  CommonGoodsCard = 2,
  MultiGoodsCard = 3,
  PowerPlayCard = 4,
  CommonGoodsCard_Special = 21,
};

// A condition's numbers, and a date in the device's time; what a condition leaves out is 0.
struct OnOffShelfParameters {
  int Int_1 = 0;
  int Int_2 = 0;
  int64_t DT = 0;  // Unix seconds
};

// One page of the shop.
struct ShopTabTableData {
  int tabID = 0;
  DisPlayInterfaceType displayInterfaceType = DisPlayInterfaceType::HOMELAND;
  int refreshGroup = -1;
  int autoRefreshTime = -1;  // seconds; -1 for none
  int manualRefreshPrice = 0;
  std::string tabIconName;
  std::string tabNameKey;
  std::string tabDescKey;

  // The refresh period in seconds, lengthened by the pass's shop buff; -1 stays -1.
  int AutoRefreshTime() const;
};

// One group of goods on a page, for one level (-2: every level).
struct ShopGroupTableData {
  int goodsGroupID = 0;
  int levelID = 0;
  int shopTabID = 0;
  int onShelfCondition_HeroicInstancelevel = 0;
  int onShelfCondition_Season = 0;
  int upperLimit_RandomCount = -1;
  int groupIconID = -1;
  std::string groupNameKey;
  std::vector<int> goodsIDs;
};

// One content of a goods.
struct ShopGoodsItemTableData {
  GoodsType goodsType = GoodsType::NONE;
  int idOrNumber_GoodsType = 0;
  int quantity = 0;
  int showImageId = 0;
  int goodsImageId = 0;
  int IconID = 0;
  bool IgnoreUpperLimit = false;

  void JudgeIconID();
};

// One goods of the shop.
struct ShopGoodsTableData {
  int goodsID = 0;
  SubFunctionType subFunctionType = SubFunctionType::COMMON_GOODS;
  GoodsType goodsType = GoodsType::NONE;
  int idOrNumber_GoodsType = 0;
  int quantity = 0;
  int goodsIconID = 0;
  std::vector<ShopGoodsItemTableData> goodsItemDataList;
  std::vector<int> dropIDs_AdditionalGifts;
  PayType currencyType = PayType::FREE;
  float initialPrice = 0;
  float originalPrice = 0;
  PriceCalculationMethodType priceCalculationMathodType = PriceCalculationMethodType::INITIALPRICE;
  int ceilingPrice = -1;
  int incrment = 0;
  int adID_VideoAD_Pay = 0;
  LimitedType limitType = LimitedType::NO_LIMIT;
  int days_Limit = 0;
  int quantity_Limit = 0;
  int quantityLimit_CDTime = 0;
  int numberEveryDay_Limit = 0;
  OrderedMap<UnlockConditionType, int> unlockConditionsDic;
  OrderedMap<OnShelfConditionType, OnOffShelfParameters> onShelfConditionsDic;
  OrderedMap<OffShelfConditionType, OnOffShelfParameters> offShelfConditionsDic;
  RefreshRuleType refreshRuleType = RefreshRuleType::FollowGroupRefresh;
  std::string goodsAppleshopID;
  std::string goodsNameKey;
  std::string goodsDescKey;
  bool BoughtThenCloseView = false;
  float DiscountOfShow = -1;
  float Discount_Real = -1;
  std::string GoodsEffectName;
  UIShopGoodsCardType cardStyle = UIShopGoodsCardType::CommonGoodsCard;
  bool GiftSpeiclShowing = false;
  int themeColor = 0;
  int RemainingNumber = 0;  // the limit that every reset restores
  std::vector<int> KaraGoodsIDArray;
};

// One item of a daily box.
struct ShopDailyBoxTableData_Item_new {
  GoodsType goodsType = GoodsType::NONE;
  int spriteID = 0;
  int number = 0;
};

// One daily box: the `index`-th of its group's sequence.
struct ShopDailyBoxTableData_new {
  int dailyBoxID = 0;
  int groupID = 0;
  int index = 0;
  std::vector<ShopDailyBoxTableData_Item_new> goodsList;
  std::string boxNameKey;
  std::string boxDescKey;
};

}  // namespace fern
