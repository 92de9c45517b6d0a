#include <vector>

#include "core/features/system_event.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "gallery/gallery.h"
#include "newhome/messages.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "newhome/orders/skin_config.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/orders/views/order_models.h"
#include "newhome/orders/views/ui_order_system_view.h"
#include "pass/warnet_passavant.h"
#include "platform/motion/tween.h"
#include "platform/widgets/button.h"
#include "tutorial/tutorial_help.h"
#include "tutorial/tutorial_step.h"
#include "tutorial/views/ui_tutorial_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr int kBear = 116002;
constexpr int kFox = 116001;
constexpr int kMiner = 23201;  // Miner Garnet

OrderSystem& Orders() { return *GameServer::GetInstance().orderSystem; }

// The bear and the fox have come; the bear waits for porridge, which the store has enough for, and the fox for an
// apple pie on the stove.
void Customers() {
  OrderConfig::LoadConfig();
  SkinConfig::LoadConfig();
  OrderSystemData& data = Orders().Data();
  if (!data.ContainsActor(kBear)) data.AddCustomer(kBear, -1);
  if (!data.ContainsActor(kFox)) data.AddCustomer(kFox, -1);
  for (const auto& [id, count] : {std::pair{117001, 3}, {117003, 2}, {117005, 1}, {117006, 2}, {117101, 4}}) {
    (data.GetFood(id) ? data.GetFood(id) : data.CreateFood(id))->count = count;
  }
  if (!data.ContainsOrder(118001)) data.CreateOrder(118001, kBear, -1, 0, OrderType::FOOD);
  if (!data.ContainsOrder(118003)) {
    const Ptr<OrderItemData> pie = data.CreateOrder(118003, kFox, -1, 0, OrderType::FOOD);
    pie->State = OrderState::COOKING;
    pie->LeftTime = 75;
  }
}

UIOrderSystemView& Screen() {
  return static_cast<UIOrderSystemView&>(*UIManager::GetInstance().GetPanelView(UIDefine::UIOrderSystemView));
}

void OpenOn(int orderId) {
  Customers();
  Notify(MSG_ORDER_OPEN_VIEW, orderId);
}

// A step of the first order's guide over the bear's porridge, once the screen has sprung open.
void Guided(int stepId, ContentType kind = ContentType::CLICK_AREA) {
  OpenOn(118001);
  platform::DelayedCall(0.6f, {&UIManager::GetInstance(), [stepId, kind] {
                                 const auto model = Make<UITutorialModel>();
                                 model->contentType = kind;
                                 model->tutorialStep = TutorialHelp::GetTutorialData(stepId);
                                 UIManager::GetInstance().Open(UIDefine::UITutorialView, model);
                               }});
}

}  // namespace

void AddOrderSamples(Gallery& gallery) {
  // The Orders button's mark: the bear's porridge can be cooked now, and the pie is on the stove.
  gallery
      .Add("UIHeroInstanceView.orderReady",
           [] {
             Customers();
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
             views.GetPanelView(UIDefine::UIHeroInstanceView)->Show("btn_Order");
           })
      .seconds = 2.5f;
  // Before any customer has come: the screen says so, and shows nobody.
  gallery
      .Add("UIOrderSystemView.nobody",
           [] {
             OrderSystemData& data = Orders().Data();
             std::vector<int> open;
             for (const auto& [id, order] : data.orderItemDatas) open.push_back(id);
             for (const int id : open) data.RemoveOrder(id);
             Notify(MSG_ORDER_OPEN_VIEW, OrderSystem::__INVALID_ID__);
           })
      .seconds = 1.2f;
  gallery.Add(UIDefine::UIOrderSystemView, [] { OpenOn(118001); }).seconds = 1.2f;
  // With the golden track of the season's pass bought, the order shows the pass's bonus on its pay beside the cooking
  // clock.
  gallery
      .Add("UIOrderSystemView.passBonus",
           [] {
             WarnetPassavant& pass = *GameServer::GetInstance().warnetPassavant;
             Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, {7});
             pass.CheckPass();
             PassBundle& bundle = *pass.CurPassBundle();
             bundle.HasPass = true;
             if (bundle.PassData) bundle.PassData->isVip = true;
             OpenOn(118003);
           })
      .seconds = 1.2f;
  gallery.Add("UIOrderSystemView.cooking", [] { OpenOn(118003); }).seconds = 1.2f;
  // The first order's guide: what the dish needs, where ingredients come from, and where it is cooked.
  gallery.Add("UIOrderSystemView.guideNeeds", [] { Guided(36704); }).seconds = 1.6f;
  gallery.Add("UIOrderSystemView.guideWhence", [] { Guided(36707, ContentType::IMAGE_TEXT); }).seconds = 1.6f;
  gallery.Add("UIOrderSystemView.guideCook", [] { Guided(36705); }).seconds = 1.6f;
  // Near its end the pie can be finished for nothing.
  gallery
      .Add("UIOrderSystemView.cookingFree",
           [] {
             Customers();
             Orders().GetOrder(118003)->LeftTime = 20;
             Notify(MSG_ORDER_OPEN_VIEW, 118003);
           })
      .seconds = 1.2f;
  // Cook with an ingredient missing: the screen says where ingredients come from, and offers to buy it.
  gallery
      .Add("UIOrderSystemView.lacking",
           [] {
             Customers();
             for (const int ingredient : {117001, 117003}) Orders().GetFood(ingredient)->count = 0;
             Notify(MSG_ORDER_OPEN_VIEW, 118001);
             platform::DelayedCall(0.6f, {&UIManager::GetInstance(), [] {
                                            const auto cook = Screen().Root()->Find<platform::Button>(
                                                "Panel/Content/OrderPanel/Valid/CookBtn");
                                            if (cook) cook->Click();
                                          }});
           })
      .seconds = 1.6f;
  gallery
      .Add("UIOrderSystemView.recipes",
           [] {
             OpenOn(118001);
             Screen().OnChangePanel(PanelType::RECIPE);
           })
      .seconds = 1.2f;
  gallery
      .Add("UIOrderSystemView.ingredients",
           [] {
             OpenOn(118001);
             Screen().OnChangePanel(PanelType::FOOD);
           })
      .seconds = 1.2f;
  // No ingredient held: each header says so, the first where ingredients come from.
  gallery
      .Add("UIOrderSystemView.ingredientsNone",
           [] {
             Customers();
             for (const int ingredient : {117001, 117003, 117005, 117006, 117101}) {
               Orders().GetFood(ingredient)->count = 0;
             }
             Notify(MSG_ORDER_OPEN_VIEW, 118001);
             Screen().OnChangePanel(PanelType::FOOD);
           })
      .seconds = 1.2f;
  gallery
      .Add("UIOrderSystemView.wardrobe",
           [] {
             Customers();
             Orders().Data().IsClothOpen = true;
             if (SpineOrderData* skins = PlayerSpineOrders()) skins->AddSkin(kBear, 1);
             OpenOn(118001);
             Screen().OnChangeSheet(OrderType::CLOTH, true);
           })
      .seconds = 1.5f;
  // A miner of the mining orders waits for a dish too while he is on the island, as any customer who has come does.
  gallery
      .Add("UIOrderSystemView.miner",
           [] {
             Customers();
             OrderSystemData& data = Orders().Data();
             if (!data.ContainsActor(kMiner)) data.AddCustomer(kMiner, -1);
             const Ptr<OrderItemData> order = data.ContainsOrder(118002)
                                                  ? data.GetOrder(118002)
                                                  : data.CreateOrder(118002, kMiner, -1, 0, OrderType::FOOD);
             order->ActorId = kMiner;
             Notify(MSG_ORDER_OPEN_VIEW, 118002);
           })
      .seconds = 1.2f;
  gallery
      .Add(UIDefine::UINewRecipeView,
           [] {
             OrderConfig::LoadConfig();
             const auto model = Make<UINewRecipeModel>();
             model->orderType = OrderType::FOOD;
             model->infoList = {OrderConfig::GetOrderInfo(118002), OrderConfig::GetOrderInfo(118003)};
             return model;
           })
      .seconds = 2;
  gallery
      .Add(UIDefine::UINewClothView,
           [] {
             SkinConfig::LoadConfig();
             const auto model = Make<UINewClothModel>();
             model->skinInfo = SkinConfig::GetDisplayInfo();
             return model;
           })
      .seconds = 1.2f;
  gallery
      .Add("UIOrderSystemView.seasonChange",
           [] {
             // Spring has just come: the sample leaves the beginner's weeks behind for good, so it comes last.
             Customers();
             OrderSystem::__ROOKIE_LEVEL__ = 0;
             Orders().Data().savedOrderSeason = OrderSeason::SPRING;
             const auto model = Make<UIOrderSystemModel>();
             model->orderId = 118001;
             model->seasonChanged = true;
             model->lastSeason = OrderSeason::DEFAULT;
             UIManager::GetInstance().Open(UIDefine::UIOrderSystemView, model);
           })
      .seconds = 1.2f;
}

}  // namespace fern
