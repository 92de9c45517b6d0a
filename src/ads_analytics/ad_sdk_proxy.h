#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace fern {

struct VumAd;
struct VumRewardItem;

// Stands between the advert manager and the advert plug-in: sets the plug-in up, shows an advert, and turns what the
// plug-in reports into the manager's bookkeeping, the bus messages, the feature's callback, the analytics steps and
// the sound's muting while an advert is up. It holds one request at a time, and completes it once.
class AdSDKProxy : public Object {
 public:
  // The advert's id and whether its reward was earned.
  using Callback = Action<int, bool>;

  AdSDKProxy() { ResetField(); }

  void Init();
  void Release();
  void ChangeUser() { Release(); }
  void ResetField();
  void OpenAdTest();

  void SetUserConsentShare(bool share);
  void SetUserTags(const std::vector<std::string>& tags);
  bool IsLoaded(std::string_view adSpaceId);
  // Replaces a request that has been completed; the manager refuses a play while one is still open.
  void DisplayAd(std::string_view adSpaceId, int adID, const Callback& callback);

  // Shown, or asked to be shown, and not yet closed or failed.
  bool HasOpenRequest() const { return m_requestOpen; }

  // The plug-in's reports, on the main thread.
  void OnAdLoadedCallback(const VumAd& ad);
  void OnAdDisplayCallback(const VumAd& ad);
  void OnUserEarnedRewardCallback(const VumRewardItem& item);
  void OnAdClosedCallback(const VumAd& ad);
  void OnAdFailedToDisplayCallback(const VumAd& ad);

  // Analytics that wait for the manager's tick; it drains them holding LockerOfQueue.
  void AddNotifyBIData(const Action<>& action);
  static std::mutex& LockerOfQueue();
  std::deque<Action<>>& NotifyBIDataQueue() { return NotifyBIData_Queue; }

 private:
  void AdClosed_Logic(const VumAd& ad);
  // The analytics step of a displayed advert.
  void AAA();

  int m_currentDisplayAdID = -1;
  Callback m_currentDisplayAdCallback;
  bool m_requestOpen = false;
  bool m_hasReceiveRewardMsg = false;
  std::deque<Action<>> NotifyBIData_Queue;
  // The sound as it was when this request's advert came up; restored only by its own close.
  bool musicMute = false;
  bool soundMute = false;
  bool m_muteSaved = false;
};

}  // namespace fern
