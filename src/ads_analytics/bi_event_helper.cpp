/*
 * Turns calls from the game into analytics events and hands them to QXDSdk. Most methods build a
 * list of text pairs for SendEvent; that method and its three siblings end in Send, which applies
 * the gray filter, adds the common parameters and calls the services of the chosen audience.
 * SendATTStatusEvent and the SetOnlineTimeParameters family bypass Send, so the filter does not
 * touch them. The SDK calls run inside Guard, which logs an exception instead of passing it on.
 */
#include "ads_analytics/bi_event_helper.h"

#include <utility>

#include "account/notifications/notification_push_system.h"
#include "account/user.h"
#include "ads_analytics/bi_facts.h"
#include "ads_analytics/bi_user_rank.h"
#include "ads_analytics/qxd_sdk.h"
#include "base/lists.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "platform/app/clock.h"
#include "platform/app/dispatcher.h"
#include "platform/app/log.h"
#include "shop/pay_manager.h"

namespace fern {
namespace {

using BI::Position;

// Bit flags: Both is 1 | 2, so it passes both HasAny tests in Send, while Data and Attribution
// pass one each.
enum class Audience { Data = 1, Attribution = 2, Both = 3 };

// Compared with the whole event name, so renaming an event such as "merge" where it is sent means
// renaming it here too, or it goes out for all users.
constexpr std::string_view kPartialEvents[] = {"merge", "gather", "collect", "orb_use", "interface_click_extra"};

// Starts false, which holds the partial events back until SetGray(true) is called.
bool isgray = false;

// A logged error is itself sent as an event, whose failure must not be logged again.
template <class Work>
void Guard(std::string_view name, Work work) {
  // Belongs to one instantiation of the template, so each lambda passed to Guard has its own flag.
  // While it is set, a second failure of the same work is dropped silently, which ends the loop of
  // error, event and error.
  static bool reporting = false;
  try {
    work();
  } catch (const std::exception& error) {
    if (std::exchange(reporting, true)) return;
    platform::Log::Error(Format("BI Sent Event Error, event name : {0}", name));
    platform::Log::Exception(error);
    reporting = false;
  }
}

// The answer depends on the gray flag and the name alone; the thread check writes a log line and
// goes on. With isgray false, "gather" gives false and "level_up" gives true.
bool WillSend(std::string_view name) {
  if (!platform::Dispatcher::IsMainThread())
    platform::Log::Error("Analytics events cannot be sent outside the main thread");
  return isgray || !Contains(kPartialEvents, name);
}

// Takes the parameters by value, because the common ones are added to them and the caller's list
// must stay as it was.
void Send(std::string_view name, BIParameters parameters, Audience audience, bool withCommon = true) {
  Guard(name, [&] {
    const bool willSend = WillSend(name);
    // Logged before the filter takes effect, so the log also shows the events that were held back,
    // with willSend false.
    Logger::Log("BIEventSender:", name, willSend);
    if (!willSend) return;
    if (withCommon) BI::FillCommonParameters(parameters);
    if (HasAny(audience, Audience::Data)) QXDSdk::logCustomEvent(name, name, parameters);
    if (HasAny(audience, Audience::Attribution)) QXDSdk::logAppsFlyerCustomEvent(name, parameters);
  });
}

// Null while that level has no statistics in memory; the BI functions that receive it accept null.
const MapStatistics* NewHome() { return BI::StatisticsOf(GameConstants::HeroicInstanceLevelID); }

// With a null map the keys are still sent: "sumspace" would be 0 and the others empty.
void SetMapParameters(const MapStatistics* map, BI::Keys keys) {
  BIParameters parameters;
  BI::AddMapFacts(parameters, map, keys);
  BIEventHelper::SetOnlineTimeParameters(parameters);
}

}  // namespace

// Leaves enterTime, strength_expend and action alone. The energy is cleared in OnExit instead, so
// an amount recorded before OnEnter survives until the level is left.
void BI::BIEventLevel::OnEnter() {
  reward = diamonds = chestid = score = 0;
  shopid.clear();
}

// Meaningful only once enterTime has been taken from the same clock, which OnEnter does not do:
// entered at 100 and asked at 130, it gives 30.
float BI::BIEventLevel::time_consume() const { return platform::Clock::Time() - enterTime; }

void BIEventHelper::SendEvent(Text name, const BIParameters& pairs) { Send(name, pairs, Audience::Both); }
void BIEventHelper::SendEventOnlyAF(Text name, const BIParameters& pairs) { Send(name, pairs, Audience::Attribution); }
void BIEventHelper::SendEventOnlyBI(Text name, const BIParameters& pairs) { Send(name, pairs, Audience::Data); }
void BIEventHelper::SendPureEvent(Text name, const BIParameters& pairs) { Send(name, pairs, Audience::Both, false); }

void BIEventHelper::SetGray(bool gray) {
  isgray = gray;
  Logger::Log(Format("gray user : {0}", gray));
}

void BIEventHelper::SendLogout() {
  // VisitFacts runs before Send and its Guard are reached, so a failure while gathering the facts
  // needs this outer one.
  Guard("logout", [] { SendEvent("logout", BI::VisitFacts(NewHome(), true)); });
}

void BIEventHelper::SendMergeEvent(int activityid, int itemID, int amount, int if_auto, int bigbubble,
                                   int ad_bigbubble) {
  SendEvent("merge", {{"position", Position()},
                      {"activityid", ToText(activityid)},
                      {"itemID", ToText(itemID)},
                      {"amount", ToText(amount)},
                      {"if_auto", ToText(if_auto)},
                      {"bigbubble", ToText(bigbubble)},
                      {"ad_bigbubble", ToText(ad_bigbubble)}});
}

// The service knows this event's key by its misspelling.
void BIEventHelper::SendLevelUpBIEvent(int newLevel) {
  SendEvent("level_up", {{"poistion", Position()}, {"level", ToText(newLevel)}});
}

void BIEventHelper::SendStorySkipBIEvent(int timelineID) {
  SendEvent("story_skip", {{"timelineid", ToText(timelineID)}});
}

void BIEventHelper::SendAdClone_SellEvent(int levelID, int elementID, Text elementName) {
  SendEvent("adclone_sell", {{"position", Position()},
                             {"activityid", ToText(levelID)},
                             {"elementID", ToText(elementID)},
                             {"elementname", ToText(elementName)}});
}

void BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click interfaceType, Text relatedID) {
  BIParameters pairs = {{"interfaceid", ToText(interfaceType)}};
  // Without a related id the key is left out altogether, unlike the absent values in
  // SendBIEventAd, which go out as empty text.
  if (!relatedID.empty()) pairs.Add("related_id", ToText(relatedID));
  SendEvent("interface_click", pairs);
}

void BIEventHelper::SendClickBtnEvent(BI::BIButtonType type) {
  SendEvent("interface_click_extra", {{"position", Position()}, {"interfaceid", ToText(type)}});
}

void BIEventHelper::SendBIEventAd(Text position, Text step, Text error_type, MaybeText max_times, MaybeText adplatform,
                                  MaybeText adid) {
  // The position is the caller's own word for the place of the advert, not the game state that
  // Position() gives other events.
  SendEvent("ad_rewardvideo", {{"position", std::string(position)},
                               {"user_group", ToText(BIUserRank::GetInstance().rank)},
                               {"step", std::string(step)},
                               {"error_type", std::string(error_type)},
                               {"max_times", OrEmpty(max_times)},
                               {"adplatform", OrEmpty(adplatform)},
                               {"adid", OrEmpty(adid)}});
}

void BIEventHelper::SendATTStatusEvent(bool allowOrNot) {
  Guard("SendATTStatusEvent", [&] {
    // This call does not pass through Send, so the common parameters have to be filled in here.
    BIParameters common;
    BI::FillCommonParameters(common);
    QXDSdk::trackCCPA(allowOrNot, common);
  });
}

void BIEventHelper::SendDiamondWindow() { SendEvent("diamond_window", {{"position", Position()}}); }

void BIEventHelper::SendDiamondWindow_ClickOK() { SendEvent("diamond_window_click", {{"position", Position()}}); }

void BIEventHelper::SendGoldBeanWindow() { SendEvent("goldbean_window", {{"position", Position()}}); }

void BIEventHelper::SendMysteryShopEvent(int pack_id, int action) {
  SendEvent("mystery_shop", {{"pack_id", ToText(pack_id)}, {"action", ToText(action)}});
}

void BIEventHelper::SendSystemPurchaseBIEvent(Text appleId, BI::StepOfBuySomething step, const BIParameters& otherMsg) {
  // The price is "-1" when PayManager has no text for the product, which keeps an unknown price
  // apart from a free one.
  BIParameters pairs = {{"position", Position()},
                        {"sourceid", ToText(appleId)},
                        {"step", ToText(step)},
                        {"price", PayManager::GetInstance().PriceText(appleId).value_or("-1")}};
  // TryAdd keeps what is already there: a "step" or "price" in otherMsg is ignored, while new keys
  // such as "vip" and "passid" from SendPassPayBIEvent are added.
  for (const auto& [key, value] : otherMsg) pairs.TryAdd(key, value);
  SendEvent("pack_transfor", pairs);
}

void BIEventHelper::SendPassPayBIEvent(int passId, bool alreadyBuyPassVip, BI::StepOfBuySomething step) {
  // Ids start at 1; anything lower sends nothing and never reaches the table.
  if (passId < 1) return;
  // The "vip" value is "1" for a pass already bought and "2" for one that is not, so neither case
  // is sent as 0.
  SendSystemPurchaseBIEvent(TableRow("table_pass", passId).Text("AppleShopId"), step,
                            {{"vip", alreadyBuyPassVip ? "1" : "2"}, {"passid", ToText(passId)}});
}

void BIEventHelper::SendContinuePackCollectAction(Text appleShopId) {
  SendEvent("continuous_pack", {{"sourceid", ToText(appleShopId)}});
}

void BIEventHelper::SendPayCache_HandlerEvent(Text appleShopId) {
  SendEvent("paycache_handler", {{"position", Position()}, {"appleshopid", ToText(appleShopId)}});
}

void BIEventHelper::SetOnlineTimeParameters(const BIParameters& parameters) {
  // Passes the parameters as they are, without the common ones; only the overload that takes no
  // arguments adds those.
  Guard("setOnlineTimeParams", [&] { QXDSdk::setOnlineTimeParams(parameters); });
}

void BIEventHelper::SetOnlineTimeParameters(Text key, Text value) {
  SetOnlineTimeParameters({{ToText(key), ToText(value)}});
}

void BIEventHelper::SetOnlineTimeParameters() {
  Guard("setOnlineTimeParams", [] {
    // These specific facts come first and the common ones last. FillCommonParameters adds only
    // missing keys, so "playerid" and "strength", already present by then, are not replaced.
    BIParameters facts = {{"playerid", User::GetUID()}};
    BI::AddMapFacts(facts, NewHome(), {"sumspace", "nonespace", "uncurespace", "cure_amount"});
    BI::AddPlayerFacts(
        facts, {"totalstar", "article_fuse_times_operation", "article_fuse_times_auto", "article_three_fuse",
                "article_four_fuse", "article_five_fuse", "creature_fuse_times_operation", "creature_fuse_times_auto",
                "creature_three_fuse", "creature_five_fuse", "unlock_illustration", "unclick_illustration", "strength",
                "maxgold", "maxstone"});
    // For a platform other than these two both flags are "0", and only the number under "channel"
    // tells which it is.
    const User::ePlatformType channel = User::GetPlatformType();
    facts.Add("isfacebook", channel == User::ePlatformType::FACEBOOK ? "1" : "0");
    facts.Add("isappleid", channel == User::ePlatformType::APPLE ? "1" : "0");
    facts.Add("channel", ToText(ToNumber(channel)));
    facts.Add("applepush", NotificationPushSystem::GetInstance().IsEnabled() ? "1" : "0");
    // The homeland's plots cannot be counted from outside it, since its save is never in memory then.
    facts.Add("paymap", GameServer::GetInstance().player ? "-1" : "0");
    BI::FillCommonParameters(facts);
    QXDSdk::setOnlineTimeParams(facts);
  });
}

void BIEventHelper::SetOnlineTimeParametersHeroic() { SetMapParameters(NewHome(), {"suspension", "newbubble"}); }

void BIEventHelper::SetOnlineTimeParametersHome() {
  // Adds the worker keys to the two that the heroic variant sends. If the homeland is not in
  // memory, all five go out empty.
  SetMapParameters(BI::StatisticsOf(GameConstants::HomeLandLevelID),
                   {"suspension", "newbubble", "workers", "workerenergy", "workerenergy_max"});
}

}  // namespace fern
