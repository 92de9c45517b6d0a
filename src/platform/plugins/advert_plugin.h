#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace fern::platform {

// Hears what the advert plug-in has to report. Each payload is the JSON text of one object whose values are all texts:
// an advert ("positionId", "adType", "platformId", "platformDesc", "bid", "error" with "code" and "message"), or, for
// a reward, "platform", "vumPosId", "platformPosId", "rewardType", "rewardAmount" and "bid". A plug-in may call from
// any thread.
class IAdvertListener {
 public:
  virtual ~IAdvertListener() = default;

  virtual void onAdLoaded(std::string_view json) = 0;
  virtual void onAdFailedToLoad(std::string_view json) = 0;
  virtual void onAdDisplayed(std::string_view json) = 0;
  virtual void onAdFailedToDisplay(std::string_view json) = 0;
  virtual void onAdClicked(std::string_view json) = 0;
  virtual void onAdClosed(std::string_view json) = 0;
  virtual void onUserEarnedReward(std::string_view json) = 0;
};

// The phone's advert plug-in, which fetches and shows the adverts of the makers' mediation service. An ad space is the
// service's name for one advert slot. Called on the main thread.
class IAdvertPlugin {
 public:
  // The plug-in in use: the pretend one, until another is installed.
  static IAdvertPlugin& Current();
  static void Install(const Ptr<IAdvertPlugin>& plugin);

  virtual ~IAdvertPlugin() = default;

  // The listener must outlive the plug-in's use; it is the last one given.
  virtual void Init(std::string_view appId, bool isDebug, IAdvertListener* listener) = 0;
  // Fetches the adverts of these spaces, answered by "onAdLoaded" or "onAdFailedToLoad" for each.
  virtual void LoadAd(const std::vector<std::string>& adSpaceIds) = 0;
  virtual bool IsLoaded(std::string_view adSpaceId) = 0;
  // Answered by "onAdDisplayed" and then "onAdClosed" (with "onUserEarnedReward" before it when the reward was
  // earned), or by "onAdFailedToDisplay".
  virtual void DisplayAd(std::string_view adSpaceId) = 0;
  // What the service would pay for the space's advert, as text.
  virtual std::string FetchAdEcpm(std::string_view adSpaceId) = 0;
  virtual void DisplayTestView() = 0;

  virtual void SetUserTags(const std::vector<std::string>& tags) = 0;
  virtual void SetIsAgreePrivacyAboutCcpa(bool isShare) = 0;
  virtual void SetIsAgreePrivacyAboutGdpr(bool isShare) = 0;
  // 0 unknown, 1 shares, 2 does not.
  virtual int GetConsentStateAboutCcpa() = 0;
  virtual int GetConsentStateAboutGdpr() = 0;
  virtual void SetUsePrivacyPolicy(bool isAgree) = 0;
  virtual void SetIABUSPrivacyString(std::string_view iab) = 0;

  // Banners. Position is "TOP" or "BOTTOM". The height comes later, on the main thread.
  virtual void LoadBanner(std::string_view adSpaceId, std::string_view position, std::string_view size) = 0;
  virtual void DisplayBanner(std::string_view adSpaceId, std::string_view position) = 0;
  virtual void HideBanner(std::string_view adSpaceId) = 0;
  virtual void GetBannerHeight(std::string_view adSpaceId, const Action<int>& answer) = 0;

  // Adverts that a game draws itself report what happened to them.
  virtual void OnClicked(std::string_view adSpaceId) = 0;
  virtual void OnDisplayed(std::string_view adSpaceId) = 0;
  virtual void OnClosed(std::string_view adSpaceId) = 0;

  virtual void Destroy() = 0;

  // Whether the adverts are make-believe, which the player must be told.
  virtual bool IsPretend() const { return false; }
};

}  // namespace fern::platform
