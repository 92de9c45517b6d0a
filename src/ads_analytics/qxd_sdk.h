#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads_analytics/bi_parameters.h"
#include "base/delegate.h"

namespace fern {

enum class AttributeChannel { AppsFlyer, Adjust };

// The bridge to the phone's data and attribution plug-in. Until init has succeeded, events go nowhere and nothing
// answers.
class QXDSdk {
 public:
  using Text = std::string_view;

  // Refuses a text that is empty or has a blank inside it.
  static void init(Text appId, Text appKey, Text signWay, bool isDebug = false);
  static bool IsInit() { return isInit; }

  // Events.
  static void logCustomEvent(Text eventName, Text eventId, const BIParameters& customParams);
  static void logAppsFlyerCustomEvent(Text eventName, const BIParameters& customParams);
  // Prices are in hundredths.
  static void logEventPurchase(Text channel, Text itemid, Text itemName, int usdPrice, int price, Text currency,
                               bool isTest, bool isTrial, bool isScalp, const BIParameters& customParams);
  static void sendNewUserEvent(const BIParameters& customParams);
  static void setOnlineTimeParams(const BIParameters& onlineTimeParams);

  // The reports that the service has a fixed form for.
  static void logEventLogin(Text type, Text channel, Text name, int64_t intime, int64_t outtime, Text toplevelid,
                            Text userlevel, int coinnum, int diamondnum, int starnum, const BIParameters& customParams);
  static void logEventRegist(Text registChannel, Text name, const BIParameters& customParams);
  static void logEventCompletedTutorial(Text type, Text state, Text channel, Text levelid, Text userlevel, Text abtest,
                                        int length, Text userfrom, const BIParameters& customParams);
  static void trackAd(Text type, Text adtype, Text entryid, Text adid, Text adplatform, Text positionid, Text levelid,
                      Text userlevel, Text toplevelid, int coinnum, int diamondnum, int starnum,
                      const BIParameters& customParams);
  static void trackLevel(Text type, Text levelid, Text userlevel, Text activityid, int playtimes, Text leveltype,
                         Text result, Text source, Text abtest, int usepropcont, Text toplevelid, int coinnum,
                         int diamondnum, int starnum, const BIParameters& customParams);
  static void trackProduct(Text type, Text proptype, Text propid, Text propname, int propnum, int propnewnum,
                           Text scene, Text levelid, Text userlevel, Text uniqueid, Text source, Text abtest,
                           Text toplevelid, Text inlevel, const BIParameters& customParams);
  static void trackEventLoading(bool isSuccess, const BIParameters& customParams);
  static void setTags(const std::vector<std::string>& tags);

  // Consent.
  static void trackCCPA(bool isAgree, const BIParameters& customParams);
  static void setUserIsAgreePrivatePolicy(bool isAgree);
  static bool isUserAgreePrivatePolicy();

  // Both give a JSON object; the second, in a later frame.
  static std::string getAttributeWithChannel(AttributeChannel channel);
  static void getDeviceInfo(const Action<Text>& deviceInfoCallback);

  // Attribution data and the plug-in's own web replies, whenever they come.
  static void setOnAttributeListener(const Action<Text>& changedListener);
  static void setHttpCallback(const Action<Text>& qxHttpCallback);
  static void sendAttributeData(Text channel, Text jsonAttr);

 private:
  static inline bool isInit = false;
};

}  // namespace fern
