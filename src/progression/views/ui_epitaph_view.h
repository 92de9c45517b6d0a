#pragma once

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class TreasureBoxData;
class UIEpitaphView;

// One slot's panel on the chest screen: the chest, its timer, and the buttons that start its unlock, hurry it with an
// advert, buy it out with diamonds or take it.
class UIEpitaphItemView : public UIElement {
 public:
  void Init(const Ref<Node>& go, int index);
  void SetData(const Ptr<TreasureBoxData>& data);
  void SetTime(int index, int seconds) const;

  void OnBtnClickUnLocked();
  void OnBtnClickReceived();
  void OnBtnClickReceivedByCurrency();
  void OnBtnClickLookVideo() const;
  void OnShowIconBtnClick() const;

  // Diamonds for the time left, or -1 when the chest's row gives no price.
  int GetPrice() const;
  int GetCountTime() const;
  const Ptr<TreasureBoxData>& Data() const { return m_data; }

 private:
  void SetAdInfo(int adId) const;
  void NotifyBI(const std::string& action);
  void OnPaid(bool paid, const Ptr<TreasureBoxData>& chest, int statu);

  Ptr<TreasureBoxData> m_data;
  int m_index = 0;
};

class UIEpitaphPresenter : public UIPresenter<UIEpitaphView> {
 public:
  void RequestData() override;

  std::vector<Ptr<TreasureBoxData>> Datas;
};

// The chest screen: one panel for each of the three slots.
class UIEpitaphView : public UIBaseView {
 public:
  void SetEpitaphData(const std::vector<Ptr<TreasureBoxData>>& datas);
  void RefreshLocalization() override;
  UIEpitaphItemView& Item(int index) { return items[index]; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnCloseAnimationDone() override;
  void OnHide() override;

 private:
  Ptr<UIEpitaphPresenter> m_presenter;
  UIEpitaphItemView items[3];
  Subscriptions always;
};

}  // namespace fern
