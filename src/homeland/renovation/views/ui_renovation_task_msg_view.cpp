/*
 * Fills and handles the popups around a decoration task: its details and price, the prompt shown
 * when it cannot be completed, and the clover picture. A view's open stores the task id or model
 * in its presenter, whose RequestData calls back into the view's setters, which read the task
 * table and the player's progress. Buying either completes the task through the task control or
 * opens the prompt, whose enter button asks for a change of level. The use kinds 1 and 2 must be
 * treated alike by the price display and the purchase.
 */
#include "homeland/renovation/views/ui_renovation_task_msg_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "homeland/renovation/renovation_task_control.h"
#include "level/messages.h"
#include "map/plots/black_board.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/photo_text_helper.h"

namespace fern {
namespace {

constexpr char kTasks[] = "table_design_task";
constexpr int kMapGroupIcon = 427;
// Serves both as the level whose map groups are checked and as the level the prompt leads to.
constexpr int kNewHomeland = 9998;

// Needs a player with a task control; neither is checked.
RenovationTaskControl& Tasks() { return *GameServer::GetInstance().player->renovationTaskControl; }

}  // namespace

// The detail popup.

void UIRenovationTaskMsgPresenter::RequestData() {
  UIRenovationTaskMsgView& view = View();
  view.SetImage();
  view.SetTaskName();
  view.SetRewardsInfo();
  view.SetBuyBtn();
  view.SetSliderShow();
}

// The store spends the clover itself, when the completion happens.
void UIRenovationTaskMsgPresenter::OnBuyBtnClick() {
  UIManager& views = UIManager::GetInstance();
  // The details close whatever comes next, so they are not left under the prompt or after a
  // completion.
  views.Close(UIDefine::UIRenovationTaskMsgView);
  const TableRow task(kTasks, taskId);
  const int use = task.Int("TaskUse");
  const int parameter = task.Int("TaskUsePara1");
  auto prompt = Make<UIRenovationUnlockLeafViewModel>();
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Use 2 asks for an unlocked map group and takes parameter as the group's id. Without a
  // blackBoard the group counts as locked and the prompt opens.
  if (use == 2) {
    if (player->blackBoard && player->blackBoard->LevelGroupIdIsUnlicked(kNewHomeland, parameter)) {
      // No clover is involved here, so -1 goes where the other use passes its price.
      return Tasks().TaskComplete(taskId, -1);
    }
    prompt->unlockLeaf = Enum_RenovationUnlockLeaf::Cloud;
    return views.Open(UIDefine::UIRenovationUnlockLeafView, prompt);
  }
  // Other uses have no purchase, so the click just closes the popup.
  if (use != 1) return;
  // The clover that a story or a choice still waits to take is not the player's to spend twice.
  if (player->coin->Clover() - Tasks().PendingCloverCost() >= parameter) return Tasks().TaskComplete(taskId, parameter);
  // With 10 clovers, 4 of them pending and a price of 7, 6 remain and the prompt opens; at a price
  // of 6 the task would have been completed.
  prompt->unlockLeaf = Enum_RenovationUnlockLeaf::Leaf;
  views.Open(UIDefine::UIRenovationUnlockLeafView, prompt);
}

void UIRenovationTaskMsgPresenter::OnCloseBtnClick() {
  UIManager::GetInstance().Close(UIDefine::UIRenovationTaskMsgView);
}

void UIRenovationTaskMsgView::OnCtor() { presenter = MakePresenter<UIRenovationTaskMsgPresenter>(); }

void UIRenovationTaskMsgView::OnLoaded() {
  // The handlers are bound to the presenter, which OnCtor has to have made before this.
  OnClick("Panel/Bg/btn_Close", {presenter.Get(), &UIRenovationTaskMsgPresenter::OnCloseBtnClick});
  OnClick("Panel/Bg/btn_Buy", {presenter.Get(), &UIRenovationTaskMsgPresenter::OnBuyBtnClick});
}

void UIRenovationTaskMsgView::RefreshLocalization() {
  SetLocalized("Panel/Bg/StrageRewardPanel/text_StageTittle", "阶段奖励名称");
  SetLocalized("Panel/Bg/TaskMsgPanel/text_Desc", "奖励说明");
  SetLocalized("Panel/Bg/TitlePanel/text_Title", "任务界面的标题");
  SetLocalized("Panel/Bg/TaskMsgPanel/text_RewardTittle", "任务奖励");
  // The name is text already formatted for one language, so it has to be built again. The id is 0
  // until a task has been opened, and there is no name to build then.
  if (presenter->taskId > 0) SetTaskName();
}

void UIRenovationTaskMsgView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> model = args.As<UILevelModel>();
  // Without a level model the popup keeps the task and contents it had.
  if (!model) return;
  presenter->taskId = model->levelId;
  presenter->RequestData();
}

void UIRenovationTaskMsgView::SetImage() {
  SetItem("Panel/Bg/TaskMsgPanel/ArticleBg/IconPanel", TableRow(kTasks, presenter->taskId).Int("TaskIcon", 0));
}

void UIRenovationTaskMsgView::SetTaskName() {
  SetText("Panel/Bg/TaskMsgPanel/text_Tittle",
          Localization::GetInstance().Format(TableRow(kTasks, presenter->taskId).Text("TaskdecKey")));
}

void UIRenovationTaskMsgView::SetRewardsInfo() {
  const TableRow task(kTasks, presenter->taskId);
  for (int slot = 1; slot <= 3; ++slot) {
    // Table columns count from 1 and the child nodes from 0, so TaskAward2 fills RewardItem_1.
    const std::string item = Format("Panel/Bg/TaskMsgPanel/RewardPanel/RewardItem_{0}", slot - 1);
    const int id = task.Int(Format("TaskAward{0}", slot), 0);
    const int amount = task.Int(Format("TaskAwardAmount{0}", slot), 0);
    // A slot is hidden by -1 in either column. The default is 0, so an absent value does not hide
    // it.
    const bool shown = id != -1 && amount != -1;
    Show(item, shown);
    if (!shown) continue;
    PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>(item + "/text_Num"), Format("x{0}", amount));
    SetItem(item + "/img_RewardIcon", id, id);
  }
}

void UIRenovationTaskMsgView::SetBuyBtn() {
  const TableRow task(kTasks, presenter->taskId);
  const int use = task.Int("TaskUse");
  const int parameter = task.Int("TaskUsePara1");
  // For a map group parameter is an id and not a price, so the button shows a fixed 1.
  if (use == 2) {
    SetItem("Panel/Bg/btn_Buy/img_Icon", kMapGroupIcon);
    SetText("Panel/Bg/btn_Buy/text_Num", "1");
  } else if (use == 1) {
    SetItem("Panel/Bg/btn_Buy/img_Icon", GameConstants::GAMEOBJECT_FIGURE_RENOVATION_CLOVER,
            GameConstants::GAMEOBJECT_FIGURE_RENOVATION_CLOVER);
    SetText("Panel/Bg/btn_Buy/text_Num", Format("{0}", parameter));
  }
}

// A due stage gift fills the bar; otherwise it shows the way from the last stage's amount to the target's.
void UIRenovationTaskMsgView::SetSliderShow() {
  const RenovationTaskControl& tasks = Tasks();
  const int received = tasks.RuntimeData().RewardReceivStage;
  const int target = tasks.rewardTargetStage;
  // Stays full when there is no target stage, given as -1, or when the target lies beyond the last
  // received stage.
  float value = 1;
  if (received >= target && target != -1) {
    const float a = static_cast<float>(tasks.tableData.GetLeafNum(target));
    const float b = static_cast<float>(tasks.tableData.GetLeafNum(target - 1));
    const float spent = static_cast<float>(tasks.RuntimeData().SpendFourLeafNum);
    // With 20 clovers for the previous stage, 50 for the target and 35 spent, this gives 15 / 30,
    // shown as 50%. The comparison avoids dividing by zero when both amounts are equal, and the
    // clamp keeps spending outside the range from leaving the bar.
    value = a > b ? std::clamp((spent - b) / (a - b), 0.0f, 1.0f) : 1.0f;
  }
  SetProgress("Panel/Bg/StrageRewardPanel/Slider", value);
  SetText("Panel/Bg/StrageRewardPanel/Slider/text_Progress",
          Format("{0}%", static_cast<int>(std::lround(std::round(value * 100)))));
}

// The unlock prompt.

void UIRenovationUnlockLeafPresenter::RequestData() { View().SetShow(); }

void UIRenovationUnlockLeafPresenter::OnEnterBtnClick() {
  UIManager::GetInstance().Close(UIDefine::UIRenovationUnlockLeafView);
  // Both kinds of prompt lead to the same level.
  Notify(MSG_GAME_LEVELTOLEVEL, kNewHomeland);
}

void UIRenovationUnlockLeafPresenter::OnCloseBtnClick() {
  UIManager::GetInstance().Close(UIDefine::UIRenovationUnlockLeafView);
}

void UIRenovationUnlockLeafView::OnCtor() { presenter = MakePresenter<UIRenovationUnlockLeafPresenter>(); }

void UIRenovationUnlockLeafView::OnLoaded() {
  OnClick("Panel/Bg/btn_Enter", {presenter.Get(), &UIRenovationUnlockLeafPresenter::OnEnterBtnClick});
  OnClick("Panel/Bg/btn_Close", {presenter.Get(), &UIRenovationUnlockLeafPresenter::OnCloseBtnClick});
  SetItem("Panel/Bg/Panel/LeafNotEnoughPanel/img_Leaf", GameConstants::GAMEOBJECT_FIGURE_RENOVATION_CLOVER,
          GameConstants::GAMEOBJECT_FIGURE_RENOVATION_CLOVER);
}

void UIRenovationUnlockLeafView::OnOpen(const Ptr<IUIModel>& args) {
  presenter->Model = args.As<UIRenovationUnlockLeafViewModel>();
  // SetShow reads the model unchecked, so nothing is filled in when the arguments are of another
  // type.
  if (presenter->Model) presenter->RequestData();
}

void UIRenovationUnlockLeafView::SetShow() {
  const Enum_RenovationUnlockLeaf kind = presenter->Model->unlockLeaf;
  // One of the two panels is shown at a time, and the title, message and button texts follow the
  // same choice.
  Show("Panel/Bg/Panel/CloudUnlockDescPanel", kind == Enum_RenovationUnlockLeaf::Cloud);
  Show("Panel/Bg/Panel/LeafNotEnoughPanel", kind == Enum_RenovationUnlockLeaf::Leaf);
  const bool cloud = kind == Enum_RenovationUnlockLeaf::Cloud;
  SetLocalized("Panel/Bg/TitlePanel/text_Title", cloud ? "解锁迷雾名称" : "四叶草不足名称");
  SetLocalized("Panel/Bg/text_Msg", cloud ? "解锁迷雾说明" : "完成订单说明");
  SetLocalized("Panel/Bg/btn_Enter/text_Start", cloud ? "解锁迷雾按钮" : "四叶草不足按钮");
}

// The clover explanation.

void UIRenovationLeafDescView::OnCtor() { presenter = MakePresenter<UIRenovationLeafDescPresenter>(); }

void UIRenovationLeafDescView::OnLoaded() {
  // The picture depends on no task, so setting it once on load is enough.
  SetItem("Panel/Steps/img_Leaf/img_Clover", GameConstants::GAMEOBJECT_FIGURE_RENOVATION_CLOVER,
          GameConstants::GAMEOBJECT_FIGURE_RENOVATION_CLOVER);
}

}  // namespace fern
