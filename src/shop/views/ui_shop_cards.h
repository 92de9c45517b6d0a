#pragma once

#include "core/bus/subscriptions.h"

#include "shop/shop_table_data.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIShopPresenter_new;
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
  virtual void HideCard(bool animated);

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

  UIShopPresenter_new* m_shopPresenter = nullptr;
  Ptr<UIShop_SendGoodsFunction_new> SendGoodsFunction;
  Ptr<UIShop_BuyGoodsFunction> BuyGoodsFunction;
  int CurrentLevelID = -1;
  int m_shopTableID = -1;
  bool m_showing = false;
  bool m_lastShowing = false;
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

 private:
  void SwitchContentByGoodsTypeAndState();
  void ShowMonthlyCard(const ShopGoodsTableData& goods);
  void OnBuy();
  void OnBought(bool success);
  void ShowNewMark();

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

}  // namespace fern
