#pragma once

#include <string>
#include <vector>

#include "base/routine.h"

#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "shop/shop_bubble_data.h"
#include "shop/shop_table_data.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class PlayAnimationByOrder;
class ScrollRectSlideToTarget;
class SpineUIController;
class UIShopGoodsCardBaseView;
class UIShopPresenter_new;
class UIShopView_new;

// One tab of the shop window's bar.
class UIShopTabItemView : public UIElement {
 public:
  UIShopTabItemView(const Ref<Node>& item, UIShopPresenter_new& presenter);
  void Refresh(int tabID);
  void HideItem();
  void SetRedPoint(int count);

  int m_shopTabID = -1;
  bool effective = false;

 private:
  UIShopPresenter_new& presenter;
};

// One page of goods cards; cards are reused by kind and position.
class UIShopTabScrollPanelView : public UIElement {
 public:
  UIShopTabScrollPanelView(const Ref<Node>& page, UIShopView_new& view, UIShopPresenter_new& presenter, int tabID);
  ~UIShopTabScrollPanelView() override;

  void RefreshGoodsItems();
  void PanelAppear();
  void SetActive(bool active);
  void OnOpenAnimationDone_card();

  bool Showing = false;
  const OrderedMap<UIShopGoodsCardType, std::vector<Ptr<UIShopGoodsCardBaseView>>>& Cards() const {
    return m_goodsCardViewsDic;
  }

 private:
  void SlideTo(int goodsID);

  void PlaceCard(const ShopGoodsTableData& goods, OrderedMap<UIShopGoodsCardType, int>& used);
  void ShopPageRefreshScheduleFunc(int group, int seconds);
  void ShopPageRefreshFunc(int tabID);
  void CardRefreshFunc(int goodsID, int groupID);
  void NotifyFlyBubbleFunc(int goodsID, int id, UIShopBubbleType type, const Action<>& sent);

  UIShopView_new& m_shopView;
  UIShopPresenter_new& m_shopPresenter;
  Ref<Node> m_transContent;
  Ref<PlayAnimationByOrder> m_playAniByOrder;
  Ref<ScrollRectSlideToTarget> m_scrollRectSlideToTarget;
  int m_shopTableID = -1;
  int m_showTableGroupID = -1;
  bool m_hasDayLimitCard = false;
  bool m_willRefreshTab = false;
  bool m_hasGroupIconCard = false;
  OrderedMap<UIShopGoodsCardType, std::vector<Ptr<UIShopGoodsCardBaseView>>> m_goodsCardViewsDic;
  std::vector<ShopGoodsTableData> headers;  // the group header cards' own rows
  Subscriptions subscriptions;
};

// The shop window: the pages of the map under it as tabs, and the chosen page's goods.
class UIShopView_new : public UIBaseView {
 public:
  UIShopPresenter_new& Presenter() const { return *presenter; }

  void RefreshToggles(const std::vector<int>& tabs);
  void SetTimerPart(int tabID);
  void SetRefreshTimer(int tabID, int seconds);
  void SetEmptyPanelActive(bool active);
  Ptr<UIShopTabScrollPanelView> MakePage(int tabID);
  static Ptr<UIShopGoodsCardBaseView> GetGoodsCardView(UIShopGoodsCardType type);
  Ref<Node> MakeCardObject(UIShopGoodsCardType type, const Ref<Node>& parent) const;
  // Where flying goods start when no card shows them, and where bought goods gather.
  Vec3 GetViewCenterPosition() const;
  Vec3 GetBubblePosition() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;
  void RefreshLocalization() override;

 private:
  void SetShopBuffShow(bool show);
  // Offers the season pass's better track; the pass closes the shop once it opens its purchase screen.
  void OnClickGetPassVipBtn();
  void SetRefreshButton(int price);
  // The grass at the window's corners springs up, then sways.
  Routine GrowGrass(Ptr<SpineUIController> grass, std::string birth, std::string idle, float birthTime);

  Ptr<UIShopPresenter_new> presenter;
  Ptr<SpineUIController> m_grass_l;
  Ptr<SpineUIController> m_grass_r;
  float m_grassBirthTime_l = 0;
  float m_grassBirthTime_r = 0;
};

}  // namespace fern
