#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/bi_types.h"
#include "base/text.h"

namespace fern {

namespace BI {

// What has happened in a level, gathered until the level is reported.
struct BIEventLevel {
  void OnEnter();
  void OnExit() { strength_expend = 0; }
  float time_consume() const;

  float enterTime = 0;
  int strength_expend = 0;  // the energy paid to enter
  int score = 0;
  int chestid = 0;
  // The rewards chosen at its end: how many, how many of them paid, and their ids, each followed by a comma.
  int reward = 0;
  int diamonds = 0;
  std::string shopid;
  LevelAction action{};
};

}  // namespace BI

// The game's one entry to analytics, beside the MSG_BI_EVENT messages. A failure in here is logged and never reaches
// the caller.
class BIEventHelper {
 public:
  using Text = std::string_view;

  // To the data and the attribution service, or to one of them. The common parameters fill in every key that the event
  // lacks; a pure event goes without them.
  static void SendEvent(Text name, const BIParameters& pairs = {});
  static void SendEventOnlyAF(Text name, const BIParameters& pairs = {});
  static void SendEventOnlyBI(Text name, const BIParameters& pairs = {});
  static void SendPureEvent(Text name, const BIParameters& pairs = {});
  // A few frequent events go out for gray users only.
  static void SetGray(bool gray);

  // Play.
  static void SendLogout();
  static void SendMergeEvent(int activityid, int itemID, int amount, int if_auto, int bigbubble, int ad_bigbubble);
  static void SendLevelUpBIEvent(int newLevel);
  static void SendStorySkipBIEvent(int timelineID);
  static void SendAdClone_SellEvent(int levelID, int elementID, Text elementName);
  static void SendInterfaceClickEvent(BI::Interface_Click interfaceType, Text relatedID = {});
  static void SendClickBtnEvent(BI::BIButtonType type);

  // Adverts and shops.
  // An absent value is sent empty.
  static void SendBIEventAd(Text position, Text step, Text error_type, MaybeText max_times, MaybeText adplatform,
                            MaybeText adid);
  static void SendATTStatusEvent(bool allowOrNot);
  static void SendDiamondWindow();
  static void SendDiamondWindow_ClickOK();
  static void SendGoldBeanWindow();
  static void SendMysteryShopEvent(int pack_id, int action);
  static void SendSystemPurchaseBIEvent(Text appleId, BI::StepOfBuySomething step, const BIParameters& otherMsg = {});
  static void SendPassPayBIEvent(int passId, bool alreadyBuyPassVip, BI::StepOfBuySomething step);
  static void SendContinuePackCollectAction(Text appleShopId);
  static void SendPayCache_HandlerEvent(Text appleShopId);

  // Marketing milestones. The first sends most of them only once for each archive; the second always sends.
  static void SendMarketEventToBI(Text name);
  static void SendMarketEvent(Text name);
  static void OnLevelSuccess(int levelId);
  static void OnDragonPowerChange(int num);

  // What the data service adds to its reports of time spent in the game.
  static void SetOnlineTimeParameters(const BIParameters& parameters);
  static void SetOnlineTimeParameters(Text key, Text value);
  static void SetOnlineTimeParameters();
  static void SetOnlineTimeParametersHeroic();
  static void SetOnlineTimeParametersHome();

  static inline BI::BIEventLevel level;
};

}  // namespace fern
