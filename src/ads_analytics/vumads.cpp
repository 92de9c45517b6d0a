/*
 * Passes the game's advert calls to the current plug-in and carries the plug-in's reports back.
 * loadAd, displayAd and isLoaded reach the plug-in only after init has set isInit. In the other
 * direction, the listener given to the plug-in in init parses each JSON report and queues an
 * action, and Update runs the queue. Without regular calls to Update the reports pile up and no
 * callback hears of them.
 */
#include "ads_analytics/vumads.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "core/logger.h"
#include "core/util/json_member.h"
#include "platform/app/log.h"
#include "platform/plugins/advert_plugin.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using platform::IAdvertPlugin;

constexpr char kBadSpace[] = "严重错误： 传入的广告位不合法";
constexpr char kBadTags[] = "严重错误： 传入的分层不合法";

// Guards the list of what waits for the main thread. Recursive, so that an action that queues another, through an
// answer that the plug-in gives at once, has it run in the same drain.
std::recursive_mutex& ListLock() {
  // Made once and never deleted, so a plug-in thread that still reports while the program shuts
  // down finds the lock alive. The list below is kept the same way.
  static auto* const lock = new std::recursive_mutex();
  return *lock;
}

std::vector<Action<>>& ActionList() {
  static auto* const list = new std::vector<Action<>>();
  return *list;
}

// The result is an object in every case: an empty text, or one that parses to an array or a
// number, becomes {}. Field relies on this when it calls find.
Json Parse(std::string_view json) {
  if (json.empty()) return Json::object();
  Json parsed = ParseReply(json, false);
  return parsed.is_object() ? parsed : Json::object();
}

// Flattens one member to text. A missing or null one gives an empty text, a string gives its
// content without quotes, and anything else gives its JSON form, so the number 1.5 becomes "1.5"
// and true becomes "true".
std::string Field(const Json& object, const char* key) {
  const auto value = object.find(key);
  if (value == object.end() || value->is_null()) return "";
  return value->is_string() ? value->get<std::string>() : value->dump();
}

// The plug-in's reports. Each is read where it arrives and handed to the main thread; the game's state is only ever
// touched there.
class VumAdsListener : public platform::IAdvertListener {
 public:
  void onAdLoaded(std::string_view json) override { Deliver(VUMADS::onAdLoadedAction, json); }
  void onAdFailedToLoad(std::string_view json) override { Deliver(VUMADS::onAdFailedToLoadAction, json); }
  void onAdDisplayed(std::string_view json) override { Deliver(VUMADS::onAdDisplayedAction, json); }
  void onAdFailedToDisplay(std::string_view json) override { Deliver(VUMADS::onAdFailedToDisplayAction, json); }
  void onAdClicked(std::string_view json) override { Deliver(VUMADS::onAdClickedAction, json); }
  void onAdClosed(std::string_view json) override { Deliver(VUMADS::onAdClosedAction, json); }
  void onUserEarnedReward(std::string_view json) override {
    const VumRewardItem item = VumRewardItem::FromJson(json);
    // The action holds its own copy of the item, since the json view need not outlive the
    // plug-in's call.
    VUMADS::Queue(Action<>::Unowned([item] {
      if (VUMADS::onUserEarnedReward) VUMADS::onUserEarnedReward(item);
    }));
  }

 private:
  // The callback is looked up when the report runs, so a report that comes before the game set it is dropped there.
  static void Deliver(const Action<VumAd>& callback, std::string_view json) {
    const VumAd ad = VumAd::FromJson(json);
    // The pointer is used later, in Update, so the argument must be one of the static members of
    // VUMADS; a temporary would be gone by then.
    const Action<VumAd>* const slot = &callback;
    VUMADS::Queue(Action<>::Unowned([slot, ad] {
      if (*slot) (*slot)(ad);
    }));
  }
};

VumAdsListener& Listener() {
  static auto* const listener = new VumAdsListener();
  return *listener;
}

std::string_view PositionText(BannerPosition position) {
  switch (position) {
    case BannerPosition::BannerPositionTop: return "TOP";
    case BannerPosition::BannerPositionBottom: return "BOTTOM";
  }
  // Reached only by a number cast to the enum, since both named positions return above.
  throw ArgumentError("banner position is invalid");
}

// Blanks at the ends do not count, only one between other characters. " a b " is trimmed to "a b"
// and gives true; " ab " gives false, and so does a text that is empty or all blanks.
bool HasInnerBlank(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return false;
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  return trimmed.find_first_of(kBlanks) != trimmed.npos;
}

}  // namespace

VumAd VumAd::FromJson(std::string_view json) {
  const Json object = Parse(json);
  VumAd ad;
  ad.positionId = Field(object, "positionId");
  ad.adType = Field(object, "adType");
  ad.platformId = Field(object, "platformId");
  ad.platformDesc = Field(object, "platformDesc");
  ad.bid = Field(object, "bid");
  // An error that is absent or not an object leaves both of its texts empty.
  if (const auto error = object.find("error"); error != object.end() && error->is_object()) {
    ad.error = {Field(*error, "code"), Field(*error, "message")};
  }
  // Read only for its own advert type, so the field stays empty for the others even if the report
  // carries it.
  if (ad.adType == VumAdType::BUTTONAD) ad.buttonImageUrl = Field(object, "buttonImageUrl");
  if (ad.adType == VumAdType::NATIVEAD) ad.nativeAd = Field(object, "nativeAd");
  return ad;
}

// Writes the same keys that FromJson reads. A nativeAd that arrived as a JSON object goes out as a
// string that holds its JSON text.
std::string VumAd::ToString() const {
  Json object = {{"positionId", positionId},
                 {"adType", adType},
                 {"platformId", platformId},
                 {"platformDesc", platformDesc},
                 {"bid", bid},
                 {"error", {{"code", error.code}, {"message", error.message}}}};
  if (adType == VumAdType::BUTTONAD) object["buttonImageUrl"] = buttonImageUrl;
  if (adType == VumAdType::NATIVEAD) object["nativeAd"] = nativeAd;
  return object.dump();
}

VumRewardItem VumRewardItem::FromJson(std::string_view json) {
  const Json object = Parse(json);
  // The braces fill the members in the order in which VumRewardItem declares them, so the two must
  // change together.
  return {Field(object, "platform"),   Field(object, "vumPosId"),     Field(object, "platformPosId"),
          Field(object, "rewardType"), Field(object, "rewardAmount"), Field(object, "bid")};
}

void VUMADS::init(std::string_view appId, bool isDebug) {
  if (HasInnerBlank(appId)) return platform::Log::Info("Invalid parameters");
  IAdvertPlugin::Current().Init(appId, isDebug, &Listener());
  // Set only once Init has returned, so a refused id or an Init that throws leaves isInit as it
  // was.
  isInit = true;
}

bool VUMADS::checkAvailable() {
  if (!isInit) platform::Log::Info("VUMADS: SDK not init .");
  return isInit;
}

bool VUMADS::CheckSpace(std::string_view adSpaceId) {
  if (adSpaceId.empty()) platform::Log::Info(kBadSpace);
  return !adSpaceId.empty();
}

void VUMADS::showTestAdView() {
  if (checkAvailable()) IAdvertPlugin::Current().DisplayTestView();
}

void VUMADS::loadAd(std::string_view adSpaceId) {
  if (!checkAvailable()) return;
  Logger::Log(std::string("loadAd . >>>>>adSpaceId=") + std::string(adSpaceId));
  if (CheckSpace(adSpaceId)) IAdvertPlugin::Current().LoadAd({std::string(adSpaceId)});
}

void VUMADS::loadAd(const std::vector<std::string>& adSpaceIds) {
  if (!checkAvailable()) return;
  // Only the list is checked for being empty; the ids in it go to the plug-in as they are.
  if (adSpaceIds.empty()) return platform::Log::Info(kBadSpace);
  IAdvertPlugin::Current().LoadAd(adSpaceIds);
}

void VUMADS::displayAd(std::string_view adSpaceId) {
  if (!checkAvailable()) return;
  Logger::Log(std::string("showAds . >>>>>adSpaceId=") + std::string(adSpaceId));
  if (CheckSpace(adSpaceId)) IAdvertPlugin::Current().DisplayAd(adSpaceId);
}

bool VUMADS::isLoaded(std::string_view adSpaceId) {
  // The order matters: before init only the init message is logged, and the plug-in is asked only
  // when both checks pass.
  return checkAvailable() && CheckSpace(adSpaceId) && IAdvertPlugin::Current().IsLoaded(adSpaceId);
}

std::string VUMADS::fetchAdEcpm(std::string_view adSpaceId) {
  // The default is the text "0" and not an empty one, so a caller that reads it as a number still
  // gets one.
  if (!checkAvailable() || !CheckSpace(adSpaceId)) return "0";
  return IAdvertPlugin::Current().FetchAdEcpm(adSpaceId);
}

void VUMADS::getBannerHeight(std::string_view adSpaceId, const Action<int>& callBack) {
  // Stored before the checks, so it replaces the earlier callback even when the plug-in is not
  // asked. There is one slot for all ad spaces: if two are asked for before the first height is
  // delivered, both heights go to the second callback.
  onGetBannerHeight = callBack;
  if (!checkAvailable() || !CheckSpace(adSpaceId)) return;
  IAdvertPlugin::Current().GetBannerHeight(adSpaceId, Action<int>::Unowned([](int height) {
                                             // The height takes the same queue as the listener's
                                             // reports, so the callback runs in Update whichever
                                             // thread the plug-in answers on.
                                             Queue(Action<>::Unowned([height] { onGetBannerHeight(height); }));
                                           }));
}

void VUMADS::loadBanner(std::string_view adSpaceId, std::string_view position, std::string_view size) {
  IAdvertPlugin::Current().LoadBanner(adSpaceId, position, size);
}

void VUMADS::loadBanner(std::string_view adSpaceId, BannerPosition position) {
  // PositionText runs first, so an invalid position throws before the plug-in is called.
  loadBanner(adSpaceId, PositionText(position), "");
}

void VUMADS::displayBanner(std::string_view adSpaceId, std::string_view position) {
  IAdvertPlugin::Current().DisplayBanner(adSpaceId, position);
}

void VUMADS::displayBanner(std::string_view adSpaceId, BannerPosition position) {
  displayBanner(adSpaceId, PositionText(position));
}

void VUMADS::hideBanner(std::string_view adSpaceId) { IAdvertPlugin::Current().HideBanner(adSpaceId); }

void VUMADS::setUserTags(const std::vector<std::string>& tags) {
  if (tags.empty()) return platform::Log::Info(kBadTags);
  IAdvertPlugin::Current().SetUserTags(tags);
}

void VUMADS::setUserConsentSharePrivacyAboutCCPA(bool isShare) {
  IAdvertPlugin::Current().SetIsAgreePrivacyAboutCcpa(isShare);
}

void VUMADS::setUserConsentSharePrivacyAboutGDPR(bool isShare) {
  IAdvertPlugin::Current().SetIsAgreePrivacyAboutGdpr(isShare);
}

ConsentState VUMADS::getConsentStateAboutCCPA() {
  // The cast checks nothing: it relies on the plug-in answering with the numbers of ConsentState,
  // 0 to 2.
  return static_cast<ConsentState>(IAdvertPlugin::Current().GetConsentStateAboutCcpa());
}

ConsentState VUMADS::getConsentStateAboutGDPR() {
  return static_cast<ConsentState>(IAdvertPlugin::Current().GetConsentStateAboutGdpr());
}

void VUMADS::setUsePrivacyPolicy(bool isAgree) { IAdvertPlugin::Current().SetUsePrivacyPolicy(isAgree); }

void VUMADS::setIABUSPrivacyString(std::string_view iab) {
  // An empty text is ignored, so it cannot be used to clear a string set earlier.
  if (!iab.empty()) IAdvertPlugin::Current().SetIABUSPrivacyString(iab);
}

void VUMADS::clickTrackEvent(std::string_view adId) {
  if (!checkAvailable()) return;
  Logger::Log(std::string("clickTrackEvent . >>>>>adId=") + std::string(adId));
  CheckSpace(adId);
}

void VUMADS::displayTrackEvent(std::string_view adId) {
  if (!checkAvailable()) return;
  Logger::Log(std::string("clickTrackEvent . >>>>>adId=") + std::string(adId));
  CheckSpace(adId);
}

void VUMADS::OnClicked(const VumAd& ad) { IAdvertPlugin::Current().OnClicked(ad.positionId); }
void VUMADS::OnDisplayed(const VumAd& ad) { IAdvertPlugin::Current().OnDisplayed(ad.positionId); }
void VUMADS::OnClosed(const VumAd& ad) { IAdvertPlugin::Current().OnClosed(ad.positionId); }

// Only appends. Nothing runs here, even when the caller is already on the main thread.
void VUMADS::Queue(const Action<>& action) {
  const std::lock_guard guard(ListLock());
  ActionList().push_back(action);
}

void VUMADS::Update() {
  // Held for the whole drain. Another thread that queues meanwhile waits until the list has been
  // cleared, so its action is kept for the next Update and not wiped with the finished ones.
  const std::lock_guard guard(ListLock());
  std::vector<Action<>>& list = ActionList();
  // By index: what an action queues meanwhile runs in this drain too.
  for (size_t i = 0; i < list.size(); ++i) {
    // A copy and not a reference: an action that queues another can make the vector grow and move
    // its elements while this one is still running.
    const Action<> action = list[i];
    try {
      action();
    } catch (const std::exception& error) {
      platform::Log::Exception(error, "VUMADS");
    }
  }
  list.clear();
}

void VUMADS::onDestroy() {
  platform::Log::Info("VUMADS: onDestroy");
  IAdvertPlugin::Current().Destroy();
}

}  // namespace fern
