#include "newhome/tasks/views/ui_new_home_complete_task_view.h"

#include "activitylevel/new_activity_task_control.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/tasks/task_icon.h"
#include "newhome/views/ui_new_home_complete_task_model.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace {

constexpr const char* kChainTable = "table_task_newhome";

NewHomelandTaskControl* Chain() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->newHomeTaskControl.Get() : nullptr;
}

std::string ItemPath(std::string_view panel, int index) { return Format("{0}{1}", panel, index); }

std::optional<Vec3> ScreenOf(const Ref<platform::Node>& node) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  if (!node || !camera) return std::nullopt;
  return camera->WorldToScreenPoint(node->Position());
}

// Pays a chain's task once: the chain's own owed list says whether it still has to be.
void Pay(std::string_view table, int taskId, const NewHomelandTaskControl::RewardOrigin& from) {
  if (table == NewActivityTaskControl::kTable) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    if (player && player->newActivityTaskControl) player->newActivityTaskControl->PayOwedReward(taskId, from);
    return;
  }
  if (NewHomelandTaskControl* chain = Chain()) {
    chain->PayOwedReward(table, taskId, from);
  } else if (table != kChainTable) {
    NewHomelandTaskControl::PayTaskRewards(table, taskId, from);
  }
}

// A popup that went down unseen, as every window does when the player leaves the map, leaves its reward owed: the
// chain forgets that it showed it, so that it comes up again with the island or the activity's map.
void Unseen(std::string_view table, int taskId) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player) return;
  if (table == NewActivityTaskControl::kTable) {
    if (player->newActivityTaskControl) player->newActivityTaskControl->ShowAgain(taskId);
  } else if (table == kChainTable && player->newHomeTaskControl) {
    player->newHomeTaskControl->ShowAgain(taskId);
  }
}

}  // namespace

// The presenter of the task-complete popup.

void UINewHomeCompleteTaskPresenter::AttachView(UIBaseView& view) { UIBasePresenter::AttachView(view); }

void UINewHomeCompleteTaskPresenter::RequestData() {
  paid = false;
  View().SetIcon();
  for (int slot = 0; slot < 3; ++slot) {
    const TaskReward reward = TaskRewardOf(TableName, TaskId, slot);
    View().SetReward(slot, reward.type, reward.amount);
  }
  if (TableName == kChainTable) {
    if (NewHomelandTaskControl* chain = Chain()) chain->SendNewHomeTaskBI("newhome_taskaward", TaskId);
  }
}

void UINewHomeCompleteTaskPresenter::SendReward(bool fly) {
  if (std::exchange(paid, true)) return;
  UINewHomeCompleteTaskView& view = View();
  NewHomelandTaskControl::RewardOrigin from;
  if (fly) from = [&view](int slot) -> std::optional<Vec3> { return view.GetPosition(slot); };
  Pay(TableName, TaskId, from);
}

void UINewHomeCompleteTaskPresenter::Release() {
  if (!std::exchange(paid, true)) Unseen(TableName, TaskId);
}

// The task-complete popup.

void UINewHomeCompleteTaskView::OnCtor() { presenter = MakePresenter<UINewHomeCompleteTaskPresenter>(); }

void UINewHomeCompleteTaskView::OnLoaded() {
  SetInteractable("BG", false);
  continueWords.Take(Child("Panel/text_continueTittle"));
}

void UINewHomeCompleteTaskView::RefreshLocalization() {
  SetLocalized("Panel/text_Title", "任务完成标题");
  SetLocalized("Panel/text_continueTittle", "提示继续");
}

// A card comes up on its own, when a task is done, perhaps amid the player's quick taps on the map: those taps take
// the card for the map and would close it unseen, so it takes none of them until they stop, nor a tap that was on its
// way as it came, before the player can have seen it.
void UINewHomeCompleteTaskView::OnOpen(const Ptr<IUIModel>& args) {
  model = args.As<UINewHomeCompleteTaskModel>();
  SetInteractable("BG", false);
  platform::InputModule::TakeNoTapsUntilSeen(Root());
  if (!model) return;
  presenter->TaskId = model->taskId;
  presenter->TableName = model->tableName;
  presenter->RequestData();
}

void UINewHomeCompleteTaskView::OnOpenAnimationDone() { SetInteractable("BG", true); }

void UINewHomeCompleteTaskView::Update(float) { continueWords.Place(*Root()); }

// The background is usable only between the end of the opening and this tap, so the tap pays once.
void UINewHomeCompleteTaskView::Close() {
  UIBaseView::Close();
  if (IsOpen()) return;
  SetInteractable("BG", false);
  presenter->SendReward();
}

// Closed by other means than the tap, as when every view is closed: nothing is paid, and the card comes back.
void UINewHomeCompleteTaskView::OnHide() {
  presenter->Release();
  EndPopupProcess(model);
  model = nullptr;
}

void UINewHomeCompleteTaskView::SetIcon() {
  const std::optional<int> icon = TaskIconId(presenter->TableName, presenter->TaskId);
  Show("Panel/IconPanel", icon.has_value());
  if (icon) SetItem("Panel/IconPanel", *icon);
  SetText("Panel/text_Desc",
          Localization::GetInstance().Format(TableRow(presenter->TableName, presenter->TaskId).Text("TaskdecKey")));
}

void UINewHomeCompleteTaskView::SetReward(int index, int type, int amount) {
  const std::string item = ItemPath("Panel/RewardsPanel/Item_", index);
  const bool shown = type != -1 && amount != -1;
  Show(item, shown);
  if (!shown) return;
  SetItem(item + "/img_Icon", type, type);
  SetText(item + "/text_Num", Format("x{0}", amount));
}

Vec3 UINewHomeCompleteTaskView::GetPosition(int index) const {
  const std::optional<Vec3> at = ScreenOf(TryChild(ItemPath("Panel/RewardsPanel/Item_", index)));
  return at.value_or(Vec3(0));
}

// The special task's popup.

void UINewHomeSpecialTaskCompletePresenter::RequestData() {
  paid = false;
  View().SetMsg(TaskId);
  for (int slot = 0; slot < 3; ++slot) {
    const TaskReward reward = TaskRewardOf(taskGroupTableName, TaskId, slot);
    View().SetReward(slot, reward.type, reward.amount);
  }
  if (NewHomelandTaskControl* chain = Chain()) chain->SendNewHomeTaskBI("newhome_taskaward", TaskId);
}

void UINewHomeSpecialTaskCompletePresenter::SendReward(bool fly) {
  if (std::exchange(paid, true)) return;
  UINewHomeSpecialTaskCompleteView& view = View();
  NewHomelandTaskControl::RewardOrigin from;
  if (fly) from = [&view](int slot) -> std::optional<Vec3> { return view.GetPosition(slot); };
  Pay(taskGroupTableName, TaskId, from);
}

void UINewHomeSpecialTaskCompletePresenter::Release() {
  if (!std::exchange(paid, true)) Unseen(taskGroupTableName, TaskId);
}

void UINewHomeSpecialTaskCompleteView::OnCtor() { presenter = MakePresenter<UINewHomeSpecialTaskCompletePresenter>(); }

void UINewHomeSpecialTaskCompleteView::OnLoaded() {
  SetInteractable("BG", false);
  particleSystem = SetupParticle(TryChild("Panel/vfx_UILevelUpView_sidai"));
}

void UINewHomeSpecialTaskCompleteView::RefreshLocalization() {
  SetLocalized("Panel/RewardPanel/text_RewardTittle", "任务完成奖励");
  SetLocalized("Panel/Img_Continue/text_Continue", "提示继续");
  SetLocalized("Panel/Img_Tittle/text_Tittle", "角色解锁");
}

// Like the task's card, it takes none of the quick taps that were under way when it came up, nor one that came before
// it can have been seen.
void UINewHomeSpecialTaskCompleteView::OnOpen(const Ptr<IUIModel>& args) {
  model = args.As<UILevelModel>();
  SetInteractable("BG", false);
  platform::InputModule::TakeNoTapsUntilSeen(Root());
  if (!model) return;
  presenter->TaskId = model->levelId;
  presenter->RequestData();
}

// The ribbon of sparks bursts as the new friend's picture has come up.
void UINewHomeSpecialTaskCompleteView::OnOpenAnimationDone() {
  SetInteractable("BG", true);
  if (particleSystem) particleSystem->Play();
}

void UINewHomeSpecialTaskCompleteView::Close() {
  UIBaseView::Close();
  if (IsOpen()) return;
  SetInteractable("BG", false);
  presenter->SendReward();
}

void UINewHomeSpecialTaskCompleteView::OnHide() {
  presenter->Release();
  EndPopupProcess(model);
  model = nullptr;
}

void UINewHomeSpecialTaskCompleteView::SetMsg(int taskId) {
  const int role = TableRow(presenter->taskGroupTableName, taskId).Int("TaskAimPara3", 0);
  const TableRow article("table_article", role);
  Localization& texts = Localization::GetInstance();
  SetText("Panel/ShowImgPanel/img_Name/text_Name", texts.Format(article.Text("Namekey")));
  SetText("Panel/Text_Desc", texts.Format(article.Text("DescriptKey")));
  const bool pictured = static_cast<bool>(TableRow("table_heroname", role));
  Show("Panel/ShowImgPanel/Mask/IconPanel", pictured);
  if (pictured) SetItem("Panel/ShowImgPanel/Mask/IconPanel", role);
}

void UINewHomeSpecialTaskCompleteView::SetReward(int index, int type, int amount) {
  const std::string item = ItemPath("Panel/RewardPanel/Rewards/RewardItem_", index);
  const bool shown = type != -1 && amount != -1;
  Show(item, shown);
  if (!shown) return;
  SetItem(item + "/img_Show", type, type);
  SetText(item + "/text_Num", Format("x{0}", amount));
}

Vec3 UINewHomeSpecialTaskCompleteView::GetPosition(int index) const {
  const std::optional<Vec3> at = ScreenOf(TryChild(ItemPath("Panel/RewardPanel/Rewards/RewardItem_", index)));
  return at.value_or(Vec3(0));
}

}  // namespace fern
