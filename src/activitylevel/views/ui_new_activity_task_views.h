#pragma once

#include "base/geometry.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

struct NewActivityTaskShopItemData;
class UINewActivityTaskGateView;
class UINewActivityTaskGiftView;
class UINewActivityTaskGiftMsgView;

// The gift button of the activity's task chain, at the top left of the activity map: the tasks completed of all, and
// an arrow after the first completion until the gifts are looked at.
class UINewActivityTaskGatePresenter : public UIPresenter<UINewActivityTaskGateView> {
 public:
  void RequestData() override;
  void RefreshItem();
  void OnBtnGiftClick();
  void Release() { subscriptions.Clear(); }
};

class UINewActivityTaskGateView : public UIBaseView {
 public:
  void SetProgress(int completed, int total);
  void SetArrow(bool shown);
  void SetShow(bool shown);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UINewActivityTaskGatePresenter> presenter;
};

// The chain's two gifts: the free one on the left once every task is done, the paid one on the right at any time.
class UINewActivityTaskGiftPresenter : public UIPresenter<UINewActivityTaskGiftView> {
 public:
  void RequestData() override;
  void SetBtnShow();
  void OnLeftClaimBtnClick();
  void OnRightClaimBtnClick();
  void Release() { subscriptions.Clear(); }

  // The gifts' rows are held by id and looked up when used: the chain's store is made anew with the player, for
  // instance when the archive is loaded again, while the window may stay open.
  int m_leftGiftId = -1;
  int m_rightGiftId = -1;
};

class UINewActivityTaskGiftView : public UIBaseView {
 public:
  void SetItemShow(const NewActivityTaskShopItemData* left, const NewActivityTaskShopItemData* right);
  void SetBtnShow(bool leftReceived, bool rightReceived, int completed, int total, bool hasLeft, bool hasRight);
  void SetLeftPanelBtnShow(bool interactable);
  void SetRightPanelBtnShow(bool interactable);
  // Where the reward icon of a slot stands: position 1 the left gift, 2 the right one; zero for any other.
  Vec3 GetPosition(int position, int slot) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UINewActivityTaskGiftPresenter> presenter;
  Ptr<UIModel> args;
};

// The purchase of the right gift.
class UINewActivityTaskGiftMsgModel : public UIModel {
 public:
  int giftId = -1;
};

class UINewActivityTaskGiftMsgPresenter : public UIPresenter<UINewActivityTaskGiftMsgView> {
 public:
  void RequestData() override;
  void OnBuyBtnClick();

  Ptr<UINewActivityTaskGiftMsgModel> m_model;
};

class UINewActivityTaskGiftMsgView : public UIBaseView {
 public:
  void ShowRow(const NewActivityTaskShopItemData& row);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UINewActivityTaskGiftMsgPresenter> presenter;
};

// One reward of a gift, in either window: its icon and "x" and its amount.
void SetRewardItemShow(const UIElement& item, int typeId, int quantity);

}  // namespace fern
