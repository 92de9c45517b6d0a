#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "core/singleton.h"

namespace fern {

// What a shop red dot stands for.
enum class eShopRedPointsType {
  NONE = 0,
  MONTHLY_CARD = 1,
  KARA_REWARD = 2,
  DAIYL_BOX = 3,
  NEW_MARK = 4,
  SPECIAL_TABLE = 5,
  FREE_GOODS_CAN_COLLECT = 6,
  WATCH_AD_CAN_COLLECT = 7,
};

// The dots of a level's shop: by kind, the pages and their goods.
using ShopRedPointsResult = OrderedMap<eShopRedPointsType, OrderedMap<int, std::vector<int>>>;

// Works the shop's red dots out for a level, at most once a frame; every shop dot of the game asks it.
class CheckShopRedPoints_Logic : public SingletonObject<CheckShopRedPoints_Logic> {
 public:
  void ChangeUser() override {}

  // The same object every time, filled afresh unless it was filled for the level in this frame.
  ShopRedPointsResult& CheckShopRedPoints(int levelID, bool force);
  static void AddResult(ShopRedPointsResult& result, eShopRedPointsType kind, int tabID, int goodsID);

 private:
  void CheckShopRedPoints_logic(int levelID);

  ShopRedPointsResult m_ShopRedPointsResult;
  int m_lastCheckFrameCount = -1;
  int m_lastCheckLevelID = -1;
};

// Which goods of a map's shop want the player's attention, as red points.
class UIShopRedPointsControl : public Object {
 public:
  ShopRedPointsResult& CheckShopRedPoints(int levelID, bool force = false);
  // A gift or box of that map's shop can be collected for free.
  bool FreeGoodsCanBeCollect(int levelId);
};

}  // namespace fern
