#pragma once

namespace fern::BI {

// The buttons whose clicks analytics counts, by these numbers.
enum class BIButtonType {
  // Only this number is written out and the rest count up from it, so ShopTab_6 is 10 but
  // ShopTab_7 is 27. A new button goes last, or later numbers shift.
  BindAccount = 1,
  LockView,
  LeftBottom_HideInstruction,
  LeftTop_UserInfo,
  ShopTab_1,
  ShopTab_2,
  ShopTab_3,
  ShopTab_4,
  ShopTab_5,
  ShopTab_6,
  MainView_Hero,
  HeroSkin,
  HeroInMap_1,
  HeroInMap_2,
  HeroInMap_3,
  MainView_Props,
  PropsView_JumpTo,
  MainView_Work,
  WorldMap_1,
  WorldMap_2,
  WorldMap_3,
  WorldMap_4,
  WorldMap_5,
  CampView_Boat,
  CampView_WorldMap,
  MainView_Activity,
  ShopTab_7,
  ShopCash,
  PlaceCash,
  NewbieCash,
  ActivityShopCash,
};

}  // namespace fern::BI
