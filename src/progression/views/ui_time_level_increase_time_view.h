#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

class UITimeLevelIncreaseTimeMsgView;

// What extra time costs at this purchase of the level, and buying it.
class UITimeLevelIncreaseTimeMsgPresenter : public UIPresenter<UITimeLevelIncreaseTimeMsgView> {
 public:
  void RequestData() override;
  // The diamonds, and through `seconds` the time, of the price step nearest to the level's purchases so far.
  int GetPrice(int& seconds) const;
  void OnBuyClick();
  void OnShopHideCB() const;

  int LevelId = 0;
  int Price() const { return _price; }

 private:
  int _price = 0;
  int _buyTime = 0;
};

// Sells a time-limited level more time. Closed while the time is up, it gives the level up.
class UITimeLevelIncreaseTimeMsgView : public UIBaseView {
 public:
  void SetData(int price, int seconds) const;
  void Close() override;
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UITimeLevelIncreaseTimeMsgPresenter> m_presenter;
};

class UITimeLevelStumpedMsgView;

class UITimeLevelStumpedMsgPresenter : public UIPresenter<UITimeLevelStumpedMsgView> {
 public:
  void OnCancleClick() const;
  void OnBuyTimeClick() const;
  void OnShopClick() const;
  void OnExitClick() const;

  int LevelId = 0;
};

// What the back button of a time-limited level offers: more time, the shop, or the way out.
class UITimeLevelStumpedMsgView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UITimeLevelStumpedMsgPresenter> m_presenter;
};

}  // namespace fern
