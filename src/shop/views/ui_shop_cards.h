#pragma once

#include <array>
#include <string>

#include "core/bus/subscriptions.h"
#include "shop/shop_bubble_data.h"
#include "shop/shop_control_new.h"
#include "shop/shop_table_data.h"
#include "ui/core/ui_element.h"

namespace fern {

namespace platform {
class ClipPlayer;
}
class AnimationEventListener;
class CheckTargetIsInContainer;
class PlayAnimationByOrder;
class PlayAnimationElement;
class UIShopPresenter_new;
class UIShopView_new;
class UIShop_BuyGoodsFunction;
class UIShop_DailyBoxFunction_new;
class UIShop_SendGoodsFunction_new;
struct ShopDailyBoxTableData_new;

// The base of the shop window's goods cards: one instance of a card template, refreshed with a goods row and reused
// for later rows of its kind.
class UIShopGoodsCardBaseView : public UIElement {
 public:
  explicit UIShopGoodsCardBaseView(UIShopGoodsCardType type) : CardType(type) {}
  ~UIShopGoodsCardBaseView() override;

  virtual void Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID);
  virtual void Refresh(const ShopGoodsTableData& goods);
  virtual void RefreshLocalization() {}
  virtual void OnCardAppear() {}
  virtual void OnOpenAnimationStart() {}
  virtual void OnOpenAnimationDone() {}
  virtual void OnCustomAnimationDone(const std::string& name);
  // Out of use: flipped away, or at once.
  virtual void HideCard(bool animated);

  static constexpr const char* AnimationName_UIShopCardFlip = "UIShopCardFlip";
  static constexpr const char* AnimationName_UIShopCardFlyInScreen = "UIShopCardFlyInScreen";

  bool Showing() const { return m_showing; }
  bool Unlocked = true;
  int GoodsGroupID = -1;
  const ShopGoodsTableData* GoodsTableData = nullptr;
  const UIShopGoodsCardType CardType;

  static int GetGoodsArticleLv(const ShopGoodsTableData& goods);

 protected:
  bool CheckOnShelf_OffShelf() const;
  // The price button, with the goods' price; for goods paid with an advert, the advert's button.
  void SetPayButtonActive(bool shown);
  void SetVideoButtonActive(bool shown);
  // Shows and hides the advert's button as adverts come and go.
  void ListenForAdverts();
  // Where the advert's button stands while the next advert is not ready: the time its cool-down has left, or, once
  // that has run out and the advert still loads, that it is on its way.
  void SayWhenTheAdvertComes(int secondsLeft);

  UIShopPresenter_new* m_shopPresenter = nullptr;
  Ref<Node> CardContentTrans;
  Ref<platform::ClipPlayer> CardAnimation;
  Ref<AnimationEventListener> CardAnimationEventListener;
  // Says when the card comes wholly into the visible part of its list, or leaves it; on from the end of its fly-in.
  Ref<CheckTargetIsInContainer> CheckUIIsInViewport;
  // The card's turn in its page's entrance.
  Ref<fern::PlayAnimationElement> PlayAnimationElement;
  Ptr<UIShop_SendGoodsFunction_new> SendGoodsFunction;
  Ptr<UIShop_BuyGoodsFunction> BuyGoodsFunction;
  int CurrentLevelID = -1;
  int m_shopTableID = -1;
  bool m_showing = false;
  bool m_lastShowing = false;
  int m_lastThemeColor = -1;
  Subscriptions adverts;
};

// One goods: picture, name, amount or level, what is left of its limit, and its price; or what opens it.
class UIShopCommonGoodsCardView : public UIShopGoodsCardBaseView {
 public:
  UIShopCommonGoodsCardView() : UIShopGoodsCardBaseView(UIShopGoodsCardType::CommonGoodsCard) {}
  void Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) override;
  void Refresh(const ShopGoodsTableData& goods) override;
  // The soft guide's arrow over the card.
  void ShowTutorialArrow(bool show);
  void RefreshLocalization() override;
  void OnOpenAnimationDone() override;

 private:
  void SwitchCardThemeColor();
  // What comes with the goods, rolled anew on each refresh; false when the roll gives nothing.
  bool ShowExtraGift(const ShopGoodsTableData& goods);
  void SwitchContentByGoodsTypeAndState();
  void ShowMonthlyCard(const ShopGoodsTableData& goods);
  void OnBuy();
  void OnBought(bool success);
  // The first time a new goods is seen, its sparkle plays and the mark is cleared.
  void ShowNewMark();
  void OnViewportChanged(bool inView);

  int m_lastRemainingCount = -1;
  bool m_isShowTutorial = false;
};

// Several goods, or the day's box, with one price.
class UIShopMultiGoodsCardView : public UIShopGoodsCardBaseView {
 public:
  UIShopMultiGoodsCardView() : UIShopGoodsCardBaseView(UIShopGoodsCardType::MultiGoodsCard) {}
  ~UIShopMultiGoodsCardView() override;
  void Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) override;
  void Refresh(const ShopGoodsTableData& goods) override;
  void RefreshLocalization() override;

 private:
  void SwitchContent();
  void RefreshItems(const std::vector<ShopGoodsItemTableData>& items, bool upperHalfRoundsUp);
  void RefreshDailyBox(const ShopDailyBoxTableData_new* box);
  void OnBuy();
  void OnBought(bool success);

  Ptr<UIShop_DailyBoxFunction_new> DailyBoxFunction;
  int m_lastRemainingCount = -1;
};

// The header of a group of goods: its icon and name.
class UIShopGroupIconCardView : public UIShopGoodsCardBaseView {
 public:
  UIShopGroupIconCardView() : UIShopGoodsCardBaseView(UIShopGoodsCardType::GroupIconCard) {}
  void Refresh(const ShopGoodsTableData& goods) override;
};

// The lucky trio's gift: hidden behind a question mark until the trio's three goods are bought, then free to take.
class UIShopKaraGiftCardView : public UIShopGoodsCardBaseView {
 public:
  UIShopKaraGiftCardView() : UIShopGoodsCardBaseView(UIShopGoodsCardType::KaraGiftCard) {}
  void Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) override;
  void Refresh(const ShopGoodsTableData& goods) override;
  void RefreshLocalization() override;
  void OnCardAppear() override;

  KaraGiftStatus Status() const { return m_currentKaraGiftStatus; }

 private:
  void SwitchGiftStatus();
  void SwitchView(KaraGiftStatus status);
  void OnCollect();

  KaraGiftStatus m_currentKaraGiftStatus = KaraGiftStatus::None;
  KaraGiftStatus m_lastKaraGiftStatus = KaraGiftStatus::None;
};

// The lucky trio page: three goods drawn for the day, and the gift that buying all three earns.
class UIShopKaraPanelView : public Object {
 public:
  ~UIShopKaraPanelView() override;
  void Init(const Ref<UIElement::Node>& panel, UIShopView_new& shopView, UIShopPresenter_new& presenter);
  void Refresh();
  void PanelAppear();
  void Hide();

  static constexpr int ShopTabID = 2;
  bool Showing = false;
  const Ptr<UIShopKaraGiftCardView>& GiftCard() const { return m_uiShopKaraGiftCardView; }
  const std::array<Ptr<UIShopCommonGoodsCardView>, 3>& GoodsCards() const { return m_uiShopCommonGoodsCardViews; }

 private:
  void ShopPageRefreshFunc(int tabID);
  void BuyGoodsResultFunc(int goodsID, bool success);
  void NotifyFlyBubbleFunc(int goodsID, int id, UIShopBubbleType type, const Action<>& sent);

  Ref<UIElement::Node> m_goPanel;
  UIShopView_new* m_shopView = nullptr;
  UIShopPresenter_new* m_shopPresenter = nullptr;
  Ref<UIElement::Node> m_goodsContent;
  Ref<UIElement::Node> m_goGift;
  Ref<PlayAnimationByOrder> m_playAniByOrder;
  Ptr<UIShopKaraGiftCardView> m_uiShopKaraGiftCardView;
  std::array<Ptr<UIShopCommonGoodsCardView>, 3> m_uiShopCommonGoodsCardViews;
  std::array<int, 3> m_karaGoodsIDs{};
  int m_karaGiftID = 0;
  int m_shopTableID = ShopTabID;
  bool m_alreadyInit = false;
  Subscriptions subscriptions;
};

}  // namespace fern
