/*
 * Shows the main window of a running or just ended season: the reward track, the tasks, the
 * benefits, the final prize and the page for buying levels. UIPassStartView creates the season's
 * own prefab when opened and wraps it in a PassStart, which builds the cells once in Init and
 * redraws them in Refresh. Update calls Refresh every frame, but it draws just when the shared
 * bundle is marked or the caller forces it. Clicks go from the cells to PassStart, which hands
 * claims and purchases to the WarnetPassavant object and then forces a redraw. Hiding the window
 * destroys the prefab, so the next opening starts afresh.
 */
#include "pass/views/ui_pass_start_view.h"

#include <algorithm>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "map/input/scroll_drag.h"
#include "map/messages.h"
#include "newhome/orders/skin_config.h"
#include "newhome/orders/views/order_items.h"
#include "pass/pass_task_control.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "shop/messages.h"
#include "shop/pay_type.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using platform::Node;
using View = UIPassStartView;

// These paths start at the root of the season's prefab. Content and Content1 are two sibling
// pages, of which the Switch methods show one and hide the other.
constexpr char kHeader[] = "Content/CommonPanel/CodeControl";
constexpr char kTabs[] = "Content/CommonPanel/Images";
constexpr Color kOffTabOutline = Color::FromBytes(255, 246, 223);
constexpr char kTrack[] = "Content/RewardPanel/CodeControl/Scroll View";
constexpr char kTrackContent[] = "Content/RewardPanel/CodeControl/Scroll View/Viewport/Content";
constexpr char kTasks[] = "Content/TaskPanel/CodeControl";
constexpr char kFares[] = "Content/FarePanel/CodeControl";
constexpr char kDisplay[] = "Content/DisplayPanel";
constexpr char kBuyPage[] = "Content1/BuyLevelPanel/CodeControl";
constexpr char kTaskTip[] = "Content/TaskDetailPanel";
constexpr char kRewardTip[] = "Content/RewardDetailPanel";
// The order must match the node names in the PassStart constructor, and 10 and 5 are also the
// values by which titles and prices are picked.
constexpr int kLevelOffers[] = {1, 5, 10};

// Can be null, so callers check it before use.
WarnetPassavant* Pass() { return GameServer::GetInstance().warnetPassavant.Get(); }

PassTaskControl* Tasks() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->passTaskControl.Get() : nullptr;
}

void Toast(std::string_view text) { UICommonTools::GetInstance().ShowCommonTips(text); }

// The count label of a reward, by its type; the frames keep what the template has.
std::optional<std::string> CountLabel(PassRewardType type, int number) {
  // A number of 20 reads "20%" for a buff and "x20" for gold. A head icon's number is the icon's
  // id and not a count, so its label is a fixed "x1". With no label the caller leaves the text
  // alone.
  switch (type) {
    case PassRewardType::BOX_BUFF:
    case PassRewardType::PHY_BUFF:
    case PassRewardType::SHOP_BUFF:
    case PassRewardType::ORDER_BUFF: return Format("{0}%", number);
    case PassRewardType::HEAD_ICON: return std::string("x1");
    case PassRewardType::ARTICLE:
    case PassRewardType::CREATURE:
    case PassRewardType::DIAMOND:
    case PassRewardType::MAGIC:
    case PassRewardType::GOLD:
    case PassRewardType::PHYSICAL:
    case PassRewardType::CHECKIN: return Format("x{0}", number);
    default: return std::nullopt;
  }
}

// The icon of a reward: an article or a creature by its id, a currency by its token, the rest by the picture of its id.
void ShowIcon(const UIElement& part, std::string_view path, PassRewardType type, int id) {
  part.SetItem(path, id, static_cast<int64_t>(type));
}

bool Dragging(const Ref<ScrollDrag>& drag) { return drag && drag->HasDrag; }

void SetShown(const Ref<Node>& node, bool shown) {
  // Refresh sets many nodes that mostly stay as they are, so SetActive is called just on a change.
  // A null node is ignored.
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

// A cell.

View::Reward::Reward(PassStart& owner, const Ref<Node>& node, int index, bool isVip,
                     const Ref<platform::ScrollView>& scroll)
    : UIElement(node), isVip(isVip), owner(owner), index(index) {
  // The cell lies inside the track, so a press on it may be the start of a scroll. The drag helper
  // is tied to the track's scroll view, and the click handler asks it whether the press was a
  // drag.
  drag = node->GetOrAddComponent<ScrollDrag>();
  drag->scrollRect = scroll;
  const Action<> claim{this, [this] {
                         if (Dragging(drag)) return;
                         // The icon's position is read at the click, not stored, because the cell
                         // moves with the track.
                         this->owner.OnReceiveClick(this->index, this->isVip, Child("IconBg")->Position());
                       }};
  UIElement::OnClick({}, claim);
  // The claim tag hangs below the cell, outside its own button.
  UIElement::OnClick("Receive", claim);
}

void View::Reward::Init(PassRewardType type, int id, int number) {
  if (const std::optional<std::string> label = CountLabel(type, number)) SetText("IconBg/Count", *label);
  SetText("Receive", Localize("领取按钮"));
  ShowIcon(*this, "IconBg", type, id);
}

void View::Reward::Refresh(const PassData& data, const PassPointItem& row) {
  const bool reached = data.passScore >= row.Score;
  // The saved records can be fewer than the steps of the track. A step without one counts as not
  // taken, and OnReceiveClick ignores a tap on it.
  const RewardRecord* record =
      index < static_cast<int>(data.rewardRecords.size()) ? data.rewardRecords[index].Get() : nullptr;
  const bool got = record && (isVip ? record->vipGet : record->freeGet);
  // Take a step at 100 points and a player with 120 who has not bought the better track. The free
  // cell shows the claim tag, or the tick once taken; the paid cell shows the lock and the mask.
  // At 80 points both cells show the mask alone, with no lock and no tag.
  const bool locked = isVip && !data.isVip;
  SetShown(Child("Locker"), locked && reached);
  SetShown(Child("Receive"), reached && !got && !locked);
  SetShown(Child("Complete"), got);
  SetShown(Child("Mask"), !reached || locked);
}

// A level.

View::UIRewardItem::UIRewardItem(PassStart& owner, const Ref<Node>& node, int index,
                                 const Ref<platform::ScrollView>& scroll)
    : UIElement(node), index(index) {
  // Both cells of a level carry the same index, which picks the step in the table and the player's
  // record for it; the flag picks the free or the paid half.
  freeReward = Make<Reward>(owner, Child("Free"), index, false, scroll);
  vipReward = Make<Reward>(owner, Child("Vip"), index, true, scroll);
}

void View::UIRewardItem::Init(const PassPointItem& row) {
  freeReward->Init(row.FreeRewardType, row.FreeRewardId, row.FreeRewardNum);
  vipReward->Init(row.VipRewardType, row.VipRewardId, row.VipRewardNum);
  // Indexes count from 0 and the player's levels from 1.
  SetText("Value", index + 1);
}

void View::UIRewardItem::Refresh(const PassData& data, const PassPointItem& row) {
  freeReward->Refresh(data, row);
  vipReward->Refresh(data, row);
  SetShown(Child("Star/Star"), data.passScore < row.Score);
}

// An offer of levels.

View::UIBuyLevel::UIBuyLevel(PassStart& owner, const Ref<Node>& node, int count) : UIElement(node), count(count) {
  OnClick("CostBtn", {this, [this, &owner] { owner.OnBuyLevelClick(this->count); }});
}

void View::UIBuyLevel::ShowCells(int shown) const {
  const std::vector<Ptr<Node>> cells = Child("Scroll View/Viewport/Content")->Children();
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) SetShown(cells[i], i < shown);
}

void View::UIBuyLevel::Refresh(const PassInfo& info, int level) {
  const std::vector<Ptr<PassPointItem>>& rows = info.PointInfo();
  // Each level gives two cells, one free and one paid. With 30 steps and level 27, an offer of 5
  // has 3 steps left to give, so 6 cells show and the rest are hidden.
  ShowCells(2 * std::clamp(static_cast<int>(rows.size()) - level, 0, count));
  for (int i = 0; i < count; ++i) {
    // The level is the number of steps already reached, so used as an index it points at the first
    // step not yet reached: at level 27 the offer starts with index 27, the 28th step.
    const int at = level + i;
    if (at >= static_cast<int>(rows.size())) break;
    const PassPointItem& row = *rows[at];
    // Free rewards take the even cells and paid ones the odd: the third level offered, i = 2,
    // fills Reward_4 and Reward_5.
    const UIElement free = Part(Format("Scroll View/Viewport/Content/Reward_{0}", 2 * i));
    const UIElement vip = Part(Format("Scroll View/Viewport/Content/Reward_{0}", 2 * i + 1));
    if (const auto label = CountLabel(row.FreeRewardType, row.FreeRewardNum)) free.SetText("Count", *label);
    if (const auto label = CountLabel(row.VipRewardType, row.VipRewardNum)) vip.SetText("Count", *label);
    ShowIcon(free, {}, row.FreeRewardType, row.FreeRewardId);
    ShowIcon(vip, {}, row.VipRewardType, row.VipRewardId);
  }
  const std::string_view title = count == 10 ? "10级标题" : count == 5 ? "5级标题" : "1级标题";
  const std::string_view desc = count == 10 ? "10级文本" : count == 5 ? "5级文本" : "1级文本";
  // OnBuyLevelClick picks the price by the same rule. A change to one must be made in the other,
  // or the button would show a price that the purchase does not ask.
  const int price = count == 10 ? info.BuyLevel3 : count == 5 ? info.BuyLevel2 : info.BuyLevel1;
  SetText("Title", Localize(title));
  // The text receives the level now and the level after the purchase, such as 27 and 28 for an
  // offer of one.
  SetText("Desc", Localize(desc, level, level + count));
  SetText("RewardText", Localize("奖励说明文本"));
  Get<UIBuyButton>("CostBtn")->SetButton(PayType::DIAMOND, static_cast<float>(price));
}

// A task row.

View::UITaskItem::UITaskItem(PassStart& owner, const Ref<Node>& node, bool weekly,
                             const Ref<platform::ScrollView>& scroll)
    : UIElement(node), weekly(weekly) {
  drag = node->GetOrAddComponent<ScrollDrag>();
  drag->scrollRect = scroll;
  UIElement::OnClick({}, {this, [this, &owner] {
                            if (Dragging(drag)) return;
                            // The id is read at the click, because a row is a fixed place in the
                            // list and Refresh may have given it another task since.
                            owner.OnTaskClick(taskId, Child("Tips"));
                          }});
}

void View::UITaskItem::Refresh(const TaskModel& record, const PassTaskInfo& task) {
  // Remembers which task the row now stands for; the click handler passes this id on.
  taskId = record.taskId;
  SetItem("Image", task.TaskIcon);
  SetText("Name", Localize(task.NameKey));
  // A count past the goal reads as the goal: "320/200" looks like a fault to a player who has done the task.
  const int shown = task.TotalCount > 0 ? std::min(record.taskOwnedNum, task.TotalCount) : record.taskOwnedNum;
  // The weekly and daily rows have different nodes: a weekly one has a progress bar with its text
  // inside, a daily one plain text and a point icon.
  if (weekly) {
    // A goal of 0 gives an empty bar and avoids dividing by zero. A count of 150 out of 200 gives
    // 0.75, and 320 out of 200 stops at 1.
    SetProgress("Progress", task.TotalCount > 0
                                ? std::clamp(static_cast<float>(record.taskOwnedNum) / task.TotalCount, 0.f, 1.f)
                                : 0.f);
    SetText("Progress/Text", Format("{0}/{1}", shown, task.TotalCount));
    SetText("Content/Info", Localize("奖励"));
    SetText("Content/Count", task.PointNum);
  } else {
    SetText("Text", Format("{0}/{1}", shown, task.TotalCount));
    SetText("PointIcon/Count", task.PointNum);
  }
  SetShown(Child("Complete"), record.taskStuta == TaskStuta::Completed);
}

// The content.

View::PassStart::PassStart(const Ref<Node>& node, UIPassStartView& owner)
    : UIElement(node), view(owner), spineUIController(Make<SpineUIController>()) {
  // Taken before Init, which hands it to the reward cells for their drag check.
  trackScroll = Get<platform::ScrollView>(kTrack);
  OnClick(Format("{0}/RewardBtn", kTabs), {this, &PassStart::OnRewardBtnClick});
  OnClick(Format("{0}/TaskBtn", kTabs), {this, &PassStart::OnTaskBtnClick});
  OnClick(Format("{0}/FareBtn", kTabs), {this, &PassStart::OnFareBtnClick});
  OnClick(Format("{0}/BuyLevel", kHeader), {this, &PassStart::SwitchToBuyLevel});
  OnClick(Format("{0}/Close", kBuyPage), {this, &PassStart::SwitchToNormal});
  OnClick(Format("{0}/Close", kHeader), {this, &PassStart::OnClosePanel});
  OnClick(Format("{0}/GetVip/Get", kHeader), {this, &PassStart::OnGetVipClick});
  OnClick(Format("{0}/Power/Get", kTrackContent), {this, &PassStart::OnGetVipClick});
  OnClick(Format("{0}/Power/Receive", kTrackContent), {this, &PassStart::OnGetPowerClick});
  // The whole prize node takes the tap, not just its claim tag, so the handler checks again
  // whether the prize can be claimed.
  OnClick(Format("{0}/Final", kTrackContent), {this, &PassStart::OnGetFinalRewardClick});
  OnClick(Format("{0}/ShowBtn", kDisplay), {this, &PassStart::OnShowFinal});
  OnClick(Format("{0}/ClickMask", kTaskTip), {this, [this] { Hide(kTaskTip); }});
  OnClick(Format("{0}/ClickMask", kRewardTip), {this, [this] { Hide(kRewardTip); }});
  const char* const offers[] = {"Level1", "Level5", "Level10"};
  const UIElement buyPage = Part(kBuyPage);
  // The node names and kLevelOffers are paired by position, so Level10 gets the count 10.
  for (int i = 0; i < 3; ++i) levels[i] = Make<UIBuyLevel>(*this, buyPage.Child(offers[i]), kLevelOffers[i]);
}

void View::PassStart::Init(const Ptr<PassBundle>& bundle) {
  // Refresh and the claim and purchase handlers work from this bundle, so Init has to come before
  // them. It must run once for each PassStart: the cells are added to lists that are not cleared
  // here.
  passBundle = bundle;
  if (!passBundle || !passBundle->PassInfo || !passBundle->PassData) return;
  const PassInfo& info = *passBundle->PassInfo;
  // The reward tab is the one open at first. It is also coloured first, which makes its label the
  // source of the outline that ColourTab keeps for all tabs.
  ColourTab("Reward", true);
  ColourTab("Task", false);
  ColourTab("Fare", false);
  Show("Content");
  Hide("Content1");
  SetText("Content/Curtain/zi/PassName", Localize(info.NameKey));

  const Ref<Node> track = Child(kTrackContent);
  const Ref<Node> level = Child(Format("{0}/PassReward", kTrackContent));
  // The prefab holds one level as a pattern. It stays hidden, and its copies are switched on one
  // by one.
  level->SetActive(false);
  const std::vector<Ptr<PassPointItem>>& rows = info.PointInfo();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const Ref<Node> copy = level->Clone(track);
    copy->SetName(Format("PassReward{0}", i + 1));
    copy->SetActive(true);
    const Ptr<UIRewardItem> item = Make<UIRewardItem>(*this, copy, i, trackScroll);
    // What a step gives does not change while the window is open, so it is drawn once here; what
    // the player has reached or taken is left to Refresh.
    item->Init(*rows[i]);
    rewardItems.push_back(item);
  }
  // The copies were added to the track after the final prize, so the prize is moved behind them to
  // stand at the end.
  Child(Format("{0}/Final", kTrackContent))->SetAsLastSibling();

  // The weekly list is in "Scroll View" and the daily one in "Scroll View1"; each row needs its
  // own list's scroll view for the drag check.
  const Ref<platform::ScrollView> weekScroll = Get<platform::ScrollView>(Format("{0}/Scroll View", kTasks));
  const Ref<platform::ScrollView> dayScroll = Get<platform::ScrollView>(Format("{0}/Scroll View1", kTasks));
  for (int i = 0; i < DAY_TASK_COUNT; ++i) {
    // Task rows are not copied like the levels: the prefab must already hold them, numbered from 0
    // up to the count.
    const Ref<Node> row = Child(Format("{0}/Scroll View1/Viewport/Content/PassTask_Day_Default_{1}", kTasks, i));
    dayTasks.push_back(Make<UITaskItem>(*this, row, false, dayScroll));
  }
  for (int i = 0; i < WEEK_TASK_COUNT; ++i) {
    const Ref<Node> row = Child(Format("{0}/Scroll View/Viewport/Content/PassTask_Week_Default_{1}", kTasks, i));
    weekTasks.push_back(Make<UITaskItem>(*this, row, true, weekScroll));
  }
}

void View::PassStart::Refresh(bool forceRefresh) {
  if (!passBundle) return;
  // Checked ahead of the mark, so the window closes by itself in the first frame after the season
  // leaves these two states, even if no redraw was asked for.
  if (passBundle->PassState != PassState::START && passBundle->PassState != PassState::REWARD) return OnClosePanel();
  if (!passBundle->RefreshForStart && !forceRefresh) return;
  // A forced redraw clears the mark too, so the next frame does not draw the same data again.
  passBundle->RefreshForStart = false;
  if (!passBundle->PassInfo || !passBundle->PassData) return;
  const PassInfo& info = *passBundle->PassInfo;
  const PassData& data = *passBundle->PassData;
  const std::vector<Ptr<PassPointItem>>& rows = info.PointInfo();
  WarnetPassavant* pass = Pass();

  // Say the steps stand at 100, 250 and 450 points, needing 100, 150 and 200. With 300 points the
  // level is 2 and the next step is the third: 300 + 200 - 450 gives 50, so the label reads
  // "50/200" and the bar stands at 0.25.
  const int level = info.GetPointLevel(data.passScore);
  const int top = info.GetPointMaxLevel();
  SetText(Format("{0}/Level/Value", kHeader), level);
  if (!rows.empty()) {
    // On the last level there is no next step, so the last one is used again and the bar is held
    // at full.
    const PassPointItem& next = *rows[std::min(level, top - 1)];
    const int progress = data.passScore + next.NeedScore - next.Score;
    SetProgress(Format("{0}/TotalPoint", kHeader),
                next.NeedScore > 0 ? std::clamp(static_cast<float>(progress) / next.NeedScore, 0.f, 1.f) : 1.f);
    SetText(Format("{0}/TotalPoint/Value", kHeader), Format("{0}/{1}", progress, next.NeedScore));
  }
  SetShown(Child(Format("{0}/GetVip", kHeader)), !data.isVip);
  SetShown(Child(Format("{0}/GotVip", kHeader)), data.isVip);
  SetText(Format("{0}/TimeBg/Time", kHeader), TimeHelper::GetHaveDayTimeFormat(passBundle->LeftTime));
  // Once the season is over the clock counts down the days for taking its rewards, and the golden track is no
  // longer for sale: its buttons still say so when tapped, but no longer look as if they sold it.
  const bool over = passBundle->PassState == PassState::REWARD;
  if (TryChild(Format("{0}/TimeTitle", kHeader))) {
    SetText(Format("{0}/TimeTitle", kHeader), Localize(over ? "通行证领奖剩余时间" : "通行证赛季剩余时间"));
  }
  SetGrey(Format("{0}/GetVip/Get", kHeader), over);
  SetShown(Child(Format("{0}/RewardBtn/RedPoint", kTabs)), passBundle->HasReward);
  // At the top level there is nothing left to buy.
  SetShown(Child(Format("{0}/BuyLevel", kHeader)), level < top);

  for (size_t i = 0; i < rewardItems.size() && i < rows.size(); ++i) rewardItems[i]->Refresh(data, *rows[i]);

  // The daily stamina.
  const UIElement power = Part(Format("{0}/Power", kTrackContent));
  // Counts whole days until the season closes, rounded down: 200000 seconds left gives 2 days, and
  // less than 86400 gives 0. A moment past the close also gives 0.
  const int64_t days = std::max<int64_t>(0, info.CloseTimeStamp - passBundle->TimeStamp) / 86400;
  const bool canReceive = passBundle->TimeStamp >= data.powerTimeStamp;
  SetShown(power.Child("Get"), !data.isVip);
  power.SetGrey("Get", over);
  SetShown(power.Child("Receive"), data.isVip);
  // An owner of the better track sees the button all the time, but can press it just when the
  // clock has reached the time held in the player's data.
  power.SetInteractable("Receive", canReceive);
  power.SetText("Time", Localize("剩余天数", days));
  power.SetText("Desc", Localize(data.isVip ? "每日体力购买完文本" : "每天体力文本"));
  power.SetText("Bg/Num", Format("x{0}", info.EnergyPoint));
  // Stamina is a currency with no article id, so its type number serves as the id as well.
  power.SetItem("Icon", static_cast<int>(PassRewardType::PHYSICAL), static_cast<int64_t>(PassRewardType::PHYSICAL));

  // The final prize.
  const UIElement final = Part(Format("{0}/Final", kTrackContent));
  // The prize needs the full score and must not have been taken. The tag also asks for the better
  // track; OnGetFinalRewardClick tests the same three conditions.
  const bool claimable = data.passScore >= info.MaxScore && !data.finalGet;
  SetShown(final.Child("Receive"), data.isVip && claimable);
  final.SetItem("Icon", info.UltimatePrizeImg);

  // The starting position is set in the first redraw alone. Setting it in later ones would pull
  // the track away from where the player has scrolled it.
  if (firstScroll) {
    trackScroll->SetHorizontalPosition(passBundle->RewardPosition);
    firstScroll = false;
  }

  RefreshTasks();

  // The benefits of the better track.
  const int buffs[] = {pass ? pass->_PhyBuff() : 0,   pass ? pass->_ShopBuff() : 0,
                       pass ? pass->_BoxBuff() : 0,   0,
                       pass ? pass->_OrderBuff() : 0, 0};
  // The position in buffs is the number of the Fare node. Entries 3 and 5 are not percentages:
  // their zeros just keep the places, and an "unlocked" text stands there instead.
  // RefreshLocalization names the benefits in the same order, so the two lists must change
  // together.
  for (int i = 0; i < FARE_COUNT; ++i) {
    const UIElement fare = Part(Format("{0}/Content/Fare_{1}", kFares, i));
    SetShown(fare.Child("Lock"), !data.isVip);
    SetShown(fare.Child("Unlock"), data.isVip);
    std::string text;
    if (data.isVip) text = (i == 3 || i == 5) ? Localize("已解锁文本") : Format("{0}%", buffs[i]);
    fare.SetText("Unlock", text);
  }

  RefreshFinalDisplay(info);

  // With 30 levels and the player at 24, 6 are left: the offers of 1 and 5 show, and the offer of
  // 10 is hidden because it could not be given in full.
  const int left = top - level;
  for (const Ptr<UIBuyLevel>& offer : levels) {
    const bool fits = left >= offer->count;
    SetShown(offer->Root(), fits);
    if (fits) offer->Refresh(info, level);
  }
}

void View::PassStart::RefreshTasks() {
  PassTaskControl* tasks = Tasks();
  std::vector<std::pair<Ptr<TaskModel>, Ptr<PassTaskInfo>>> daily, weekly;
  if (tasks) {
    for (const Ptr<TaskModel>& record : tasks->CurTasks()) {
      const Ptr<PassTaskInfo> task = passBundle->PassInfo->GetTask(record->TaskIdNumber());
      // A record whose task is not in this season's table has nothing to show and is passed over.
      if (!task) continue;
      (task->PassTaskType == PassTaskType::DAY ? daily : weekly).emplace_back(record, task);
    }
  }
  // Completed tasks go after the others, each list keeping its order otherwise.
  const auto order = [](auto& list) {
    auto rest = list;
    list.clear();
    // Goes over the copy twice, taking the unfinished tasks first and the completed ones second.
    // With A and C completed, the list A, B, C, D becomes B, D, A, C.
    for (const bool completed : {false, true}) {
      for (const auto& entry : rest) {
        if ((entry.first->taskStuta == TaskStuta::Completed) == completed) list.push_back(entry);
      }
    }
  };
  order(daily);
  order(weekly);
  for (size_t i = 0; i < dayTasks.size(); ++i) {
    // Rows beyond the number of tasks are hidden; tasks beyond the number of rows are not shown.
    SetShown(dayTasks[i]->Root(), i < daily.size());
    if (i < daily.size()) dayTasks[i]->Refresh(*daily[i].first, *daily[i].second);
  }
  for (size_t i = 0; i < weekTasks.size(); ++i) {
    SetShown(weekTasks[i]->Root(), i < weekly.size());
    if (i < weekly.size()) weekTasks[i]->Refresh(*weekly[i].first, *weekly[i].second);
  }
  WarnetPassavant* pass = Pass();
  // The time comes from the bundle, like the other countdowns of this window, so they all agree
  // within one redraw.
  const int64_t now = passBundle->TimeStamp;
  // A refresh time already past, or no pass object, gives 0 and not a negative time.
  SetText(Format("{0}/DayTimeBg/Time", kTasks),
          TimeHelper::GetHaveDayTimeFormat(std::max<int64_t>(0, (pass ? pass->RefreshDayTimeStamp : 0) - now)));
  SetText(Format("{0}/WeekTimeBg/Time", kTasks),
          TimeHelper::GetHaveDayTimeFormat(std::max<int64_t>(0, (pass ? pass->RefreshWeekTimeStamp : 0) - now)));
  // Takes the place of the rows when there is no task of that kind at the moment.
  SetShown(Child(Format("{0}/DayText", kTasks)), daily.empty());
  SetShown(Child(Format("{0}/WeekText", kTasks)), weekly.empty());
}

void View::PassStart::RefreshFinalDisplay(const PassInfo& info) {
  SkinConfig::LoadConfig();
  const SkinInfo* skin = SkinConfig::Find(info.UltimatePrizeSkinId, info.Parameter1);
  // Without a matching skin the display keeps what it had.
  if (!skin) return;
  // The name of the last skeleton shown and the controller are kept in this object and handed over
  // at each redraw.
  ShowSkinSkeleton(*skin, Child(Format("{0}/SpineRoot", kDisplay)), Child(Format("{0}/EffectRoot", kDisplay)),
                   lastSpineRes, *spineUIController);
}

void View::PassStart::RefreshLocalization() {
  const auto set = [this](const std::string& path, std::string_view key) {
    // Each season names its own prefab, and one may lack some of these labels; a missing label is
    // skipped.
    if (TryChild(path)) SetText(path, Localize(key));
  };
  set(Format("{0}/RewardBtn/Text", kTabs), "奖励标签");
  set(Format("{0}/TaskBtn/Text", kTabs), "任务标签");
  set(Format("{0}/FareBtn/Text", kTabs), "福利标签");
  set(Format("{0}/GetVip/Get", kHeader), "购买按钮");
  set(Format("{0}/GetVip/Desc", kHeader), "VIP未购买文本");
  set(Format("{0}/GotVip/Desc", kHeader), "VIP购买后文本");
  set(Format("{0}/Power/Title", kTrackContent), "每天体力标题");
  set(Format("{0}/Power/Get", kTrackContent), "购买按钮");
  set(Format("{0}/Power/Receive", kTrackContent), "领取按钮");
  set(Format("{0}/Final/Desc", kTrackContent), "终极大奖文本");
  set(Format("{0}/Final/Receive", kTrackContent), "领取按钮");
  set(Format("{0}/DayTitle", kTasks), "每日任务");
  set(Format("{0}/WeekTitle", kTasks), "每周任务");
  set(Format("{0}/DayText", kTasks), "每日等待时间文本");
  set(Format("{0}/WeekText", kTasks), "每周等待时间文本");
  // In the order of the Fare nodes, the same as the percentages in Refresh: the third name, the
  // chest discount, goes with the chest buff.
  const char* const fares[] = {"体力倒计时加速", "商店倒计时加速", "宝箱折扣",
                               "相同底框",       "订单倒计时加速", "专属头像框"};
  for (int i = 0; i < FARE_COUNT; ++i) {
    set(Format("{0}/Content/Fare_{1}/Desc", kFares, i), fares[i]);
    set(Format("{0}/Content/Fare_{1}/Lock", kFares, i), "未解锁文本");
  }
  set(Format("{0}/Title/Text", kBuyPage), "购买等级标题");
  set(Format("{0}/Desc", kBuyPage), "等级文本说明");
  set(Format("{0}/Text", kDisplay), "终极大奖标题");
  set(Format("{0}/Text", kFares), "福利说明");
  set(Format("{0}/TaskTip/Content/Go", kTaskTip), "按钮前往");
}

// Refresh returns at once when there is no bundle, so nothing more is drawn on the prefab about to
// be destroyed.
void View::PassStart::Clean() { passBundle = nullptr; }

// Pages.

void View::PassStart::ShowPage(std::string_view page) {
  // The name must be one of these three, since any other would hide all the pages. The prize
  // display belongs to the reward page and comes and goes with it.
  const bool reward = page == "Reward", task = page == "Task", fare = page == "Fare";
  SetShown(Child("Content/RewardPanel"), reward);
  SetShown(Child("Content/TaskPanel"), task);
  SetShown(Child("Content/FarePanel"), fare);
  SetShown(Child("Content/DisplayPanel"), reward);
  const std::pair<const char*, bool> tabs[] = {{"Reward", reward}, {"Task", task}, {"Fare", fare}};
  for (const auto& [name, on] : tabs) {
    // Each tab has one picture for selected and another for not selected; exactly one of them
    // shows.
    SetShown(Child(Format("{0}/{1}On", kTabs, name)), on);
    SetShown(Child(Format("{0}/{1}Off", kTabs, name)), !on);
    ColourTab(name, on);
  }
}

// The dark purple of the other tabs would sink into the dark outline that the white label of the selected one needs.
void View::PassStart::ColourTab(std::string_view name, bool on) {
  const Ref<platform::Text> label = Child(Format("{0}/{1}Btn/Text", kTabs, name))->GetComponent<platform::Text>();
  // Read once, before the first SetUnderlay. Read later, it could be an outline this method has
  // already recoloured, and the selected tab would lose its dark one.
  if (!tabOutline) tabOutline = label->GetUnderlay();
  // Works on a copy, so the kept outline stays as the prefab had it.
  platform::Underlay outline = *tabOutline;
  if (!on) outline.color = kOffTabOutline;
  label->SetColor(on ? TITLE_ON : TITLE_OFF);
  label->SetUnderlay(outline);
}

void View::PassStart::OnRewardBtnClick() { ShowPage("Reward"); }

void View::PassStart::OnTaskBtnClick() {
  // Tasks are closed once the season is over, so the tap gives a message and the page does not
  // change.
  if (passBundle && passBundle->PassState == PassState::REWARD) return Toast(Localize("赛季已结束任务关闭文字提示"));
  ShowPage("Task");
}

void View::PassStart::OnFareBtnClick() { ShowPage("Fare"); }

void View::PassStart::SwitchToBuyLevel() {
  // The offers on this page are already filled, because Refresh redraws them whichever page is
  // showing.
  SetShown(Child("Content1"), true);
  SetShown(Child("Content"), false);
}

void View::PassStart::SwitchToNormal() {
  SetShown(Child("Content"), true);
  SetShown(Child("Content1"), false);
}

// Actions.

void View::PassStart::OnReceiveClick(int index, bool isVip, Vec3 position) {
  if (!passBundle || !passBundle->PassInfo || !passBundle->PassData) return;
  const std::vector<Ptr<PassPointItem>>& rows = passBundle->PassInfo->PointInfo();
  const PassData& data = *passBundle->PassData;
  // The index is used in two lists that can differ in length, so it is checked against both.
  if (index < 0 || index >= static_cast<int>(rows.size()) || index >= static_cast<int>(data.rewardRecords.size()))
    return;
  const PassPointItem& row = *rows[index];
  const RewardRecord& record = *data.rewardRecords[index];
  const PassRewardType type = isVip ? row.VipRewardType : row.FreeRewardType;
  const bool got = isVip ? record.vipGet : record.freeGet;
  const bool bubble = type == PassRewardType::ARTICLE || type == PassRewardType::CREATURE;
  // The same test by which the cell shows its claim tag. When it fails, the tap is taken as a
  // question about the reward, and the code below describes it.
  if (data.passScore >= row.Score && !got && (!isVip || data.isVip)) {
    // Articles and creatures are given a path from the cell to the header's bubble; for other
    // types both ends are zero.
    const Vec3 start = bubble ? position : Vec3(0);
    const Vec3 end = bubble ? Child(Format("{0}/BubbleTf", kHeader))->Position() : Vec3(0);
    const Vec3 screen = UIManager::GetInstance().UICamera()->WorldToScreenPoint(position);
    if (WarnetPassavant* pass = Pass()) pass->OnGetReward(index, isVip, screen, start, end);
    // Forced, so the cell shows the new state at once without waiting for the bundle to be marked.
    Refresh(true);
    return;
  }
  const int value = static_cast<int>(type);
  // Buffs and the head icon, types 3 to 20, open this window's own tip with the name and text of
  // the step. The frames, 100 and 101, show nothing. Articles, creatures and the currencies from
  // 1002 up go on to the common tip below.
  if (!bubble && value < 1002) {
    if (value < 3 || value > 20) return;
    const UIElement tip = Part(kRewardTip);
    tip.SetText("RewardTip/NameText", Localize(isVip ? row.VipNameKey : row.FreeNameKey));
    tip.SetText("RewardTip/DescText", Localize(isVip ? row.VipDescKey : row.FreeDescKey));
    ShowIcon(tip, "RewardTip/Icon", type, isVip ? row.VipRewardId : row.FreeRewardId);
    SetShown(tip.Root(), true);
    return;
  }
  Notify(MSG_UICOMMONTIPS_OPEN, static_cast<int64_t>(type), isVip ? row.VipRewardId : row.FreeRewardId,
         isVip ? row.VipToLocation : row.FreeToLocation, std::string());
}

void View::PassStart::OnGetPowerClick() {
  const Ref<Node> button = Child(Format("{0}/Power/Receive", kTrackContent));
  // The button moves with the track, so its place on the screen is worked out at the click.
  const Vec3 screen = UIManager::GetInstance().UICamera()->WorldToScreenPoint(button->Position());
  if (WarnetPassavant* pass = Pass()) pass->OnGetPower(screen);
  Refresh(true);
}

void View::PassStart::OnGetFinalRewardClick() {
  if (!passBundle || !passBundle->PassInfo || !passBundle->PassData) return;
  const PassData& data = *passBundle->PassData;
  // The tap can arrive while the claim tag is hidden, so the conditions are tested here before
  // anything is asked for.
  if (!data.isVip || data.passScore < passBundle->PassInfo->MaxScore || data.finalGet) return;
  if (WarnetPassavant* pass = Pass()) pass->OnGetFinalReward();
  Refresh(true);
}

void View::PassStart::OnGetVipClick() {
  // The better track is not sold after the season's end; the greyed buttons still answer with a
  // message.
  if (passBundle && passBundle->PassState == PassState::REWARD) return Toast(Localize("赛季已结束购买关闭文字提示"));
  OnClosePanel();
  UIManager::GetInstance().Open(UIDefine::UIPassPayView);
}

void View::PassStart::OnBuyLevelClick(int n) {
  if (!passBundle || !passBundle->PassInfo || !passBundle->PassData) return;
  const PassInfo& info = *passBundle->PassInfo;
  const std::vector<Ptr<PassPointItem>>& rows = info.PointInfo();
  // Counted from the score at the moment of the click.
  const int level = info.GetPointLevel(passBundle->PassData->passScore);
  int score = 0;
  // Adds up what the next n steps need, stopping at the end of the track. With steps at 100, 250
  // and 450 and a score of 130, one level costs 150 points and leads to 280: the step at 250 is
  // reached and the 30 points of progress are kept.
  for (int i = level; i < level + n && i < static_cast<int>(rows.size()); ++i) score += rows[i]->NeedScore;
  const int price = n == 10 ? info.BuyLevel3 : n == 5 ? info.BuyLevel2 : info.BuyLevel1;
  const Ptr<UIPureTextPopUpModel> popup = Make<UIPureTextPopUpModel>();
  popup->subType = UIPureTextPopUpModel::SubType::SHOW_TIP;
  popup->title = Localize("确认购买");
  popup->desc = Localize("购买等级");
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = static_cast<float>(price);
  popup->CoinObtainPath = BI::ObtainPath::通行证等级购买;
  // The points were worked out when the popup was made and are carried by the callback, so a
  // payment adds the amount that was offered. Without a payment nothing changes and the buying
  // page stays open.
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [this, score](bool paid) {
                                              if (!paid) return;
                                              if (WarnetPassavant* pass = Pass()) pass->OnBuyScore(score);
                                              Refresh(true);
                                              SwitchToNormal();
                                            }});
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void View::PassStart::OnTaskClick(const std::string& taskId, const Ref<Node>& anchor) {
  if (!passBundle || !passBundle->PassInfo || !passBundle->PassData) return;
  // A task that is no longer on the list of those on offer counts as not completed.
  bool completed = false;
  if (PassTaskControl* tasks = Tasks()) {
    for (const Ptr<TaskModel>& record : tasks->CurTasks()) {
      if (record->taskId == taskId) completed = record->taskStuta == TaskStuta::Completed;
    }
  }
  // An id that is not a number is looked up as -1; the code below allows for no task being found.
  const Ptr<PassTaskInfo> task = passBundle->PassInfo->GetTask(TryParseInt(taskId).value_or(-1));
  if (completed) return Toast(Localize("赛季任务完成飘字", task ? Localize(task->NameKey) : std::string()));
  const UIElement tip = Part(kTaskTip);
  tip.SetText("TaskTip/Content/Text", Localize(PassConfig::GetPassTask(taskId, "TaskTipKey")));
  if (anchor) tip.Child("TaskTip")->SetPosition(anchor->Position());
  const Ref<platform::Button> go = tip.Get<platform::Button>("TaskTip/Content/Go");
  // One button serves every task. Without clearing it, a tap would also run the jumps of the tasks
  // whose tips were opened earlier.
  go->onClick.Clear();
  // The id is copied into the callback, because the reference belongs to a row that Refresh may
  // give to another task while the tip is open.
  go->onClick.Add({this, [this, taskId] { OnTaskGoClick(taskId); }});
  SetShown(tip.Root(), true);
}

void View::PassStart::OnTaskGoClick(const std::string& taskId) {
  if (!passBundle || !passBundle->PassInfo) return;
  // Both cells must hold a number, and the focus must be above 0, for the task to have a place to
  // lead to.
  const std::optional<int> focus = TryParseInt(PassConfig::GetPassTask(taskId, "Focus"));
  const std::optional<int64_t> name = TryParseLong(PassConfig::GetPassTask(taskId, "FocusName"));
  // A task that leads nowhere does nothing.
  if (!focus || !name || *focus <= 0) return;
  // The window is closed by the callback handed to the guide and not here, whatever value the
  // guide reports.
  Notify(MSG_FOCUS_GUIDE, *focus, *name, PassConfig::GetPassTask(taskId, "TaskAimPara6"),
         Action<bool>{this, [this](bool) { OnClosePanel(); }});
}

void View::PassStart::OnShowFinal() {
  ShowPage("Reward");
  // The far end of the track, where Init put the final prize.
  trackScroll->SetHorizontalPosition(1);
  const Ref<Node> effect = TryChild(Format("{0}/Final/ui_passstart_ef_01", kTrackContent));
  if (effect) {
    // Switched off first, so that a node already showing is activated anew at each tap.
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void View::PassStart::OnClosePanel() {
  // Closing, going to the payment window, following a task and the end of the season all come
  // through here, so the bubble message is not missed on any of them. The flag is cleared before
  // sending, so one flag gives one message.
  if (WarnetPassavant* pass = Pass(); pass && pass->refreshForBubble) {
    pass->refreshForBubble = false;
    Notify(MSG_SHOP_BUBBLE_END);
  }
  UIManager::GetInstance().Close(UIDefine::UIPassStartView);
}

// The window.

void UIPassStartView::OnCtor() { presenter = MakePresenter<UIPassStartPresenter>(); }

void UIPassStartView::OnLoaded() { content = Child("Panel/Content"); }

void UIPassStartView::RefreshLocalization() {
  // The prefab is not there before the first opening, so OnOpen sets the texts itself once it has
  // made it.
  if (passStart) passStart->RefreshLocalization();
}

void UIPassStartView::OnOpen(const Ptr<IUIModel>&) {
  WarnetPassavant* pass = Pass();
  const Ptr<PassBundle> bundle = pass ? pass->CurPassBundle() : nullptr;
  if (!bundle || !bundle->PassInfo || !bundle->PassData) return;
  // Opening the window again while it is still showing keeps the existing content.
  if (!passStart) {
    if (const Ref<Node> node = ResourceManager::GetInstance().Instantiate(bundle->PassInfo->StartUIRes, content)) {
      passStart = Make<PassStart>(node, *this);
      // Init stores the bundle and makes the cells, and Refresh needs both. The redraw is forced
      // because the bundle may not be marked at this moment.
      passStart->Init(bundle);
      passStart->Refresh(true);
      passStart->RefreshLocalization();
    }
  }
  // Sent at each opening that has a bundle, also when the content was already there or the prefab
  // could not be made.
  BIEventHelper::SendPassPayBIEvent(bundle->PassInfo->Id, bundle->PassData->isVip,
                                    BI::StepOfBuySomething::打开系统界面);
}

void UIPassStartView::OnHide() {
  if (!passStart) return;
  passStart->Clean();
  // The node is destroyed before the wrapper is dropped, since the wrapper is what leads to it.
  // The next OnOpen finds no PassStart and builds a new one, with empty lists and the starting
  // scroll position.
  if (passStart->Root()) passStart->Root()->Destroy();
  passStart = nullptr;
}

void UIPassStartView::Update(float) { UpdateStartPrefab(); }

void UIPassStartView::UpdateStartPrefab() {
  // Not forced, so a frame in which nothing was marked costs no more than the checks at the top of
  // Refresh.
  if (passStart) passStart->Refresh(false);
}

}  // namespace fern
