#pragma once

#include <vector>

#include "account/ui_replace_head_icon_data.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"

namespace fern {

// Unlocks and chooses the player's head icon, and derives the frame from the season pass each time it is shown. The
// choice and the frame are saved in the player's profile and reported to the web service.
class UIReplaceHeadIconControl : public SingletonObject<UIReplaceHeadIconControl> {
 public:
  static constexpr int kTimeout = 5000;

  // Once a sign-in.
  void Init();
  void ChangeUser() override;

  int GetCurrentHeadIconID();
  int GetCurrentHeadFrameID();
  // The number of icons unlocked but the default.
  int CheckAllHeadIconsUnlockOrNot();
  bool CheckOneIconUnlockOrNot(int iconId);
  void UnlockHeadIcon_ByPassAward(int iconId);
  // Shows the choice at once; it is saved when the choice screen closes.
  void SelectHeadIcon(int iconId);
  void SaveHeadIconID_FinalSelect(int iconId);
  void NotifyServer_HeadIconID();
  void UnlockAllHeadIcon_GM();

  const UIReplaceHeadIconData& Data();
  // Icons unlocked since the red dots were last cleared; not saved.
  std::vector<int> NewUnlockHeadIcon_IDs;

 private:
  void Announce(int iconId);
  void CheckAllLater();
  void HideRedPoint();

  UIReplaceHeadIconData m_data;
  Subscriptions subscriptions;
  bool m_alreadyInit = false;
  bool reportQuietly = false;  // while a display saves the icon or frame that it derived
};

}  // namespace fern
