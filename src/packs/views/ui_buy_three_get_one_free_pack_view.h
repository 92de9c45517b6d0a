#pragma once

#include <array>
#include <vector>

#include "packs/system_shop_buy_three_get_one_free_pack.h"
#include "packs/views/ui_system_shop_goods_item_view.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace BI {
enum class ObtainPath;
}

// A pack's goods given, in their order: the five currencies at once by this path; an article or a creature dropped on
// the map while the player is on the pack's level, and otherwise sent to the mailbox of `mailLevel`. Other goods are
// not given. The window's cards and the button that collects a pack at the offer's end each give them so.
void GiveBuyThreeGetOneFreeGoods(const UISystemShopTableData& row, bool onThePacksLevel, int mailLevel,
                                 BI::ObtainPath path);

// Opens buy-three-get-one-free from a map, on which its goods drop.
class UIBuyThreeGetOneFreePackModel : public UIModel {
 public:
  int levelIDOfPackLocated = -1;
};

// One pack of the offer: its goods, its value and its buy, collect or locked button.
class UIBuyThreeGetOneFreePackItemView : public Object {
 public:
  using eBuyButtonState = SystemShop_BuyThreeGetOneFreePack::eBuyButtonState;

  void Init(int index, const Ref<platform::Node>& gameObject);
  void RefreshLocalization();
  void Refresh(const UISystemShopTableData* row, int targetLevel);
  void OnClickBuyButton();
  const UISystemShopTableData* m_tableData = nullptr;

 private:
  void RefreshGoodsItemView();
  void SwitchBuyButtonState();
  void Send(const UISystemShopTableData& row) const;

  Ref<platform::Node> m_gameObject;
  int m_index = 0;
  std::vector<Ptr<UIGiftPackGoodsItemView>> m_goodsItemViewList;
  eBuyButtonState m_currentButtonState = eBuyButtonState::AlreadyBuy;
  int m_targetLevelID = -1;
};

class UIBuyThreeGetOneFreePackPresenter;

// Buy three, get one free: up to four cards, one for each pack of the offer.
class UIBuyThreeGetOneFreePackView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIBuyThreeGetOneFreePackPresenter;
  Ptr<UIBuyThreeGetOneFreePackPresenter> m_presenter;
  Ptr<UIModel> m_uiModel;
  Subscriptions whileOpen;
};

class UIBuyThreeGetOneFreePackPresenter : public UIPresenter<UIBuyThreeGetOneFreePackView> {
 public:
  static constexpr int UISystemShopGroupID = 1;
  static constexpr int UISystemShopID_Repre = 107;

  void AttachView(UIBaseView& view) override;
  void SetItemView(int index, const Ref<platform::Node>& card);
  void SetModel(const Ptr<UIBuyThreeGetOneFreePackModel>& model) { m_model = model; }
  void RequestData() override;
  void RefreshLocalization();

 private:
  void RefreshGoodsCardView();
  void RefreshItemView(int packId);
  int Level() const { return m_model ? m_model->levelIDOfPackLocated : -1; }

  Ptr<UIBuyThreeGetOneFreePackModel> m_model;
  std::vector<int> m_uiSystemShopIDList;
  std::array<Ptr<UIBuyThreeGetOneFreePackItemView>, 4> m_itemViewArray;
};

}  // namespace fern
