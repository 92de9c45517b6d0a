#pragma once

#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

// One card of the new monthly card window: what it gives, and the button to buy it or to take today's reward.
class NewMonthlyCardItem : public UIElement {
 public:
  explicit NewMonthlyCardItem(const Ref<platform::Node>& node);

  void Show(int cardId);
  // Drops its listeners, when the window hides.
  void Release();

 private:
  void Refresh();
  void OnBuy();
  void OnReceive();
  void OnBought(int cardId);
  void OnRefresh(int cardId);
  // Plays a reward flying to the currency bar from a part of the card; the grant itself is the caller's.
  void FlyReward(int currency, int amount, std::string_view from) const;

  int cardId = 0;
  Subscriptions subscriptions;
};

class UINewMonthlyCardPresenter;

// The new monthly cards, the first two side by side. It pauses the game.
class UINewMonthlyCardView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UINewMonthlyCardPresenter;
  Ptr<UINewMonthlyCardPresenter> m_presenter;
  Ptr<NewMonthlyCardItem> left;
  Ptr<NewMonthlyCardItem> right;
};

class UINewMonthlyCardPresenter : public UIPresenter<UINewMonthlyCardView> {
 public:
  void OnPanelOpen();
};

// Today's reward of a card, taken; opened with a UILevelModel that carries the card id.
class UINewMonthlyCardReceivedView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
};

}  // namespace fern
