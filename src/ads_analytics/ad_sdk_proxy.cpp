#include "ads_analytics/ad_sdk_proxy.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/vumads.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "persistence/save_soon.h"
#include "platform/app/settings.h"
#include "shop/grant_save.h"

namespace fern {

using Step = AdSystem::eBI_AD_STEP;

void AdSDKProxy::Init() {
  VUMADS::init(platform::Settings::Get("adverts.app_id"), GameConstants::DEBUG_MODEL_ADVERTISEMENT);
  VUMADS::onAdClosedAction = {this, &AdSDKProxy::OnAdClosedCallback};
  VUMADS::onUserEarnedReward = {this, &AdSDKProxy::OnUserEarnedRewardCallback};
  VUMADS::onAdLoadedAction = {this, &AdSDKProxy::OnAdLoadedCallback};
  VUMADS::onAdDisplayedAction = {this, &AdSDKProxy::OnAdDisplayCallback};
  VUMADS::onAdFailedToDisplayAction = {this, &AdSDKProxy::OnAdFailedToDisplayCallback};
}

void AdSDKProxy::Release() {
  ResetField();
  Logger::Log("@AD AdSDKProxy Release !");
}

void AdSDKProxy::ResetField() {
  m_currentDisplayAdID = -1;
  m_currentDisplayAdCallback = nullptr;
  m_requestOpen = false;
  m_hasReceiveRewardMsg = false;
  Logger::Log("@AD AdSDKProxy ResetField !");
}

void AdSDKProxy::OpenAdTest() {
  if (GameConstants::DEBUG_MODEL_ADVERTISEMENT || GameConstants::DEBUG_MODEL_GM) VUMADS::showTestAdView();
}

void AdSDKProxy::SetUserConsentShare(bool share) {
  VUMADS::setUserConsentSharePrivacyAboutCCPA(share);
  VUMADS::setUserConsentSharePrivacyAboutGDPR(share);
}

void AdSDKProxy::SetUserTags(const std::vector<std::string>& tags) { VUMADS::setUserTags(tags); }

bool AdSDKProxy::IsLoaded(std::string_view adSpaceId) { return VUMADS::isLoaded(adSpaceId); }

void AdSDKProxy::DisplayAd(std::string_view adSpaceId, int adID, const Callback& callback) {
  ResetField();
  m_currentDisplayAdID = adID;
  m_currentDisplayAdCallback = callback;
  m_requestOpen = true;
  VUMADS::displayAd(adSpaceId);
}

void AdSDKProxy::OnAdLoadedCallback(const VumAd& ad) {
  Logger::Log("@AD AdSDKProxy OnAdLoaded ", ad.ToString());
  Notify(MSG_AD_LOADED, ad.positionId);
}

void AdSDKProxy::OnAdDisplayCallback(const VumAd& ad) {
  Logger::Log("@AD AdSDKProxy OnAdDisplay ", ad.ToString());
  AdSystem::GetInstance().AdPlaySuccessFunc(m_currentDisplayAdID);
  SoundManager& sound = SoundManager::GetInstance();
  musicMute = sound.MusicMute();
  soundMute = sound.SoundMute();
  m_muteSaved = true;
  sound.SetMusicMute(true);
  sound.SetSoundMute(true);
  AddNotifyBIData({this, &AdSDKProxy::AAA});
}

void AdSDKProxy::AAA() { AdSystem::GetInstance().NotifyBI(m_currentDisplayAdID, Step::播放广告); }

void AdSDKProxy::OnUserEarnedRewardCallback(const VumRewardItem& item) {
  Logger::Log("@AD AdSDKProxy OnUserEarnedReward ", item.vumPosId, " ", item.rewardType, " ", item.rewardAmount);
  if (m_requestOpen) m_hasReceiveRewardMsg = true;
}

void AdSDKProxy::OnAdClosedCallback(const VumAd& ad) {
  Logger::Log("@AD AdSDKProxy OnAdClosed ", ad.ToString());
  if (m_requestOpen) AdSystem::GetInstance().NotifyBI(m_currentDisplayAdID, Step::用户主动关闭广告, &ad);
  AdClosed_Logic(ad);
  if (std::exchange(m_muteSaved, false)) {
    SoundManager& sound = SoundManager::GetInstance();
    sound.SetMusicMute(musicMute);
    sound.SetSoundMute(soundMute);
  }
}

// A close that repeats one already handled, or that comes for a request the account switch dropped, still tells the
// manager that nothing is up any more, but pays nothing.
void AdSDKProxy::AdClosed_Logic(const VumAd& ad) {
  const bool open = std::exchange(m_requestOpen, false);
  const bool earned = open && m_hasReceiveRewardMsg;
  Notify(MSG_AD_CLOSED, m_currentDisplayAdID, earned);
  if (!open) return;
  const Callback callback = std::exchange(m_currentDisplayAdCallback, nullptr);
  if (callback) callback(m_currentDisplayAdID, earned);
  // The player has sat through the advert: what it paid, and the play counted against the day's cap, are on disk
  // before anything else happens, so that a kill from now on neither takes the reward back nor gives the play back.
  // Skipped, it paid nothing, but its play counts all the same, and is written at the end of the frame.
  if (earned) {
    SaveGrantNow();
  } else {
    SaveSoon();
  }
  AdSystem::GetInstance().NotifyBI(m_currentDisplayAdID, earned ? Step::播放成功_发放奖励 : Step::播放关闭_未获取奖励,
                                   &ad);
}

void AdSDKProxy::OnAdFailedToDisplayCallback(const VumAd& ad) {
  Logger::Log("@AD AdSDKProxy OnAdFailedToDisplay ", ad.ToString());
  if (!std::exchange(m_requestOpen, false)) return;
  AdSystem::GetInstance().NotifyBI(m_currentDisplayAdID, Step::播放失败, &ad);
  const Callback callback = std::exchange(m_currentDisplayAdCallback, nullptr);
  if (callback) callback(m_currentDisplayAdID, false);
}

std::mutex& AdSDKProxy::LockerOfQueue() {
  static auto* const lock = new std::mutex();
  return *lock;
}

void AdSDKProxy::AddNotifyBIData(const Action<>& action) {
  try {
    const std::lock_guard guard(LockerOfQueue());
    NotifyBIData_Queue.push_back(action);
  } catch (const std::exception& error) {
    Logger::LogError("@AdSDKProxy AddNotifyBIData() e = ", error.what());
  }
}

}  // namespace fern
