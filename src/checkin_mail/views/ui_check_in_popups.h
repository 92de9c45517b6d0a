/*
 * Declares the two popups that open over the check-in window, one for choosing rewards and one for
 * paying for missed days, each as a view paired with a presenter. The view owns the nodes and
 * forwards clicks; the presenter holds the model and the state of one opening, and drops them when
 * the view hides. Cells reach the presenter only through the delegates they are given.
 */
#pragma once

#include <vector>

#include "checkin_mail/check_in_control.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_item_list.h"

namespace fern {

class CheckInMissingRewardModel;
class CheckInSelectedModel;

// A reward on the check-in's popups: its picture, count and the map that it goes to.
class CheckInMissingRewardItem : public UIElement {
 public:
  explicit CheckInMissingRewardItem(const Ref<platform::Node>& node) : UIElement(node) {}

  void SetData(const CheckInItemMsgData& reward, bool showName);
  Vec3 GetPos() const;
};

// A reward that can be picked.
class CheckInRewardItem : public CheckInMissingRewardItem {
 public:
  CheckInRewardItem(const Ref<platform::Node>& node, int index, const Action<bool, int>& selected,
                    const Delegate<bool()>& canSelect);

  // Null empties and hides the slot. This hides the base SetData instead of overriding it, so the
  // static type decides which one runs.
  void SetData(const CheckInItemMsgData* reward, bool showName);
  // Clears the mark without calling m_selectedCallBack, so the presenter has to forget its own
  // picks.
  void Release() { SetDefault(); }
  void OnBtnSelecteClick();
  bool IsSelected() const { return isSelected; }

 private:
  void SetDefault();
  void SetSelected(bool selected);

  // Place of the slot, from 0, which is also the place of its reward in the model's drops.
  int m_index;
  bool isSelected = false;
  Action<bool, int> m_selectedCallBack;
  // Asked before marking only, not before taking a mark off.
  Delegate<bool()> m_canSelecteCallBack;
};

// A day of several rewards, of which the player picks so many: for today, it takes them; for a missed day, it adds
// them to the make-up.
class UICheckInSelectRewardView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  CheckInRewardItem& Slot(int index) { return *items.at(index); }
  void SetBtnDesc(const CheckInSelectedModel& model);
  void SetBtnStartCanClick(bool canClick) { SetInteractable("Panel/Bg/btn_Start", canClick); }
  Vec3 GetEndPos() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  std::vector<Ptr<CheckInRewardItem>> items;
  Ptr<class UICheckInSelectRewardPresenter> m_presenter;
};

class UICheckInSelectRewardPresenter : public UIPresenter<UICheckInSelectRewardView> {
 public:
  void SetModel(const Ptr<CheckInSelectedModel>& model);
  void Release();
  void OnItemSelected(bool selected, int index);
  bool IsCanSelected() const { return isCanSelecte; }
  void OnBtnStartClick();
  void OnBtnCloseClick();

 private:
  void OnReceiveSuccess(bool success, std::vector<int> picked, bool doubled);

  // True while fewer than rewardNum slots are picked; the start button is usable only when this is
  // false.
  bool isCanSelecte = true;
  // Picked slot indexes, in the order they were tapped.
  std::vector<int> indexs;
  Ptr<CheckInSelectedModel> m_model;
  std::vector<CheckInItemMsgData> ids;
};

// The rewards of the missed days gathered for a make-up, and its price.
class UICheckInMissingRewardView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void SetDatas(const std::vector<CheckInItemMsgData>& rewards);
  void SetPrice(int priceType, int price);
  void SetBtnInter(bool usable);
  Vec3 GetEndPos() const;
  Vec3 GetItemPos(int index) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<CheckInMissingRewardItem> m_itemOne;
  UIItemList<CheckInMissingRewardItem> items;
  // Number of rewards last drawn, which tells GetItemPos whether the single item or the list is in
  // use.
  int shown = 0;
  Ptr<class UICheckInMissingRewardPresenter> m_presenter;
};

class UICheckInMissingRewardPresenter : public UIPresenter<UICheckInMissingRewardView> {
 public:
  void SetModel(const Ptr<CheckInMissingRewardModel>& model);
  void Release();
  void OnBtnBuyClick();
  void OnBtnCloseClick();

 private:
  void CheckInMissingSuccess(bool success, std::vector<CheckInItemMsgData> rewards, int priceType, int price, int type);
  void CoinModifyFunc(int64_t type, int value);

  // One entry for each reward across the gathered days, in the order of the drawn cells.
  std::vector<CheckInItemMsgData> m_dropIds;
  Ptr<CheckInMissingRewardModel> m_model;
};

}  // namespace fern
