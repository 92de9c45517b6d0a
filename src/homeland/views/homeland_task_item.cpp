/*
 * Runs one row of the task panel, from showing progress and price to paying out the reward. A task
 * model comes in through Open or the refresh message, and RefreshItem redraws the row from it and
 * its table row. Claiming pays the star and the drop, asks for the next task and plays a slide;
 * buying a skip ends in the same claim. MsgPanel shows the current task, while TemporaryPanel
 * holds a copy of the one that slides out. Open starts the row's listening to messages, and
 * Release ends it.
 */
#include "homeland/views/homeland_task_item.h"

#include <algorithm>

#include "ads_analytics/ad_proxy.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_video_button.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "map/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "persistence/save_soon.h"
#include "platform/draw/camera.h"
#include "platform/motion/ease.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tasks/messages.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/quality_system.h"

namespace fern {

namespace {

constexpr const char* kTable = "table_task";
constexpr float kSlide = 1250;
// The homeland task panel that holds the rows.
constexpr const char* kPanelView = "UIHomelandTaskView";
// Drops of homeland task rewards come from no sprite.
constexpr int64_t kTaskRewardSource = 1048576;

// An unused cell is either empty or -1; a 0 counts as filled.
bool Set(std::string_view cell) { return !cell.empty() && cell != "-1"; }

TaskControl* Tasks() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->taskControl.Get() : nullptr;
}

std::string QualitySlot(int level) { return Format("ui_slot_{0}", std::clamp(level, 0, 5)); }

void CloseThePanel() { UIManager::GetInstance().Close(kPanelView); }

}  // namespace

HomelandTaskItem::HomelandTaskItem(const Ref<Node>& node, int index, const OpenChain& openChain,
                                   const Action<>& closeChain, const StarFly& playAddStar, const Action<>& showHint)
    : UIElement(node),
      m_index(index),
      m_actionOpenChainView(openChain),
      m_actionClosewChainView(closeChain),
      m_actionPlayAddStarAnimation(playAddStar),
      m_showHint(showHint) {
  OnClick("MsgPanel/BtnPanel/btn_Receive", {this, &HomelandTaskItem::OnBtnReceivedClick});
  OnClick("MsgPanel/BtnPanel/btn_Buy", {this, &HomelandTaskItem::OnBtnBuyClick});
  OnClick("MsgPanel/BtnPanel/UIVideoButton", {this, &HomelandTaskItem::OnBtnVideoClick});
  OnClick("MsgPanel/BtnPanel/btn_Find", {this, &HomelandTaskItem::OnBtnFindClick});
  OnClick("MsgPanel/ItemIcon", {this, &HomelandTaskItem::OnBtnIconClick});
}

void HomelandTaskItem::Open(const Ptr<TaskModel>& task) {
  // Comes first because SetTemporaryInfo copies the model that RefreshItem stores. Clearing the
  // subscriptions before adding them keeps a row that is opened twice from handling each message
  // twice.
  RefreshItem(task, m_index);
  SetTemporaryInfo();
  listening.Clear();
  listening.Add(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, {this, &HomelandTaskItem::RefreshItem});
  listening.Add(MSG_AD_READY, {this, [this](int adId) { IsShowBtnVideo(adId); }});
  listening.Add(MSG_AD_NOT_READY, {this, [this] { IsShowBtnVideo(); }});
}

void HomelandTaskItem::Release() { listening.Clear(); }

// A row that had no task shows again as soon as it is given one.
void HomelandTaskItem::RefreshItem(const Ptr<TaskModel>& task, int index) {
  // The refresh message carries the index of one row, so a row drops what is meant for another.
  if (index != m_index) return;
  m_showHint();
  m_model = task;
  const bool hasTask = task && task->HasTask();
  Root()->SetActive(hasTask);
  if (!hasTask) return;
  SetBtnShow();
  SetIcon("MsgPanel");
  SetProgressNum();
  SetTaskName("MsgPanel");
  SetRewardsInfo("MsgPanel");
}

// Hides the four buttons, then shows those that fit the state. While a task runs the order
// matters: price, then advert, then find, because SetBtnFindShow looks at whether the first two
// are visible.
void HomelandTaskItem::SetBtnShow() {
  Show("MsgPanel/img_Mask", m_model->taskStuta == TaskStuta::Received);
  for (const char* button : {"MsgPanel/BtnPanel/btn_Buy", "MsgPanel/BtnPanel/btn_Receive",
                             "MsgPanel/BtnPanel/UIVideoButton", "MsgPanel/BtnPanel/btn_Find"}) {
    Hide(button);
  }
  switch (m_model->taskStuta) {
    case TaskStuta::Initiated:
    case TaskStuta::OnGoning:
      SetBuyPrice();
      if (const TaskControl* tasks = Tasks()) IsShowBtnVideo(tasks->TaskAdId());
      SetBtnFindShow();
      break;
    case TaskStuta::Completed: Show("MsgPanel/BtnPanel/btn_Receive"); break;
    default: break;
  }
}

void HomelandTaskItem::SetIcon(std::string_view panel) {
  const TableRow row(kTable, m_model->taskId);
  std::string icon = row.Text("TaskIcon");
  // Without an icon of its own the task takes TaskAimPara3, provided that this is a key in
  // table_sprite. If neither serves, both icon nodes are hidden.
  if (!Set(icon)) {
    const std::string target = row.Text("TaskAimPara3");
    icon = Set(target) && TableRow("table_sprite", target) ? target : std::string();
  }
  const std::string item = std::string(panel) + "/ItemIcon";
  Show(item + "/img_Icon", !icon.empty());
  Show(item + "/Spine_Icon", !icon.empty());
  if (!icon.empty()) SetItem(item, TryParseInt(icon).value_or(0));
}

void HomelandTaskItem::SetProgressNum() {
  const int owned = m_model->taskOwnedNum;
  const int target = TableRow(kTable, m_model->taskId).Int("TaskAimPara4", 0);
  // The count is capped at the target: 7 owned of 5 reads 5/5 with the first number in white, 3 of
  // 5 reads 3/5 with the 3 in red.
  SetText("MsgPanel/text_NumProgress",
          Format("{0}{1}</color>/{2}", owned < target ? "<color=#FF0000>" : "<color=#FFFFFF>", std::min(owned, target),
                 target));
}

void HomelandTaskItem::SetTaskName(std::string_view panel) {
  SetText(std::string(panel) + "/text_Desc",
          Localization::GetInstance().Format(TableRow(kTable, m_model->taskId).Text("TaskdecKey")));
}

void HomelandTaskItem::SetRewardsInfo(std::string_view panel) {
  // This id is for show: it gives the picture and the frame's quality. What a claim drops is read
  // from TaskAward.
  const int image = TableRow(kTable, m_model->taskId).Int("TaskAwardImage", 0);
  const std::string reward = std::string(panel) + "/RewardItem";
  SetItem(reward + "/img_RewardIcon", image);
  SetSprite(reward, QualitySlot(QualitySystem::GetInstance().GetQualityLevelByTableID(image)));
  PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>(reward + "/text_Num"), "x1");
}

// Runs when the row opens and again when the slide ends. It puts both panels back at 0 and fills
// the copy with the task now in the row, ready for the next claim. The copy reads target/target,
// say 5/5, since it is shown when a task is claimed.
void HomelandTaskItem::SetTemporaryInfo() {
  m_sliding = false;
  Child("MsgPanel")->SetLocalPosition(Vec3(0));
  const Ref<Node> temporary = Child("TemporaryPanel");
  temporary->SetActive(false);
  temporary->SetLocalPosition(Vec3(0));
  if (!m_model || !m_model->HasTask()) return;
  SetIcon("TemporaryPanel");
  const int target = TableRow(kTable, m_model->taskId).Int("TaskAimPara4", 0);
  SetText("TemporaryPanel/text_NumProgress", Format("{0}/{0}", target));
  SetTaskName("TemporaryPanel");
  const int image = TableRow(kTable, m_model->taskId).Int("TaskAwardImage", 0);
  SetItem("TemporaryPanel/RewardItem/img_RewardIcon", image);
  SetSprite("TemporaryPanel/RewardItem", QualitySlot(QualitySystem::GetInstance().GetQualityLevelByTableID(image)));
  SetText("TemporaryPanel/RewardItem/text_Num", "1");
  Show("TemporaryPanel/img_Mask");
}

// The skip's price falls by "TaskSkipPara2" with each advert watched for the task; -1 there lowers nothing.
int HomelandTaskItem::SkipPrice() const {
  if (!m_model) return 0;
  const TableRow row(kTable, m_model->taskId);
  const std::string full = row.Text("TaskSkipPara1");
  if (!Set(full)) return 0;
  const int step = row.Int("TaskSkipPara2", -1);
  return TryParseInt(full).value_or(0) - (step == -1 ? 0 : step * m_model->PlayAdTimes);
}

void HomelandTaskItem::SetBuyPrice() {
  if (!Set(TableRow(kTable, m_model->taskId).Text("TaskSkipPara1"))) return;
  const int price = SkipPrice();
  SetText("MsgPanel/BtnPanel/btn_Buy/text_Count", ToText(price));
  Show("MsgPanel/BtnPanel/btn_Buy", price > 0);
}

void HomelandTaskItem::IsShowBtnVideo(int adId) {
  const TaskControl* tasks = Tasks();
  // A ready message may concern another advert, so an id other than the task advert's leaves the
  // button as it is.
  if (!tasks || !m_model || adId != tasks->TaskAdId()) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const bool show =
      tasks->TaskAdIsReady(*m_model) && player && player->adProxy && player->adProxy->CheckTodyPlayTimes(adId);
  SetAdBtnMsgShow(adId, show);
}

void HomelandTaskItem::SetAdBtnMsgShow(int adId, bool show) {
  Show("MsgPanel/BtnPanel/UIVideoButton", show);
  if (!show) return;
  AdSystem::GetInstance().NotifyBI(adId, eBI_AD_STEP::入口展示);
  using Tips = UIVideoButton::eVideoButtonTipsType;
  Tips kind = Tips::NONE;
  std::string text;
  if (const TableRow row(kTable, m_model->taskId); row) {
    const int full = row.Int("TaskSkipPara1", -1);
    const int step = row.Int("TaskSkipPara2", -1);
    const int adverts = row.Int("AdvertisingPara1", -1);
    if (step != -1 && full != -1) {
      kind = Tips::DIAMOND;
      // The label turns to free when one more advert would use up the price. With 30 and a step of
      // 10, 0 watched gives 10 < 30 and shows - 10; 2 watched gives 10 < 10, which is false, so
      // the free text is shown.
      text = step < full - step * m_model->PlayAdTimes ? Format("- {0}", step)
                                                       : Localization::GetInstance().Format("按钮免费");
    } else if (adverts != -1) {
      kind = Tips::PURE_TEXT;
      text = Localization::GetInstance().Format("观看任务广告", m_model->PlayAdTimes, adverts);
    }
  }
  Get<UIVideoButton>("MsgPanel/BtnPanel/UIVideoButton")->SetTips(kind, text, adId, "");
}

void HomelandTaskItem::SetBtnFindShow() {
  const bool bought = Child("MsgPanel/BtnPanel/btn_Buy")->ActiveSelf();
  const bool video = Child("MsgPanel/BtnPanel/UIVideoButton")->ActiveSelf();
  Show("MsgPanel/BtnPanel/btn_Find", Set(TableRow(kTable, m_model->taskId).Text("Focus")) && !bought && !video);
}

// The star and the reward first; then the slot moves on, which this row shows at once, and the slide plays.
void HomelandTaskItem::OnBtnReceivedClick() {
  if (!m_model || !m_model->HasTask()) return;
  m_actionClosewChainView();
  // Kept because the messages below can put the next task into m_model before this method is done.
  const Ptr<TaskModel> task = m_model;
  if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->star) {
    player->star->OperationCoin(1, MonitorOperation::Plus);
  }
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  const Vec3 start = Child("StartPos")->Position();
  // The start point is converted to screen space through the UI camera; without a camera it is
  // passed on as it stands.
  m_actionPlayAddStarAnimation(camera ? camera->WorldToScreenPoint(start) : start);
  Notify(MSG_DROP, DropInputDropData(-1, kTaskRewardSource, Cell(0, 0), -1, -1,
                                     TableRow(kTable, task->taskId).Int("TaskAward", 0)));
  Notify(MSG_TASK_NOTIFYTASK_NEXTTASK, task->taskId, task->taskType, m_index);
  // The player has seen the star and the reward paid: the task moved on and its reward are written at this frame's end.
  SaveSoon();
  // The copy, filled when the row opened, still shows the finished task while the row brings in the next.
  PlayAnimation();
}

void HomelandTaskItem::PlayAnimation() {
  const Ref<Node> message = Child("MsgPanel");
  const Ref<Node> temporary = Child("TemporaryPanel");
  // Blocks buying and adverts until SetTemporaryInfo clears it at the end of the slide.
  m_sliding = true;
  message->SetLocalPosition(Vec3(kSlide, 0, 0));
  temporary->SetActive(true);
  // Both tweens share ease, length and distance: the new panel goes from 1250 to 0 while the copy
  // goes from 0 to -1250, so they stay 1250 apart and move as one strip.
  platform::TweenLocalMoveX(*message, 0, 1).SetEase(platform::Ease::InQuint);
  platform::TweenLocalMoveX(*temporary, -kSlide, 1)
      .SetEase(platform::Ease::InQuint)
      .OnComplete({this, &HomelandTaskItem::SetTemporaryInfo});
}

void HomelandTaskItem::OnBtnBuyClick() {
  if (m_sliding || !m_model || !m_model->IsJudged()) return;
  m_actionClosewChainView();
  const int price = SkipPrice();
  if (price <= 0) return;
  // A paid skip goes on as a claim, so star, reward, next task and slide follow in the usual
  // order. A refused payment leaves the row as it is.
  if (PayProxy::PayCoin(ToNumber(PayType::DIAMOND), static_cast<float>(price), "", BI::ObtainPath::秒家园任务)) {
    OnBtnReceivedClick();
  }
}

void HomelandTaskItem::OnBtnVideoClick() {
  if (m_sliding) return;
  m_actionClosewChainView();
  CloseThePanel();
  TaskControl* tasks = Tasks();
  if (!tasks || !m_model) return;
  // Readiness is asked again at the click, since it may have changed after the button was drawn.
  if (AdSystem::GetInstance().AdIsReady(tasks->TaskAdId(), true)) tasks->PlayerTaskAd(*m_model);
}

void HomelandTaskItem::OnBtnFindClick() {
  m_actionClosewChainView();
  if (!m_model) return;
  const TableRow row(kTable, m_model->taskId);
  if (!Set(row.Text("Focus"))) return;
  // The panel is closed by the callback sent with the message, whatever flag that callback
  // receives.
  Notify(MSG_FOCUS_GUIDE, row.Int("Focus", -1), static_cast<int64_t>(row.Int("FocusName", -1)),
         row.Text("TaskAimPara6"), Action<bool>::Unowned([](bool) { CloseThePanel(); }));
}

void HomelandTaskItem::OnBtnIconClick() {
  if (!m_model) return;
  // The icon serves as anchor, and the row index lets the receiver tell a second tap on this row
  // from a tap on another.
  m_actionOpenChainView(Child("MsgPanel/ItemIcon"), m_model->TaskIdNumber(), m_index);
}

// Covers two fixed button labels; the texts that depend on the task are written when the row is
// refreshed.
void HomelandTaskItem::RefreshLocalization() {
  SetLocalized("MsgPanel/BtnPanel/btn_Find/text_Name", "新任务界面按钮1");
  SetLocalized("MsgPanel/BtnPanel/btn_Receive/text", "新任务界面按钮2");
}

}  // namespace fern
