#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "activitylevel/new_activity_task_control.h"
#include "activitylevel/views/ui_activity_dial_view.h"
#include "activitylevel/views/ui_activity_main_view.h"
#include "activitylevel/views/ui_activity_order_conversion_view.h"
#include "activitylevel/views/ui_new_activity_task_views.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "packs/activity_shop_messages.h"
#include "packs/activity_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_mystery_jar_view.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/motion/tween.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "progression/views/ui_task_pop_up_view.h"
#include "progression/views/ui_task_view.h"
#include "shop/messages.h"
#include "shop/pay_type.h"
#include "shop/shop_bubble_data.h"
#include "tasks/task_control.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

constexpr int kHour = 3600;

// The activity running for another day and a half, with some points gathered, as the one being played.
void Playing(int id) {
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  const int now = static_cast<int>(platform::Clock::UnixSeconds());
  activities.CheckActivity({.server_timestamp = now});
  ServerActivityDatas list{.server_timestamp = now};
  list.open.push_back({.act_id = id,
                       .line_id = id * 100,
                       .play_number = 1,
                       .preview_time = now - 2 * kHour,
                       .start_time = now - kHour,
                       .reward_time = now + 36 * kHour,
                       .close_time = now + 60 * kHour});
  activities.CheckActivity(list);
  const Ptr<ActivityBundle> bundle = activities.Bundle(id);
  if (!bundle) return;
  bundle->ActivityState = ActivityState::START;
  bundle->ActivityData->activityScore = 35;
  bundle->ActivityData->completeTaskCount = 4;
  activities.SetCurActivityBundle(bundle);
}

// Turns a card of the open mystery jar window over once the window stands, as its question mark does.
void TurnOverJarCard(int card) {
  platform::DelayedCall(
      0.3f, {&UIManager::GetInstance(), [card] {
               const Ptr<UIMysteryJarView> jars =
                   UIManager::GetInstance().GetPanelView<UIMysteryJarView>(UIDefine::UIMysteryJarView);
               const Ref<platform::Node> turn =
                   jars ? jars->TryChild(Format("Panel/ItemContent/Item_{0}/img_FrontSide/btn_Msg", card)) : nullptr;
               if (!turn) return;
               if (const auto button = turn->GetComponent<platform::Button>()) button->Click();
             }});
}

}  // namespace

void AddActivityLevelSamples(Gallery& gallery) {
  // The level activity's main screen over the island, with its points and tasks.
  gallery.Add(UIDefine::UIActivityMainView, [] {
    Playing(3101);
    UIManager::GetInstance().Open(UIDefine::UIActivityMainView, Make<UILevelModel>(9101));
  });
  // The tide pools' whole screen as a player sees it on arrival: the currency bar, the points and the task reward
  // bar, the three task slots down the left (a new one, one under way and one done) and the activity's gate.
  gallery.Add("UIActivityMainView.tasks", [] {
    Playing(3101);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroCoinBarView);
    views.Open(UIDefine::UIActivityMainView, Make<UILevelModel>(9101));
    views.Open(UIDefine::UITaskView, Make<UILevelModel>(9101));
    views.Open(UIDefine::UIActivityGateView);
    TaskControl& store = *GameServer::GetInstance().player->taskControl;
    const TableRow level("table_level", 9101);
    UITaskView& slots = *views.GetPanelView<UITaskView>(UIDefine::UITaskView);
    for (int n = 1; n <= 3; ++n) {
      const Ptr<TaskModel> task = store.GetLevelTaskModel(9101, level.Text(Format("Task{0}Id", n)));
      if (n == 2) {
        task->taskOwnedNum = 0;
        task->taskStuta = TaskStuta::OnGoning;
      } else if (n == 3) {
        task->taskOwnedNum = 1;
        task->taskStuta = TaskStuta::Completed;
      }
      slots.Slot(n - 1).SetData(task);
    }
  });
  // A tide pools' task done, in its popup with its claim button and what claiming it gives.
  gallery.Add("UITaskPopUpView.activity", [] {
    Playing(3101);
    const Ptr<TaskModel> task = GameServer::GetInstance().player->taskControl->GetLevelTaskModel(9101, "91012");
    task->taskOwnedNum = 2;
    task->taskStuta = TaskStuta::Completed;
    const auto model = Make<UITaskPopUpModel>();
    model->task = task;
    return model;
  });
  // Its invite button's hints: the red point of the first visit and the tip that comes every few minutes.
  gallery.Add("UIActivityMainView.inviteTip", [] {
    Playing(3101);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIActivityMainView, Make<UILevelModel>(9101));
    const auto view = views.GetPanelView<UIActivityMainBaseView>(UIDefine::UIActivityMainView);
    view->ShowInviteRedPoint(true);
    view->ShowInviteTips(true);
  });
  gallery.Add(UIDefine::UIActivityMainNewView, [] {
    Playing(3401);
    UIManager::GetInstance().Open(UIDefine::UIActivityMainNewView, Make<UILevelModel>(9998));
  });
  // The berry fair's whole screen as a player sees it: its buttons, its stamina shop, the currency bar and the gates.
  // The fair has been entered, as its map does when it loads, so that the stamina shop counts down to the day's end.
  gallery.Add("UIActivityMainNewView.headsUp", [] {
    Playing(3402);
    UISystemShopControl::GetInstance().SetUserRank_logic(0);  // the player's layer is known
    Notify(MSG_ACTIVITY_ENTER, 3402);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIActivityMainNewView, Make<UILevelModel>(9998));
    views.Open(UIDefine::UIHeroCoinBarView);
    views.Open(UIDefine::UIActivityGateView);
  });
  // The tide pools' two traders, neither of whom stands on this map: the first one's order is shown.
  gallery.Add(UIDefine::UIActivityOrderConversionView, [] {
    Playing(3101);
    const Ptr<UIActivityOrderModel> model = Make<UIActivityOrderModel>();
    model->tableId = 50501;
    model->toCache = false;
    return model;
  });
  gallery.Add(UIDefine::UIActivityOrderConversionInfoView);
  // The tide pools' ten prizes round the wheel, and the price of a spin.
  gallery.Add(UIDefine::UIActivityDialView, [] {
    Playing(3101);
    // Over the tide pools' currency bar, whose gem counter the close button must leave in sight.
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroCoinBarView);
    views.GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView)
        ->SetComponentsVisible({.uiGold = true, .uiDiamond = true});
    views.Open(UIDefine::UIActivityDialView);
  });
  // A prize won on the wheel: its bubble waits where the player can see it whole, below the wheel.
  gallery
      .Add("UIActivityDialView.prize",
           [] {
             Playing(3101);
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIActivityDialView);
             // Once the wheel stands, as a spin ends.
             platform::DelayedCall(
                 0.3f, {&views, [] {
                          const Ref<UIActivityDialView> dial =
                              UIManager::GetInstance().GetPanelView<UIActivityDialView>(UIDefine::UIActivityDialView);
                          if (!dial) return;
                          Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, 20703, int64_t{-1}, 1, -1,
                                 dial->EndPosition(), dial->SlotPosition(0, false));
                        }});
           })
      .seconds = 3;
  // The berry fair's task chain: its gift button with one task of five done, its two gifts, and the one for money.
  gallery.Add(UIDefine::UINewActivityTaskGateView, [] {
    Playing(3402);
    UIManager::GetInstance().Open(UIDefine::UINewActivityTaskGateView);
  });
  gallery.Add(UIDefine::UINewActivityTaskGiftView, [] {
    Playing(3402);
    UIManager::GetInstance().Open(UIDefine::UINewActivityTaskGiftView);
  });
  gallery.Add(UIDefine::UINewActivityTaskGiftMsgView, [] {
    Playing(3402);
    const Ptr<UINewActivityTaskGiftMsgModel> model = Make<UINewActivityTaskGiftMsgModel>();
    const Ptr<Player>& player = GameServer::GetInstance().player;
    const NewActivityTaskShopItemData* row =
        player && player->newActivityTaskControl ? player->newActivityTaskControl->GetRightShopItemData() : nullptr;
    if (row) model->giftId = row->id;
    UIManager::GetInstance().Open(UIDefine::UINewActivityTaskGiftMsgView, model);
  });
  // The tide pools' four jars, their discount shop and their super points packs, as on entering their map.
  // The chest's card is turned over, to show what each tap on the chest gives.
  gallery.Add(UIDefine::UIMysteryJarView, [] {
    Playing(3101);
    Notify(MSG_ACTIVITY_ENTER, 3101);
    UIManager::GetInstance().Open(UIDefine::UIMysteryJarView);
    TurnOverJarCard(3);
  });
  // The free jar taken: its card counts down to the next free one, over its price.
  gallery.Add("UIMysteryJarView.freeTaken", [] {
    Playing(3101);
    Notify(MSG_ACTIVITY_ENTER, 3101);
    UIManager::GetInstance().Open(UIDefine::UIMysteryJarView);
    if (ActivityShopProxy* store = ActivityShopProxy::Current()) {
      for (const auto& [bag, schedule] : store->FreeCDStates()) Notify(MSG_ACTIVITYSHOP_MYSTERYJAR_FREECD, bag, 3588);
    }
  });
  // The homeland's jar activity running: the jar's button on the homeland's screen, and the homeland's jars.
  gallery
      .Add("UIHomelandView.jar",
           [] {
             Playing(3701);
             UIManager::GetInstance().Open(UIDefine::UIHomelandView, Make<UILevelModel>(9999));
           })
      .seconds = 1;
  // The first card is turned over: the jar holds its daisy and nothing else.
  gallery.Add("UIMysteryJarView.homeland", [] {
    Playing(3701);
    UIManager::GetInstance().Open(UIDefine::UIMysteryJarView);
    TurnOverJarCard(0);
  });
  gallery.Add(UIDefine::UIDiscountShopView, [] {
    Playing(3101);
    Notify(MSG_ACTIVITY_ENTER, 3101);
    UIManager::GetInstance().Open(UIDefine::UIDiscountShopView);
  });
  // A bargain for diamonds asks first: the confirmation's ribbon over the shop's own heading.
  gallery.Add("UIDiscountShopView.confirm", [] {
    Playing(3101);
    Notify(MSG_ACTIVITY_ENTER, 3101);
    UIManager::GetInstance().Open(UIDefine::UIDiscountShopView);
    auto confirm = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::CONFIRM_BUY, std::string(),
                                              ToNumber(PayType::DIAMOND), 30.0f, -1, Localize("商店商品金币堆"));
    confirm->AddButtonCB(PopUpButtonType::BUY, nullptr);
    Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
  });
  gallery.Add(UIDefine::UISuperPointsPackView, [] {
    Playing(3101);
    Notify(MSG_ACTIVITY_ENTER, 3101);
    UIManager::GetInstance().Open(UIDefine::UISuperPointsPackView);
  });
}

}  // namespace fern
