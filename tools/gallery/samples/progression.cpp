#include "ads_analytics/obtain_path.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_data.h"
#include "core/time/time_helper.h"
#include "gallery/gallery.h"
#include "merge/views/ui_details_bar_view.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "platform/motion/tween.h"
#include "progression/epitaph_proxy.h"
#include "progression/level_control.h"
#include "progression/views/ui_coin.h"
#include "progression/views/ui_coin_pop_up_model.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "progression/views/ui_insufficient_coins_model.h"
#include "progression/views/ui_level_complete_model.h"
#include "progression/views/ui_level_task_view.h"
#include "progression/views/ui_level_up_model.h"
#include "progression/views/ui_level_view.h"
#include "progression/views/ui_reward_view.h"
#include "progression/views/ui_task_pop_up_view.h"
#include "progression/views/ui_task_view.h"
#include "progression/views/ui_time_level_count_down_view.h"
#include "progression/views/ui_time_level_reward_view.h"
#include "ranking/level_activity_control.h"
#include "tasks/task_control.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

void Give(int64_t type, int amount) {
  GameServer::GetInstance().player->coin->OperationCoin(type, amount, MonitorOperation::Plus, BI::ObtainPath::GM);
}

// Two home levels reached at once; the popup shows the second.
Ptr<UILevelUpModel> LevelsReached() {
  const auto model = Make<UILevelUpModel>();
  for (const TableRow& row : TableRow::All(ScoreSystem_Data::TABLENAME)) {
    if (row.Int("LevelID", 0) != HeroicInstanceLevelID) continue;
    auto data = Make<ScoreSystem_TableData>(row);
    if (data->level < 2) continue;
    model->tableDatas.push_back(std::move(data));
    if (model->tableDatas.size() == 2) break;
  }
  return model;
}

// A level finished in so many seconds, with a best time before it.
Ptr<UILevelCompleteModel> Finished(LevelCompleteStuta state, int stars, float seconds, float best) {
  LevelActivityControl& runs = *GameServer::GetInstance().player->levelActivityControl;
  runs.SetOnGoingLevel(true, 201);
  runs.SetLevelCurrUseTime(201, seconds);
  if (best > 0 && !runs.RunTimeData().levelModels.Contains(201))
    runs.RunTimeData().levelModels.Add(201, [best] {
      auto model = Make<LevelActivityControlLevelModel>();
      model->levelId = 201;
      model->MinUseTime = best;
      model->TotalStarNums = 1;
      return model;
    }());
  const auto model = Make<UILevelCompleteModel>();
  model->state = state;
  model->levelId = 201;
  model->star = stars;
  return model;
}

// A level's tasks as its panel would show them, made apart from the store, whose lists the open map's task keeper
// holds.
TaskList SampleTasks(int levelId) {
  TaskList tasks;
  const TableRow level("table_level", levelId);
  for (int n = 1; n <= 3; ++n) {
    tasks.push_back(
        GameServer::GetInstance().player->taskControl->GetLevelTaskModel(levelId, level.Text(Format("Task{0}Id", n))));
  }
  return tasks;
}

// Three chests: one unlocking, one waiting for diamonds meanwhile, and one ready to take.
void FillChestSlots() {
  EpitaphProxy& chests = *GameServer::GetInstance().player->epitaph;
  const auto unlocking = Make<TreasureBoxData>(20904, 10800, 120, "", "", 3600);
  chests.JudgeEpitaphHaveEmpty(unlocking);
  unlocking->UnLockTime = TimeHelper::GetTimeStamp(false) + 7260;
  unlocking->statu = TreasureBoxStatu::Unlocking;
  chests.SetEpitaphDatas(unlocking, 0, TreasureBoxStatu::Locked);
  chests.JudgeEpitaphHaveEmpty(Make<TreasureBoxData>(20903, 3600, 120, "", "", 1800));
  const auto ready = Make<TreasureBoxData>(20902, 900, 120, "", "", 600);
  chests.JudgeEpitaphHaveEmpty(ready);
  ready->statu = TreasureBoxStatu::CanReceive;
  chests.SetEpitaphDatas(ready, 2, TreasureBoxStatu::CanReceive);
}

}  // namespace

void AddProgressionSamples(Gallery& gallery) {
  // The chest bar as the world map shows it, with a chest unlocking, and the chest screen that it opens.
  gallery.Add(UIDefine::UIEpitaphBarView, [] {
    FillChestSlots();
    UIManager::GetInstance().Open(UIDefine::UIEpitaphBarView);
  });
  gallery.Add(UIDefine::UIEpitaphView, [] {
    FillChestSlots();
    UIManager::GetInstance().Open(UIDefine::UIEpitaphView);
  });
  // A new player's: three empty slots.
  gallery.Add("UIEpitaphView.empty", [] {
    EpitaphProxy& chests = *GameServer::GetInstance().player->epitaph;
    for (int slot = 0; slot < 3; ++slot)
      chests.SetEpitaphDatas(Make<TreasureBoxData>(), slot, TreasureBoxStatu::Locked);
    UIManager::GetInstance().Open(UIDefine::UIEpitaphView);
  });
  // A meadow level won with two stars: its crate already in a slot, the free goods of two stars, its tulip for
  // diamonds and what stands on the map.
  gallery
      .Add(UIDefine::UIRewardView,
           [] {
             Give(GAMEOBJECT_FIGURE_DIAMOND, 120);
             return Make<UIRewardModel>("201", 2);
           })
      .seconds = 1.5f;
  // With every chest slot full, the crate is offered for diamonds.
  gallery
      .Add("UIRewardView.slotsFull",
           [] {
             FillChestSlots();
             return Make<UIRewardModel>("205", 3);
           })
      .seconds = 1.5f;
  // As the new homeland shows it, with every widget that a mode may show.
  gallery.Add(UIDefine::UIHeroCoinBarView, [] {
    Give(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 12480);
    Give(GAMEOBJECT_FIGURE_DIAMOND, 365);
    Give(GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE, 75);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroCoinBarView);
    views.GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView)
        ->SetComponentsVisible({true, true, false, true, true, false, true, true});
  });
  // Energy over its cap, as a level's gifts leave it: the count in green and the cap in brown, on a light outline.
  gallery
      .Add("UIHeroCoinBarView.overCap",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIHeroCoinBarView);
             const Ptr<UIHeroCoinBarView> bar = views.GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView);
             bar->SetComponentsVisible({true, true, false, true, true, false, true, true});
             platform::DelayedCall(0.5f, {bar.Get(), [bar] { bar->uiWorkerPhy->UpdateText(183, 102); }});
           })
      .seconds = 1;
  gallery.Add(UIDefine::UILevelUpView, &LevelsReached);
  // A second after it opens, its coins, water and diamonds fly from a third of the way up the screen to their counters
  // on the currency bar: caught early on the way, as they swing out and down to the left beside the awards.
  gallery
      .Add("UILevelUpView.flying",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(HeroicInstanceLevelID));
             views.Open(UIDefine::UIHeroCoinBarView);
             views.Open(UIDefine::UIFlyAnimationView);
             views.Open(UIDefine::UILevelUpView, LevelsReached());
           })
      .seconds = 1.2f;
  // Over the map screen with its info bar unfolded, as a player leaves it after reading about something on the map:
  // the awards stand under the banner and above the bar, and their coins fly on the way to the counters.
  gallery
      .Add("UILevelUpView.infoBar",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(HeroicInstanceLevelID));
             views.Open(UIDefine::UIHeroCoinBarView);
             views.Open(UIDefine::UIFlyAnimationView);
             views.Open(UIDefine::UIDetailsBarView, Make<UILevelModel>(HeroicInstanceLevelID));
             if (const auto bar = views.GetPanelView<UIDetailsBarView>(UIDefine::UIDetailsBarView))
               bar->OnFlexBtnClickFunc();
             platform::DelayedCall(0.6f,
                                   [] { UIManager::GetInstance().Open(UIDefine::UILevelUpView, LevelsReached()); });
           })
      .seconds = 2.0f;
  gallery.Add(UIDefine::UIInsufficientCoinsView, [] {
    const auto model = Make<UIInsufficientCoinsModel>();
    model->coinQuantityOfRequired = GameServer::GetInstance().player->coin->Gold_Heroic() + 180;
    return model;
  });
  gallery.Add(UIDefine::UICoinPopUpView, [] { return Make<UICoinPopUpModel>(UICoinPopUpModel::SubType::GOLD); });
  gallery.Add("UICoinPopUpView.ore", [] { return Make<UICoinPopUpModel>(UICoinPopUpModel::SubType::ORE); });

  // The level screen under the currency bar, as a level shows them, with a goal half met.
  gallery.Add(UIDefine::UILevelView, [] {
    Give(GAMEOBJECT_FIGURE_DIAMOND, 365);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroCoinBarView);
    views.GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView)
        ->SetComponentsVisible({false, true, false, true, false, false, true, true});
    views.Open(UIDefine::UILevelView, Make<UILevelModel>(202));
    views.GetPanelView<UILevelView>(UIDefine::UILevelView)->SetCondition(1);
  });
  // A camp task moved in a level: the note names the camp it belongs to.
  gallery.Add("UILevelView.campTask", [] {
    PlayerHelper::outpost()->currOutpostId = 1;
    UIManager::GetInstance().Open(UIDefine::UILevelView, Make<UILevelModel>(202));
    Notify(MSG_DAILYTASK_NOTIFY_OUTPOSTTASK_REFRESHOUTPOSTTASKITEMCONTROL, 1, std::string("4012"), 1, 2);
  });
  gallery.Add("UILevelView.score", [] {
    GameServer::GetInstance().player->levelControl->SetOnGoingScoreNum(204, 96);
    UIManager::GetInstance().Open(UIDefine::UILevelView, Make<UILevelModel>(204));
  });
  gallery.Add(UIDefine::UILevelMsgView, [] { return Make<UILevelModel>(202); });
  gallery.Add("UILevelMsgView.underway", [] {
    Finished(LevelCompleteStuta::Succeed, 1, 80, 95.6f);
    return Make<UILevelModel>(201);
  });
  // Taken once the run's time has counted up, as the player reads it: mid-count it stands short of the best.
  gallery.Add(UIDefine::UILevelCompleteView, [] { return Finished(LevelCompleteStuta::Succeed, 2, 80.2f, 90); })
      .seconds = 2.5f;
  gallery.Add("UILevelCompleteView.lost", [] { return Finished(LevelCompleteStuta::Failed, 0, 80, 0); });
  gallery.Add(UIDefine::UIExitLevelView, [] { return Make<UILevelModel>(201); });
  // A task under way, one done and waiting to be claimed, and one claimed.
  gallery.Add(UIDefine::UILevelTaskView, [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UILevelView, Make<UILevelModel>(202));
    views.Open(UIDefine::UILevelTaskView);
    TaskList tasks = SampleTasks(202);
    tasks[0]->taskOwnedNum = 1;
    tasks[0]->taskStuta = TaskStuta::OnGoning;
    tasks[1]->taskOwnedNum = 3;
    tasks[1]->taskStuta = TaskStuta::Completed;
    tasks[2]->taskOwnedNum = 1;
    tasks[2]->taskStuta = TaskStuta::Received;
    views.GetPanelView<UILevelTaskView>(UIDefine::UILevelTaskView)->SetData(tasks, false);
  });
  // The first task has just counted two: its "+2" slides out beside it.
  gallery.Add("UILevelTaskView.counting", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UILevelView, Make<UILevelModel>(202));
    views.Open(UIDefine::UILevelTaskView);
    TaskList tasks = SampleTasks(202);
    tasks[0]->taskOwnedNum = 2;
    tasks[0]->taskStuta = TaskStuta::OnGoning;
    UILevelTaskView& panel = *views.GetPanelView<UILevelTaskView>(UIDefine::UILevelTaskView);
    panel.SetData(tasks, false);
    panel.Item(0).OnRefresh(tasks[0]->TaskIdNumber(), 2);
  });
  // An activity level's slots: a new task, one under way and one done.
  gallery.Add(UIDefine::UITaskView, [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UITaskView);
    TaskList tasks = SampleTasks(205);
    tasks[1]->taskOwnedNum = 2;
    tasks[1]->taskStuta = TaskStuta::OnGoning;
    tasks[2]->taskOwnedNum = 1;
    tasks[2]->taskStuta = TaskStuta::Completed;
    UITaskView& slots = *views.GetPanelView<UITaskView>(UIDefine::UITaskView);
    for (int i = 0; i < 3; ++i) slots.Slot(i).SetData(tasks[i]);
  });
  gallery.Add(UIDefine::UITaskPopUpView, [] {
    TaskList tasks = SampleTasks(206);
    tasks[0]->taskOwnedNum = 1;
    tasks[0]->taskStuta = TaskStuta::OnGoning;
    const auto model = Make<UITaskPopUpModel>();
    model->task = tasks[0];
    return model;
  });
  // A time-limited level's clock, as the screen shows it over the level's own, a minute and a half in.
  gallery.Add(UIDefine::UITimeLevelCountDownView, [] {
    LevelActivityControl& runs = *GameServer::GetInstance().player->levelActivityControl;
    runs.SetOnGoingLevel(true, 213);
    runs.SetLevelRemainingTime(213, 150);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UILevelView, Make<UILevelModel>(213));
    views.Open(UIDefine::UITimeLevelCountDownView);
    views.GetPanelView<UITimeLevelCountDownMsgView>(UIDefine::UITimeLevelCountDownView)->Start(213, 240);
  });
  gallery.Add(UIDefine::UITimeLevelBeginView, [] { return Make<UILevelModel>(213); });
  gallery.Add(UIDefine::UITimeLevelIncreaseTimeView, [] { return Make<UILevelModel>(213); });
  gallery.Add(UIDefine::UITimeLevelStumpedView, [] { return Make<UILevelModel>(213); });
  gallery.Add(UIDefine::UITimeLevelRewardView, [] {
    const auto model = Make<UITimeLevelRewardModel>();
    model->levelId = "213";
    model->levelStar = 2;
    model->useTime = 100;
    return model;
  });
  gallery.Add("UILevelMsgView.timed", [] { return Make<UILevelModel>(214); });
  // One star won: its reward shows the tick and its time, the next ones what they bring.
  gallery.Add(UIDefine::UITimeLevelMsgView, [] {
    GameServer::GetInstance().player->levelControl->RecordPass(213, 1, 100, 200);
    return Make<UILevelModel>(213);
  });
  // What clearing a level again has earned: an article.
  gallery.Add(UIDefine::UIRewardForRepeatedView, [] { return Make<UILevelModel>(20101); }).seconds = 1;
  gallery.Add("UILevelTaskView.timed", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UILevelTaskView);
    views.GetPanelView<UILevelTaskView>(UIDefine::UILevelTaskView)->SetData(SampleTasks(202), true);
  });
}

}  // namespace fern
