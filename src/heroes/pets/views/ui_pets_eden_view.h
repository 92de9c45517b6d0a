#pragma once

#include <array>

#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIMainRightBtnMsgControl;
class UIPermanentThreePackButtonControl;
class UIPetsEdenView;
class UIShopButtonControl;
class UISpecialOfferPackButtonControl;
class UITriggerPackButtonControl;

// What the pets' island's corner buttons do.
class UIPetsEdenPresenter : public UIPresenter<UIPetsEdenView> {
 public:
  // The island's own shop.
  static constexpr int Shop_SystemOpenID = 210;

  UIPetsEdenPresenter();
  ~UIPetsEdenPresenter() override;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override {}

  void BindButtons();
  void OnPanelOpen();
  void OnPanelHide();
  void OnUpdate(float deltaTime);

  void OnWorldMapBtnClick();
  void OnPropBtnClick();

 private:
  friend class UIPetsEdenView;

  void OnSystemOpen(int systemId, int64_t time);

  Ptr<UIMainRightBtnMsgControl> m_propMsgControl;
  std::array<Ptr<UITriggerPackButtonControl>, 3> m_triggerPackButtonControl;
  Ptr<UIShopButtonControl> m_shopButtonControl;
  Ptr<UIPermanentThreePackButtonControl> m_uiPermanentThreePackButtonControl;
  Ptr<UISpecialOfferPackButtonControl> m_uiSpecialOfferPackButtonControl;
  Subscriptions whileOpen;
};

// The pets' island's main screen: the world map, the book and the shop at the bottom right, the offer packs above.
class UIPetsEdenView : public UIBaseView {
 public:
  void OnPropsInfoChanged() const;
  void MapRedPointActive() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;
  void OnOpenAnimationDone() override;

 private:
  friend class UIPetsEdenPresenter;

  Ptr<UIPetsEdenPresenter> m_presenter;
};

}  // namespace fern
