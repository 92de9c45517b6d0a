#pragma once

#include "base/delegate.h"
#include "base/object.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_element.h"

namespace fern {

class ActivityBundle;
class UIArrowControl;

// One card of the map chooser: a home map or a running activity's map. It shows the map's name and picture, what waits
// there (a spin of the dial, free goods, a design task, mail), and a go button, a here label or an enable button.
// Home cards and activity cards share one template; see UIEntranceView for its paths.
class EntranceItem : public UIElement {
 public:
  // Every go button of the chooser takes taps, or none does.
  using ButtonsCallBack = Action<bool>;

  EntranceItem(const Ref<Node>& card, ButtonsCallBack callBack);

  // Fills the card for a map. A home card has activity -1 and no bundle; the entry level is the map the player is on.
  void Open(int levelId, int activityId, const Ptr<ActivityBundle>& bundle, int entryLevelId);
  void SetBtnInteractable(bool interactable) const;
  // Hides and forgets the card when it serves that activity.
  void CloseCard(int activityId);
  // Forgets what the card serves; its contents stay until it is opened again.
  void Release();
  void UpDate(float /*deltaTime*/) {}

  int LevelId() const { return m_curLevelId; }
  int ActivityId() const { return m_curActivityId; }
  bool IsShowBubble = false;

 private:
  void SetItemMsg();
  void SetName() const;
  void SetIcon() const;
  void SetDialTimer() const;
  void SetRewardBoxTimer() const;
  void SetBtnShow() const;
  void SetPhysicalIconShow() const;
  void SetRedPoint() const;
  void SetUnlock() const;
  void SetArrow() const;
  void RefreshLocalization() const;
  void SetRewardBubbleShow() const;

  void OnBtnGoClick();
  void OnBtnEnableClick();
  // Flies the mail bubble into the card, then runs `then`; without a bubble runs it at once.
  void PlayBubbleAnimation(Action<> then);
  void ChangeMap();
  void EnterActivity();
  // Whether the map's card cannot be played yet.
  bool IsLocked() const;
  bool IsPetsEdenClosed() const;
  bool IsReachedFromElsewhere() const;

  ButtonsCallBack m_CallBack;
  int m_curActivityId = -1;
  int m_curLevelId = -1;
  int m_curEntryLevelId = -1;
  Ptr<ActivityBundle> m_currentBundle;
  Vec3 oldPos{0};
  Ref<UIArrowControl> arrowControl;
  platform::Tween bubbleScale;
  platform::Tween bubbleMove;
};

}  // namespace fern
