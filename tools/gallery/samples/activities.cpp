#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "core/features/system_event.h"
#include "core/features/system_management.h"
#include "core/features/system_management_data.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "gallery/gallery.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/system_shop_trigger_pack.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr int kHour = 3600;
constexpr int kActivities[] = {3101, 3201, 3301, 3401, 3501, 3601};
// The features of the piggy bank, the three-days pack, buy three get one, the permanent packs, the special offer and
// the monthly cards.
constexpr int kPackFeatures[] = {221, 111, 107, 217, 114, 222};

// Every shipped activity, running for another day and a half, with some points gathered.
OperationalActivities& Running() {
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  const int now = static_cast<int>(platform::Clock::UnixSeconds());
  activities.CheckActivity({.server_timestamp = now});  // the arrival windows' turn passes with nothing to show
  ServerActivityDatas list{.server_timestamp = now};
  for (int id : kActivities) {
    list.open.push_back({.act_id = id,
                         .line_id = id * 100,
                         .play_number = 3,
                         .preview_time = now - 2 * kHour,
                         .start_time = now - kHour,
                         .reward_time = now + 36 * kHour,
                         .close_time = now + 60 * kHour});
  }
  activities.CheckActivity(list);
  // Those that the stand-in's calendar opened already are shown running too.
  for (const auto& [id, bundle] : activities.ActivityBundles()) {
    bundle->ActivityState = ActivityState::START;
    bundle->LeftTime = 36 * kHour - 1;
    bundle->ActivityData->activityScore = 35;
  }
  return activities;
}

// Every offer pack of the new homeland on offer, as the main screen shows them when their features have opened and
// two packs have been triggered: their buttons come and count down as the packs' own logic has them. The features
// opened ten minutes ago, so that none of their windows opens by itself as on the moment of opening.
void RunThePacks() {
  SystemShop_TriggerPack& triggered = *GameServer::GetInstance().player->systemShopProxy->systemShop_TriggerPack;
  for (const int pack : {141, 142}) triggered.ShowPackOnceTime_Common(pack);
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_REFRESH, 142);
  SystemManagement& features = *GameServer::GetInstance().systemManagement;
  const int64_t opened = TimeHelper::GetTimeStamp(false) - 600;
  for (const int feature : kPackFeatures) {
    SystemData& system = *features.Data().Get(feature);
    if (system.state == SystemData::State::NotOpen) {
      system.state = SystemData::State::Open;
      system.openTimeStamp = opened;
    }
  }
  features.Check();
}

Ptr<UIActivityModel> Of(int id) {
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = Running().Bundle(id);
  return model;
}

}  // namespace

void AddActivitySamples(Gallery& gallery) {
  // The gates of every kind of activity, under the currency bar.
  gallery.Add(UIDefine::UIActivityGateView, [] {
    Running();
    UIManager::GetInstance().Open(UIDefine::UIActivityGateView);
  });
  // The new homeland's main screen once the calendar has opened: every gate and every offer pack at once, with their
  // timers, beside the buttons, the currency bar and the home level panel. None may cover another at any shape.
  gallery.Add("UIActivityGateView.mainScreen", [] {
    Running();
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
    for (const char* view :
         {UIDefine::UIHeroicPlayerLevelView, UIDefine::UIHeroCoinBarView, UIDefine::UIDailyTaskGateView,
          UIDefine::UIActivityGateView, UIDefine::UIPassGateView, UIDefine::UINewHomeTaskItemGateView})
      views.Open(view);
    const Ptr<UIBaseView> screen = views.GetPanelView(UIDefine::UIHeroInstanceView);
    for (const char* button : {"btn_WorldMap", "btn_Shop", "btn_Prop", "btn_Order"}) screen->Show(button);
    RunThePacks();
    // The season pass taken up once its home level comes, so that the orders' buff badge shows under the book's label.
    Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, {7});
    GameServer::GetInstance().warnetPassavant->CheckPass();
  });
  gallery.Add(UIDefine::UIActivityBuffStartView, [] { return Of(3301); });
  // The mining orders, with the miners on the island and one miner's order.
  gallery.Add(UIDefine::UIActivityOrderStartView, [] { return Of(3601); });
  // Its info page: the miners' two chains, each name over its row, and the way back.
  gallery.Add("UIActivityOrderStartView.detail", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIActivityOrderStartView, Of(3601));
    const Ptr<UIBaseView> view = views.GetPanelView(UIDefine::UIActivityOrderStartView);
    const UIElement content(view->Child("Panel/Content")->Children().front());
    content.Hide("MainPanel");
    content.Show("DetailPanel");
  });
  gallery.Add(UIDefine::UIActivityPreView, [] {
    const Ptr<UIActivityModel> model = Of(3101);
    model->activityBundle->ActivityState = ActivityState::PRE;
    return model;
  });
  gallery.Add(UIDefine::UIActivityStartView, [] { return Of(3101); });
  // The make-up of the points to the fourth stage, and the draw after it.
  gallery.Add(UIDefine::UIActivityRewardView, [] {
    const Ptr<UIActivityModel> model = Of(3101);
    model->activityBundle->ActivityState = ActivityState::REWARD;
    model->activityBundle->ActivityData->activityScore = 130;
    model->activityBundle->ActivityData->repurchase = false;
    return model;
  });
  gallery.Add("UIActivityRewardView.draw", [] {
    const Ptr<UIActivityModel> model = Of(3101);
    model->activityBundle->ActivityState = ActivityState::REWARD;
    ActivityData& record = *model->activityBundle->ActivityData;
    record.activityScore = 300;
    record.repurchase = true;
    record.bettingCount = 1;
    record.doublleList = {1, 3};
    UIManager::GetInstance().Open(UIDefine::UIActivityRewardView, model);
  });
  gallery.Add(UIDefine::UIActivityCasualStartView, [] { return Of(3401); });
  // The gold ticket's explanation, opened from the fair's window: its title above its text.
  gallery.Add("UIActivityCasualStartView.goldTicket", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIActivityCasualStartView, Of(3401));
    const Ptr<UIBaseView> view = views.GetPanelView(UIDefine::UIActivityCasualStartView);
    const UIElement content(view->Child("Panel/Content")->Children().front());
    content.Hide("MainPanel");
    content.Show("DetailPanel");
  });
  gallery.Add(UIDefine::UIActivityCasualRewardView, [] {
    const Ptr<UIActivityModel> model = Of(3401);
    model->activityBundle->ActivityState = ActivityState::REWARD;
    return model;
  });
  // What the current activity's ten tasks pay.
  gallery.Add(UIDefine::UIActivityTaskRewardView, [] {
    OperationalActivities& activities = Running();
    activities.SetCurActivityBundle(activities.Bundle(3101));
    activities.Bundle(3101)->ActivityData->completeTaskCount = 7;
    UIManager::GetInstance().Open(UIDefine::UIActivityTaskRewardView);
  });
  gallery.Add(UIDefine::UIActivityCasualPointRewardView, [] {
    const Ptr<UIPointRewardModel> model = Make<UIPointRewardModel>();
    model->activityId = 3401;
    model->startIndex = 3;
    const PointList* hidden = Running().Bundle(3401)->ActivityInfo->HidePointInfo.Get();
    model->rewards = {hidden->items[2], hidden->items[3]};
    return model;
  });
}

}  // namespace fern
