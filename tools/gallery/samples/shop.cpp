#include "config/localization.h"
#include "core/features/system_event.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "gallery/gallery.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/motion/tween.h"
#include "platform/plugins/pretend_store.h"
#include "shop/messages.h"
#include "shop/month_card_control.h"
#include "shop/pay_type.h"
#include "shop/shop_bubble_data.h"
#include "shop/shop_control_new.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/views/ui_monthly_card_pop_up_model.h"
#include "shop/views/ui_monthly_card_view.h"
#include "shop/views/ui_pretend_store_view.h"
#include "shop/views/ui_shop_bubble_view.h"
#include "shop/views/ui_shop_model_new.h"
#include "shop/views/ui_shop_treasure_view.h"
#include "shop/views/ui_shop_view_new.h"
#include "shop/worker_physical_shop_control.h"
#include "tasks/views/ui_daily_task_view.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

Ptr<UIShopModel_new> OnPage(ShopTabType page) {
  auto model = Make<UIShopModel_new>();
  model->ShopTab_FirstShow = page;
  return model;
}

// A point of the screen, as a fraction of its size, in the interface's world.
Vec3 OnScreen(float x, float y) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  const Vec3 screen(platform::Screen::Size() * Vec2(x, y), 0);
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

// The shop on the lucky trio's page, with the day's three goods bought, and its gift also taken when asked.
Ptr<UIShopModel_new> BuyLuckyTrio(bool takeGift) {
  ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
  StorageList<int> trio;
  StorageList<int> gifts;
  shop.KaraFunction->GetKaraData(trio, gifts);
  if (takeGift) trio.insert(trio.end(), gifts.begin(), gifts.end());
  for (const int goods : trio) {
    if (shop.GetGoodsRemainingCount(goods) > 0) shop.ReduceGoodsRemainingCount(goods, 1);
  }
  return OnPage(ShopTabType::KaraTab);
}

}  // namespace

void AddShopSamples(Gallery& gallery) {
  // The cards fly in one after another, and the grass grows, before the picture is taken.
  constexpr float kShopSettles = 2.5f;
  gallery.Add(UIDefine::UIShopView_new, [] { return OnPage(ShopTabType::DiamondTab); }).seconds = kShopSettles;
  gallery.Add("UIShopView_new.goods", [] { return OnPage(ShopTabType::HeroicIngredientsTab); }).seconds = kShopSettles;
  // With the pass's golden track, the Goods page's wait for new goods is shorter, and its badge says so by a clock.
  gallery
      .Add("UIShopView_new.goods_passBonus",
           [] {
             WarnetPassavant& pass = *GameServer::GetInstance().warnetPassavant;
             Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, {7});
             pass.CheckPass();
             PassBundle& bundle = *pass.CurPassBundle();
             bundle.HasPass = true;
             if (bundle.PassData) bundle.PassData->isVip = true;
             return OnPage(ShopTabType::HeroicIngredientsTab);
           })
      .seconds = kShopSettles;
  gallery.Add("UIShopView_new.gold", [] { return OnPage(ShopTabType::HeroicGold); }).seconds = kShopSettles;
  gallery.Add("UIShopView_new.offers", [] { return OnPage(ShopTabType::HeroicSpecialGoodsTab); }).seconds =
      kShopSettles;
  // The Market Card bought and running, with today's goods waiting: no price, a button to its window.
  gallery
      .Add("UIShopView_new.offers_card_running",
           [] {
             ShopControl_MonthlyCardFunction& cards =
                 *GameServer::GetInstance().player->shopControl_new->MonthlyCardFunction;
             cards.ExchangeMonthlyCardStatus(1201, ShopMonthlyCardModel::ALREADY_BUY);
             return OnPage(ShopTabType::HeroicSpecialGoodsTab);
           })
      .seconds = kShopSettles;
  gallery.Add("UIShopView_new.kara", [] { return OnPage(ShopTabType::KaraTab); }).seconds = kShopSettles;
  // The day's trio bought: the gift shows, free to take; then taken.
  gallery.Add("UIShopView_new.kara_complete", [] { return BuyLuckyTrio(false); }).seconds = kShopSettles;
  gallery.Add("UIShopView_new.kara_taken", [] { return BuyLuckyTrio(true); }).seconds = kShopSettles;
  gallery.Add(UIDefine::UIPretendStoreView, [] {
    auto model = Make<UIPretendStoreModel>();
    model->sheet = {.productId = "fern.diamonds.500",
                    .title = "500 Diamonds",
                    .priceText = "$4.99",
                    .answer = Action<platform::PretendStore::Choice>::Unowned([](platform::PretendStore::Choice) {})};
    return model;
  });
  gallery.Add(UIDefine::UINewMonthlyCardView);
  // The first card bought and running: its daily button.
  gallery.Add("UINewMonthlyCardView.running", [] {
    GameServer::GetInstance().player->monthCardControl->BuyMonthlyCardSuccess(1);
    UIManager::GetInstance().Open(UIDefine::UINewMonthlyCardView);
  });
  gallery.Add(UIDefine::UIMonthlyCardView, [] { return Make<UIMonthlyCardModel>(1201); });
  // Bought, and today's goods taken.
  gallery.Add("UIMonthlyCardView.running", [] {
    ShopControl_MonthlyCardFunction& cards = *GameServer::GetInstance().player->shopControl_new->MonthlyCardFunction;
    cards.ExchangeMonthlyCardStatus(1201, ShopMonthlyCardModel::ALREADY_BUY);
    cards.CollectMonthlyCardOnceTime(1201);
    UIManager::GetInstance().Open(UIDefine::UIMonthlyCardView, Make<UIMonthlyCardModel>(1201));
  });
  gallery.Add(UIDefine::UIMonthlyCardPopUpView, [] { return Make<UIMonthlyCardPopUpModel>(); });
  gallery.Add(UIDefine::UINewMonthlyCardReceivedView, [] { return Make<UILevelModel>(1); });
  gallery.Add(UIDefine::UIWorkerPhysicalShopView);
  // The first gift taken, the gold short of a pack, and the turntable spun once.
  gallery.Add("UIWorkerPhysicalShopView.later", [] {
    WorkerPhysicalShopControl& shop = *GameServer::GetInstance().player->workerPhysicalShopControl;
    shop.FiretBuyPhysical();
    shop.FiretPlayDial();
    UIManager::GetInstance().Open(UIDefine::UIWorkerPhysicalShopView);
  });
  // This window's spin taken: the card's button says so, greyed, not as something to press.
  gallery.Add("UIWorkerPhysicalShopView.spun", [] {
    WorkerPhysicalShopControl& shop = *GameServer::GetInstance().player->workerPhysicalShopControl;
    shop.FiretBuyPhysical();
    shop.FiretPlayDial();
    shop.OnDialPlayed();
    UIManager::GetInstance().Open(UIDefine::UIWorkerPhysicalShopView);
  });
  gallery.Add(UIDefine::UIDialView);
  // Goods just bought gather in a bubble inside the window, clear of its close, its tabs, its cards and the counters
  // behind it. They are bought once the window has opened out, as a player's are: while it grows the bubble's place
  // is nearer its middle.
  gallery
      .Add("UIShopView_new.bought",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIShopView_new, OnPage(ShopTabType::HeroicSpecialGoodsTab));
             platform::DelayedCall(
                 kShopSettles, {&views, [&views] {
                                  const auto shop = views.GetPanelView(UIDefine::UIShopView_new).As<UIShopView_new>();
                                  if (!shop) return;
                                  Notify(MSG_SHOP_BUBBLE_WITH_DATA,
                                         ShopBubbleData{.uIShopBubbleType = UIShopBubbleType::SPRITE,
                                                        .id = 20703,
                                                        .itemType = 1,
                                                        .count = 1,
                                                        .toLevelId = -1,
                                                        .bubbleUIPos = shop->GetBubblePosition(),
                                                        .itemUIPos = shop->GetViewCenterPosition()});
                                }});
           })
      .seconds = kShopSettles + 2;
  // A purchase that finishes a pass task: its ribbon comes over the "Purchase complete" card, clear of its title.
  gallery
      .Add("UIShopView_new.bought_ribbon",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIShopView_new, OnPage(ShopTabType::HeroicSpecialGoodsTab));
             platform::DelayedCall(
                 kShopSettles,
                 {&views, [&views] {
                    Notify(MSG_UI_OPEN_POPUPPANEL,
                           UIPureTextPopUpModel::Notice(Localize("弹窗支付成功标题"), Localize("弹窗支付成功内容1"),
                                                        nullptr, UIPureTextPopUpModel::SubType::PAY_RESULT));
                    auto ribbon = Make<UIDailytaskCompleteTipsViewModel>();
                    ribbon->descKey = "每日任务20007";
                    ribbon->colorType = 1;
                    views.Open(UIDefine::UIDailytaskCompleteTipsView, ribbon);
                  }});
           })
      .seconds = kShopSettles + 0.4f;
  // Goods bought with money: the store's "Purchase complete" card stands over the shop and over the bubble that the
  // goods fly into, so that its close and its OK take the tap.
  gallery
      .Add("UIShopView_new.bought_paid",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIShopView_new, OnPage(ShopTabType::HeroicSpecialGoodsTab));
             platform::DelayedCall(
                 kShopSettles,
                 {&views, [&views] {
                    const auto shop = views.GetPanelView(UIDefine::UIShopView_new).As<UIShopView_new>();
                    if (!shop) return;
                    Notify(MSG_UI_OPEN_POPUPPANEL,
                           UIPureTextPopUpModel::Notice(Localize("弹窗支付成功标题"), Localize("弹窗支付成功内容1"),
                                                        nullptr, UIPureTextPopUpModel::SubType::PAY_RESULT));
                    Notify(MSG_SHOP_BUBBLE_WITH_DATA, ShopBubbleData{.uIShopBubbleType = UIShopBubbleType::SPRITE,
                                                                     .id = 20703,
                                                                     .itemType = 1,
                                                                     .count = 1,
                                                                     .toLevelId = -1,
                                                                     .bubbleUIPos = shop->GetBubblePosition(),
                                                                     .itemUIPos = shop->GetViewCenterPosition()});
                  }});
           })
      .seconds = kShopSettles + 2;
  // Buying for diamonds asks first: the confirmation dims the whole shop behind it, the grass at its corners too.
  gallery
      .Add("UIShopView_new.confirm",
           [] {
             UIManager::GetInstance().Open(UIDefine::UIShopView_new, OnPage(ShopTabType::HeroicIngredientsTab));
             platform::DelayedCall(kShopSettles, {&UIManager::GetInstance(), [] {
                                                    auto confirm = Make<UIPureTextPopUpModel>(
                                                        UIPureTextPopUpModel::SubType::CONFIRM_BUY, std::string(),
                                                        ToNumber(PayType::DIAMOND), 3.0f, -1,
                                                        Localize("商店商品金币堆"));
                                                    confirm->AddButtonCB(PopUpButtonType::BUY, nullptr);
                                                    Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
                                                  }});
           })
      .seconds = kShopSettles + 1;
  gallery.Add(UIDefine::UIShopTreasureView, [] {
    return Make<ShopTreasureModel>(Gallery::OnTheMap(Gallery::kShopChest), 91701, kShopTreasureProduct);
  });
  gallery.Add(UIDefine::UIShopBubbleView, [] {
    auto model = Make<UIShopBubbleModel>();
    model->record = {.uIShopBubbleType = UIShopBubbleType::SPRITE,
                     .id = 20703,
                     .itemType = 1,
                     .count = 1,
                     .toLevelId = -1,
                     .bubbleUIPos = OnScreen(0.75f, 0.7f),
                     .itemUIPos = OnScreen(0.4f, 0.45f)};
    return model;
  });
}

}  // namespace fern
