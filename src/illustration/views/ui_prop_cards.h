#pragma once

#include <string>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "ui/core/ui_element.h"

namespace fern {

// The book as flip cards: a chain's card, a chain's tab in a side list, and a member's card that turns over when it is
// unlocked. Each binds the widgets of a row that its list hands it, and sorts among its own kind.

// One chain: cover, name, how much of it is unlocked, and how much waits.
class UIPropItem : public Object {
 public:
  enum class PropState { Normal = 0, Lock = 1, CanUnlock = 2 };
  static constexpr const char* LockAniName = "UIPropsDataViewLock02";

  // Lock when nothing is owned, CanUnlock when something owned waits, Normal once something is unlocked.
  static PropState ChainState(int chainId);
  static PropState GetState(bool hasOwned, bool hasTouched);

  void Init(int tab, int index, int tableID, const Action<int, int>& clickCB);
  void Refresh(const Ref<platform::Node>& go, PropState state);
  void RefreshLocalization() const;
  void Hide();
  PropState State() const { return propsState; }
  void SetState(PropState state);
  // Negative, 0 or positive: a locked card after any other, then by ShowOrder.
  int CompareTo(const UIPropItem& other) const;

  int Tab = 0;
  int Index = 0;
  int TableID = 0;
  int ShowOrder = 0;

 private:
  void Apply(PropState state) const;
  void OnUnlockClick();
  void OnLockClick() const;

  UIElement row;
  PropState propsState = PropState::Lock;
  Action<int, int> clickCallBack;
};

// One chain in a side list of tabs.
class UIPropsDataTabItem : public Object {
 public:
  enum class State { Normal = 0, Lock = 1, CanUnlock = 2 };
  static constexpr const char* IconAniName = "UIPropsDataViewIcon";
  static constexpr const char* LockAniName = "UIPropsDataViewLock02";

  void Init(int chainID, const Action<int, int>& selectedCB);
  void Refresh(const Ref<platform::Node>& go, bool isSelected, State state);
  void Hide();
  void RefreshRedCount() const;
  void SetSelected(bool isSelected) const;
  State CurState() const { return curState; }
  void SetCurState(State state);
  int CompareTo(const UIPropsDataTabItem& other) const;

  int Index = 0;
  int ChainID = 0;
  int ShowOrder = 0;

 private:
  void Apply(State state) const;
  void OnClick() const;

  UIElement row;
  State curState = State::Lock;
  Action<int, int> selectedCB;
};

// One member of a chain, which flips over when the player unlocks it.
class UIPropsDataItem : public Object {
 public:
  enum class PropState { Normal = 0, Lock = 1, CanUnlock = 2, None = 3 };
  enum class MergeTypeEnum { Article = 1, CS = 2, MCS = 3 };
  static constexpr const char* FlipAniState = "UIPropsDataViewCardFlip";
  static constexpr const char* LockAniState = "UIPropsDataViewLock01";

  static PropState GetState(bool hasOwned, bool hasTouched);

  void Init(int index, int tableID, const Action<int, Vec2>& clickCB);
  void Refresh(const Ref<platform::Node>& go, PropState state);
  void RefreshLocalization() const;
  void Hide();
  int CompareTo(const UIPropsDataItem& other) const { return TableID - other.TableID; }

  int Index = 0;
  int TableID = 0;
  PropState State = PropState::None;

 private:
  std::string Name() const;
  std::string Description() const;
  void ShowReward() const;
  void MakeQualityEffect();
  void RemoveQualityEffect();
  void OnUnlockClick();
  void OnLockClick() const;
  void OnFlipDone();

  UIElement row;
  Action<int, Vec2> clickCallBack;
  Ref<platform::Node> qualityEffect;
};

}  // namespace fern
