#include "core/features/system_event.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "gallery/gallery.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "pass/views/ui_pass_start_view.h"
#include "pass/views/ui_pass_views.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "shop/shop_tab_type.h"
#include "shop/views/ui_shop_model_new.h"
#include "tasks/task_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

// The season that runs, with some points earned, the first steps taken and, if asked, the golden track bought.
WarnetPassavant& Running(int score, bool vip) {
  WarnetPassavant& pass = *GameServer::GetInstance().warnetPassavant;
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, {7});
  pass.CheckPass();
  PassBundle& bundle = *pass.CurPassBundle();
  if (!bundle.PassData) return pass;
  bundle.PassState = PassState::START;
  bundle.LeftTime = 12 * 86400 + 5 * 3600;
  bundle.HasReward = true;
  bundle.RewardPosition = 0;
  PassData& record = *bundle.PassData;
  record.passScore = score;
  record.isVip = vip;
  for (int i = 0; i < 3 && i < static_cast<int>(record.rewardRecords.size()); ++i) {
    record.rewardRecords[i]->freeGet = true;
    record.rewardRecords[i]->vipGet = vip;
  }
  return pass;
}

// The pass window on one of its pages.
void OpenWindow(int score, bool vip, void (UIPassStartView::PassStart::*page)() = nullptr) {
  Running(score, vip);
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIPassStartView);
  const Ptr<UIPassStartView> view = views.GetPanelView<UIPassStartView>(UIDefine::UIPassStartView);
  if (page && view && view->Content()) (view->Content().Get()->*page)();
}

}  // namespace

void AddPassSamples(Gallery& gallery) {
  // The workers' stamina shop while a season runs without its golden track: the track's stamina to unlock, under the
  // cards.
  gallery.Add("UIWorkerPhysicalShopView.pass", [] {
    Running(350, false);
    UIManager::GetInstance().Open(UIDefine::UIWorkerPhysicalShopView);
  });
  // The gate on the new homeland's left, with its countdown and the arrow of a season not yet looked at.
  gallery.Add(UIDefine::UIPassGateView, [] {
    Running(350, false);
    UIManager::GetInstance().Open(UIDefine::UIPassGateView);
  });
  // Among the main screen's other buttons.
  gallery.Add("UIPassGateView.mainScreen", [] {
    Running(350, false);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
    for (const char* view : {UIDefine::UIHeroicPlayerLevelView, UIDefine::UIHeroCoinBarView,
                             UIDefine::UIDailyTaskGateView, UIDefine::UIActivityGateView, UIDefine::UIPassGateView})
      views.Open(view);
  });
  // Below the task column of four tasks, as a chain's new tasks fly in beside those still open.
  gallery.Add("UIPassGateView.belowFourTasks", [] {
    Running(350, false);
    TaskList& tasks = GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks();
    tasks.clear();
    for (const char* id : {"1001", "1002", "1003", "1004"}) {
      auto task = Make<TaskModel>();
      task->taskId = id;
      task->taskType = TaskType::NewHomeTask;
      task->taskStuta = TaskStuta::OnGoning;
      tasks.push_back(task);
    }
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
    for (const char* view :
         {UIDefine::UIHeroicPlayerLevelView, UIDefine::UIHeroCoinBarView, UIDefine::UIDailyTaskGateView,
          UIDefine::UIActivityGateView, UIDefine::UIPassGateView, UIDefine::UINewHomeTaskItemGateView})
      views.Open(view);
  });
  gallery.Add(UIDefine::UIPassPreView, [] {
    PassBundle& bundle = *Running(0, false).CurPassBundle();
    bundle.PassState = PassState::PRE;
    bundle.LeftTime = 2 * 86400 + 3 * 3600;
    UIManager::GetInstance().Open(UIDefine::UIPassPreView);
  });
  // The track of a player at level 11 without the golden track, who has taken the first three free steps.
  gallery.Add(UIDefine::UIPassStartView, [] { OpenWindow(1180, false); });
  gallery.Add("UIPassStartView.golden", [] { OpenWindow(1180, true); });
  // Further along, where the free track gives a portrait.
  gallery.Add("UIPassStartView.portrait", [] {
    PassBundle& bundle = *Running(1750, true).CurPassBundle();
    if (!bundle.PassData) return;
    for (int i = 0; i < 12 && i < static_cast<int>(bundle.PassData->rewardRecords.size()); ++i) {
      bundle.PassData->rewardRecords[i]->freeGet = bundle.PassData->rewardRecords[i]->vipGet = true;
    }
    bundle.RewardPosition = 0.5f;
    UIManager::GetInstance().Open(UIDefine::UIPassStartView);
  });
  gallery.Add("UIPassStartView.tasks", [] { OpenWindow(1180, false, &UIPassStartView::PassStart::OnTaskBtnClick); });
  gallery.Add("UIPassStartView.benefits", [] { OpenWindow(1180, true, &UIPassStartView::PassStart::OnFareBtnClick); });
  gallery.Add("UIPassStartView.levels", [] { OpenWindow(1180, false, &UIPassStartView::PassStart::SwitchToBuyLevel); });
  gallery.Add(UIDefine::UIPassPayView, [] {
    Running(1180, false);
    UIManager::GetInstance().Open(UIDefine::UIPassPayView);
  });
  gallery.Add(UIDefine::UIPassPaySuccessView, [] {
    Running(1180, true);
    UIManager::GetInstance().Open(UIDefine::UIPassPaySuccessView);
  });
  // The shop's goods page while the season runs: the button that offers the golden track, or once it is bought the
  // pass's cut of the refresh price, both beside that price.
  for (const bool vip : {false, true}) {
    gallery
        .Add(vip ? "UIShopView_new.goodsPassBought" : "UIShopView_new.goodsPass",
             [vip] {
               Running(1180, vip);
               auto model = Make<UIShopModel_new>();
               model->ShopTab_FirstShow = ShopTabType::HeroicIngredientsTab;
               return model;
             })
        .seconds = 2.5f;
  }
  gallery.Add(UIDefine::UIPassGiftView, [] {
    const Ptr<UIPassGiftModel> model = Make<UIPassGiftModel>();
    model->passId = Running(0, false).PassId();
    model->curPower = 1200;
    model->needPower = 4000;
    return model;
  });
}

}  // namespace fern
