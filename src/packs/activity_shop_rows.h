#pragma once

#include <cstdint>
#include <vector>

namespace fern {

// The rows that the activity shops sell for cash, as their windows answer for them.
struct ActivityDiscountShopGoodsData {
  struct Item {
    int type = 0;  // 1 an article, else a creature
    int spriteID = 0;
    int quantity = 0;
    int target = 0;  // the level that it belongs to
  };
  int goodsID = 0;
  std::vector<Item> items;
};

struct MysteryJarBagData {
  int bagID = 0;
  int articleID = 0;
  int activityID = 0;  // whose jar it is
  int score = 0;       // the activity's points that the card shows beside the article
};

struct SuperPointsPackData {
  struct Goods {
    int GoodsType = 0;
    int GoodsArticleID = 0;
    int GoodsQuantity = 0;
    int SendTargetLevel = 0;
  };
  int ID = 0;
  int LocationID = 0;
  std::vector<Goods> goods;
  int ScoreTips = 0;  // the activity's points that the pack holds beside its goods
};

// What each activity shop counts of a purchase.
class ActivityShop_DiscountShop {
 public:
  static void BuyOnceTime(int activityId, int goodsId);
};
class ActivityShop_MysteryJar {
 public:
  static void BuyOnceTime(int activityId, int bagId);
};
class ActivityShop_SuperPointsPack {
 public:
  static void BuyOnceTime(int packId);
};
class ActivityShop_ActivityPhysicalShop {
 public:
  // The activity whose stamina pack the system shop id is; -1 for none.
  static int SystemShopID2ActivityID(int systemShopId);
  static void BuyOnceTime(int activityId);
};

}  // namespace fern
