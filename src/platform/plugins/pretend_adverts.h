#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_set.h"
#include "platform/plugins/advert_plugin.h"

namespace fern::platform {

// Stands in for the advert plug-in on the desktop. Any ad space that it is asked about, or told to load, it loads by
// itself, one a frame. Shown, an advert is a full screen that says it is pretend, with Finish and Skip; the game
// supplies that screen with SetScreen.
//
// The setting "adverts.pretend" answers without the screen: "finish" earns the reward, "skip" closes without it, "fail"
// loads no advert at all; "screen", the default, asks the player. "adverts.pretend_frames" is how many frames an
// advert stays up before such an answer (1 unless set).
class PretendAdverts : public Object, public IAdvertPlugin {
 public:
  // Shows the pretend advert of a space, and answers whether the player watched it to the end.
  using Screen = Action<std::string, Action<bool>>;
  static void SetScreen(const Screen& screen);

  void Init(std::string_view appId, bool isDebug, IAdvertListener* listener) override;
  void LoadAd(const std::vector<std::string>& adSpaceIds) override;
  bool IsLoaded(std::string_view adSpaceId) override;
  void DisplayAd(std::string_view adSpaceId) override;
  std::string FetchAdEcpm(std::string_view adSpaceId) override;
  void DisplayTestView() override {}

  void SetUserTags(const std::vector<std::string>& tags) override { userTags = tags; }
  void SetIsAgreePrivacyAboutCcpa(bool isShare) override { ccpa = isShare ? 1 : 2; }
  void SetIsAgreePrivacyAboutGdpr(bool isShare) override { gdpr = isShare ? 1 : 2; }
  int GetConsentStateAboutCcpa() override { return ccpa; }
  int GetConsentStateAboutGdpr() override { return gdpr; }
  void SetUsePrivacyPolicy(bool) override {}
  void SetIABUSPrivacyString(std::string_view) override {}

  // The desktop has no banners: none ever shows, and its height is 0.
  void LoadBanner(std::string_view, std::string_view, std::string_view) override {}
  void DisplayBanner(std::string_view, std::string_view) override {}
  void HideBanner(std::string_view) override {}
  void GetBannerHeight(std::string_view adSpaceId, const Action<int>& answer) override;

  void OnClicked(std::string_view) override {}
  void OnDisplayed(std::string_view) override {}
  void OnClosed(std::string_view) override {}
  void Destroy() override {}

  bool IsPretend() const override { return true; }

  const std::vector<std::string>& UserTags() const { return userTags; }

 private:
  void Queue(std::string_view adSpaceId);
  void LoadNext();
  void Close(const std::string& adSpaceId, bool earned);
  // Runs the work so many frames from now.
  void AfterFrames(int frames, const Action<>& work);
  std::string Record(std::string_view adSpaceId, std::string_view errorCode = {},
                     std::string_view errorMessage = {}) const;

  IAdvertListener* listener = nullptr;
  OrderedSet<std::string> loaded;
  OrderedSet<std::string> known;  // loaded, loading or shown
  std::deque<std::string> loading;
  bool loadingScheduled = false;
  std::string showing;  // empty while none is shown
  std::vector<std::string> userTags;
  int ccpa = 0;
  int gdpr = 0;
};

}  // namespace fern::platform
