#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace fern {

// What the advert service reports, as it sends it: every value a text, an absent one empty.
struct VumError {
  std::string code;
  std::string message;
};

struct VumAd {
  std::string positionId;  // the ad space
  std::string adType;      // a VumAdType
  std::string platformId;  // the network that served it
  std::string platformDesc;
  std::string bid;
  VumError error;
  // Only of a button advert (type "2"), and of a native one (type "5").
  std::string buttonImageUrl;
  std::string nativeAd;

  static VumAd FromJson(std::string_view json);
  std::string ToString() const;
};

struct VumRewardItem {
  std::string platform;
  std::string vumPosId;  // the ad space
  std::string platformPosId;
  std::string rewardType;
  std::string rewardAmount;
  std::string bid;

  static VumRewardItem FromJson(std::string_view json);
};

namespace VumAdType {
inline constexpr char INTERSTITIALAD[] = "0";
inline constexpr char BANNERAD[] = "1";
inline constexpr char BUTTONAD[] = "2";
inline constexpr char REWARDEDAD[] = "4";
inline constexpr char NATIVEAD[] = "5";
inline constexpr char UNKOWN[] = "-1";
}  // namespace VumAdType

enum class BannerPosition { BannerPositionBottom = 0, BannerPositionTop = 1 };
enum class ConsentState { ConsentStateUnknow = 0, ConsentStateSharePrivacy = 1, ConsentStateNoSharePrivacy = 2 };

// The game's side of the advert plug-in. Until init has succeeded, the calls about adverts do nothing and answer their
// defaults. Whatever the plug-in reports, on whichever thread, reaches the callbacks below on the main thread, in the
// order it came, at the next Update.
class VUMADS {
 public:
  static constexpr char sdkVer[] = "4.6.0";

  // Refuses an id that has a blank inside it.
  static void init(std::string_view appId, bool isDebug);
  static bool IsInit() { return isInit; }

  static void showTestAdView();
  static void loadAd(std::string_view adSpaceId);
  static void loadAd(const std::vector<std::string>& adSpaceIds);
  static void displayAd(std::string_view adSpaceId);
  static bool isLoaded(std::string_view adSpaceId);
  static std::string fetchAdEcpm(std::string_view adSpaceId);

  // Banners. Throws ArgumentError for a position outside BannerPosition.
  static void getBannerHeight(std::string_view adSpaceId, const Action<int>& callBack);
  static void loadBanner(std::string_view adSpaceId, std::string_view position, std::string_view size);
  static void loadBanner(std::string_view adSpaceId, BannerPosition position);
  static void displayBanner(std::string_view adSpaceId, std::string_view position);
  static void displayBanner(std::string_view adSpaceId, BannerPosition position);
  static void hideBanner(std::string_view adSpaceId);

  // Consent and the player's tags, which reach the plug-in whether or not it has been initialised.
  static void setUserTags(const std::vector<std::string>& tags);
  static void setUserConsentSharePrivacyAboutCCPA(bool isShare);
  static void setUserConsentSharePrivacyAboutGDPR(bool isShare);
  static ConsentState getConsentStateAboutCCPA();
  static ConsentState getConsentStateAboutGDPR();
  static void setUsePrivacyPolicy(bool isAgree);
  static void setIABUSPrivacyString(std::string_view iab);
  static void setLogPrintEnable(bool) {}

  // Adverts that the game draws itself.
  static void clickTrackEvent(std::string_view adId);
  static void displayTrackEvent(std::string_view adId);
  static void OnClicked(const VumAd& ad);
  static void OnDisplayed(const VumAd& ad);
  static void OnClosed(const VumAd& ad);

  // Once a frame, on the main thread: runs what has come in. An action that throws is logged, and the rest still run.
  static void Update();
  // From any thread.
  static void Queue(const Action<>& action);
  static void onDestroy();

  // Set by the game; a report without its callback is dropped.
  static inline Action<VumAd> onAdLoadedAction;
  static inline Action<VumAd> onAdFailedToLoadAction;
  static inline Action<VumAd> onAdDisplayedAction;
  static inline Action<VumAd> onAdFailedToDisplayAction;
  static inline Action<VumAd> onAdClickedAction;
  static inline Action<VumAd> onAdClosedAction;
  static inline Action<VumRewardItem> onUserEarnedReward;
  static inline Action<int> onGetBannerHeight;

 private:
  // Logs and answers false before init.
  static bool checkAvailable();
  // Logs and answers false for an empty id.
  static bool CheckSpace(std::string_view adSpaceId);

  static inline bool isInit = false;
};

}  // namespace fern
