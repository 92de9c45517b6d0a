/*
 * Turns typed calls into named calls on the data service's plug-in, with the custom parameters
 * packed into one JSON text as the last argument. A successful init sets isInit; before that, most
 * reports and all requests for an answer are dropped, not queued. Online-time parameters, privacy
 * choices and attribution queries go through regardless. Arguments are matched by position, so
 * their order in each call must stay as the plug-in expects.
 */
#include "ads_analytics/qxd_sdk.h"

#include <nlohmann/json.hpp>

#include "core/logger.h"
#include "platform/app/application.h"
#include "platform/plugins/report_plugin.h"

namespace fern {
namespace {

using platform::IReportPlugin;
using platform::ReportService;

constexpr std::string_view sdkVer = "4.0.7";

std::string Call(std::string_view method, IReportPlugin::Arguments arguments = {}) {
  return IReportPlugin::Current().Call(ReportService::Data, method, arguments);
}

// A value can be anything that was logged or typed, so it need not be sound UTF-8.
std::string dic2json(const BIParameters& parameters) {
  // The replace handler puts a substitute character for broken bytes, where the default dump would
  // throw.
  const auto quoted = [](const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  std::vector<std::string> members;
  // Values are always quoted, even numbers: rank with 3 becomes {"rank":"3"}. No parameters give
  // {}.
  for (const auto& [key, value] : parameters) members.push_back(quoted(key) + ':' + quoted(value));
  return '{' + Join(members, ",") + '}';
}

// Before init the callback is never called, so a caller that must have an outcome has to test
// IsInit first, as BIUserRank does.
void Request(std::string_view method, const IReportPlugin::Answer& answer) {
  if (QXDSdk::IsInit() && answer) IReportPlugin::Current().Request(ReportService::Data, method, answer);
}

// Spaces at the ends are allowed, but not between: " abc " passes, while "a b" and blank text
// fail.
bool IsOneWord(std::string_view text) { return !Trim(text).empty() && !ContainsText(Trim(text), " "); }

}  // namespace

void QXDSdk::init(Text appId, Text appKey, Text signWay, bool isDebug) {
  if (!IsOneWord(appId) || !IsOneWord(appKey) || !IsOneWord(signWay)) {
    Logger::Log("Invalid parameters");
    return;
  }
  // Both versions are handed over ahead of init. They use Call directly, since isInit is still
  // false on the first run.
  Call("setOrvelSDKVer", {sdkVer});
  Call("setOrvelVer", {platform::Application::Version()});
  Call("init", {appId, appKey, ToLower(signWay), isDebug});
  isInit = true;
}

void QXDSdk::logCustomEvent(Text eventName, Text eventId, const BIParameters& customParams) {
  if (isInit) Call("logCustomEvent", {eventName, eventId, dic2json(customParams)});
}

void QXDSdk::logAppsFlyerCustomEvent(Text eventName, const BIParameters& customParams) {
  if (isInit) Call("afSendEvent", {eventName, dic2json(customParams)});
}

void QXDSdk::logEventPurchase(Text channel, Text itemid, Text itemName, int usdPrice, int price, Text currency,
                              bool isTest, bool isTrial, bool isScalp, const BIParameters& customParams) {
  if (!isInit) return;
  // The plug-in takes the trial flag before the test flag.
  Call("logEventPurchase",
       {channel, itemid, itemName, usdPrice, price, currency, isTrial, isTest, isScalp, dic2json(customParams)});
}

void QXDSdk::sendNewUserEvent(const BIParameters& customParams) {
  if (isInit) Call("sendNewUserEvent", {dic2json(customParams)});
}

// Not held back by isInit, so it can be called before init.
void QXDSdk::setOnlineTimeParams(const BIParameters& onlineTimeParams) {
  Call("setOnlineTimeParams", {dic2json(onlineTimeParams)});
}

void QXDSdk::logEventLogin(Text type, Text channel, Text name, int64_t intime, int64_t outtime, Text toplevelid,
                           Text userlevel, int coinnum, int diamondnum, int starnum, const BIParameters& customParams) {
  if (isInit)
    Call("logEventLogin", {type, channel, name, intime, outtime, toplevelid, userlevel, coinnum, diamondnum, starnum,
                           dic2json(customParams)});
}

void QXDSdk::logEventRegist(Text registChannel, Text name, const BIParameters& customParams) {
  if (isInit) Call("logEventRegist", {registChannel, name, dic2json(customParams)});
}

void QXDSdk::logEventCompletedTutorial(Text type, Text state, Text channel, Text levelid, Text userlevel, Text abtest,
                                       int length, Text userfrom, const BIParameters& customParams) {
  if (isInit)
    Call("logEventCompletedTutorial",
         {type, state, channel, levelid, userlevel, abtest, length, userfrom, dic2json(customParams)});
}

void QXDSdk::trackAd(Text type, Text adtype, Text entryid, Text adid, Text adplatform, Text positionid, Text levelid,
                     Text userlevel, Text toplevelid, int coinnum, int diamondnum, int starnum,
                     const BIParameters& customParams) {
  if (isInit)
    Call("trackAd", {type, adtype, entryid, adid, adplatform, positionid, levelid, userlevel, toplevelid, coinnum,
                     diamondnum, starnum, dic2json(customParams)});
}

void QXDSdk::trackLevel(Text type, Text levelid, Text userlevel, Text activityid, int playtimes, Text leveltype,
                        Text result, Text source, Text abtest, int usepropcont, Text toplevelid, int coinnum,
                        int diamondnum, int starnum, const BIParameters& customParams) {
  if (isInit)
    Call("trackLevel", {type, levelid, userlevel, activityid, playtimes, leveltype, result, source, abtest, usepropcont,
                        toplevelid, coinnum, diamondnum, starnum, dic2json(customParams)});
}

void QXDSdk::trackProduct(Text type, Text proptype, Text propid, Text propname, int propnum, int propnewnum, Text scene,
                          Text levelid, Text userlevel, Text uniqueid, Text source, Text abtest, Text toplevelid,
                          Text inlevel, const BIParameters& customParams) {
  if (isInit)
    Call("trackProduct", {type, proptype, propid, propname, propnum, propnewnum, scene, levelid, userlevel, uniqueid,
                          source, abtest, toplevelid, inlevel, dic2json(customParams)});
}

void QXDSdk::trackEventLoading(bool isSuccess, const BIParameters& customParams) {
  if (isInit) Call("trackEventLoading", {isSuccess, dic2json(customParams)});
}

// Sends a JSON array such as ["a","b"]. An empty list sends nothing, so it cannot be used to clear
// tags. Unlike dic2json, this dump throws on text that is not valid UTF-8.
void QXDSdk::setTags(const std::vector<std::string>& tags) {
  if (isInit && !tags.empty()) Call("setTags", {nlohmann::json(tags).dump()});
}

// Goes through without init, as do the two privacy policy calls below, so a choice can be passed
// on or read before the service starts.
void QXDSdk::trackCCPA(bool isAgree, const BIParameters& customParams) {
  Call("trackccpa", {isAgree, dic2json(customParams)});
}

// The plug-in's method says Privacy where this one says Private; the quoted name is the one the
// plug-in is called by.
void QXDSdk::setUserIsAgreePrivatePolicy(bool isAgree) { Call("setUserIsAgreePrivacyPolicy", {isAgree}); }

// The answer comes back as text, and anything but the text for true, including an empty answer,
// counts as not agreed.
bool QXDSdk::isUserAgreePrivatePolicy() { return Call("isAgreePrivacyPolicy") == ToText(true); }

// Every channel other than Adjust asks for the appsflyer data.
std::string QXDSdk::getAttributeWithChannel(AttributeChannel channel) {
  return Call("getAttributionData", {channel == AttributeChannel::Adjust ? "adjust" : "appsflyer"});
}

void QXDSdk::getDeviceInfo(const Action<Text>& deviceInfoCallback) { Request("getDeviceInfo", deviceInfoCallback); }

// A listener given before init is dropped and has to be given again afterwards.
void QXDSdk::setOnAttributeListener(const Action<Text>& changedListener) {
  Request("setOnAttributeListener", changedListener);
}

void QXDSdk::setHttpCallback(const Action<Text>& qxHttpCallback) { Request("setHttpCallback", qxHttpCallback); }

// The attributes are passed on unchanged, so the caller must supply finished JSON text.
void QXDSdk::sendAttributeData(Text channel, Text jsonAttr) {
  if (isInit) Call("sendAttributeData", {channel, jsonAttr});
}

}  // namespace fern
