#pragma once

#include <string>
#include <vector>

#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "packs/system_shop_special_offer_pack.h"
#include "packs/views/ui_system_shop_goods_item_view.h"
#include "platform/motion/tween.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UISpecialOfferView;
struct UISystemShopTableData;

// The card of one step of the special offer: its goods on the colour of a free or a paid step, and its buy or free
// button under a lock until the step is reached.
class UISpecialOfferItemView : public Object {
 public:
  using ButtonStatus = SystemShop_SpecialOfferPack::ButtonStatus;
  static constexpr char LockDisappearAnimationName[] = "UILockDisappear";
  static constexpr char LockAppearAnimationName[] = "UILockAppear";

  UISpecialOfferItemView();
  void Init(const Ref<platform::Node>& gameObject, UISpecialOfferView& panelView);
  void RefreshLocalization();
  void Refresh(int sequenceID, int packID);
  void Refresh() { Refresh(ItemSequenceID, m_packID); }
  void HideItem(bool playTween);
  void OnClickFreeBtn();
  void OnClickBuyBtn();
  void WriteData(std::vector<RewardData>& rewards) const;

  int ItemSequenceID = -1;
  Ref<platform::Node> m_goItem;

 private:
  bool RefreshButtonStatus();
  void SwitchButton();
  bool UIShowIsMatchLogicStatus() const;
  void LockAppear(bool delay);
  void LockDisappear(bool delay);
  Routine AppearOrDisappear(bool appear, bool delayOrNot);
  void SetPrice(float price);
  void OffsetTextPosition(bool offset);
  void Show(std::string_view path, bool active) const;

  Ptr<UIGiftPackGoodsItemView> m_goodsItemView_0;
  Ptr<UIGiftPackGoodsItemView> m_goodsItemView_1;
  UISpecialOfferView* m_panelView = nullptr;
  int m_packID = -1;
  const UISystemShopTableData* m_tableData = nullptr;
  int m_buttonStatus = -1;
};

class UISpecialOfferPresenter;

// The special offer's window: its steps from the current one on, its countdown, and the mask that ends an offer whose
// time ran out while it was open.
class UISpecialOfferView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void Close() override;
  void RefreshContent(const std::vector<int>& sequenceIDs);
  void SetMaskActive(bool active);
  void SetTimer(int seconds);
  void ScrollContent(const Ref<platform::Node>& card);
  Vec3 GetBubblePoistion() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UISpecialOfferPresenter;
  Routine ScrollAway(Ref<platform::Node> card);

  Ptr<UISpecialOfferPresenter> m_presenter;
  platform::Tween m_scrollTween;
};

class UISpecialOfferPresenter : public UIPresenter<UISpecialOfferView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override;
  void OnClickMaskBtn();

  std::vector<Ptr<UISpecialOfferItemView>> ItemViews;

 private:
  void OnBoughtOnePack(int sequenceID);
  void OnCollectOnPack(int sequenceID);
  void RefreshOnePackItem(int sequenceID);
  void OnSystemClose(int systemID);
  void OnTimeOutCB();
  void OnTimerCB(int seconds);

  std::vector<int>* m_effectiveSequenceIDs = nullptr;
  Subscriptions forLife;
};

}  // namespace fern
