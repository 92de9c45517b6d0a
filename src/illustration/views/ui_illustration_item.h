#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "ui/core/ui_element.h"

namespace fern {

// The card of one chain member in the book: its picture, unlocked, waiting to be unlocked or not yet found, a line
// under it (the unlock reward, what its tips say, or its name), and an arrow to the next member.
class UIIllustrationItem : public UIElement {
 public:
  enum class Status { Unlock = 0, CanUnlock = 1, Lock = 2 };
  enum class TipType { None = -1, Introduce = 1, Coin = 2, Store = 3, Population = 4 };
  enum class ItemDetailsType { None = -1, Produce = 1, Source = 2 };
  // Chain id, table id, index in the chain, screen point, and the status before the tap.
  using ClickCB = Action<int, int, int, Vec2, Status>;

  void Init(const Ref<Node>& go, int chainID, int tableID, int index, bool isLastInRow, const ClickCB& cb);
  void SetStatus(Status value, bool isLastOne);
  void SetHabitat(bool isLastOne, int total);
  void Destroy();

 private:
  void OnClick();
  void SetUnlockFace() const;
  void SetLockFace() const;
  void SetRightIcon(bool unlockedFace, bool isLastOne) const;
  void SetType(bool rewardAllowed, int tipType, bool hasTips) const;

  int chainID = 0;
  int tableID = 0;
  int index = 0;
  ClickCB clickCB;
  Status status = Status::Lock;
};

}  // namespace fern
