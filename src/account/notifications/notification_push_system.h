#pragma once

#include "core/singleton.h"

namespace fern {

class NotificationPushProxy;

// Counts the player's days after a milestone of the new homeland, and opens the prompts for a rating and for
// notifications on the days that they are due: at the map's load, at the milestone itself and at each new day.
class NotificationPushSystem : public SingletonObject<NotificationPushSystem> {
 public:
  static constexpr int kPushConfigRow = 204;
  static constexpr int kAppraiseConfigRow = 212;
  static constexpr int kMilestoneLevelId = 9998;

  NotificationPushSystem() = default;

  // Whether the phone's local notifications are on.
  bool IsEnabled() const;
  // Once a sign-in, when the new homeland or the pets' island has loaded.
  void Init();
  void Refresh(bool jump);
  void Refresh_appraise(bool jump);
  void Refresh_notification(bool jump);
  bool CheckCondition_appraise(bool jump);
  bool CheckCondition_notification(bool jump);
  // A cloud group of a map has opened.
  void UnlockGroup(int levelId, int groupId);
  // Counts a showing, and asks the popup queue for the prompt.
  void PopUpView_appraise();
  void PopUpView_notification();
  void ChangeUser() override;
  void Release();

  // The settings of the two prompts.
  int DaySpcace_notification = 0;
  int TotleTimes_notification = 0;
  int UnlockGroupID_notification = 0;
  int DaySpcace_appraise = 0;
  int TotleTimes_appraise = 0;
  int UnlockGroupID_appraise = 0;

 private:
  void ReadConfig();
  void StartScheduler();
  void OnDailyTimer(int left);
  static Ptr<NotificationPushProxy> Store();

  bool SchedulerIsValiable = true;
  bool m_alreadyInit = false;
  int m_schedulerID = -1;
};

}  // namespace fern
