/*
 * Runs the level race's star ranking window and the popup that hands over the reward by place. The
 * player's stars pick the first page: too few show the UnJoin page, enough show a waiting page
 * that requests the list and gives way to the list page once a readable answer arrives. Presenters
 * work from the race's entry, the kept answer and the reward tables. The pages share one
 * LevelRankController, whose ActivityId must be set before a page is entered. In the reward phase,
 * entering the list page takes the reached stages and then opens the popup.
 */
#include "ranking/views/level_rank_view.h"

#include <algorithm>
#include <cmath>

#include "account/user.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "net/net_work_helper.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/input/input_module.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "ranking/level_activity_control.h"
#include "ranking/messages.h"
#include "shop/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/ui_clock.h"

namespace fern {
namespace {

using platform::Node;

constexpr int kTimeout = 5000;
constexpr Color kSelfColor{160 / 255.0f, 72 / 255.0f, 31 / 255.0f, 1};
constexpr Color kOtherColor{43 / 255.0f, 69 / 255.0f, 113 / 255.0f, 1};

LevelActivityControl* Race() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelActivityControl.Get() : nullptr;
}

int TotalStar() {
  const LevelActivityControl* race = Race();
  return race ? race->TotalStar() : 0;
}

bool InRewardPhase(int activityId) {
  const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(activityId);
  return bundle && bundle->ActivityState == ActivityState::REWARD;
}

void SaveRace() {
  if (LevelActivityControl* race = Race()) race->SyncAndMarkRace();
}

// A missing node is skipped, so absent labels need no check at the callers.
void Text(const Ref<Node>& node, const std::string& text) {
  if (node) UIElement(node).SetText({}, text);
}

}  // namespace

// The pages.

void LevelRankStateBase::Create() {
  // Init runs once per page object, however often Create is called.
  if (_init) return;
  _init = true;
  Init();
}

void LevelRankStateBase::Init() {
  // An overriding Init has to call this one, because ShowOnly switches all three pages and does
  // not check for missing nodes.
  _unJoinTr = _target->Find("Panel/LevelRankView/UnJoin");
  _joinTr = _target->Find("Panel/LevelRankView/Join");
  _waitServerTr = _target->Find("Panel/LevelRankView/WaitServer");
}

void LevelRankStateBase::ShowOnly(const Ref<Node>& shown) const {
  for (const Ref<Node>& page : {_unJoinTr, _joinTr, _waitServerTr}) page->SetActive(page == shown);
}

void LevelRankUnJoinView::Init() {
  LevelRankStateBase::Init();
  _starSlider = _target->Find("Panel/LevelRankView/UnJoin/StarSlider");
  _countText = _target->Find("Panel/LevelRankView/UnJoin/CountText");
  _joinText = _target->Find("Panel/LevelRankView/UnJoin/JoinText");
}

void LevelRankUnJoinView::OnEnter() {
  LevelRankStateBase::OnEnter();
  ShowOnly(_unJoinTr);
  const int total = TotalStar();
  const int need = LevelRankController::JoinStar();
  // With 12 of 30 stars the bar stands at 0.4. A joining number of 0 or less shows a full bar and
  // avoids the division.
  UIElement(_starSlider).SetProgress({}, need > 0 ? static_cast<float>(total) / static_cast<float>(need) : 1);
  Text(_countText, Format("{0}/{1}", total, static_cast<float>(need)));
  const int activityId = Controller().ActivityId;
  const bool reward = InRewardPhase(activityId);
  Text(_joinText,
       reward ? Localize("排行榜界面文字key12") : Localize(TableRow("table_activity", activityId).Text("BBKey")));
  if (!reward) return;
  // Too few stars to be ranked: the race ends for this player with nothing to hand over.
  if (const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities)
    activities->OnCloseReward(LevelRankController::GetActivityBundle(activityId));
  // No list at all marks the race as ended without goods; the reward popup sends a list even when
  // it is empty.
  Notify(MSG_LEVEL_RANK_RECEIVE_REWARD_POST_SERVER, activityId, std::nullopt);
}

void LevelRankWaitServerView::Init() {
  LevelRankStateBase::Init();
  _waitText = _target->Find("Panel/LevelRankView/WaitServer/WaitText");
  _waitIcon = _target->Find("Panel/LevelRankView/WaitServer/WaitIcon");
  _presenter = Make<LevelRankWaitServerPresenter>(*this);
}

void LevelRankWaitServerView::OnEnter() {
  LevelRankStateBase::OnEnter();
  ShowOnly(_waitServerTr);
  Text(_waitText, Localize("排行榜界面文字key08"));
  _presenter->RequestServer();
}

void LevelRankWaitServerView::OnExecute() {
  LevelRankStateBase::OnExecute();
  // The step is a fixed angle per frame, so the icon turns faster at a higher frame rate.
  _waitIcon->Rotate(Vec3(0, 0, 1), _degreesPerFrame);
}

void LevelRankWaitServerPresenter::RequestServer() {
  const int activityId = _view->Controller().ActivityId;
  const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(activityId);
  // The pool id comes from ActivityInfo; without it no request goes out and the page stays on its
  // waiting text.
  if (!bundle || !bundle->ActivityInfo) return;
  NetWorkHelper::UserGetRequest(
      "activityRankingStarNew/getStarRankingList", kTimeout,
      {{"pool_id", std::to_string(bundle->ActivityInfo->LineId)}, {"act_id", std::to_string(activityId)}},
      {this, &LevelRankWaitServerPresenter::ReceiveServer});
}

// A failed or unreadable answer leaves the page waiting: the player may close the window.
void LevelRankWaitServerPresenter::ReceiveServer(ConnectStage stage, const std::string& response, int64_t) {
  if (stage != ConnectStage::Success || response.empty()) return;
  const std::optional<LevelRankServerData> data = LevelRankServerDataTool::GetData(response);
  if (!data || !data->result || !data->result->rankingList) return;
  LevelRankController& controller = _view->Controller();
  // The answer is stored before the page changes, because the list page takes its rows and
  // count-down from the controller.
  controller.AddServerData(controller.ActivityId, *data);
  SaveRace();
  _view->SetToState(RankState::Join);
}

// A row of the list.

LevelRankItemView::LevelRankItemView(const Ref<Node>& node, const Ref<ScoreRankItemRewardPreview>& preview)
    : _tr(node), _scrollRankItemRewardPreview(preview) {
  // The children are the badges of the first places, in order: child 0 belongs to place 1.
  _topThree = node->Find("TopThree")->ChildList();
  UIElement(node).OnClick("Reward/RewardIcon", {this, &LevelRankItemView::RewardOnClick});
}

void LevelRankItemView::RewardOnClick() {
  if (_scrollRankItemRewardPreview)
    _scrollRankItemRewardPreview->RewardPreview(_data.rewardDropId, _tr->Find("Reward/RewardIcon"));
}

void LevelRankItemView::Refresh(const LevelRankItemData& data) {
  // The copy serves RewardOnClick, which needs the drop id of the row shown last in this recycled
  // node.
  _data = data;
  const UIElement row(_tr);
  const int place = data.levelRank.ranking;
  for (size_t i = 0; i < _topThree.size(); ++i) _topThree[i]->SetActive(place == static_cast<int>(i) + 1);
  // Places with a badge show no number: with three badges, numbers begin at place 4.
  row.Show("RankText", place > static_cast<int>(_topThree.size()));
  row.SetText("RankText", place);
  for (const char* part : {"BG1", "TimeIcon1", "Split1"}) row.Show(part, !data.isSelf);
  for (const char* part : {"BG2", "TimeIcon2", "Split2"}) row.Show(part, data.isSelf);
  row.SetText("NameText", data.roleName);
  // The six head pictures repeat: id 6 gives 6, id 7 starts again at 1. The own row and ids below
  // 1 take the default, which also keeps the remainder from going negative.
  row.SetSprite("HeadIconPart/img_Head", data.isSelf || data.levelRank.head_icon_id < 1
                                             ? std::string("ui_head_default")
                                             : Format("ui_rank_head_{0}", 1 + (data.levelRank.head_icon_id - 1) % 6));
  // A recycled node may still hold another place's sprite. A place beyond the thresholds brings no
  // icon name, but its drop id is then -1 and the next line hides the icon.
  if (!data.rewardIcon.empty()) row.SetSprite("Reward/RewardIcon", data.rewardIcon);
  row.Show("Reward/RewardIcon", data.rewardDropId > 0);
  row.SetText("StarText", data.star);
  std::string time = TimeHelper::GetHaveDayTimeFormat(data.time);
  if (time.size() > 7) time.resize(7);
  row.SetText("TimeText", time);
  const Color color = data.isSelf ? kSelfColor : kOtherColor;
  for (const char* text : {"RankText", "NameText", "StarText", "TimeText"})
    row.Get<platform::Text>(text)->SetColor(color);
  row.Show("ui_Rank_01", false);
}

// The pinned own row.

void LevelRankAutomaticSelfView::Refresh(const Ref<Node>& joinPanel) {
  _target = joinPanel;
  _selfRect = joinPanel->Find("Self");
}

void LevelRankAutomaticSelfView::ResetSelfView(OutsideType outsideType) {
  // RefreshItem reports the position for each row it fills, so work is done only when the side
  // changes.
  if (outsideType == _outsideType) return;
  _outsideType = outsideType;
  Follow(outsideType);
}

void LevelRankAutomaticSelfView::Follow(OutsideType outsideType) {
  if (!_selfView || !_selfView->Tr()) return;
  const Ref<Node>& row = _selfView->Tr();
  // The pinned row stands in for the real one only while that is scrolled out at either end of the
  // list.
  const bool shown = outsideType == OutsideType::TopOrLeft || outsideType == OutsideType::BottomOrRight;
  row->SetActive(shown);
  if (!shown) return;
  const float s = outsideType == OutsideType::TopOrLeft ? 1.0f : -1.0f;
  const float h1 = _selfRect->GetComponent<platform::RectLayout>()->Height();
  const Ref<platform::RectLayout> rect = row->GetComponent<platform::RectLayout>();
  // For a row anchored at the centre, the shift puts it flush with the panel's edge: a panel 600
  // high and a row 100 high give 300 - 50 = 250, upwards at the top and downwards at the bottom.
  rect->SetAnchoredPosition(Vec2(0, s * (h1 / 2) - s * (rect->Height() / 2)));
}

void LevelRankAutomaticSelfView::Hide() {
  if (_selfView && _selfView->Tr()) _selfView->Tr()->SetActive(false);
}

// The star track.

LevelRankRewardItemView::LevelRankRewardItemView(const Ref<Node>& node, const Action<>& clickCallBack)
    : _tr(node), _clickCallBack(clickCallBack) {
  UIElement(node).OnClick({}, {this, &LevelRankRewardItemView::OnClick});
}

void LevelRankRewardItemView::OnClick() {
  if (_clickCallBack) _clickCallBack();
}

void LevelRankRewardItemView::Refresh(const LevelRankRewardItemData& data) {
  _data = data;
  if (const Ref<platform::RectLayout> rect = _tr->GetComponent<platform::RectLayout>())
    rect->SetAnchoredPosition(Vec2(data.anchorPos));
  const UIElement item(_tr);
  const RankNumberRewardData& reward = data.rewardData;
  item.SetItem("BG/Icon", reward.tableId, reward.itemType);
  item.SetItem("BG/IconGray", reward.tableId, reward.itemType);
  item.SetGrey("BG/IconGray", true);
  item.SetText("countText", Format("x{0}", reward.count));
  item.SetText("StartText", static_cast<int>(data.stageMaxStart));
  // Three looks follow: reached and untaken is coloured and animated, taken is grey with a mark,
  // and not yet reached is grey without one.
  const bool grey = reward.received || !reward.enableReceive;
  item.Show("BG/IconGray", grey);
  item.Show("BG/Icon", !grey);
  item.Show("BG/mark", reward.received);
  if (const Ref<platform::ClipPlayer> clips = _tr->GetComponent<platform::ClipPlayer>()) {
    if (reward.enableReceive && !reward.received) {
      clips->Play("UIScoreRank");
    } else {
      // Stopped explicitly, because the same item is refreshed again right after its reward is
      // taken, with the clip still running.
      clips->Stop();
    }
  }
}

void LevelRankRewardItemView::Destroy() {
  if (_tr) _tr->Destroy();
}

LevelRankEntityData* StarRewardPresenter::GetEntityData() const {
  return LevelRankController::GetEntity(_levelRankController->ActivityId);
}

int StarRewardPresenter::CurrentStart() const { return TotalStar(); }

bool StarRewardPresenter::EnableReceiveReward() const { return InRewardPhase(_levelRankController->ActivityId); }

void StarRewardPresenter::Calculate(float width) {
  const int activityId = _levelRankController->ActivityId;
  const int groupId = LevelRankController::GroupId(activityId);
  const std::optional<std::string> key = RankRewardTableData::GetKey(groupId);
  const LevelRankEntityData* entry = GetEntityData();
  // Returning here keeps the stages and bar of the previous calculation, since both are reset only
  // below.
  if (groupId < 1 || !key || key->empty() || !entry) return;
  const std::vector<int> thresholds = ActivityNumberRewardTool::GetStageArr(*key);
  const int n = static_cast<int>(thresholds.size());
  _dataList.clear();
  _sliderValue = 0;
  const float s = static_cast<float>(CurrentStart());
  for (int k = 0; k < n; ++k) {
    // Stages share nine tenths of the width equally, whatever the gaps between their thresholds.
    LevelRankRewardItemData stage(k, width * 0.9f / static_cast<float>(n));
    stage.activityId = entry->ActivityId;
    stage.stageMinStart = k == 0 ? 0.0f : static_cast<float>(thresholds[k - 1]);
    stage.stageMaxStart = static_cast<float>(thresholds[k]);
    // GetReward counts stages from 1, while k and StageReceivedMax count from 0.
    stage.rewardData =
        ActivityNumberRewardTool::GetReward(*key, k + 1, stage.stageMaxStart, s, entry->StageReceivedMax);
    const float span = stage.stageMaxStart - stage.stageMinStart;
    // Each stage adds its filled part of an equal share. Thresholds 10, 30, 60 and 20 stars give
    // 0.3 + 0.3 * 10/20 + 0 = 0.45; the clamp stops a later stage from subtracting. A stage no
    // higher than the one before counts as full, which avoids dividing by zero.
    _sliderValue +=
        (0.9f / static_cast<float>(n)) * std::clamp(span > 0 ? (s - stage.stageMinStart) / span : 1.0f, 0.0f, 1.0f);
    _dataList.push_back(stage);
  }
  // The shares add up to 0.9 at most, so reaching the last threshold fills the remaining tenth.
  if (n > 0 && s >= static_cast<float>(thresholds.back())) _sliderValue = 1;
}

// Every stage reached and not yet taken goes to the map in a bubble, lowest first; the entry remembers the highest.
// The goods and the mark are saved together once all are taken.
void StarRewardPresenter::ReceiveReward(StarRewardView& view) {
  const MapTransfer* map = GameServer::GetInstance().mapProxy.Get();
  // Level 0 stands for no open map.
  const int levelId = map ? map->LevelId() : 0;
  bool taken = false;
  for (LevelRankRewardItemData& stage : _dataList) {
    RankNumberRewardData& reward = stage.rewardData;
    // The flags set below make a second tap pass over the stages taken in this window.
    if (!reward.enableReceive || reward.received) continue;
    LevelRankEntityData* entry = LevelRankController::GetEntity(stage.activityId);
    if (!entry) continue;
    // The second position is the stage's item when it has been built, otherwise the bubble itself.
    const Vec3 to = stage.index < static_cast<int>(view.ItemList().size())
                        ? view.ItemList()[stage.index]->Tr()->Position()
                        : view.BubblePos();
    Notify(MSG_SHOP_BUBBLE, static_cast<UIShopBubbleType>(1), reward.tableId, reward.itemType, reward.count, levelId,
           view.BubblePos(), to);
    _receiveReward = true;
    reward.enableReceive = false;
    reward.received = true;
    // The mark only rises: from 0, taking the stages with index 1 and 2 leaves 2, which counts
    // everything up to index 2 as received.
    entry->StageReceivedMax = std::max(entry->StageReceivedMax, stage.index);
    taken = true;
  }
  if (!taken) return;
  SaveRace();
  SaveStageClaim(GameConstants::STORAGE_TABLE_LEVELACTIVITY);
}

void StarRewardPresenter::Hide() {
  // The closing message goes out only if this window has sent a bubble.
  if (_receiveReward) Notify(MSG_SHOP_BUBBLE_END);
}

StarRewardView::StarRewardView(LevelRankController& controller, const Ref<Node>& target)
    : _starRewardPresenter(controller) {
  const Ref<Node> parent = target->Find("Panel/LevelRankView/Join/RewardParent");
  _itemLayoutTr = parent->Find("ItemLayout");
  _itemTr = _itemLayoutTr->Find("Item0");
  _startSlider = parent->Find("StartSlider");
  _starText = parent->Find("StarText");
  _bubble = parent->Find("Bubble");
  _rankRewardFrom = parent->Find("RankRewardFrom");
}

void StarRewardView::Refresh() {
  // The order matters: the bar and the items read what Calculate stores, and an automatic claim
  // needs the items in place for the bubbles' positions. In the reward phase no tap is needed.
  _starRewardPresenter.Calculate(_itemLayoutTr->GetComponent<platform::RectLayout>()->Width());
  UIElement(_startSlider).SetProgress({}, _starRewardPresenter.SliderValue());
  Text(_starText, std::to_string(_starRewardPresenter.CurrentStart()));
  SetItem();
  if (_starRewardPresenter.EnableReceiveReward()) OnClickReceive();
}

void StarRewardView::Update() {
  for (const Ptr<LevelRankRewardItemView>& item : _itemList) item->Update();
}

void StarRewardView::SetItem() {
  LayOutStageTrack(_starRewardPresenter.DataList(), _itemList, _itemLayoutTr, [this](int index) { CreateItem(index); });
}

void StarRewardView::CreateItem(int index) {
  // All items share one handler, so tapping any of them takes every reached stage, not just the
  // one tapped.
  _itemList.push_back(Make<LevelRankRewardItemView>(StageTrackRow(index, _itemLayoutTr, _itemTr),
                                                    Action<>(this, [this] { OnClickReceive(); })));
}

void StarRewardView::OnClickReceive() {
  _starRewardPresenter.ReceiveReward(*this);
  // Redrawn from the changed flags, without calculating the stages anew.
  RefreshStageTrack(_starRewardPresenter.DataList(), _itemList);
}

Vec3 StarRewardView::BubblePos() const { return _bubble->Position(); }

// The list page.

void LevelRankJoinStatePresenter::GetRankData() {
  // Rebuilds the rows from the kept answer. Without a valid group, a reward key or a list, the
  // page is left with no rows.
  _dataList.clear();
  const int activityId = _levelRankController->ActivityId;
  const int groupId = LevelRankController::GroupId(activityId);
  const std::optional<std::string> key = RankRewardTableData::GetKey(groupId);
  if (groupId < 1 || !key || key->empty()) return;
  const LevelRankServerData* reply = _levelRankController->GetServerData(activityId);
  if (!reply || !reply->result || !reply->result->rankingList) return;
  const std::string self(User::GetUID());
  for (const LevelRank& row : *reply->result->rankingList) {
    // An empty user id of the player matches no row, so a row that lacks an id is not taken for
    // the player's.
    LevelRankItemData item{.isSelf = !self.empty() && row.user_id == self, .levelRank = row.Clone()};
    if (item.isSelf) {
      _selfRank = row.ranking;
      if (LevelRankEntityData* entry = LevelRankController::GetEntity(activityId)) {
        // The place is written to the saved entry because the final popup pays by that value, not
        // by the list.
        entry->Rank = row.ranking;
        entry->Star = row.star_num;
        SaveRace();
      }
    }
    // A player who never chose a name is listed without one; the own row says who it is.
    item.roleName = ListedName(item.isSelf, row.nick_name);
    if (const int level = RankRewardTool::RankToLevel(row.ranking); level > 0)
      item.rewardIcon = RankingArt::GiftBox(level);
    item.star = row.star_num;
    item.time = row.play_time_long;
    // A place without a reward gets -1, which hides the icon in the row.
    item.rewardDropId = RankRewardTool::CalculateRewardDropId(groupId, row.ranking);
    _dataList.push_back(std::move(item));
  }
  std::ranges::sort(_dataList, [](const LevelRankItemData& a, const LevelRankItemData& b) {
    return a.levelRank.ranking < b.levelRank.ranking;
  });
  // Looked up after the sort, as sorting moves the rows.
  for (size_t i = 0; i < _dataList.size(); ++i) {
    if (_dataList[i].isSelf) _selfIndex = static_cast<int>(i);
  }
}

void LevelRankJoinStatePresenter::Update(LevelRankJoinStateView& view, float deltaTime) {
  // The answer is picked up once and starts the count-down; Clear drops the pointer, so the next
  // showing starts it afresh.
  if (!_levelRankServerData) {
    _levelRankServerData = _levelRankController->GetServerData(_levelRankController->ActivityId);
    if (!_levelRankServerData) return;
    _countDown.Start(_levelRankServerData->result);
  }
  if (_countDown.Tick(deltaTime)) view.RefreshTime(_countDown.Text());
}

void LevelRankJoinStatePresenter::Clear() {
  _levelRankServerData = nullptr;
  _countDown.Clear();
}

LevelRankJoinStateView::LevelRankJoinStateView(LevelRankController& controller, const Ref<Node>& target)
    : LevelRankStateBase(controller, target), _presenter(controller) {}

void LevelRankJoinStateView::Init() {
  LevelRankStateBase::Init();
  _refreshTitleText = _target->Find("Panel/LevelRankView/Join/Refresh/Title");
  _refreshTimeText = _target->Find("Panel/LevelRankView/Join/Refresh/TimeText");
  _scrollRect = _target->Find("Panel/LevelRankView/Join/ScrollView");
  recycleScrollView = _scrollRect->GetComponent<RecycleScrollView>();
  recycleScrollView->Init({this, &LevelRankJoinStateView::RefreshItem}, {this, &LevelRankJoinStateView::HideItem});
  _selfParent = _target->Find("Panel/LevelRankView/Join/Self");
  _starRewardView = Make<StarRewardView>(Controller(), _target);
  // The preview is made here, before the rows exist, since each row is given it on creation.
  _scoreRankItemRewardPreview = Make<ScoreRankItemRewardPreview>(_joinTr);
  _levelRankAutomaticSelfView = Make<LevelRankAutomaticSelfView>();
}

void LevelRankJoinStateView::SetData() { _presenter.SetData(); }

void LevelRankJoinStateView::Listen(bool on) {
  // The flag keeps adding and removing paired, so entering twice leaves one listener and hiding
  // twice removes nothing more.
  if (on == listening) return;
  listening = on;
  if (on) {
    AddEventListener(MSG_FINGER_GESTURE_DOWN, {this, &LevelRankJoinStateView::OnGestureDown});
  } else {
    RemoveEventListener(MSG_FINGER_GESTURE_DOWN, {this, &LevelRankJoinStateView::OnGestureDown});
  }
}

void LevelRankJoinStateView::OnEnter() {
  LevelRankStateBase::OnEnter();
  ShowOnly(_joinTr);
  Listen(true);
  _levelRankAutomaticSelfView->Refresh(_joinTr);
  // In the reward phase this already takes the reached stages, ahead of the reward by place that
  // the popup below hands over.
  _starRewardView->Refresh();
  RefreshRank();
  Text(_refreshTitleText, Localize("排行榜界面文字key04"));
  // The stored side goes back to InView together with the hiding. ResetSelfView acts only on a
  // change, so a stale side would keep the pinned row hidden when it is needed.
  if (_levelRankAutomaticSelfView->Outside() != OutsideType::InView) {
    _levelRankAutomaticSelfView->SetOutside(OutsideType::InView);
    _levelRankAutomaticSelfView->Hide();
  }
  const int activityId = Controller().ActivityId;
  LevelRankEntityData* entry = LevelRankController::GetEntity(activityId);
  // Only an unpaid entry opens the popup, so returning to the page after payment shows the list
  // alone.
  if (InRewardPhase(activityId) && entry && !entry->RewardReceive) {
    const Ptr<UILevelRankModel> model = Make<UILevelRankModel>();
    model->activityBundle = LevelRankController::GetActivityBundle(activityId);
    model->groupId = LevelRankController::GroupId(activityId);
    model->entityData = entry;
    UIManager::GetInstance().Open(UIDefine::UILevelRankRewardView, model);
  }
}

void LevelRankJoinStateView::RefreshRank() {
  recycleScrollView->HideItemList();
  recycleScrollView->RefreshItemList(static_cast<int>(_presenter.DataList().size()), true);
  if (!_selfView) {
    // The pinned row is a ready child of the Self node, wrapped once and refilled on later
    // entries.
    const Ref<Node> pinned = _selfParent->ChildCount() > 0 ? _selfParent->Child(0) : nullptr;
    if (pinned) _selfView = Make<LevelRankItemView>(pinned, _scoreRankItemRewardPreview);
  }
  if (!_selfView) return;
  const std::vector<LevelRankItemData>& rows = _presenter.DataList();
  // When the index fits no row, the pinned row keeps its earlier contents.
  if (_presenter._selfIndex >= 0 && _presenter._selfIndex < static_cast<int>(rows.size()))
    _selfView->Refresh(rows[_presenter._selfIndex]);
  _levelRankAutomaticSelfView->SetSelfView(_selfView);
}

void LevelRankJoinStateView::RefreshItem(Ref<Node> item, int index) {
  const std::vector<LevelRankItemData>& rows = _presenter.DataList();
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    Logger::LogError(Format("LevelRank out range:index:{0}  dataCount:{1}", index, rows.size()));
    return;
  }
  // Nodes are reused as the list scrolls. Each gets one view, found by its address, so the click
  // handler is attached once and only the data change.
  Ptr<LevelRankItemView>* found = _itemDic.Find(item.Get());
  if (!found) {
    _itemDic.Set(item.Get(), Make<LevelRankItemView>(item, _scoreRankItemRewardPreview));
    found = _itemDic.Find(item.Get());
  }
  (*found)->Index = index;
  (*found)->Refresh(rows[index]);
  // Rows are filled as the list moves, which makes this the moment to see whether the own row has
  // left the view.
  const OutsideType outside = recycleScrollView->GetItemOutsideType(_presenter._selfIndex);
  _levelRankAutomaticSelfView->ResetSelfView(outside);
}

void LevelRankJoinStateView::OnGestureDown(Vec2 screen) { _scoreRankItemRewardPreview->OnGestureDown(screen); }

void LevelRankJoinStateView::RefreshTime(const std::string& text) { Text(_refreshTimeText, text); }

void LevelRankJoinStateView::OnExecute() {
  LevelRankStateBase::OnExecute();
  _presenter.Update(*this, platform::Clock::DeltaTime());
  _starRewardView->Update();
}

void LevelRankJoinStateView::OnHide() {
  LevelRankStateBase::OnHide();
  _scoreRankItemRewardPreview->HidePreview();
  _starRewardView->Hide();
  _levelRankAutomaticSelfView->Hide();
  // Without this the hidden page would go on receiving gestures.
  Listen(false);
  _presenter.Clear();
}

// The page machine.

LevelRankStateMachine::LevelRankStateMachine(LevelRankController& controller, const Ref<Node>& root) {
  SetPages({Make<LevelRankUnJoinView>(controller, root), Make<LevelRankWaitServerView>(controller, root),
            Make<LevelRankJoinStateView>(controller, root)});
}

// The ranking half.

void LevelRankPresenter::RefreshTime(bool force) {
  const double now = platform::Clock::RealTimeSinceStartup();
  // Update calls this each frame, but the text is written at most once a second; opening the
  // window forces it at once.
  if (!force && now - lastTime < 1) return;
  lastTime = now;
  const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(_levelRankController->ActivityId);
  _levelRankView->SetTime(TimeHelper::GetHaveDayTimeFormat(bundle ? bundle->LeftTime : 0));
}

LevelRankView::LevelRankView() { presenter = Make<LevelRankPresenter>(*this, _levelRankController); }

void LevelRankView::OnLoaded(const Ref<Node>& root) {
  _timeTitleText = root->Find("Panel/LevelRankView/CountDown/CountDownTitle");
  _timeText = root->Find("Panel/LevelRankView/CountDown/CountDownText");
  _uiClock = root->Find("Panel/LevelRankView/CountDown/UIClock");
  _levelRankStateMachine = Make<LevelRankStateMachine>(_levelRankController, root);
}

void LevelRankView::OnOpen(const Ptr<UIActivityModel>& model) {
  _model = model;
  const Ptr<ActivityBundle>& bundle = model->activityBundle;
  // The id is set first, since the controller's Init and the activity lookups below go by it. A
  // bundle without ActivityInfo must carry ActivityData.
  _levelRankController.ActivityId = bundle->ActivityInfo ? bundle->ActivityInfo->Id : bundle->ActivityData->activityId;
  _levelRankController.Init();
  RefreshLocalization();
  presenter->RefreshTime(true);
  if (const Ref<UIClock> clock = _uiClock->GetComponent<UIClock>()) clock->StartTurn();
  const int total = TotalStar();
  const int need = LevelRankController::JoinStar();
  if (LevelRankEntityData* entry = LevelRankController::GetEntity(_levelRankController.ActivityId)) {
    // Joining is judged afresh at each opening: with 30 stars needed, 30 joins and 29 does not.
    // The page chosen below uses the same comparison.
    entry->Join = total >= need;
    SaveRace();
  }
  _levelRankStateMachine->ChangeState(total < need ? RankState::UnJoin : RankState::WaitServer);
}

void LevelRankView::Update(float) {
  presenter->RefreshTime(false);
  _levelRankStateMachine->OnExecute();
}

void LevelRankView::OnHide() {
  // The pages are hidden first, while the shared controller still holds its data.
  if (_levelRankStateMachine) _levelRankStateMachine->OnHide();
  _levelRankController.Clear();
}

// Once the race has ended, the count-down is to the close of its prizes, not to its end.
void LevelRankView::RefreshLocalization() {
  Text(_timeTitleText,
       Localize(InRewardPhase(_levelRankController.ActivityId) ? "排行榜界面文字key03结算" : "排行榜界面文字key03"));
}

void LevelRankView::OnDestroy() {
  if (_levelRankStateMachine) _levelRankStateMachine->OnDestory();
}

void LevelRankView::SetTime(const std::string& text) { Text(_timeText, text); }

// The final-reward popup.

void LevelRankRewardItem::Refresh(const DropEntityData& drop) {
  const UIElement item(_tr);
  item.SetItem("IconBG/Icon", drop.tableId, drop.dropItemType);
  item.SetText("CountText", drop.productCount);
}

void LevelRankRewardItem::Destroy() {
  if (_tr) _tr->Destroy();
}

void UILevelRankRewardPresenter::RequestData() {
  UIPresenter::RequestData();
  // An entry already paid ends here, before anything is rolled: CalculateReward makes a new roll
  // at each call.
  if (!_uiLevelRankModel || _uiLevelRankModel->groupId < 1 || !_uiLevelRankModel->entityData ||
      _uiLevelRankModel->entityData->RewardReceive)
    return;
  View().RefreshReward(
      RankRewardTool::CalculateReward(_uiLevelRankModel->groupId, _uiLevelRankModel->entityData->Rank));
}

void UILevelRankRewardView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UILevelRankRewardPresenter>();
}

void UILevelRankRewardView::OnLoaded() { _itemTr = Child("Panel/ScrollView/Viewport/Content/Item"); }

void UILevelRankRewardView::RefreshLocalization() {
  SetText("Panel/TitleText", Localize("排行榜界面文字key09"));
  SetText("Panel/InfoText", Localize("排行榜界面文字key10"));
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UILevelRankRewardView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  // The model is kept before the request, because RequestData leads straight to RefreshReward,
  // which reads the activity id from it.
  _uiLevelRankModel = args.As<UILevelRankModel>();
  presenter->SetData(_uiLevelRankModel);
  presenter->RequestData();
}

void UILevelRankRewardView::CreateItem(const DropEntityData& drop) {
  // Item is the pattern; each drop gets a copy under the same parent, and DestroyItem removes only
  // the copies.
  const Ptr<LevelRankRewardItem> item = Make<LevelRankRewardItem>(RowCopy(_itemTr, _itemTr->Parent()));
  item->Refresh(drop);
  _itemList.push_back(item);
}

// The goods are handed over as the popup shows them, not as it closes.
void UILevelRankRewardView::RefreshReward(const std::vector<DropEntityData>& drops) {
  // Rows of an earlier showing go first, so none are listed twice.
  DestroyItem();
  for (const DropEntityData& drop : drops) CreateItem(drop);
  const Ptr<ActivityBundle> bundle = _uiLevelRankModel ? _uiLevelRankModel->activityBundle : nullptr;
  // The bundle's id comes first, then the entry's, and 0 when the model has neither.
  const int activityId = bundle && bundle->ActivityInfo ? bundle->ActivityInfo->Id
                         : _uiLevelRankModel && _uiLevelRankModel->entityData
                             ? _uiLevelRankModel->entityData->ActivityId
                             : 0;
  Notify(MSG_LEVEL_RANK_RECEIVE_REWARD_POST_SERVER, activityId, std::optional<std::vector<DropEntityData>>(drops));
  // Saved after the message, so that what its handlers have changed in the race's record by then
  // is written too.
  SaveRace();
}

void UILevelRankRewardView::DestroyItem() {
  for (const Ptr<LevelRankRewardItem>& item : _itemList) item->Destroy();
  _itemList.clear();
}

void UILevelRankRewardView::OnHide() {
  DestroyItem();
  // Taking the model out makes a second hide find none, so the activity's reward is closed once
  // per showing.
  const Ptr<UILevelRankModel> model = std::exchange(_uiLevelRankModel, nullptr);
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  if (activities && model && model->activityBundle) activities->OnCloseReward(model->activityBundle);
}

}  // namespace fern
