/*
 * Draws the newbie chain's tab: stage buttons, the chosen stage's task rows, a progress bar and a
 * fold-out gift panel, filled from two tables and the player's NewbieTaskControl. Choosing a stage
 * runs SetCurrent, SetItemInfo and SetItem, which refills rows kept from earlier stages and clones
 * more only when they run short. A claim starts in the row, which marks the task, credits its
 * rewards and saves, and then calls back into OnItemRedpoint for the stage's dot and the overall
 * progress. A Go hands its target to the map by message, and the answer comes back to OnGoAnswer,
 * which closes the window.
 */
#include "tasks/views/ui_newbie_task_control.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "map/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "tasks/growing_back.h"
#include "tasks/messages.h"
#include "tasks/newbie/newbie_task_control.h"
#include "tasks/views/ui_daily_task_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr const char* kTable = "table_task_newbietask";
constexpr const char* kGiftTable = "table_task_newbiereward";
constexpr const char* kContent = "TasksPanel/Scroll View/Viewport/Content";
constexpr const char* kGifts = "GiftPanel/Gifts";
constexpr const char* kLocked = "TasksPanel/text_Locked";

// Looked up afresh on each call and null while there is no player, so the callers here test the
// result before using it.
NewbieTaskControl* Newbie() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->newbieTaskControl.Get() : nullptr;
}

// Takes an index from 0, whereas the chain counts stages from 1: index 0 names Btn_0, which stands
// for stage 1 and reads "Lv.1".
std::string Stage(int index) { return Format("BtnsPanel/Btn_{0}", index); }

Vec3 ToScreen(Vec3 world) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

// The currencies and the chain's table reach the disk together, so that a claim is neither lost nor made twice.
void SaveClaim() { SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_NEWBIETASK}); }

}  // namespace

// The handler captures the index and the action by value and not this object, so it stays good if
// the SelectionBtn is moved or copied.
SelectionBtn::SelectionBtn(int at, const UIElement& button, const Action<int>& action) : index(at), callBack(action) {
  button.OnClick({}, Action<>::Unowned([at, action] { action(at); }));
}

// A row.

UINewbieTaskItem::UINewbieTaskItem(const Ref<Node>& node, const Action<int>& receiveCallBack,
                                   const Action<bool>& goAnswer)
    : UIElement(node), m_receiveCallBack(receiveCallBack), m_goAnswer(goAnswer) {
  // Both handlers are bound to this row's address, which is why the tab holds its rows by
  // unique_ptr: the vector may grow without moving them.
  OnClick("BtnsPanel/btn_Go", {this, &UINewbieTaskItem::OnBtnGoClick});
  OnClick("BtnsPanel/btn_Received", {this, &UINewbieTaskItem::OnBtnReceiveClick});
}

// Serves a new row, a reused one and the redraw after a claim. Everything is hidden first, so a
// null model leaves a bare row whose buttons do nothing.
void UINewbieTaskItem::Open(const Ptr<TaskModel>& model, int currentBtnIndex) {
  m_model = model;
  m_index = currentBtnIndex;
  SetDefault();
  if (!model) return;
  SetBtnShow(model->taskId, model->taskStuta);
  SetRewardShow(model->taskId);
  SetMsg(model->taskId, model->taskStuta, model->taskOwnedNum);
}

void UINewbieTaskItem::SetDefault() {
  for (const char* part : {"Bg/Complete_Bg", "BtnsPanel/btn_Go", "BtnsPanel/btn_Received", "BtnsPanel/Img_Dui",
                           "text_Name_Complete", "text_Name_Default", "text_Desc_Complete", "text_Desc_Default"}) {
    Hide(part);
  }
}

// At most one of the three shows. An open task whose Focus is "-1" has nowhere to go and shows
// none of them.
void UINewbieTaskItem::SetBtnShow(std::string_view taskId, TaskStuta stuta) {
  const bool open = stuta == TaskStuta::Initiated || stuta == TaskStuta::OnGoning;
  Show("BtnsPanel/btn_Go", TableRow(kTable, taskId).Text("Focus") != "-1" && open);
  Show("BtnsPanel/btn_Received", stuta == TaskStuta::Completed);
  Show("BtnsPanel/Img_Dui", stuta == TaskStuta::Received);
}

// Table columns count from 1 and slots from 0, so TaskAward1 fills RewardItem_0. An award of "-1"
// hides its slot.
void UINewbieTaskItem::SetRewardShow(std::string_view taskId) {
  const TableRow row(kTable, taskId);
  for (int n = 1; n <= 2; ++n) {
    const std::string slot = Format("RewardsPanel/Rewards/RewardItem_{0}", n - 1);
    const std::string award = row.Text(Format("TaskAward{0}", n));
    Show(slot, award != "-1");
    if (award == "-1") continue;
    const int id = TryParseInt(award).value_or(0);
    if (TableDatas::HasTokenID(id)) SetItem(slot + "/img_Show", id, id);
    SetText(slot + "/text_Num", row.Text(Format("TaskAwardAmount{0}", n)));
  }
}

void UINewbieTaskItem::SetMsg(std::string_view taskId, TaskStuta stuta, int num) {
  const TableRow row(kTable, taskId);
  Show("Img_Complete", stuta == TaskStuta::Received);
  const bool done = stuta == TaskStuta::Completed || stuta == TaskStuta::Received;
  const std::string target = row.Text("TaskAimPara4");
  // A finished task shows its target in place of its count: with a target of 5, a count of 3 reads
  // (3/5) while in progress, and (5/5) once completed or claimed, whatever num says.
  const std::string shown = done ? target : ToText(num);
  Localization& texts = Localization::GetInstance();
  const std::string name = texts.Format(row.Text("TaskdecKey")) + " " + Format("({0}/{1})", shown, target);
  // Both variants of the name and description get the same text; the Show calls below pick which
  // one is seen.
  SetText("text_Name_Complete", name);
  SetText("text_Name_Default", name);
  const std::string desc = texts.Format(row.Text("TaskTipsKey"));
  SetText("text_Desc_Complete", desc);
  SetText("text_Desc_Default", desc);
  Show("Bg/Complete_Bg", done);
  Show("text_Name_Complete", done);
  Show("text_Desc_Complete", done);
  Show("text_Name_Default", !done);
  Show("text_Desc_Default", !done);
}

void UINewbieTaskItem::RefreshLocalization() {
  SetLocalized("BtnsPanel/btn_Go/Text", "每日任务按钮文字105");
  SetLocalized("BtnsPanel/btn_Received/Text", "每日任务按钮文字106");
}

// The state changes first, so that a second tap finds the task claimed.
void UINewbieTaskItem::OnBtnReceiveClick() {
  if (!m_model || m_model->taskStuta != TaskStuta::Completed) return;
  // Held apart from m_model, so the claim finishes with this task even if a handler of the
  // messages below reopens the row with another.
  const Ptr<TaskModel> task = m_model;
  task->taskStuta = TaskStuta::Received;
  Open(task, m_index);
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
  if (NewbieTaskControl* chain = Newbie()) chain->NotifyNewBieBI(task->taskId, 1);
  const TableRow row(kTable, task->taskId);
  for (int n = 1; n <= 2; ++n) {
    const int id = row.Int(Format("TaskAward{0}", n), -1);
    const int amount = row.Int(Format("TaskAwardAmount{0}", n), 0);
    // A missing award cell also reads as -1, so a task with one reward passes through here once
    // without paying.
    if (id == -1) continue;
    const Ref<Node> icon = TryChild(Format("RewardsPanel/Rewards/RewardItem_{0}/img_Show", n - 1));
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{id}, amount, icon ? ToScreen(icon->Position()) : Vec3(0),
           Action<float>());
    // This is what credits the reward; the message above only carries the amount and the icon's
    // screen position for the animation.
    CoinHelper::OperationNumber(id, amount, MonitorOperation::Plus, BI::ObtainPath::完成新手任务, false);
  }
  // The last claim of the table earns the final gift, owed from this same save until the reward popup credits it.
  NewbieTaskControl* newbie = Newbie();
  if (newbie && newbie->GetReceivedTaskCount() >= static_cast<int>(TableRow::All(kTable).size())) {
    newbie->OweFinalGift();
  }
  // Comes after both rewards and the owed gift, so that one save holds them together with the
  // claimed state.
  SaveClaim();
  // Stays last: after the final claim this leads through SetProgress to the gift being sent and
  // the window closed, which must not happen before the save.
  m_receiveCallBack(m_index);
}

void UINewbieTaskItem::OnBtnGoClick() {
  if (!m_model) return;
  const TableRow row(kTable, m_model->taskId);
  const int focusKind = row.Int("Focus", -1);
  const int64_t focusName = row.Long("FocusName", -1);
  // The answer may come after this call has returned, so the lambda keeps copies of the callback
  // and the target and never touches the row.
  const Action<bool> answer = m_goAnswer;
  const std::string tags = row.Text("TaskAimPara6");
  const std::optional<int64_t> counted = MergedArticleOf(row);
  // A felled pine or a reaped-out wheat patch: the Go shows where it grows back; a source that is nowhere on the
  // island: another source of what the task counts, or the things themselves; one still under a shore's clouds: the
  // Go shows those clouds.
  Notify(MSG_FOCUS_GUIDE, focusKind, focusName, tags,
         Action<bool>::Unowned([answer, focusKind, focusName, tags, counted](bool found) {
           // The fallback runs only when the map found nothing, and its own result then becomes
           // the answer.
           answer(found || GoWhenNothingFound(focusKind, focusName, tags, counted));
         }));
}

// The tab.

UINewbieTaskControl::UINewbieTaskControl(const Ref<Node>& panel, const Action<>& callBack)
    : UIElement(panel), m_callBack(callBack) {
  for (int i = 0; i < kStages; ++i) {
    selectedBtns.emplace_back(i, Part(Stage(i) + "/btn_Lv"), Action<int>{this, &UINewbieTaskControl::SetCurrent});
  }
  m_tranParent = Child(kContent);
  m_objPrefab = Child(std::string(kContent) + "/Item");
  // The template itself stays hidden; SetItem switches on each clone it makes.
  m_objPrefab->SetActive(false);
  OnClick("GiftPanel/btn_Gift", {this, &UINewbieTaskControl::OnBtnGiftClick});
  Hide(kGifts);
}

UINewbieTaskControl::~UINewbieTaskControl() = default;

// Passes false to SetProgress, so opening the tab on a fully claimed chain neither sends the gift
// nor closes the window.
void UINewbieTaskControl::SetMsg() {
  SetBtnsShow();
  SetProgress(false);
  SetGiftReward();
}

void UINewbieTaskControl::RefreshLocalization() {
  SetLocalized("GiftPanel/text_ProgressTittle", "进度:");
  for (const auto& item : items) item->RefreshLocalization();
}

void UINewbieTaskControl::SetBtnsShow() {
  const int level = HeroicInstanceLevelOr(0);
  for (int i = 0; i < kStages; ++i) {
    // At level 3 indexes 0 to 2 are clear and those from 3 up are shaded.
    Show(Stage(i) + "/img_Shadow", i >= level);
    SetRedpoint(i);
  }
  SetCurrent(GetCurrentIndes(level));
}

void UINewbieTaskControl::SetRedpoint(int index) {
  const NewbieTaskControl* newbie = Newbie();
  const int stage = index + 1;
  Show(Stage(index) + "/img_RedPoint", newbie && newbie->LevelIsHasCanReceived(stage));
  const std::string label = newbie && newbie->LevelAllTaskIsComplete(stage)
                                ? Localization::GetInstance().Format("已完成")
                                : "Lv." + ToText(stage);
  SetText(Stage(index) + "/btn_Lv/text_Lv", label);
  SetText(Stage(index) + "/img_Current/text_Lv", label);
}

// The lowest stage with a reward waiting comes first. Otherwise the player's level decides, capped
// at the last stage: level 3 gives index 2, and level 0 gives -1, which SetCurrent takes as no
// selection.
int UINewbieTaskControl::GetCurrentIndes(int heroInLevel) {
  if (const NewbieTaskControl* newbie = Newbie()) {
    for (int i = 0; i < kStages; ++i) {
      if (newbie->LevelIsHasCanReceived(i + 1)) return i;
    }
  }
  return heroInLevel < kStages ? heroInLevel - 1 : kStages - 1;
}

void UINewbieTaskControl::SetCurrent(int index) {
  for (int i = 0; i < kStages; ++i) Hide(Stage(i) + "/img_Current");
  if (index >= 0) {
    Show(Stage(index) + "/img_Current");
    SetItemInfo(index);
  }
  Hide(kGifts);
}

void UINewbieTaskControl::SetItemInfo(int index) {
  NewbieTaskControl* newbie = Newbie();
  const TaskList* tasks = newbie ? newbie->GetTaskModels(index + 1) : nullptr;
  // A stage above the player's level has no tasks yet: its empty list says when they come, not a blank panel.
  const bool locked = !tasks && index >= HeroicInstanceLevelOr(0);
  Show(kLocked, locked);
  if (locked) SetLocalized(kLocked, "新手任务未开放", index + 1);
  if (!tasks) {
    // Rows are hidden and not destroyed, so the next stage with tasks can use them again.
    for (const Ref<Node>& row : objs) row->SetActive(false);
    return;
  }
  SetItem(GetSortModels(*tasks), index);
}

std::vector<Ptr<TaskModel>> UINewbieTaskControl::GetSortModels(const TaskList& tasks) {
  // Sorts a copy, leaving the chain's own list in its order, while the pointers still lead to the
  // same tasks. A claim does not sort again, so the claimed row keeps its place until the stage is
  // next selected.
  std::vector<Ptr<TaskModel>> sorted(tasks.begin(), tasks.end());
  std::ranges::sort(
      sorted, [](const Ptr<TaskModel>& a, const Ptr<TaskModel>& b) { return DailyTaskModelComparer::Before(*a, *b); });
  return sorted;
}

// objs and items run in parallel, one entry of each per row, and must grow together. With 3 rows
// made and 5 tasks, 3 are refilled and 2 cloned; a later stage of 2 tasks refills 2 and hides the
// other 3.
void UINewbieTaskControl::SetItem(const std::vector<Ptr<TaskModel>>& tasks, int index) {
  const size_t shown = std::min(tasks.size(), objs.size());
  for (size_t k = 0; k < shown; ++k) {
    objs[k]->SetActive(true);
    objs[k]->SetName("TaskItem" + tasks[k]->taskId);
    items[k]->Open(tasks[k], index);
  }
  for (size_t k = objs.size(); k < tasks.size(); ++k) {
    const Ref<Node> made = m_objPrefab->Clone(m_tranParent);
    made->SetName("TaskItem" + tasks[k]->taskId);
    objs.push_back(made);
    items.push_back(std::make_unique<UINewbieTaskItem>(made, Action<int>{this, &UINewbieTaskControl::OnItemRedpoint},
                                                       Action<bool>{this, &UINewbieTaskControl::OnGoAnswer}));
    made->SetActive(true);
    items.back()->Open(tasks[k], index);
    items.back()->RefreshLocalization();
  }
  for (size_t k = tasks.size(); k < objs.size(); ++k) objs[k]->SetActive(false);
}

// Counts active rows only, since objs also holds the hidden ones.
int UINewbieTaskControl::RowsShown() const {
  return static_cast<int>(std::ranges::count_if(objs, [](const Ref<Node>& row) { return row->ActiveSelf(); }));
}

// Progress runs over the whole table, not the chosen stage: 5 claimed of 20 gives 0.25 and "5/20",
// and an empty table gives an empty bar. isNeedReceived is true only after a claim, and lets a
// full count send the final gift.
void UINewbieTaskControl::SetProgress(bool isNeedReceived) {
  const NewbieTaskControl* newbie = Newbie();
  const int total = static_cast<int>(TableRow::All(kTable).size());
  const int claimed = newbie ? newbie->GetReceivedTaskCount() : 0;
  UIElement::SetProgress("GiftPanel/Slider",
                         total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 0.0f);
  SetText("GiftPanel/text_Progress", ToText(claimed) + "/" + ToText(total));
  if (claimed >= total && isNeedReceived) {
    if (NewbieTaskControl* chain = Newbie()) chain->SendFinalGift();
    UIManager::GetInstance().Close(UIDefine::UIDailyTaskView);
  }
}

void UINewbieTaskControl::SetGiftReward() {
  Hide(kGifts);
  int k = 0;
  for (const TableRow& row : TableRow::All(kGiftTable)) {
    if (k >= kGiftItems) break;
    // The slot is used up before the award is tested, so a row with no award leaves its slot
    // hidden and the next row takes the one after.
    const std::string item = Format("{0}/Item_{1}", kGifts, k++);
    const int id = row.Int("TaskAward", -1);
    Show(item, id != -1);
    if (id == -1) continue;
    UIElement::SetItem(item + "/Icon", id, TableDatas::HasTokenID(id) ? id : 0);
    SetText(item + "/text_Num", "x" + row.Text("TaskAwardAmount"));
  }
  for (; k < kGiftItems; ++k) Hide(Format("{0}/Item_{1}", kGifts, k));
}

void UINewbieTaskControl::OnBtnGiftClick() {
  const Ref<Node> gifts = Child(kGifts);
  gifts->SetActive(!gifts->ActiveSelf());
  if (NewbieTaskControl* newbie = Newbie()) newbie->NotifyTaskTab(3);
}

// index is the stage the row was opened for, not the row's place in the list.
void UINewbieTaskControl::OnItemRedpoint(int index) {
  Hide(kGifts);
  SetRedpoint(index);
  SetProgress(true);
  m_callBack();
}

// Nothing to point at, nor growing back: the player is told rather than left guessing.
void UINewbieTaskControl::OnGoAnswer(bool found) {
  // The window closes whether or not a target was found; only the tip depends on the answer.
  if (!found) UICommonTools::GetInstance().ShowCommonTips(Localize("任务前往无目标飘字"));
  UIManager::GetInstance().Close(UIDefine::UIDailyTaskView);
}

}  // namespace fern
