#pragma once

namespace fern::BI {

// What a level report is about.
enum class LevelAction {
  进入 = 1,      // enter
  成功 = 2,      // success
  失败 = 3,      // failure
  主动退出 = 4,  // quit by the player
};

// How far a purchase has come.
enum class StepOfBuySomething {
  系统入口展示 = 1,  // entry shown
  打开系统界面 = 2,  // feature window opened
  打开购买界面 = 3,  // purchase window opened
  点击购买按钮 = 4,  // buy button pressed
  购买成功 = 5,      // purchase succeeded
  购买失败 = 6,      // purchase failed
};

// The taps that are reported for every player.
enum class Interface_Click {
  商城充值界面 = 2,       // shop top-up window
  付费地块界面 = 3,       // paid plot window
  回复工人体力界面 = 14,  // worker-energy refill window
  加速建造 = 16,          // speed up building
  点击家园星星1 = 21,
  点击家园星星2 = 22,
  点击家园星星3 = 23,                            // the three homeland stars
  点击主界面每日任务按钮 = 24,                   // main-screen daily-task button
  点击主界面UI宝箱按钮 = 25,                     // main-screen chest button
  点击主界面帆船_世界地图按钮 = 26,              // main-screen ship button to the world map
  点击营地界面关卡卷轴按钮 = 27,                 // camp-screen level-scroll button
  点击关卡卷轴中的关卡_点击具体某个关卡时 = 28,  // a level in the level scroll
  点击领取哨站奖励_关卡卷轴 = 29,                // outpost reward claimed from the level scroll
  点击领取哨站奖励_世界地图 = 30,                // outpost reward claimed from the world map
  点击工人房子加速条 = 31,                       // worker-house speed-up bar
  点击英雄升级加速条 = 32,                       // hero upgrade speed-up bar
};

// The taps that are reported for gray users only.
enum class BIButtonType {
  BindAccount = 1,
  LockView = 2,
  LeftBottom_HideInstruction = 3,
  LeftTop_UserInfo = 4,
  ShopTab_1 = 5,
  ShopTab_2 = 6,
  ShopTab_3 = 7,
  ShopTab_4 = 8,
  ShopTab_5 = 9,
  ShopTab_6 = 10,
  MainView_Hero = 11,
  HeroSkin = 12,
  HeroInMap_1 = 13,
  HeroInMap_2 = 14,
  HeroInMap_3 = 15,
  MainView_Props = 16,
  PropsView_JumpTo = 17,
  MainView_Work = 18,
  WorldMap_1 = 19,
  WorldMap_2 = 20,
  WorldMap_3 = 21,
  WorldMap_4 = 22,
  WorldMap_5 = 23,
  CampView_Boat = 24,
  CampView_WorldMap = 25,
  MainView_Activity = 26,
  ShopTab_7 = 27,
  ShopCash = 28,
  PlaceCash = 29,
  NewbieCash = 30,
  ActivityShopCash = 31,
};

}  // namespace fern::BI
