#pragma once

#include <string>
#include <vector>

#include "newhome/orders/order_config.h"
#include "newhome/orders/views/order_items.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class SpineUIController;
class UIOrderSystemModel;
class UIOrderSystemView;
struct DropProbability;
struct SkinInfo;

class UIOrderSystemPresenter : public UIPresenter<UIOrderSystemView> {};

// The orders of the new homeland: one kind of order at a time, with its order panel (cook, speed up, serve), the
// recipe book and the ingredient store, and the wardrobe where the customers are dressed. The order service opens it
// and owns everything it shows; the screen changes the orders only by the order messages.
class UIOrderSystemView : public UIBaseView {
 public:
  // What the items call.
  void OnChangePanel(PanelType panelType);
  void OnChangeSheet(OrderType orderType, bool manualChange);
  void OnClickActor(int tableId);
  void OnClickSkin(int tableId, int index);
  void OnBuySkin(int tableId, int index);
  void OnChangeSkin(int tableId, int index);
  void SwitchToDetail(bool value);
  void RefreshOrder(int orderId);
  void RefreshRecipeTip(int id, const Ref<platform::Node>& target);
  void RefreshFoodTip(int id, const Ref<platform::Node>& target);

 protected:
  void OnCtor() override { presenter = MakePresenter<UIOrderSystemPresenter>(); }
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void RefreshLocalization() override;

 private:
  void Refresh();
  void RefreshOrder();
  void RefreshRecipe();
  void RefreshFood();
  void RefreshActor();
  void RefreshSkin(int tableId);
  void RefreshDisplay(const SkinInfo& skin);
  void RefreshSeasonChanged(OrderSeason lastSeason);
  void RefreshLack();
  void GetDropInfo(const DropProbability& drops);
  void ShowRewards(int orderId, std::vector<Ptr<UIItemIcon>>& icons, bool hideSpare);
  void ShowNeeds(const OrderInfo& info, std::vector<Ptr<UIItemIcon>>& icons, bool waiting);
  void OnClickCookBtn();
  void OnClickBuyFoodBtn();
  void OnClickCostBtn();
  void OnClickReceBtn();
  void OnDetailBtn();
  void PlayCookAnimation();
  void SwitchContentToLack();
  void SwitchLackToContent();
  void CloseSeasonChanged();
  void UpdateCooking(const class OrderItemData& order);
  Ptr<UIItemIcon> MakeIcon(const Ref<platform::Node>& parent, PanelType type, Vec2 size, float scale = 1);
  void Grow(std::vector<Ptr<UIItemIcon>>& icons, int count, const Ref<platform::Node>& parent, PanelType type);
  void PlaceAt(const Ref<platform::Node>& box, const Ref<platform::Node>& target) const;
  static void CloseView();

  Ptr<UIOrderSystemPresenter> presenter;
  Ptr<UIOrderSystemModel> args;
  int curOrderId = -1;
  OrderType curOrderType = OrderType::FOOD;
  PanelType curPanel = PanelType::ORDER;
  int leftTime = 0;
  int buyTimeCost = 0;
  std::vector<int> dropArticleIds;
  std::vector<std::string> dropCounts;  // what each of them pays, as its rows say: "15", or "1-2"
  int buyFoodCost = 0;
  std::vector<Goods> buyGoods;
  bool recipeLoeaded = false;
  bool actorLoeaded = false;
  int curActorId = 0;
  int curSkinIndex = 0;
  std::string lastSpineRes;
  bool shineOn = false;

  std::vector<Ptr<UIPanelButton>> panelButtons;
  Ptr<UISheetButton> foodSheet, flowerSheet, clothSheet;
  Ptr<UIItemIcon> selectedIcon;
  std::vector<Ptr<UIItemIcon>> needIcons, rewardIcons, orderIcons;
  std::vector<Ptr<UIItemIcon>> allRecipe, freshFood, staleFood, flowerFood, lackIcons;
  std::vector<Ptr<UIItemIcon>> detailNeeds, detailRewards, leftFood, rightFood;
  Ptr<UIItemIcon> soleIcon, tipIcon;
  std::vector<Ptr<UIActorIcon>> allActors;
  std::vector<Ptr<UISkinIcon>> allSkin;
  Ptr<UIClothDetail> clothDetail;
  Ptr<SpineUIController> spineUIController;
};

}  // namespace fern
