/*
 * Runs the order screen: cooking, speeding up and serving orders, buying ingredients, browsing
 * recipes and stock, and dressing customers. OnLoaded builds the fixed parts; OnOpen then picks a
 * sheet and a panel. OnChangeSheet sets curOrderType and calls Refresh, whose four redraw methods
 * return early when the open sheet is not theirs. Update polls the chosen order for buttons,
 * countdown and marks. Order changes leave as messages, and paid actions finish in the callback of
 * a payment popup.
 */
#include "newhome/orders/views/ui_order_system_view.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "core/time/time_to_price.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "newhome/messages.h"
#include "newhome/orders/messages.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "newhome/orders/skin_config.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/orders/views/order_models.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "shop/grant_save.h"
#include "shop/pay_type.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using SubType = UIPureTextPopUpModel::SubType;

constexpr int kListedOrders = 6;
constexpr int kNeedIcons = 3;
constexpr int kRewardIcons = 4;
// A cooking order with this many seconds or fewer left is finished for free: 30 is free, 31 has a
// price.
constexpr int kFreeSeconds = 30;

// A dish finished or served in the window is written in the frame of its tap, with the diamonds that the order cost
// and the open map that the served dish comes down on: a kill a moment later neither puts the dish back on the stove
// nor loses it on its way to the board.
void SaveTheOrderNow() {
  SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_ORDER_SYSTEM}, true);
}
// GetDropInfo skips with <=, so a drop at exactly this chance is left out too.
constexpr float kShownProbability = 0.5f;
constexpr Vec2 kListBox{168, 168};
// The position in this list is the number in the node names SeasonContent0 to SeasonContent4, so
// the order here must match the scene.
constexpr OrderSeason kSections[] = {OrderSeason::DEFAULT, OrderSeason::SPRING, OrderSeason::SUMMER,
                                     OrderSeason::AUTUMN, OrderSeason::WINTER};
// Positions here are one less than the section numbers, as DEFAULT is missing. Node names and text
// keys are worked out from them, so the order matters.
constexpr OrderSeason kSeasons[] = {OrderSeason::SPRING, OrderSeason::SUMMER, OrderSeason::AUTUMN, OrderSeason::WINTER};
constexpr const char* kNotEnough = "<#C66060>{0}</color>/{1}";
constexpr const char* kEnough = "<#33A90F>{0}</color>/{1}";

constexpr const char* kContent = "Panel/Content";
constexpr const char* kContent2 = "Panel/Content2";
constexpr const char* kSheets = "Panel/SheetPanel";
constexpr const char* kValid = "Panel/Content/OrderPanel/Valid";
constexpr const char* kSay = "Panel/Content/ActorBg/ActorSay";
constexpr const char* kSeasonPanel = "Panel/SeasonChangedPanel";
constexpr const char* kLack = "Panel/LackPanel";
constexpr const char* kFoodTip = "Panel/FoodTipPanel";
constexpr const char* kRecipeTip = "Panel/RecipeTipPanel";
constexpr const char* kRecipeDetail = "Panel/RecipeDetailPanel";
constexpr const char* kRecipeList = "Panel/Content/RecipePanel/Scroll View/Viewport/Content";
constexpr const char* kFoodList = "Panel/Content/FoodPanel/Scroll View/Viewport/Content";
constexpr const char* kSkinDetail = "Panel/SkinDetail";

// Dereferences the pointer untested, so it may be called once HasOrders is true.
OrderSystem& Orders() { return *GameServer::GetInstance().orderSystem; }

bool HasOrders() { return static_cast<bool>(GameServer::GetInstance().orderSystem); }

std::string NameOf(int articleId) { return Localize(OrEmpty(TableDatas::GetDataArticle(articleId, "Namekey"))); }

int StockOf(int foodId) {
  const Ptr<FoodItemData> food = Orders().GetFood(foodId);
  // An ingredient without a stock entry counts as 0.
  return food ? food->count : 0;
}

// Red while short, green once there is enough: 2 of 3 is written with kNotEnough, 3 of 3 with
// kEnough.
std::string CountText(int held, int needed) { return Format(held < needed ? kNotEnough : kEnough, held, needed); }

int SeasonIndex(OrderSeason season) {
  for (int i = 0; i < 4; ++i) {
    if (kSeasons[i] == season) return i;
  }
  // A value equal to none of the four, such as DEFAULT, has no index, and a caller must deal with
  // -1 before building a name or key from it.
  return -1;
}

}  // namespace

void UIOrderSystemView::CloseView() { UIManager::GetInstance().Close(UIDefine::UIOrderSystemView); }

Ptr<UIItemIcon> UIOrderSystemView::MakeIcon(const Ref<platform::Node>& parent, PanelType type, Vec2 size, float scale) {
  const Ref<platform::Node> copy = Child("Panel/UIOrderIcon")->Clone(parent);
  copy->SetLocalScale(Vec3(scale, scale, 1));
  // A clone copies the active state of its pattern, so it is switched on here whatever the
  // pattern's state.
  copy->SetActive(true);
  return Make<UIItemIcon>(this, copy, type, size);
}

// The list grows and does not shrink: after 5 icons, a call for 3 leaves 5, and the caller hides
// the last two.
void UIOrderSystemView::Grow(std::vector<Ptr<UIItemIcon>>& icons, int count, const Ref<platform::Node>& parent,
                             PanelType type) {
  while (static_cast<int>(icons.size()) < count) icons.push_back(MakeIcon(parent, type, kListBox));
}

void UIOrderSystemView::OnLoaded() {
  // The frame.
  OnClick("Panel/Content/Close", {this, [] { CloseView(); }});
  OnClick("Panel/Content2/Close", {this, [] { CloseView(); }});
  const std::pair<const char*, PanelType> tabs[] = {
      {"OrderBtn", PanelType::ORDER}, {"RecipeBtn", PanelType::RECIPE}, {"FoodBtn", PanelType::FOOD}};
  // Runs parallel to tabs: the button and the panel at the same position belong together.
  const char* panels[] = {"OrderPanel", "RecipePanel", "FoodPanel"};
  for (int i = 0; i < 3; ++i) {
    panelButtons.push_back(Make<UIPanelButton>(*this, Child(Format("{0}/{1}", kContent, tabs[i].first)), tabs[i].second,
                                               Child(Format("{0}/{1}", kContent, panels[i]))));
  }
  // The order panel.
  selectedIcon = Make<UIItemIcon>(this, Child(Format("{0}/Selected", kValid)), PanelType::ORDER_OTHER, kListBox);
  // ORDER_OTHER makes a card that ignores taps, so the ingredients and rewards of the order panel
  // are just for looking at, while the AllOrders cards below choose an order.
  for (int i = 0; i < kNeedIcons; ++i) {
    needIcons.push_back(
        Make<UIItemIcon>(this, Child(Format("{0}/Needs/NeedGood{1}", kValid, i)), PanelType::ORDER_OTHER, Vec2(128)));
  }
  for (int i = 0; i < kRewardIcons; ++i) {
    rewardIcons.push_back(
        Make<UIItemIcon>(this, Child(Format("{0}/Reward/{1}", kValid, i)), PanelType::ORDER_OTHER, Vec2(128)));
  }
  for (int i = 0; i < kListedOrders; ++i) {
    orderIcons.push_back(
        Make<UIItemIcon>(this, Child(Format("{0}/AllOrders/{1}", kValid, i)), PanelType::ORDER, Vec2(128)));
  }
  OnClick(Format("{0}/CookBtn", kValid), {this, &UIOrderSystemView::OnClickCookBtn});
  OnClick(Format("{0}/CostBtn", kValid), {this, &UIOrderSystemView::OnClickCostBtn});
  OnClick(Format("{0}/ReceBtn", kValid), {this, &UIOrderSystemView::OnClickReceBtn});
  // The message carries CloseView along for its receiver to call. The function needs no instance,
  // so it can be passed unowned.
  OnClick(Format("{0}/Buff/Get", kValid),
          {this, [] { Notify(MSG_PASS_CLICK_GET_BUTTON, Action<>::Unowned(&CloseView)); }});
  // The sheets.
  foodSheet = Make<UISheetButton>(*this, Child(Format("{0}/FoodOrderBtn", kSheets)), OrderType::FOOD);
  flowerSheet = Make<UISheetButton>(*this, Child(Format("{0}/FlowerOrderBtn", kSheets)), OrderType::FLOWER);
  clothSheet = Make<UISheetButton>(*this, Child(Format("{0}/ClothOrderBtn", kSheets)), OrderType::CLOTH);
  // The season change.
  soleIcon = Make<UIItemIcon>(this, Child(Format("{0}/Sole", kSeasonPanel)), PanelType::FOOD, kListBox);
  for (int i = 0; i < 2; ++i) {
    leftFood.push_back(
        Make<UIItemIcon>(this, Child(Format("{0}/LeftFood/{1}", kSeasonPanel, i)), PanelType::FOOD, kListBox));
    rightFood.push_back(
        Make<UIItemIcon>(this, Child(Format("{0}/RightFood/{1}", kSeasonPanel, i)), PanelType::FOOD, kListBox));
  }
  OnClick(Format("{0}/ClickMask", kSeasonPanel), {this, &UIOrderSystemView::CloseSeasonChanged});
  // The missing ingredients.
  OnClick(kLack, {this, &UIOrderSystemView::SwitchLackToContent});
  OnClick(Format("{0}/Panel/Close", kLack), {this, &UIOrderSystemView::SwitchLackToContent});
  OnClick(Format("{0}/Panel/BuyFood", kLack), {this, &UIOrderSystemView::OnClickBuyFoodBtn});
  // The tips and the recipe detail.
  tipIcon =
      Make<UIItemIcon>(this, Child(Format("{0}/FoodTip/Content/Icon", kFoodTip)), PanelType::ORDER_OTHER, Vec2(128));
  // The lambda copies the pointer to a constant path, so it stays valid after the loop variable is
  // gone.
  for (const char* overlay : {kFoodTip, kRecipeTip, kRecipeDetail}) {
    OnClick(Format("{0}/ClickMask", overlay), {this, [this, overlay] { Hide(overlay); }});
  }
  for (int i = 0; i < kNeedIcons; ++i) {
    detailNeeds.push_back(Make<UIItemIcon>(
        this, Child(Format("{0}/RecipeDetail/Content/NeedGood/{1}", kRecipeDetail, i)), PanelType::RECIPE, Vec2(128)));
  }
  for (int i = 0; i < kRewardIcons; ++i) {
    detailRewards.push_back(Make<UIItemIcon>(
        this, Child(Format("{0}/RecipeDetail/Content/Reward/{1}", kRecipeDetail, i)), PanelType::RECIPE, Vec2(80)));
  }
  // The wardrobe.
  OnClick(Format("{0}/Detail", kContent2), {this, &UIOrderSystemView::OnDetailBtn});
  clothDetail = Make<UIClothDetail>(*this, Child(kSkinDetail));
  spineUIController = Make<SpineUIController>();
  // The cooking clip's end lets the steam rise over the dish.
  if (const Ref<AnimationEventListener> listener = Root()->GetComponent<AnimationEventListener>()) {
    // The text argument of the event is ignored. OnOpen and PlayCookAnimation hide the steam that
    // this shows.
    listener->OnCustomAnimationDoneCB = {
        this, [this](const std::string&) { Show(Format("{0}/vfx_UIOrderSystemView01", kValid)); }};
  }
}

void UIOrderSystemView::RefreshLocalization() {
  SetLocalized("Panel/Content/Title/Text", "订单标题文字");
  SetLocalized("Panel/Content2/Title/Text", "服装店标题文字");
  SetLocalized("Panel/Content/OrderPanel/Invalid/Text", "暂无订单描述文字101");
  // The sheets are made in OnLoaded, so a pass that comes earlier skips them. All three are made
  // together, which is why testing one is enough.
  if (foodSheet) {
    foodSheet->OnLocalization(Localize("订单页签标题1"));
    flowerSheet->OnLocalization(Localize("订单页签标题2"));
    clothSheet->OnLocalization(Localize("订单左侧换肤标签文字"));
  }
  SetLocalized(Format("{0}/CookBtn/Text", kValid), "按钮制作");
  SetLocalized(Format("{0}/ReceBtn/Text", kValid), "按钮领取");
  SetLocalized(Format("{0}/RewardText", kValid), "订单系统描述文字101");
  SetLocalized(Format("{0}/RecipeDetail/Content/RewardText", kRecipeDetail), "订单系统描述文字101");
  SetLocalized(Format("{0}/RecipeDetail/Content/FormulaText", kRecipeDetail), "订单页签文字103");
  // The number completes the key: section 0 takes 烹饪描述文字101 and section 4 takes 烹饪描述文字105.
  for (int i = 0; i < 5; ++i)
    SetLocalized(Format("{0}/SeasonTitle{1}/Title", kRecipeList, i), Format("烹饪描述文字10{0}", i + 1));
  // The info lines go on where the titles stop: sections 1 to 4 take the keys ending in 106 to
  // 109, and section 0 has no info line.
  for (int i = 1; i < 5; ++i)
    SetLocalized(Format("{0}/SeasonTitle{1}/Info", kRecipeList, i), Format("烹饪描述文字10{0}", i + 5));
  SetLocalized(Format("{0}/FlowerTitle/Title", kRecipeList), "订单图鉴右侧小标题1");
  SetLocalized(Format("{0}/FreshTitle/Title", kFoodList), "当季描述文字");
  SetLocalized(Format("{0}/StaleTitle/Title", kFoodList), "过季描述文字");
  SetLocalized(Format("{0}/FlowerTitle/Title", kFoodList), "订单图鉴右侧小标题2");
  SetLocalized(Format("{0}/Panel/Title/Text", kLack), "缺少食材弹窗标题文字");
  SetLocalized(Format("{0}/Panel/Info", kLack), "缺少食材弹窗描述文字101");
  SetLocalized(Format("{0}/SoleFoodText", kSeasonPanel), "独家食材描述文字101");
  SetLocalized(Format("{0}/seasonChangedContinue", kSeasonPanel), "换季描述文字105");
}

void UIOrderSystemView::OnOpen(const Ptr<IUIModel>& model) {
  const Ptr<UIOrderSystemModel> open = model.As<UIOrderSystemModel>();
  // Without the right model or an order system nothing is touched; Orders below would otherwise
  // dereference null.
  if (!open || !HasOrders()) return;
  args = open;
  for (const char* overlay : {kLack, kFoodTip, kRecipeTip, kRecipeDetail}) Hide(overlay);
  Show(Format("{0}/vfx_UIOrderSystemView01", kValid), false);
  // Set before OnChangeSheet, which redraws the order panel with it. The false there keeps this
  // id, where a manual change would replace it with the first open order.
  curOrderId = open->orderId;
  OnChangeSheet(open->orderType, false);
  // OnChangeSheet has already shown the normal page, so for a season change it is hidden again
  // until CloseSeasonChanged brings it back.
  if (open->seasonChanged) {
    RefreshSeasonChanged(open->lastSeason);
    Hide(kContent);
    Hide(kSheets);
    Show(kSeasonPanel);
  } else {
    Show(kContent, curOrderType != OrderType::CLOTH);
    Show(kSheets);
    Hide(kSeasonPanel);
  }
  OnChangePanel(PanelType::ORDER);
  Orders().SendToBI();
}

void UIOrderSystemView::CloseSeasonChanged() {
  Hide(kSeasonPanel);
  // The wardrobe lives under Content2 and the orders under Content, so the sheet decides which of
  // the two comes back.
  Show(kContent, curOrderType != OrderType::CLOTH);
  Show(kContent2, curOrderType == OrderType::CLOTH);
  Show(kSheets);
}

void UIOrderSystemView::OnHide() { Notify(MSG_ORDER_CLOSE_VIEW); }

void UIOrderSystemView::OnChangeSheet(OrderType orderType, bool manualChange) {
  if (!HasOrders()) return;
  OrderSystem& orders = Orders();
  Hide(kSkinDetail);
  Show(kSheets);
  // A sheet that is not the selected one is NORMAL when its kind is open and DISABLED when it is
  // not.
  const auto openOr = [](bool open) { return open ? UISheetButton::State::NORMAL : UISheetButton::State::DISABLED; };
  const std::string* labels = nullptr;
  static const std::string kFoodTabs[] = {"订单页签文字101", "订单页签文字102", "订单页签文字103"};
  static const std::string kFlowerTabs[] = {"订单页签文字104", "订单页签文字105", "订单页签文字106"};
  switch (orderType) {
    case OrderType::CLOTH:
      // A locked sheet brings up a tip and returns before curOrderType changes, so the sheet that
      // was open stays selected. The flower case does the same.
      if (!orders.IsClothOpen())
        return UICommonTools::GetInstance().ShowCommonTips(Localize("服装店未解锁系统提示文字"));
      curOrderType = OrderType::CLOTH;
      Hide(kContent);
      Show(kContent2);
      foodSheet->OnChanged(UISheetButton::State::NORMAL);
      flowerSheet->OnChanged(openOr(orders.IsFlowerOpen()));
      clothSheet->OnChanged(UISheetButton::State::SELECTED);
      Refresh();
      // Returns here because the tab labels and the choice of an order below belong to the order
      // sheets. curOrderId is kept, and RefreshActor uses it to preselect that order's customer.
      return;
    case OrderType::FLOWER:
      if (!orders.IsFlowerOpen()) return UICommonTools::GetInstance().ShowCommonTips(Localize("订单未开启提示文字"));
      curOrderType = OrderType::FLOWER;
      flowerSheet->OnChanged(UISheetButton::State::SELECTED);
      // The food sheet has no lock, so it goes back to NORMAL without a test.
      foodSheet->OnChanged(UISheetButton::State::NORMAL);
      labels = kFlowerTabs;
      break;
    case OrderType::FOOD:
      curOrderType = OrderType::FOOD;
      foodSheet->OnChanged(UISheetButton::State::SELECTED);
      flowerSheet->OnChanged(openOr(orders.IsFlowerOpen()));
      labels = kFoodTabs;
      break;
    default: return;
  }
  Show(kContent);
  Hide(kContent2);
  clothSheet->OnChanged(openOr(orders.IsClothOpen()));
  // Labels follow the position of the tab: order, recipes, ingredients, as OnLoaded built them.
  for (int i = 0; i < 3; ++i) panelButtons[i]->OnLocalization(Localize(labels[i]));
  if (manualChange) {
    // A tap chooses the first open order of the new kind, or none when there is none. On opening,
    // the id from the model stands instead.
    curOrderId = OrderSystem::__INVALID_ID__;
    const OrderedMap<int, Ptr<OrderItemData>> open = orders.GetAllOrder(curOrderType);
    if (!open.Empty()) curOrderId = open.begin()->first;
  }
  Refresh();
}

void UIOrderSystemView::OnChangePanel(PanelType panelType) {
  curPanel = panelType;
  // Each button also shows or hides its own panel, so this loop both marks the tab and swaps the
  // content.
  for (const Ptr<UIPanelButton>& button : panelButtons) button->OnChanged(button->panelType == panelType);
  // The customer's speech bubble belongs to the order tab; the recipes and ingredients do without
  // it.
  Show(kSay, panelType == PanelType::ORDER);
}

void UIOrderSystemView::Refresh() {
  RefreshOrder();
  RefreshRecipe();
  RefreshFood();
  RefreshActor();
}

// The order panel.

void UIOrderSystemView::RefreshOrder(int orderId) {
  // A tapped order icon hands over the id of its dish, which serves as the order's id too: Update
  // compares CookGoods.Id with curOrderId in the same way.
  curOrderId = orderId;
  RefreshOrder();
}

void UIOrderSystemView::RefreshOrder() {
  if (curOrderType == OrderType::CLOTH || !HasOrders()) return;
  const bool valid = curOrderId != OrderSystem::__INVALID_ID__;
  Show("Panel/Content/OrderPanel/Invalid", !valid);
  Show(kValid, valid);
  // Without a customer there is no card beside the orders: no empty box, no blank picture and no empty name.
  Show("Panel/Content/ActorBg", valid);
  Show("Panel/Content/SeasonInfo", valid);
  if (!valid) return;
  const Ptr<OrderItemData> order = Orders().GetOrder(curOrderId);
  const OrderInfo* info = OrderConfig::GetOrderInfo(curOrderId);
  if (!order || !info) return;
  // A customer without outfits, as a miner of the mining orders is, shows its own picture.
  const int outfitPicture = TryParseInt(SkinConfig::GetSkinCSV(order->ActorId, "UIShowID")).value_or(0);
  SetUIShowPicture(*this, "Panel/Content/ActorBg/Mask/ActorImage",
                   outfitPicture ? outfitPicture : TableRow("table_article", order->ActorId).Int("UIShow", 0));
  SetText(Format("{0}/Text", kSay), Localize("英雄订单气泡文字", NameOf(curOrderId)));
  SetText("Panel/Content/SeasonInfo/SeasonText", order->ActorId > 0 ? NameOf(order->ActorId) : std::string());
  ShowRewards(curOrderId, rewardIcons, false);
  selectedIcon->RefreshId(info->CookGoods.Id);
  // Stock matters while the order waits. From cooking on the ingredients are used up, so ShowNeeds
  // drops the counts and greys the cards.
  ShowNeeds(*info, needIcons, order->State == OrderState::WAITING);
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  const bool hasPass = pass && pass->HasPass();
  const bool vip = hasPass && pass->IsVip();
  // Once the season is over the golden track is no longer sold: the order offers no bonus that cannot be had, and
  // only a bonus already bought still shows.
  const bool offer = hasPass && !vip && !pass->SeasonOver();
  Show(Format("{0}/Buff", kValid), offer || vip);
  Show(Format("{0}/Buff/Get", kValid), offer);
  Show(Format("{0}/Buff/Icon", kValid), vip);
  if (vip) SetText(Format("{0}/Buff/Icon/Text", kValid), Format("{0}%", pass->_OrderBuff()));
}

// Receives the answer to MSG_DROP_PROBABILITY and rebuilds two parallel lists: entry i of
// dropCounts belongs to entry i of dropArticleIds.
void UIOrderSystemView::GetDropInfo(const DropProbability& drops) {
  dropArticleIds.clear();
  dropCounts.clear();
  for (const DropEntityData& drop : drops.dataList) {
    if (drop.probaility <= kShownProbability) continue;
    // A figure has no article: its icon stands for it.
    dropArticleIds.push_back(drop.tableId > 0 ? drop.tableId : static_cast<int>(drop.dropItemType));
    const TableRow row("table_drop", drop.drop_tableId);
    // The drop's own count stands in for a missing minimum, and the minimum for a missing maximum.
    // 2 and 4 are written as 2-4, while 3 and 3 are written as 3.
    const int least = row.Int("ProductMin", drop.productCount);
    const int most = row.Int("ProductMax", least);
    dropCounts.push_back(most > least ? Format("{0}-{1}", least, most) : Format("{0}", least));
  }
}

void UIOrderSystemView::ShowRewards(int orderId, std::vector<Ptr<UIItemIcon>>& icons, bool hideSpare) {
  // Cleared before asking as well, so that a question without an answer does not leave the rewards
  // of the order shown before.
  dropArticleIds.clear();
  dropCounts.clear();
  const int dropId = TableRow("table_article", orderId).Int("TreasureDropId1", -1);
  // The loop below reads the lists at once, so it relies on GetDropInfo having run by the time
  // Notify returns.
  Notify(MSG_DROP_PROBABILITY, dropId, Action<DropProbability>(this, &UIOrderSystemView::GetDropInfo));
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    const bool shown = i < static_cast<int>(dropArticleIds.size());
    const int id = shown ? dropArticleIds[i] : OrderSystem::__INVALID_ID__;
    // Ids from GOLD up to but not including LIMIT are figures and serve as their own type; others
    // count as articles. This must be set before RefreshId, which draws with it.
    icons[i]->itemType = id >= GameConstants::GAMEOBJECT_FIGURE_GOLD && id < GameConstants::GAMEOBJECT_FIGURE_LIMIT
                             ? id
                             : GameConstants::GAMEOBJECT_SPRITE_ARTICLE;
    icons[i]->RefreshId(id);
    icons[i]->RefreshCount(shown && i < static_cast<int>(dropCounts.size()) ? dropCounts[i] : std::string());
    // The recipe detail hides cards without a reward, while the order panel leaves them in place
    // and empty.
    if (hideSpare) icons[i]->SetActive(shown);
  }
}

void UIOrderSystemView::ShowNeeds(const OrderInfo& info, std::vector<Ptr<UIItemIcon>>& icons, bool waiting) {
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    UIItemIcon& icon = *icons[i];
    // The cards are reused, so spare ones are emptied: otherwise a dish with two ingredients would
    // keep the third of the dish before it.
    if (i >= static_cast<int>(info.NeedGoods.size())) {
      icon.RefreshId(OrderSystem::__INVALID_ID__);
      icon.RefreshCount("");
      icon.RefreshName("");
      icon.SetGreyed(true);
      continue;
    }
    const Goods& goods = info.NeedGoods[i];
    icon.RefreshId(goods.Id);
    icon.RefreshName(NameOf(goods.Id));
    icon.RefreshCount(waiting ? CountText(StockOf(goods.Id), goods.Count) : std::string());
    icon.SetGreyed(!waiting);
  }
}

void UIOrderSystemView::UpdateCooking(const OrderItemData& order) {
  // Called on each frame of cooking; while the time left is unchanged, no text is written again.
  if (order.LeftTime == leftTime) return;
  leftTime = order.LeftTime;
  SetText(Format("{0}/CostBtn/Time/text_Time", kValid),
          TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, leftTime));
  // A free finish asks no diamonds, so its button shows none.
  Show(Format("{0}/CostBtn/Icon", kValid), leftTime > kFreeSeconds);
  // buyTimeCost also tells OnClickCostBtn which way to go: with 30 s left it is 0 and the finish
  // is free, with 31 s it is the price from PriceDiamond.
  if (leftTime > kFreeSeconds) {
    buyTimeCost = TimeToPrice::PriceDiamond(leftTime);
    SetText(Format("{0}/CostBtn/Text", kValid), buyTimeCost);
  } else {
    buyTimeCost = 0;
    SetText(Format("{0}/CostBtn/Text", kValid), Localize("按钮免费"));
  }
}

void UIOrderSystemView::Update(float) {
  if (!HasOrders() || !IsOpen()) return;
  OrderSystem& orders = Orders();
  if (curOrderId == OrderSystem::__INVALID_ID__) {
    Hide(kSay);
    // COMPLETE matches none of the marks, so it clears them on both sheets.
    foodSheet->UpdateOrderState(OrderState::COMPLETE);
    flowerSheet->UpdateOrderState(OrderState::COMPLETE);
    return;
  }
  if (const Ptr<OrderItemData> order = orders.GetOrder(curOrderId)) {
    const auto flip = [this](const std::string& path, bool shown) {
      // Compared first, because this runs each frame and the state seldom changes.
      if (Child(path)->ActiveSelf() != shown) Show(path, shown);
    };
    // One state, one button: at most one of the three shows, and none once the order is COMPLETE.
    flip(Format("{0}/CookBtn", kValid), order->State == OrderState::WAITING);
    flip(Format("{0}/CostBtn", kValid), order->State == OrderState::COOKING);
    flip(Format("{0}/ReceBtn", kValid), order->State == OrderState::COOKED);
    const bool cooked = order->State == OrderState::COOKED;
    // shineOn remembers what was last shown, so the effect is switched once per change and not on
    // each frame.
    if (cooked != shineOn) {
      shineOn = cooked;
      Show(Format("{0}/vfx_UIOrderSystemView_shine", kValid), cooked);
    }
    if (order->State == OrderState::COOKING) {
      UpdateCooking(*order);
    } else if (buyTimeCost > 0) {
      // The speed-up that was offered is over with the cooking: its confirmation may charge nothing.
      buyTimeCost = 0;
      leftTime = 0;
      Notify(MSG_HUD_NOTIFYPOPUP_CLOSE, static_cast<int>(SubType::SHOW_TIP));
    }
  }
  int position = 0;
  for (const auto& [id, order] : orders.GetAllOrder(curOrderType)) {
    // The screen has room for six orders; further ones are not listed.
    if (position >= kListedOrders) break;
    const OrderInfo* info = OrderConfig::GetOrderInfo(id);
    // position moves on for listed orders alone, so an order without a table row leaves no gap
    // among the icons.
    if (!info) continue;
    UIItemIcon& icon = *orderIcons[position++];
    icon.RefreshId(info->CookGoods.Id);
    icon.RefreshSize(info->CookGoods.Id == curOrderId);
    icon.RefreshState(order->State, orders.LackOrder(id) > 0);
    icon.SetActive(true);
  }
  // Slots left from a longer list are emptied and hidden: with two orders, slots 2 to 5 are
  // cleared.
  for (; position < kListedOrders; ++position) {
    UIItemIcon& icon = *orderIcons[position];
    icon.RefreshId(OrderSystem::__INVALID_ID__);
    icon.RefreshSize(false);
    icon.RefreshState(OrderState::COMPLETE, false);
    icon.SetActive(false);
  }
  foodSheet->UpdateOrderState(orders.UIFoodOrderState());
  flowerSheet->UpdateOrderState(orders.UIFlowerOrderState());
}

void UIOrderSystemView::OnClickCookBtn() {
  const OrderInfo* info = OrderConfig::GetOrderInfo(curOrderId);
  const Ptr<OrderItemData> order = HasOrders() ? Orders().GetOrder(curOrderId) : nullptr;
  // Only a waiting order is cooked: a second tap while the first is on its way starts nothing twice.
  if (!info || !order || order->State != OrderState::WAITING) return;
  buyGoods.clear();
  int missing = 0;
  for (const Goods& goods : info->NeedGoods) {
    // Needing 3 with 1 in stock gives a lack of 2. A surplus would be negative and is raised to 0.
    const int lack = std::max(goods.Count - StockOf(goods.Id), 0);
    if (lack <= 0) continue;
    buyGoods.emplace_back(goods.Id, lack, -1);
    missing += lack;
  }
  // The price goes by pieces, whatever the ingredient: 2 of one and 1 of another at a PerGoodsCost
  // of 5 come to 15.
  buyFoodCost = missing * info->PerGoodsCost;
  // If anything is missing, nothing is used up: the lack panel opens, and buyGoods and buyFoodCost
  // wait there for the purchase.
  if (missing >= 1) {
    RefreshLack();
    SwitchContentToLack();
    return;
  }
  // The stock covers all needs here, so they are taken in full before the order is sent to
  // COOKING. Once it has that state, a further tap fails the test for WAITING above.
  for (const Goods& goods : info->NeedGoods) Notify(MSG_ORDER_OPER_FOOD, goods.Id, goods.Count, FoodOper::USE);
  Notify(MSG_ORDER_STATE_CHANGE, curOrderId, OrderState::COOKING);
  PlayCookAnimation();
  RefreshOrder();
  RefreshFood();
}

void UIOrderSystemView::RefreshLack() {
  const Ref<platform::Node> parent = Child(Format("{0}/Panel/Content", kLack));
  // Icons from earlier openings are reused, and new ones are made just for the part by which this
  // list is longer.
  while (lackIcons.size() < buyGoods.size())
    lackIcons.push_back(MakeIcon(parent, PanelType::ORDER_OTHER, kListBox, 1.2f));
  for (int i = 0; i < static_cast<int>(lackIcons.size()); ++i) {
    const bool shown = i < static_cast<int>(buyGoods.size());
    lackIcons[i]->SetActive(shown);
    if (!shown) continue;
    lackIcons[i]->RefreshId(buyGoods[i].Id);
    lackIcons[i]->RefreshName(NameOf(buyGoods[i].Id));
    lackIcons[i]->RefreshCount(Format("{0}", buyGoods[i].Count));
  }
  SetText(Format("{0}/Panel/BuyFood/Text", kLack), buyFoodCost);
}

void UIOrderSystemView::SwitchContentToLack() {
  Hide(kContent);
  Show(kLack);
}

void UIOrderSystemView::SwitchLackToContent() {
  Hide(kLack);
  Show(kContent);
}

void UIOrderSystemView::OnClickBuyFoodBtn() {
  const Ptr<UIPureTextPopUpModel> popup = Make<UIPureTextPopUpModel>(SubType::SHOW_TIP);
  popup->title = Localize("购买食材确认弹窗标题文字");
  popup->desc = Localize("购买食材弹窗描述文字");
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = static_cast<float>(buyFoodCost);
  popup->CoinObtainPath = BI::ObtainPath::新家园_订单购买食材;
  // The chosen order is remembered, to be compared with the one on the screen when the payment
  // comes back.
  const int orderId = curOrderId;
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [this, orderId](bool paid) {
                                              if (!paid) return;
                                              // buyGoods still holds what OnClickCookBtn found
                                              // missing, so just the shortfall is added to the
                                              // stock.
                                              for (const Goods& goods : buyGoods) {
                                                Notify(MSG_ORDER_OPER_FOOD, goods.Id, goods.Count, FoodOper::GAIN);
                                              }
                                              // Emptied once granted, so that the same list is not
                                              // handed out again.
                                              buyGoods.clear();
                                              SwitchLackToContent();
                                              // Cooking goes on by itself if the same order is
                                              // still chosen. OnClickCookBtn counts the stock
                                              // anew, so it starts when nothing is missing any
                                              // more.
                                              if (orderId == curOrderId) OnClickCookBtn();
                                            }});
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void UIOrderSystemView::OnClickCostBtn() {
  const Ptr<OrderItemData> order = HasOrders() ? Orders().GetOrder(curOrderId) : nullptr;
  if (!order || order->State != OrderState::COOKING) return;
  // Shared by the free and the paid way: the new state is sent first, then saved, then drawn.
  const auto finish = [this] {
    Notify(MSG_ORDER_STATE_CHANGE, curOrderId, OrderState::COOKED);
    SaveTheOrderNow();
    RefreshOrder();
    RefreshFood();
  };
  // UpdateCooking sets the price to 0 for the last 30 seconds, and then the dish is finished
  // without a popup.
  if (buyTimeCost < 1) return finish();
  const Ptr<UIPureTextPopUpModel> popup = Make<UIPureTextPopUpModel>(SubType::SHOW_TIP);
  popup->title = Localize("秒时间确认弹窗标题文字");
  popup->desc = Localize("秒时间弹窗描述文字");
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = static_cast<float>(buyTimeCost);
  popup->CoinObtainPath = BI::ObtainPath::新家园_订单秒时间;
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [finish](bool paid) {
                                              if (paid) finish();
                                            }});
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void UIOrderSystemView::OnClickReceBtn() {
  const Ptr<OrderItemData> order = HasOrders() ? Orders().GetOrder(curOrderId) : nullptr;
  const OrderInfo* info = OrderConfig::GetOrderInfo(curOrderId);
  // Only a cooked order is served, so that a second tap pays nothing twice.
  if (order && info && order->State == OrderState::COOKED) {
    // Read before COMPLETE is sent, so that the customer can be looked up whatever the receivers
    // do to the order.
    const int instanceId = order->InstanceId;
    Notify(MSG_ORDER_STATE_CHANGE, curOrderId, OrderState::COMPLETE);
    const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
    const Ptr<NormalArticle> customer =
        sprites && instanceId >= 0 ? sprites->GetSpriteByStorageId<NormalArticle>(instanceId) : nullptr;
    // A customer who has gone from the map still gets its dish, in the middle of the view.
    const Cell cell =
        customer ? customer->Coordinate() : MapTransfer::ConvertScreenToCell(platform::Screen::Size() * 0.5f);
    DropEntityData drop(-1, GameConstants::SPRITE_SOURCE_UI_REAP, cell, -1, -1);
    drop.DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, info->CookGoods.Id, info->CookGoods.Count);
    Notify(MSG_DROP_ITEM_EVENT, drop);
    // Saved last, so that the completed order and the dropped dish go into the same write.
    SaveTheOrderNow();
  }
  // The screen closes even when there was nothing to serve.
  CloseView();
}

void UIOrderSystemView::PlayCookAnimation() {
  const OrderInfo* info = OrderConfig::GetOrderInfo(curOrderId);
  if (!info) return;
  for (int k = 0; k < kNeedIcons; ++k) {
    const Ref<platform::Image> image = Get<platform::Image>(Format("{0}/AnimationIcon{1}", kValid, k));
    if (k < static_cast<int>(info->NeedGoods.size())) {
      UIImageSizeHelper::SetImageSize(info->NeedGoods[k].Id, image, Vec3(0), Vec2(128));
      // White undoes the transparency that an earlier dish with fewer ingredients may have left on
      // this icon.
      image->SetColor(Color::White());
    } else {
      image->SetColor(Color::Clear());
    }
  }
  // The steam has to be off before the clip starts, since the listener set in OnLoaded shows it
  // when the clip ends.
  Hide(Format("{0}/vfx_UIOrderSystemView01", kValid));
  PlayCustomAnimation("CookStart");
}

// The recipe book and the ingredient store.

void UIOrderSystemView::RefreshRecipe() {
  if (curOrderType == OrderType::CLOTH || !HasOrders()) return;
  // The icons of both kinds, dishes and bouquets, are built on the first refresh of an order
  // sheet. Later calls just grey them anew and switch or reorder the sections.
  if (!recipeLoeaded) {
    recipeLoeaded = true;
    for (const auto& [id, info] : OrderConfig::OrderInfos()) {
      if (!info.ShowIcon) continue;
      // The bound goes into the lock label once, here; whether the label shows is decided at each
      // refresh by RefreshSeason or RefreshDecoration.
      const int bound = info.Condition ? info.Condition->ConditionParam1 : 0;
      if (info.OrderType == OrderType::FLOWER) {
        const Ptr<UIItemIcon> icon =
            MakeIcon(Child(Format("{0}/FlowerContent", kRecipeList)), PanelType::RECIPE, kListBox);
        icon->RefreshId(info.CookGoods.Id);
        icon->RefreshCount("");
        icon->RefreshLevel(Localize("未解锁鲜花显示进度", bound));
        allRecipe.push_back(icon);
        continue;
      }
      for (int s = 0; s < 5; ++s) {
        // A dish gets an icon in each section that it suits: one for spring and autumn stands in
        // SeasonContent1 and SeasonContent3.
        if (!info.InSeason(kSections[s])) continue;
        const Ptr<UIItemIcon> icon =
            MakeIcon(Child(Format("{0}/SeasonContent{1}", kRecipeList, s)), PanelType::RECIPE, kListBox);
        icon->RefreshId(info.CookGoods.Id);
        icon->RefreshCount("");
        icon->RefreshLevel(Localize("未解锁食谱显示等级", bound));
        allRecipe.push_back(icon);
      }
    }
  }
  OrderSystem& orders = Orders();
  const bool flowers = curOrderType == OrderType::FLOWER;
  Show(Format("{0}/FlowerTitle", kRecipeList), flowers);
  Show(Format("{0}/FlowerContent", kRecipeList), flowers);
  for (int s = 0; s < 5; ++s) {
    Show(Format("{0}/SeasonTitle{1}", kRecipeList, s), !flowers);
    Show(Format("{0}/SeasonContent{1}", kRecipeList, s), !flowers);
  }
  if (flowers) {
    // The list holds both kinds; RefreshDecoration passes over the dishes, whose sections are
    // hidden here anyway.
    for (const Ptr<UIItemIcon>& icon : allRecipe) icon->RefreshDecoration(orders.Progress());
    return;
  }
  const OrderSeason season = orders.CurOrderSeason();
  for (const Ptr<UIItemIcon>& icon : allRecipe) icon->RefreshSeason(season, orders.HomeLevel());
  // The sections, the current season's first after the beginner's.
  const bool beginner = orders.InBeginner();
  // Beginners see the seasons from spring on. The max turns the -1 of a season without an index
  // into 0, which is spring as well.
  const int first = beginner ? 0 : std::max(SeasonIndex(season), 0);
  const auto place = [&](int section, int slot) {
    // A section takes two neighbouring places, title then content: slot 2 puts them at 4 and 5.
    Child(Format("{0}/SeasonTitle{1}", kRecipeList, section))->SetSiblingIndex(slot * 2);
    Child(Format("{0}/SeasonContent{1}", kRecipeList, section))->SetSiblingIndex(slot * 2 + 1);
  };
  // Slots are filled from the top down, so that moving a later section does not push an earlier
  // one out of its place.
  place(0, 0);
  // Turns the four seasons so that the current one leads: in autumn first is 2, and slots 1 to 4
  // get sections 3, 4, 1 and 2.
  for (int i = 0; i < 4; ++i) place(1 + (first + i) % 4, 1 + i);
  Show(Format("{0}/SeasonTitle0", kRecipeList), beginner);
  Show(Format("{0}/SeasonContent0", kRecipeList), beginner);
  for (int i = 0; i < 4; ++i) {
    // The current season's title carries the background, and the others carry the info line in its
    // stead.
    const bool on = HasSeason(season, kSeasons[i]);
    Show(Format("{0}/SeasonTitle{1}/Bg", kRecipeList, i + 1), on);
    Show(Format("{0}/SeasonTitle{1}/Info", kRecipeList, i + 1), !on);
  }
}

void UIOrderSystemView::RefreshFood() {
  if (curOrderType == OrderType::CLOTH || !HasOrders()) return;
  OrderSystem& orders = Orders();
  const bool flowers = curOrderType == OrderType::FLOWER;
  for (const char* part : {"FreshTitle", "FreshContent", "StaleTitle", "StaleContent"}) {
    Show(Format("{0}/{1}", kFoodList, part), !flowers);
  }
  Show(Format("{0}/FlowerTitle", kFoodList), flowers);
  Show(Format("{0}/FlowerContent", kFoodList), flowers);
  const OrderSeason season = orders.CurOrderSeason();
  std::vector<int> fresh, stale, flower;
  for (const auto& [id, food] : orders.GetAllFood()) {
    const FoodInfo* info = OrderConfig::GetFoodInfo(id);
    // Used-up ingredients can still have a stock entry with count 0 and are left out, as are ids
    // that the table does not know.
    if (!food || food->count < 1 || !info) continue;
    if (info->OrderType == OrderType::FLOWER) {
      flower.push_back(id);
    } else {
      (HasSeason(info->OrderSeason, season) ? fresh : stale).push_back(id);
    }
  }
  const auto fill = [&](std::vector<Ptr<UIItemIcon>>& icons, const std::vector<int>& ids, const char* parent,
                        bool freshList) {
    // Grow adds what is missing; icons beyond the new list are then hidden and kept for later.
    Grow(icons, static_cast<int>(ids.size()), Child(Format("{0}/{1}", kFoodList, parent)), PanelType::FOOD);
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
      const bool shown = i < static_cast<int>(ids.size());
      icons[i]->SetActive(shown);
      if (!shown) continue;
      icons[i]->RefreshId(ids[i]);
      icons[i]->RefreshName(NameOf(ids[i]));
      icons[i]->RefreshCount(Format("{0}", StockOf(ids[i])));
      // The flag belongs to the whole list: false greys the icons of the stale one.
      icons[i]->RefreshSeason(freshList);
    }
  };
  // A header over an empty list says so, the first of them where ingredients come from, rather than stand alone.
  const auto note = [&](const char* title, bool empty, const char* key) {
    const std::string info = Format("{0}/{1}/Info", kFoodList, title);
    Show(info, empty);
    if (empty) SetLocalized(info, key);
  };
  if (flowers) {
    // Flowers are not sorted by season, so they pass as fresh and are not greyed.
    fill(flowerFood, flower, "FlowerContent", true);
    note("FlowerTitle", flower.empty(), "食材列表为空文字");
  } else {
    fill(freshFood, fresh, "FreshContent", true);
    fill(staleFood, stale, "StaleContent", false);
    note("FreshTitle", fresh.empty(), fresh.empty() && stale.empty() ? "食材列表为空来源文字" : "食材列表为空文字");
    note("StaleTitle", stale.empty(), "食材列表为空文字");
  }
}

void UIOrderSystemView::PlaceAt(const Ref<platform::Node>& box, const Ref<platform::Node>& target) const {
  if (box && target) box->SetPosition(target->Position());
}

void UIOrderSystemView::RefreshFoodTip(int id, const Ref<platform::Node>& target) {
  const FoodInfo* info = OrderConfig::GetFoodInfo(id);
  // The tip explains why an ingredient is out of season, so for one in season, and for flowers, a
  // tap shows nothing.
  if (!info || info->OrderType != OrderType::FOOD || HasSeason(info->OrderSeason, Orders().CurOrderSeason())) return;
  tipIcon->RefreshId(id);
  // The ingredient's name, then the seasons that use it, each filling a hole of the text for that many seasons.
  std::vector<FormatArgument> names{NameOf(id)};
  for (int i = 0; i < 4; ++i) {
    // The keys of the section titles are used again: spring at 0 takes the one ending in 102 and
    // winter at 3 the one ending in 105, because 101 belongs to the beginner's section.
    if (HasSeason(info->OrderSeason, kSeasons[i])) names.emplace_back(Localize(Format("烹饪描述文字10{0}", i + 2)));
  }
  // The first entry is the ingredient itself and is not counted: with spring and autumn names
  // holds 3 entries, so seasons is 2 and the key is 食材未解锁描述文字102.
  const int seasons = static_cast<int>(names.size()) - 1;
  if (seasons == 0) return;  // used in no season: there is nothing to tell
  const std::string key = Format("食材未解锁描述文字10{0}", seasons);
  SetText(Format("{0}/FoodTip/Content/Text", kFoodTip), Localization::GetInstance().FormatKey(key, names));
  PlaceAt(Child(Format("{0}/FoodTip", kFoodTip)), target);
  Show(kFoodTip);
}

void UIOrderSystemView::RefreshRecipeTip(int id, const Ref<platform::Node>& target) {
  const OrderInfo* info = OrderConfig::GetOrderInfo(id);
  if (!info || info->OrderType != OrderType::FOOD) return;
  // A dish in season gets the full detail, with rewards and the stock set against the needs; one
  // out of season gets the short note at the end.
  if (info->InSeason(Orders().CurOrderSeason())) {
    ShowRewards(id, detailRewards, true);
    for (int i = 0; i < kNeedIcons; ++i) {
      UIItemIcon& icon = *detailNeeds[i];
      if (i < static_cast<int>(info->NeedGoods.size())) {
        const Goods& goods = info->NeedGoods[i];
        icon.RefreshId(goods.Id);
        icon.RefreshCount(CountText(StockOf(goods.Id), goods.Count));
      } else {
        // The detail cards serve one recipe after another, so spare ones are emptied here.
        icon.RefreshId(OrderSystem::__INVALID_ID__);
        icon.RefreshCount("");
      }
    }
    SetText(Format("{0}/RecipeDetail/Content/Name", kRecipeDetail), NameOf(info->CookGoods.Id));
    PlaceAt(Child(Format("{0}/RecipeDetail", kRecipeDetail)), target);
    Show(kRecipeDetail);
    return;
  }
  SetLocalized(Format("{0}/RecipeTip/Content/Text", kRecipeTip), "烹饪过季提示描述文字101");
  PlaceAt(Child(Format("{0}/RecipeTip", kRecipeTip)), target);
  Show(kRecipeTip);
}

void UIOrderSystemView::RefreshSeasonChanged(OrderSeason lastSeason) {
  const OrderSeason season = Orders().CurOrderSeason();
  std::vector<int> leaving, joining;
  int sole = OrderSystem::__INVALID_ID__;
  for (const auto& [id, info] : OrderConfig::FoodInfos()) {
    if (info.OrderType == OrderType::FLOWER) continue;
    // A sole ingredient has its own card, given to the first in table order that suits the new
    // season. It is kept out of the leaving and joining lists even when it is not chosen.
    if (info.IsSole) {
      if (sole == OrderSystem::__INVALID_ID__ && HasSeason(info.OrderSeason, season)) sole = id;
      continue;
    }
    const bool before = HasSeason(info.OrderSeason, lastSeason);
    const bool now = HasSeason(info.OrderSeason, season);
    // An ingredient used in both seasons, or in neither, appears on neither side. Two cards a side
    // are all there is, so later finds are dropped.
    if (before && !now && leaving.size() < 2) leaving.push_back(id);
    if (!before && now && joining.size() < 2) joining.push_back(id);
  }
  soleIcon->RefreshId(sole);
  for (int i = 0; i < 2; ++i) {
    leftFood[i]->RefreshId(i < static_cast<int>(leaving.size()) ? leaving[i] : OrderSystem::__INVALID_ID__);
    rightFood[i]->RefreshId(i < static_cast<int>(joining.size()) ? joining[i] : OrderSystem::__INVALID_ID__);
  }
  const int i = SeasonIndex(season);
  // A season without an index has no texts to choose; the cards above are filled all the same.
  if (i < 0) return;
  // The two keys are one apart: spring takes 102 for the title and 101 for the text, winter 105
  // and 104.
  SetLocalized(Format("{0}/Title", kSeasonPanel), Format("烹饪描述文字10{0}", i + 2));
  SetLocalized(Format("{0}/SeasonChangedText", kSeasonPanel), Format("换季描述文字10{0}", i + 1));
}

// The wardrobe.

void UIOrderSystemView::RefreshActor() {
  if (curOrderType != OrderType::CLOTH || !HasOrders()) return;
  OrderSystem& orders = Orders();
  const Ref<platform::Node> model = Child("Panel/Content2/ActorView/Viewport/Content/UIActorIcon");
  // One icon is cloned per row of SkinConfig, in that map's order. The loop below relies on it
  // when it steps through both with the same index.
  if (!actorLoeaded) {
    actorLoeaded = true;
    for (int n = 0; n < SkinConfig::SkinInfos().Count(); ++n) {
      const Ref<platform::Node> copy = model->Clone(model->Parent());
      copy->SetActive(true);
      allActors.push_back(Make<UIActorIcon>(*this, copy));
    }
  }
  // Starts from the customer of the chosen order, if there is one; 0 stands for none.
  curActorId = 0;
  if (curOrderId != OrderSystem::__INVALID_ID__) {
    if (const Ptr<OrderItemData> order = orders.GetOrder(curOrderId)) curActorId = order->ActorId;
  }
  int chosen = -1;
  bool selected = false;
  int index = 0;
  for (const auto& [id, skins] : SkinConfig::SkinInfos()) {
    UIActorIcon& icon = *allActors[index];
    UIActorIcon::State state = UIActorIcon::State::NORMAL;
    // The tests run in this order on purpose: a customer who has not come is LOCK, outfits or not,
    // and the chosen order's customer counts as SELECTED only after passing both tests.
    if (!orders.ContainsActor(id)) {
      state = UIActorIcon::State::LOCK;
    } else if (!SkinConfig::HasSkin(id)) {
      state = UIActorIcon::State::UNLOCK;
    } else if (id == curActorId) {
      state = UIActorIcon::State::SELECTED;
    }
    icon.Refresh(id, state);
    if (state == UIActorIcon::State::SELECTED) {
      chosen = index;
      selected = true;
    } else if (state == UIActorIcon::State::NORMAL && chosen < 0) {
      // The first customer with outfits is the fallback. A SELECTED one found later replaces it,
      // because the branch above does not ask whether chosen is already set.
      chosen = index;
    }
    ++index;
  }
  // No customer with outfits has come yet: the sheet stays empty.
  if (chosen < 0) {
    for (const Ptr<UISkinIcon>& skin : allSkin) skin->SetActive(false);
    Hide(Format("{0}/Detail", kContent2));
    return;
  }
  Show(Format("{0}/Detail", kContent2));
  curActorId = allActors[chosen]->tableId;
  // The loop drew the fallback as NORMAL, so it is drawn again as selected.
  if (!selected) allActors[chosen]->Refresh(curActorId, UIActorIcon::State::SELECTED);
  RefreshSkin(curActorId);
}

void UIOrderSystemView::RefreshSkin(int tableId) {
  if (curOrderType != OrderType::CLOTH) return;
  curActorId = tableId;
  const SkinConfig::Skins* skins = SkinConfig::SkinInfos().Find(tableId);
  SpineOrderData* records = PlayerSpineOrders();
  if (!skins || !records) return;
  const Ref<platform::Node> model = Child("Panel/Content2/SkinView/Viewport/Content/UISkinIcon");
  // The cards are shared by all customers, one per slot of the skins array, and are made when
  // first needed.
  while (allSkin.size() < skins->size()) {
    const Ref<platform::Node> copy = model->Clone(model->Parent());
    copy->SetActive(true);
    allSkin.push_back(Make<UISkinIcon>(*this, copy));
  }
  const Ptr<SpineOrderEntityData> record = records->GetData(tableId, true);
  // Skins are numbered from 1 and curSkinIndex from 0: worn skin 3 gives 2. A customer in its own
  // look, skin 0, starts with the first outfit on show.
  curSkinIndex = record->Skin() > 0 ? record->Skin() - 1 : 0;
  for (int p = 0; p < static_cast<int>(skins->size()); ++p) {
    const SkinInfo& skin = (*skins)[p];
    // A slot without a skeleton name holds no skin; its card is hidden and not filled.
    allSkin[p]->SetActive(!skin.Resources.empty());
    if (skin.Resources.empty()) continue;
    allSkin[p]->Refresh(skin, skin.Index == curSkinIndex + 1, record->Owns(skin.Index), skin.Index == record->Skin());
  }
  RefreshDisplay((*skins)[curSkinIndex]);
}

void UIOrderSystemView::RefreshDisplay(const SkinInfo& skin) {
  if (curOrderType != OrderType::CLOTH) return;
  // Going back to the skeleton already on show changes nothing, since lastSpineRes still holds its
  // name.
  ShowSkinSkeleton(skin, Child("Panel/Content2/SpineRoot"), Child("Panel/Content2/EffectRoot"), lastSpineRes,
                   *spineUIController);
}

void UIOrderSystemView::OnClickActor(int tableId) {
  OrderSystem& orders = Orders();
  // The same two conditions under which RefreshActor draws LOCK and UNLOCK; here each answers the
  // tap with its own tip.
  if (!orders.ContainsActor(tableId)) {
    return UICommonTools::GetInstance().ShowCommonTips(Localize("换肤英雄未解锁系统提示文字"));
  }
  if (!SkinConfig::HasSkin(tableId)) return UICommonTools::GetInstance().ShowCommonTips(Localize("未解锁皮肤系统飘字"));
  for (const Ptr<UIActorIcon>& icon : allActors) {
    // The former choice is found through curActorId, so this loop must run before RefreshSkin,
    // which overwrites it.
    if (icon->tableId == curActorId && icon->state == UIActorIcon::State::SELECTED) {
      icon->Refresh(icon->tableId, UIActorIcon::State::NORMAL);
    }
    if (icon->tableId == tableId) icon->Refresh(tableId, UIActorIcon::State::SELECTED);
  }
  RefreshSkin(tableId);
}

void UIOrderSystemView::OnClickSkin(int tableId, int index) {
  // The icons pass skin numbers from 1, so an index of 3 becomes position 2.
  curSkinIndex = index - 1;
  if (!Orders().ContainsActor(tableId)) return;
  const SkinConfig::Skins* skins = SkinConfig::SkinInfos().Find(tableId);
  SpineOrderData* records = PlayerSpineOrders();
  if (!skins || !records || curSkinIndex < 0 || curSkinIndex >= static_cast<int>(skins->size())) return;
  RefreshDisplay((*skins)[curSkinIndex]);
  const Ptr<SpineOrderEntityData> record = records->GetData(tableId, true);
  for (int p = 0; p < static_cast<int>(allSkin.size()) && p < static_cast<int>(skins->size()); ++p) {
    const SkinInfo& skin = (*skins)[p];
    if (skin.Resources.empty()) continue;
    // Selected means on show, worn means recorded: a tap moves the glow and the skeleton but does
    // not dress the customer.
    allSkin[p]->Refresh(skin, p == curSkinIndex, record->Owns(skin.Index), skin.Index == record->Skin());
  }
}

void UIOrderSystemView::OnBuySkin(int tableId, int index) {
  if (!Orders().ContainsActor(tableId)) return;
  const SkinInfo* skin = SkinConfig::Find(tableId, index);
  if (!skin) return;
  const Ptr<UIPureTextPopUpModel> popup = Make<UIPureTextPopUpModel>(SubType::SHOW_TIP);
  popup->title = Localize("购买皮肤弹窗标题");
  popup->desc = Localize("购买皮肤弹窗文字", Format("{0}", skin->Price), Localize(skin->NameKey));
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = skin->Price;
  popup->CoinObtainPath = BI::ObtainPath::购买皮肤;
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [this, tableId, index](bool paid) {
                                              // Nothing is recorded or worn unless the popup
                                              // reports the payment.
                                              if (!paid) return;
                                              if (SpineOrderData* records = PlayerSpineOrders()) {
                                                records->AddSkin(tableId, index);
                                              }
                                              // AddSkin makes the skin owned without putting it
                                              // on, so wearing it is asked for separately. That
                                              // call also closes the screen.
                                              OnChangeSkin(tableId, index);
                                            }});
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void UIOrderSystemView::OnChangeSkin(int tableId, int index) {
  Orders().SendToBI_Change(tableId, index);
  // The record is not touched here: dressing the customer is left to the receiver of the message.
  // Index 0 asks for its own look.
  Notify(MSG_SPINE_ORDER_CHANGE_SKIN, tableId, index);
  CloseView();
}

void UIOrderSystemView::OnDetailBtn() {
  if (!Orders().ContainsActor(curActorId)) return;
  // Find takes the skin number, which is one more than the position held in curSkinIndex.
  const SkinInfo* skin = SkinConfig::Find(curActorId, curSkinIndex + 1);
  SpineOrderData* records = PlayerSpineOrders();
  if (!skin || !records) return;
  const Ptr<SpineOrderEntityData> record = records->GetData(curActorId, true);
  clothDetail->Refresh(*skin, record->Owns(curSkinIndex + 1), record->Skin() == curSkinIndex + 1);
  SwitchToDetail(true);
}

void UIOrderSystemView::SwitchToDetail(bool value) {
  // The detail takes the place of the wardrobe and the sheets together. Its close button passes
  // false to bring both back, and OnChangeSheet also hides the detail.
  Show(kContent2, !value);
  Show(kSheets, !value);
  Show(kSkinDetail, value);
}

}  // namespace fern
