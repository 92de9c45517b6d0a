/*
 * Drives the score ranking window: a page for players short of the joining score, a page that
 * waits for the server's list, and the list itself with stage rewards above it. Opening the window
 * records the activity id in the player's ScoreRankStorageProxy, and the helpers at the top find
 * the bundle, score and phase through that id, so it has to be set before anything is drawn. The
 * waiting page asks for the score, then for the ranking, stores the reply in the proxy and
 * switches to the list page, which builds its rows from there. Rows are pooled views sorted into
 * zones by how the grading will move, and a second copy of the player's own row is pinned to an
 * edge while the original is scrolled out of sight. Claimed stages and the player's own place are
 * written back to the proxy's entry and saved.
 */
#include "ranking/views/ui_score_rank_view.h"

#include <algorithm>
#include <cmath>

#include "account/user.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "map/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "net/net_work_helper.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/scene.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "ranking/messages.h"
#include "ranking/score_rank_storage_proxy.h"
#include "shop/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/pools/pool_manager.h"
#include "ui/widgets/ui_clock.h"

namespace fern {
namespace {

using platform::Node;

constexpr int kTimeout = 5000;
constexpr int kPoolCapacity = 30;
// Colours of a row's place, name and score text, written as 0-255 channels and scaled to 0-1: 160
// / 255.0f is about 0.627. The float divisor matters, since an integer division would give 0.
constexpr Color kSelfColor{160 / 255.0f, 72 / 255.0f, 31 / 255.0f, 1};
constexpr Color kOtherColor{43 / 255.0f, 69 / 255.0f, 113 / 255.0f, 1};

// Null while there is no player, so callers test it. The pointer belongs to the player and is
// looked up again on each use instead of being kept.
ScoreRankStorageProxy* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->scoreRankStorageProxy.Get() : nullptr;
}

OperationalActivities* Activities() { return GameServer::GetInstance().operationalActivities.Get(); }

// Reads the id that UIScoreRankView::OnOpen wrote, or 0 without a player.
int CurrentActivityId() {
  const ScoreRankStorageProxy* store = Store();
  return store ? store->ActivityId : 0;
}

Ptr<ActivityBundle> CurrentBundle() { return ScoreRankStorageProxy::GetActivityBundle(CurrentActivityId()); }

bool InRewardPhase() {
  const Ptr<ActivityBundle> bundle = CurrentBundle();
  return bundle && bundle->ActivityState == ActivityState::REWARD;
}

// A missing bundle or missing activity data counts as a score of 0, so callers need no check of
// their own.
int CurrentScore() {
  const Ptr<ActivityBundle> bundle = CurrentBundle();
  return bundle && bundle->ActivityData ? bundle->ActivityData->activityScore : 0;
}

// RankUp and RankKeep of the reward row that applies to the current activity's group; nothing without one.
std::optional<std::pair<int, int>> Zones() {
  ScoreRankStorageProxy* store = Store();
  if (!store) return std::nullopt;
  // A group below 1 has no reward table row, so it ends in nothing, the same as an absent or empty
  // key.
  const int type = store->GroupId(CurrentActivityId());
  const std::optional<std::string> key = RankRewardTableData::GetKey(type);
  if (type < 1 || !key || key->empty()) return std::nullopt;
  const TableRow row(RankRewardTableData::_tableName, *key);
  // RankKeep is floored at 0, so the middle zone can be empty but never has a negative length that
  // would put the start of the lower zone inside the upper one.
  return std::pair(row.Int("RankUp", 0), std::max(0, row.Int("RankKeep", 0)));
}

void Text(const Ref<Node>& node, const std::string& text) {
  if (node) UIElement(node).SetText({}, text);
}

// From a node of the interface to a point of another node's rect.
Vec2 LocalPointOf(const Ref<Node>& node, const Ref<Node>& into) {
  // Goes by way of the screen because the two nodes need not share a parent: world position to
  // screen point, then screen point to the target rect's own coordinates, both with the interface
  // camera.
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  const Vec3 screen = camera->WorldToScreenPoint(node->Position());
  return into->GetComponent<platform::RectLayout>()->ScreenToLocal(Vec2(screen), camera.Get());
}

// Resets scale, position and rotation after the move, so a clone or a recycled row keeps nothing
// from where it was before. Quaternion(1, 0, 0, 0) is the identity, with w first.
void Place(const Ref<Node>& node, const Ref<Node>& parent) {
  node->SetParent(parent, false);
  node->SetLocalScale(Vec3(1));
  node->SetLocalPosition(Vec3(0));
  node->SetLocalRotation(platform::Quaternion(1, 0, 0, 0));
}

}  // namespace

// A grading without a table row falls back to the first badge, so the sprite name is not left
// empty for it.
std::string RankingArt::GradingBadge(int grading) {
  const TableRow row("table_ranking_rank", grading);
  return row ? row.Text("RankIcon") : std::string("ui_rank_badge_1");
}

// Levels outside 1 to 6 are pulled to the nearest end: 0 gives ui_rank_gift_1 and 9 gives
// ui_rank_gift_6.
std::string RankingArt::GiftBox(int rewardLevel) { return Format("ui_rank_gift_{0}", std::clamp(rewardLevel, 1, 6)); }

// The gift's contents.

ScoreRankItemRewardPreview::ScoreRankItemRewardPreview(const Ref<Node>& pageNode) {
  _parentRect = pageNode->Parent();
  _rewardPreviewRect = pageNode->Find("RewardPreview");
  _itemParentRect = _rewardPreviewRect->Find("ItemParent1");
  _previewItem = _itemParentRect->Find("Item");
}

// Places the bubble 70 units above the tapped icon, then asks for the drop's contents. The bubble
// is not shown here: RewardDataCallBack opens it when the contents arrive. A drop id below 1 means
// there is no gift, and nothing happens.
void ScoreRankItemRewardPreview::RewardPreview(int dropId, const Ref<Node>& anchor) {
  if (dropId < 1 || !anchor) return;
  const Vec2 local = LocalPointOf(anchor, _parentRect) + Vec2(0, 70);
  if (const Ref<platform::RectLayout> rect = _rewardPreviewRect->GetComponent<platform::RectLayout>()) {
    // The bubble hangs from the middle of the window.
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetAnchoredPosition(local);
  }
  Notify(MSG_DROP_TRYDROPDATA, dropId,
         Action<TryDropData>(this, [this](const TryDropData& data) { RewardDataCallBack(data.dataList); }));
}

// Hides every old entry first, so a shorter list leaves none of the previous gift's items visible.
// Existing children are reused in order and a clone is made only when they run out: with two
// children and three drops, the third drop gets a new one. An empty list leaves the bubble closed.
void ScoreRankItemRewardPreview::RewardDataCallBack(const std::vector<DropEntityData>& drops) {
  HidePreview();
  for (size_t i = 0; i < drops.size(); ++i) {
    Ref<Node> item;
    if (static_cast<int>(i) < _itemParentRect->ChildCount()) {
      item = _itemParentRect->Child(static_cast<int>(i));
    } else {
      item = _previewItem->Clone(_itemParentRect);
      Place(item, _itemParentRect);
    }
    item->SetActive(true);
    const UIElement part(item);
    part.SetItem("IconBG/Icon", drops[i].tableId, drops[i].dropItemType);
    part.SetText("CountText", Format("x{0}", drops[i].productCount));
  }
  _rewardPreviewRect->SetActive(!drops.empty());
}

void ScoreRankItemRewardPreview::HidePreview() {
  for (const Ref<Node>& child : _itemParentRect->ChildList()) child->SetActive(false);
  _rewardPreviewRect->SetActive(false);
}

// Closes an open bubble when the touch lands outside the item area. The local point is compared
// with half the size on each axis, so for a 400 by 200 area a touch at (150, 90) keeps it open and
// one at (150, 120) closes it.
void ScoreRankItemRewardPreview::OnGestureDown(Vec2 screen) {
  if (!_rewardPreviewRect->ActiveSelf()) return;
  const Ref<platform::RectLayout> rect = _itemParentRect->GetComponent<platform::RectLayout>();
  const Vec2 local = rect->ScreenToLocal(screen, UIManager::GetInstance().UICamera().Get());
  const Vec2 half = rect->Size() * 0.5f;
  if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) HidePreview();
}

// The pages.

void UIScoreRankStateBase::Create() {
  // Init runs once per page. The flag is raised before the call, so even a nested Create would not
  // look up the nodes and bind the handlers twice.
  if (_init) return;
  _init = true;
  Init();
}

// Overrides call this first; it finds the three page roots that ShowOnly switches between. Every
// page holds all three, because they share one window node.
void UIScoreRankStateBase::Init() {
  _unJoinTr = _target->Find("UnJoin");
  _joinTr = _target->Find("Join");
  _waitServerTr = _target->Find("WaitServer");
}

void UIScoreRankStateBase::ShowOnly(const Ref<Node>& shown) const {
  for (const Ref<Node>& page : {_unJoinTr, _joinTr, _waitServerTr}) page->SetActive(page == shown);
}

// The answer comes back through RequestScoreCallBack, which a page can override to act on the
// fresh score. Without the activities object no request is sent and no callback follows.
void UIScoreRankStateBase::RequestRankScore() {
  OperationalActivities* activities = Activities();
  if (!activities) return;
  activities->RequestRankScore(CurrentActivityId(), {this, [this] { RequestScoreCallBack(); }});
}

// The fern:: qualifier picks the free helper. A plain CurrentScore() would find this member again
// and recurse without end.
int ScoreRankUnJoinPresenter::CurrentScore() const { return fern::CurrentScore(); }

int ScoreRankUnJoinPresenter::TotalScore() const { return ScoreRankStorageProxy::JoinScore(); }

// Share of the joining score reached, for example 30 of 120 gives 0.25. A joining score of 0
// counts as a full bar, which also avoids dividing by zero.
float ScoreRankUnJoinPresenter::SliderValue() const {
  return TotalScore() > 0 ? static_cast<float>(CurrentScore()) / static_cast<float>(TotalScore()) : 1;
}

std::string ScoreRankUnJoinPresenter::CountMsg() const { return Format("{0}/{1}", CurrentScore(), TotalScore()); }

std::string ScoreRankUnJoinPresenter::JoinMsg() const {
  if (InRewardPhase()) return Localize("排行榜界面文字key11");
  return Localize(TableRow("table_activity", CurrentActivityId()).Text("BBKey"));
}

void ScoreRankUnJoinView::Init() {
  UIScoreRankStateBase::Init();
  _scoreSlider = _target->Find("UnJoin/ScoreSlider");
  _countText = _target->Find("UnJoin/CountText");
  _joinText = _target->Find("UnJoin/JoinText");
}

// Draws with the score already at hand before asking for a newer one, so the page is filled while
// the request is under way.
void ScoreRankUnJoinView::OnEnter() {
  UIScoreRankStateBase::OnEnter();
  RefreshUI();
  RequestRankScore();
}

void ScoreRankUnJoinView::RefreshUI() {
  ShowOnly(_unJoinTr);
  UIElement(_scoreSlider).SetProgress({}, _scoreRankUnJoinPresenter.SliderValue());
  Text(_countText, _scoreRankUnJoinPresenter.CountMsg());
  Text(_joinText, _scoreRankUnJoinPresenter.JoinMsg());
}

// Acts only in the reward phase. The bundle is fetched before OnCloseReward runs, and the message
// with the activity id goes out after it, even when there is no activities object.
void ScoreRankUnJoinView::RequestScoreCallBack() {
  UIScoreRankStateBase::RequestScoreCallBack();
  if (!InRewardPhase()) return;
  const Ptr<ActivityBundle> bundle = CurrentBundle();
  if (OperationalActivities* activities = Activities()) activities->OnCloseReward(bundle);
  Notify(MSG_SCORE_RANK_RECEIVE_REWARD_POST_SERVER, CurrentActivityId(), std::nullopt);
}

void ScoreRankWaitView::Init() {
  UIScoreRankStateBase::Init();
  _waitText = _target->Find("WaitServer/WaitText");
  _waitIcon = _target->Find("WaitServer/WaitIcon");
  _presenter = Make<ScoreRankWaitPresenter>(*this);
}

void ScoreRankWaitView::OnEnter() {
  UIScoreRankStateBase::OnEnter();
  RefreshUI();
  RequestRankScore();
}

void ScoreRankWaitView::RefreshUI() {
  ShowOnly(_waitServerTr);
  Text(_waitText, Localize("排行榜界面文字key08"));
}

// Polls the presenter on each execution. The score reply does not send the ranking request itself;
// the request goes out on the next pass that finds the score flag raised.
void ScoreRankWaitView::OnExecute() {
  UIScoreRankStateBase::OnExecute();
  _waitIcon->Rotate(Vec3(0, 0, 1), _degreesPerFrame);
  _presenter->RequestServer();
}

void ScoreRankWaitPresenter::RequestServer() {
  // The flag is lowered before anything else, so one raised flag leads to at most one ranking
  // request, although this is called again and again.
  if (!_scoreRankWaitView->GetRequestScore()) return;
  _scoreRankWaitView->SetRequestScore(false);
  const Ptr<ActivityBundle> bundle = CurrentBundle();
  if (!bundle || !bundle->ActivityInfo) return;
  NetWorkHelper::UserGetRequest(
      "activityRankingStarNew/getRankList", kTimeout,
      {{"pool_id", std::to_string(bundle->ActivityInfo->LineId)}, {"act_id", std::to_string(CurrentActivityId())}},
      {this, &ScoreRankWaitPresenter::ReceiveServer});
}

// A failed, empty or unreadable reply, or one without a list, changes nothing and the waiting page
// stays. The reply must be stored before the switch to Join, because the list page reads its rows
// from the store and not from this call.
void ScoreRankWaitPresenter::ReceiveServer(ConnectStage stage, const std::string& response, int64_t) {
  if (stage != ConnectStage::Success || response.empty()) return;
  const std::optional<ScoreRankServerData> data = ScoreRankServerDataTool::GetData(response);
  if (!data || !data->result || !data->result->rankingList) return;
  if (ScoreRankStorageProxy* store = Store()) store->AddServerData(CurrentActivityId(), *data);
  _scoreRankWaitView->SetToState(RankState::Join);
}

// A row of the list.

void ScoreRankItemView::Create(const Ref<Node>& itemTemplate) { SetTr(itemTemplate->Clone(itemTemplate->Parent())); }

// Binds the click on the reward icon along with the node, which is why it belongs to creating a
// row and not to refilling one.
void ScoreRankItemView::SetTr(const Ref<Node>& node) {
  _tr = node;
  _topThree = node->Find("TopThree")->ChildList();
  UIElement(node).OnClick("Reward/RewardIcon", {this, &ScoreRankItemView::RewardOnClick});
}

// Parks the row hidden under the parent given by SetTempParent, so that parent has to be set
// before the row goes back.
void ScoreRankItemView::UnSpawn() { SetParent(_tempParent, false); }

void ScoreRankItemView::ReUseOverflowRelease() {
  if (_tr) _tr->Destroy();
}

// Adds the row just ahead of the parent's last child. With three children before the move the row
// takes index 2 and the old last child shifts to 3, so rows added one after another stay in order.
// A parent with no child or one child simply gets the row at the end.
void ScoreRankItemView::SetParent(const Ref<Node>& parent, bool shown) {
  if (!_tr || !parent) return;
  const int before = parent->ChildCount();
  Place(_tr, parent);
  // Before the zone's last part, which closes it.
  _tr->SetSiblingIndex(before > 1 ? before - 1 : before);
  _tr->SetActive(shown);
}

void ScoreRankItemView::ShowEffect(bool shown) { _tr->Find("ui_Rank_01")->SetActive(shown); }

// Does nothing for a row refreshed with clicks disabled or one that was given no preview. A row
// without a gift passes a drop id below 1, which RewardPreview turns away.
void ScoreRankItemView::RewardOnClick() {
  if (_enableClick && _scrollRankItemRewardPreview)
    _scrollRankItemRewardPreview->RewardPreview(_data.rewardDropId, _tr->Find("Reward/RewardIcon"));
}

// Rows are recycled, so each switchable part is set both ways instead of only being turned on.
// Other players' heads cycle through six pictures: head_icon_id 6 gives 1 + 5 % 6 = 6, 7 gives 1
// and 8 gives 2. Subtracting 1 before the remainder keeps multiples of six at 6 instead of 0.
void ScoreRankItemView::Refresh(const RankItemData& data, bool enableClick) {
  _data = data;
  _enableClick = enableClick;
  const UIElement row(_tr);
  const int place = data.scoreRank.ranking;
  // Child i of TopThree belongs to place i + 1, so place 2 lights only the second one. Places
  // beyond the number of badges show RankText instead.
  for (size_t i = 0; i < _topThree.size(); ++i) _topThree[i]->SetActive(place == static_cast<int>(i) + 1);
  const Color color = data.isSelf ? kSelfColor : kOtherColor;
  row.Show("BG1", !data.isSelf);
  row.Show("Split1", !data.isSelf);
  row.Show("BG2", data.isSelf);
  row.Show("Split2", data.isSelf);
  row.Show("RankText", place > static_cast<int>(_topThree.size()));
  row.SetText("RankText", place);
  // The player's own head as the player chose it; the others by their number.
  row.SetSprite("HeadIconPart/img_Head", data.isSelf || data.scoreRank.head_icon_id < 1
                                             ? std::string("ui_head_default")
                                             : Format("ui_rank_head_{0}", 1 + (data.scoreRank.head_icon_id - 1) % 6));
  row.SetText("NameText", ListedName(data.isSelf, data.scoreRank.nick_name));
  row.SetSprite("GradingBG/GradingIcon", data.gradingIcon);
  // An empty name means the place has no gift level; the sprite is then left alone rather than set
  // to nothing.
  if (!data.rewardIcon.empty()) row.SetSprite("Reward/RewardIcon", data.rewardIcon);
  row.Show("GradingBG/Up", data.changeType == RankChangeType::up);
  row.Show("GradingBG/Down", data.changeType == RankChangeType::down);
  row.SetText("ScoreText", data.scoreRank.score);
  for (const char* text : {"RankText", "NameText", "ScoreText"}) row.Get<platform::Text>(text)->SetColor(color);
  row.Show("Reward", data.rewardDropId > 0);
  // Switches off the highlight a recycled row may still carry from its last use. ScrollEvent turns
  // it on again for the player's own row.
  ShowEffect(false);
}

// The own row's pinning.

void ScoreRankAutomaticSelfPresenter::Calculate() {
  // Without a reward row the former bounds stay as they were.
  if (const std::optional<std::pair<int, int>> zones = Zones()) std::tie(_rankUp, _rankKeep) = *zones;
}

// Points into the presenter's list, so the result holds only until that list is rebuilt. Null when
// the player's index lies outside it.
const RankItemData* ScoreRankAutomaticSelfPresenter::GetSelfData() const {
  const std::vector<RankItemData>& list = _presenter->DataList();
  return _presenter->_selfIndex >= 0 && _presenter->_selfIndex < static_cast<int>(list.size())
             ? &list[_presenter->_selfIndex]
             : nullptr;
}

int ScoreRankAutomaticSelfPresenter::SelfRank() const { return _presenter->SelfRank(); }

// Counts the extra lines that the zones add between the rows: one if rows follow the first zone,
// another if rows follow the second. With 30 rows, RankUp 10 and RankKeep 10 both apply, giving 2.
int ScoreRankAutomaticSelfPresenter::ExtraCount() const {
  const int n = static_cast<int>(_presenter->DataList().size());
  return (_rankUp < n ? 1 : 0) + (_rankUp + _rankKeep < n ? 1 : 0);
}

// Number of row-high steps the list can scroll, taking off the same 4 that ResetSelfView adds to
// the first row. For 30 rows and 2 extra lines that is 28. The floor of 1 keeps the divisions
// below valid for short lists.
int ScoreRankAutomaticSelfPresenter::TotalCount() const {
  const int n = static_cast<int>(_presenter->DataList().size());
  return std::max(n + ExtraCount() - 4, 1);
}

// Turns a place into a vertical scroll position, where 1 is the top. The place is made zero-based
// and shifted by one line for each zone boundary passed. With RankUp 10, RankKeep 10 and 28 steps,
// place 25 becomes 24 + 1 + 1 = 26 and the result is 1 - 26 / 28, about 0.07.
float ScoreRankAutomaticSelfPresenter::RankToScrollViewPos(int rank) const {
  const int r = rank - 1;
  const int shifted = r + (r > _rankUp ? 1 : 0) + (r > _rankUp + _rankKeep ? 1 : 0);
  return 1 - static_cast<float>(shifted) / static_cast<float>(TotalCount());
}

// The way back: how many rows have been scrolled past, with the extra lines taken out again. Using
// the same numbers, position 0.1 gives ceil(25.2) = 26, less one for each boundary, so 24. At
// position 1 the result is 0.
int ScoreRankAutomaticSelfPresenter::ScrollViewPosToRank(float position) const {
  const int a = static_cast<int>(std::ceil((1 - position) * static_cast<float>(TotalCount())));
  const int b = a - (a > _rankUp ? 1 : 0);
  return b - (b > _rankUp + _rankKeep ? 1 : 0);
}

void ScoreRankAutomaticSelf::Refresh(const Ref<Node>& target) {
  _target = target;
  _presenter.Calculate();
  _top = target->Find("Top");
  _bottom = target->Find("Bottom");
  // Forgetting the last placement makes the next ResetSelfView place the pinned row afresh,
  // instead of returning early because nothing seems to have changed.
  rankItemPosType = RankItemPosType::None;
}

// Call it after Refresh, since the jump at the end relies on the zone bounds computed there, and
// after the list's rows exist, since the scroll callback highlights one of them.
void ScoreRankAutomaticSelf::Set(const Ref<ScoreRankItemView>& selfView, const ScrollEvent& scrollEvent) {
  _selfView = selfView;
  _scrollEvent = scrollEvent;
  JumpToSelf();
}

// Sets both ends of the movement to the target, so the list lands there at once. The true argument
// marks the end of the movement, which is when the own row is highlighted.
void ScoreRankAutomaticSelf::JumpToSelf() {
  _presenter._jumpTo = _presenter._jumpFrom = _presenter.RankToScrollViewPos(_presenter.SelfRank());
  if (_scrollEvent) _scrollEvent(_presenter._jumpTo, true);
}

// Moves the list towards the target by one step per call and does nothing once the two ends are
// less than two steps apart, as they are right after JumpToSelf. With a step of 0.01, a move from
// 0.5 to 0.6 advances until the gap is about 0.02, then goes straight to 0.6 so it cannot swing
// past it.
void ScoreRankAutomaticSelf::Jump(float deltaTime) {
  const float step = deltaTime * ScoreRankAutomaticSelfPresenter::_jumpSpeed;
  if (std::abs(_presenter._jumpTo - _presenter._jumpFrom) < 2 * step) return;
  _presenter._jumpFrom += _presenter._jumpTo > _presenter._jumpFrom ? step : -step;
  if (_scrollEvent) _scrollEvent(_presenter._jumpFrom, false);
  if (std::abs(_presenter._jumpTo - _presenter._jumpFrom) <= 2 * step && _scrollEvent)
    _scrollEvent(_presenter._jumpTo, true);
}

// Chooses where the pinned copy of the player's row belongs for a scroll position. If 13 rows are
// scrolled past, places 13 to 17 count as visible: place 12 pins the copy to the top, 18 to the
// bottom, and in between it is hidden because the real row can be seen. A place below 1 means the
// player is not listed.
void ScoreRankAutomaticSelf::ResetSelfView(float position) {
  const int self = _presenter.SelfRank();
  if (self < 1) {
    rankItemPosType = RankItemPosType::None;
    Follow(nullptr, Vec2(0));
    return;
  }
  const int first = _presenter.ScrollViewPosToRank(position);
  const RankItemPosType type =
      self < first ? RankItemPosType::Top : (first + 4 < self ? RankItemPosType::Bottom : RankItemPosType::Middle);
  // Scrolling calls this on every change of position, so the row is moved only when the answer
  // differs from last time.
  if (type == rankItemPosType) return;
  rankItemPosType = type;
  switch (type) {
    case RankItemPosType::Top: Follow(_top, Vec2(0, -10)); break;
    case RankItemPosType::Bottom: Follow(_bottom, Vec2(0)); break;
    default: Follow(nullptr, Vec2(0)); break;
  }
}

// A null anchor hides the row. Otherwise the row is centred on the anchor plus the offset; its own
// anchors go to the parent's middle first, because the anchored position is measured from them.
void ScoreRankAutomaticSelf::Follow(const Ref<Node>& anchor, Vec2 offset) {
  if (!_selfView || !_selfView->Valid()) return;
  const Ref<Node>& row = _selfView->Tr();
  row->SetActive(static_cast<bool>(anchor));
  if (!anchor) return;
  const Ref<platform::RectLayout> rect = row->GetComponent<platform::RectLayout>();
  rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect->SetAnchoredPosition(LocalPointOf(anchor, row->Parent()) + offset);
}

// The stage rewards.

ScoreRewardItem::ScoreRewardItem(const Ref<Node>& node, const Action<>& clickCallBack)
    : _tr(node), _clickCallBack(clickCallBack) {
  UIElement(node).OnClick({}, {this, [this] {
                                 if (_clickCallBack) _clickCallBack();
                               }});
}

// Shows one of two copies of the icon: the coloured one while the reward can be taken, the grey
// one both before it is reached and after it is taken. The mark tells those last two apart, and
// the clip runs only while there is something to take.
void ScoreRewardItem::Refresh(const ScroeRewardItemData& stage) {
  _data = stage;
  if (const Ref<platform::RectLayout> rect = _tr->GetComponent<platform::RectLayout>())
    rect->SetAnchoredPosition(Vec2(stage.anchorPos));
  const UIElement item(_tr);
  const RankNumberRewardData& reward = stage.rewardData;
  item.SetItem("BG/Icon", reward.tableId, reward.itemType);
  item.SetItem("BG/IconGray", reward.tableId, reward.itemType);
  item.SetGrey("BG/IconGray", true);
  item.SetText("BG/countText", Format("x{0}", reward.count));
  item.Show("BG/Icon", reward.enableReceive);
  item.Show("BG/IconGray", !reward.enableReceive);
  item.Show("BG/mark", reward.received);
  if (const Ref<platform::ClipPlayer> clips = _tr->GetComponent<platform::ClipPlayer>()) {
    if (reward.enableReceive) {
      clips->Play("UIScoreRank");
    } else {
      clips->Stop();
    }
  }
}

void ScoreRewardItem::Destroy() {
  if (_tr) _tr->Destroy();
}

// Gives the address of the store's own entry and not a copy, so changes made through it are what
// Save writes.
ScoreRankEntityData* ScoreRewardPresenter::GetEntityData() const {
  ScoreRankStorageProxy* store = Store();
  return store ? &store->GetEntity(CurrentActivityId()) : nullptr;
}

int ScoreRewardPresenter::CurrentScore() const { return fern::CurrentScore(); }

bool ScoreRewardPresenter::EnableReceiveReward() const { return InRewardPhase(); }

// Lays out the stages over nine tenths of the width and works out the bar's fill. If the store,
// group or key is missing it returns before clearing, so the previous stages stay.
void ScoreRewardPresenter::Calculate(float width) {
  ScoreRankStorageProxy* store = Store();
  if (!store) return;
  const int type = store->GroupId(CurrentActivityId());
  const std::optional<std::string> key = RankRewardTableData::GetKey(type);
  if (type < 1 || !key || key->empty()) return;
  const std::vector<int> stages = ActivityNumberRewardTool::GetStageArr(*key);
  const int n = static_cast<int>(stages.size());
  const int c = CurrentScore();
  // The store was tested above, so the entry's address cannot be null here.
  const ScoreRankEntityData& entry = *GetEntityData();
  _dataList.clear();
  _sliderValue = 0;
  for (int i = 0; i < n; ++i) {
    const float offset = width * 0.9f / static_cast<float>(n);
    ScroeRewardItemData stage{.activityId = entry.ActivityId,
                              .index = i,
                              .anchorPos = Vec3(static_cast<float>(i + 1) * offset, 0, 0),
                              .stageMinScore = i == 0 ? 0 : stages[i - 1],
                              .stageMaxScore = stages[i]};
    // The upper bound is excluded: with stages at 100 and 300, a score of exactly 100 already
    // belongs to the second one. At or beyond the last bound no stage is current.
    stage.isCurrent = stage.stageMinScore <= c && c < stage.stageMaxScore;
    stage.rewardData = ActivityNumberRewardTool::GetReward(*key, i + 1, static_cast<float>(stage.stageMaxScore),
                                                           static_cast<float>(c), entry.StageReceivedMax);
    // Each stage fills an equal share of the bar, however many points it spans. With stages 100,
    // 300 and 600 and a score of 200, the first adds 0.3, the second half of 0.3 and the third
    // nothing, so 0.45 in all. The clamp keeps stages ahead of the score from subtracting, and a
    // stage without any span counts as full.
    const float span = static_cast<float>(stage.stageMaxScore - stage.stageMinScore);
    _sliderValue += (0.9f / static_cast<float>(n)) *
                    std::clamp(span > 0 ? static_cast<float>(c - stage.stageMinScore) / span : 1.0f, 0.0f, 1.0f);
    _dataList.push_back(stage);
  }
  // The shares add up to only 0.9, so reaching the last stage fills the rest of the bar
  // explicitly.
  if (n > 0 && c >= stages.back()) _sliderValue = 1;
}

// Every stage reached and not yet taken goes to the map in a bubble, lowest first; the entry remembers the highest.
// The goods and the mark are saved together once all are taken.
void ScoreRewardPresenter::ReceiveReward(ScoreRewardView& view) {
  ScoreRankStorageProxy* store = Store();
  if (!store) return;
  bool taken = false;
  for (ScroeRewardItemData& stage : _dataList) {
    RankNumberRewardData& reward = stage.rewardData;
    if (!reward.enableReceive || reward.received) continue;
    // The goods fly from the stage's own item, or from a fixed node when no item has been made for
    // that index.
    const Ref<Node> item = stage.index < static_cast<int>(view.ItemList().size()) ? view.ItemList()[stage.index]->Tr()
                                                                                  : view.RankRewardFrom();
    Notify(MSG_SHOP_BUBBLE, static_cast<UIShopBubbleType>(1), reward.tableId, reward.itemType, reward.count,
           reward.toLevelId, view.BubblePos(), item->Position());
    _receiveReward = true;
    // The flags change at once in the presenter's list, so a second click or a later automatic
    // claim skips this stage without waiting for a recalculation.
    reward.enableReceive = false;
    reward.received = true;
    ScoreRankEntityData& entry = store->GetEntity(stage.activityId);
    entry.StageReceivedMax = std::max(entry.StageReceivedMax, stage.index);
    taken = true;
  }
  if (!taken) return;
  store->Save();
  SaveStageClaim(GameConstants::STORAGE_TABLE_SCORE_RANK);
}

// Ends the bubble only if this presenter has sent something into it.
void ScoreRewardPresenter::Hide() {
  if (_receiveReward) Notify(MSG_SHOP_BUBBLE_END);
}

// Reads like 200/300 for the current stage. Past the last one it is empty, which also makes the
// view blank the caption beside it.
std::string ScoreRewardPresenter::ToNextStage() const {
  for (const ScroeRewardItemData& stage : _dataList) {
    if (stage.isCurrent) return Format("{0}/{1}", CurrentScore(), stage.stageMaxScore);
  }
  return {};
}

ScoreRewardView::ScoreRewardView(const Ref<Node>& pageNode) {
  const Ref<Node> parent = pageNode->Find("Join/RewardParent");
  _itemLayoutTr = parent->Find("ItemLayout");
  _itemTr = _itemLayoutTr->Find("Item0");
  _scoreSlider = parent->Find("ScoreSlider");
  _sliderText = parent->Find("SliderText");
  _sliderNextText = parent->Find("SliderNextText");
  _bubble = parent->Find("Bubble");
  _rankRewardFrom = parent->Find("RankRewardFrom");
}

// Calculate comes first because the bar, the items and the text all read its results, and it needs
// the layout's width to space the stages. In the reward phase the claim happens without a click;
// it stands last because the goods start from the positions of the items laid out by SetItem.
void ScoreRewardView::Refresh() {
  _scoreRewardPresenter.Calculate(_itemLayoutTr->GetComponent<platform::RectLayout>()->Width());
  UIElement(_scoreSlider).SetProgress({}, _scoreRewardPresenter.SliderValue());
  SetItem();
  const std::string stage = _scoreRewardPresenter.ToNextStage();
  Text(_sliderText, stage);
  Text(_sliderNextText, stage.empty() ? std::string() : Localize("排行榜界面文字key01"));
  if (_scoreRewardPresenter.EnableReceiveReward()) OnClickReceive();
}

void ScoreRewardView::SetItem() {
  LayOutStageTrack(_scoreRewardPresenter.DataList(), _itemList, _itemLayoutTr,
                   [this](int index) { CreateItem(index); });
}

// Every item gets the same handler, so a click on any of them claims all stages that are open, not
// just its own.
void ScoreRewardView::CreateItem(int index) {
  _itemList.push_back(Make<ScoreRewardItem>(StageTrackRow(index, _itemLayoutTr, _itemTr),
                                            Action<>(this, [this] { OnClickReceive(); })));
}

void ScoreRewardView::OnClickReceive() {
  _scoreRewardPresenter.ReceiveReward(*this);
  // Redraws from the flags that ReceiveReward has just changed, so claimed items turn grey and get
  // their mark.
  RefreshStageTrack(_scoreRewardPresenter.DataList(), _itemList);
}

Vec3 ScoreRewardView::BubblePos() const { return _bubble->Position(); }

// The list page.

void ScoreRankJoinPresenter::GetRankData() {
  _dataList.clear();
  ScoreRankStorageProxy* store = Store();
  if (!store) return;
  const int activityId = CurrentActivityId();
  const int type = store->GroupId(activityId);
  const std::optional<std::pair<int, int>> zones = Zones();
  if (type < 1 || !zones) return;
  const auto [rankUp, rankKeep] = *zones;
  const ScoreRankServerData* reply = store->GetServerData(activityId);
  if (!reply || !reply->result || !reply->result->rankingList) return;
  const std::string self = std::string(User::GetUID());
  for (const ScoreRank& row : *reply->result->rankingList) {
    // An empty user id matches nobody, so rows without an id are not taken for the player's own.
    RankItemData item{.isSelf = !self.empty() && row.user_id == self, .scoreRank = row.Clone()};
    if (item.isSelf) {
      _selfRank = row.ranking;
      // The player's place and score are copied to the saved entry, where they outlast this page.
      ScoreRankEntityData& entry = store->GetEntity(activityId);
      entry.Rank = row.ranking;
      entry.Score = row.score;
      store->Save();
    }
    // Two fields are easy to mix up: rank is the grading and selects the badge, ranking is the
    // place in this list.
    item.gradingIcon = RankingArt::GradingBadge(row.rank);
    if (const int level = RankRewardTool::RankToLevel(row.ranking); level > 0)
      item.rewardIcon = RankingArt::GiftBox(level);
    // Marked as the grading will move: down from RankUp + RankKeep on.
    item.changeType = row.ranking <= rankUp             ? RankChangeType::up
                      : row.ranking < rankUp + rankKeep ? RankChangeType::no
                                                        : RankChangeType::down;
    item.rewardDropId = RankRewardTool::CalculateRewardDropId(type, row.ranking);
    _dataList.push_back(std::move(item));
  }
  // The order of the reply is not relied on. Rows are added to their zones one by one, and the
  // scroll arithmetic assumes that a row's line follows from its place, so the list must run by
  // ascending place.
  std::ranges::sort(_dataList, [](const RankItemData& a, const RankItemData& b) {
    return a.scoreRank.ranking < b.scoreRank.ranking;
  });
}

// Looks for the reply until there is one, then keeps the pointer and starts the count-down a
// single time. The text is handed on only when Tick reports true.
void ScoreRankJoinPresenter::Update(ScoreRankJoinView& view, float deltaTime) {
  if (!_scoreRankServerData) {
    ScoreRankStorageProxy* store = Store();
    _scoreRankServerData = store ? store->GetServerData(CurrentActivityId()) : nullptr;
    if (!_scoreRankServerData) return;
    _countDown.Start(_scoreRankServerData->result);
  }
  if (_countDown.Tick(deltaTime)) view.RefreshTime(_countDown.Text());
}

// Dropping the pointer makes the next Update fetch the stored reply again and restart the
// count-down from it.
void ScoreRankJoinPresenter::Clear() {
  _scoreRankServerData = nullptr;
  _countDown.Clear();
}

ScoreRankJoinView::ScoreRankJoinView(const Ref<Node>& target) : UIScoreRankStateBase(target) {
  // One key for each zone, in the order of the zones. The empty middle key tells RefreshText to
  // leave that title as it is.
  _itemParentTitleKey = {"排行榜界面文字key05", "", "排行榜界面文字key07"};
}

void ScoreRankJoinView::Init() {
  UIScoreRankStateBase::Init();
  _refreshTitleText = _target->Find("Join/Refresh/Title");
  _refreshTimeText = _target->Find("Join/Refresh/TimeText");
  _itemTr = _target->Find("Join/Item");
  _scrollRect = _target->Find("Join/ScrollView");
  // RefreshRank indexes these zones by the numeric value of RankChangeType, so the order of the
  // children under Content has to match that enum.
  for (const Ref<Node>& zone : _target->Find("Join/ScrollView/Viewport/Content")->ChildList()) {
    _itemParentArr.push_back(zone);
    _itemParentTitle.push_back(zone->Find("Border/Title/Text"));
  }
  _selfParent = _target->Find("Join/Self");
  _itemParent = _target->Find("Join/ItemParent");
  _scrollRect->GetComponent<platform::ScrollView>()->onValueChanged.Add({this, &ScoreRankJoinView::ScrollValueChange});
  _scoreRewardView = Make<ScoreRewardView>(_target);
  _scoreRankItemRewardPreview = Make<ScoreRankItemRewardPreview>(_joinTr);
  _scoreRankAutomaticSelf = Make<ScoreRankAutomaticSelf>();
  // The pinned row reads the list, the player's index and the place from this presenter, so it
  // needs the link before its first Refresh.
  _scoreRankAutomaticSelf->SetPresenter(_presenter);
}

void ScoreRankJoinView::SetData() { _presenter.SetData(); }

// Draws the page first and then, in the reward phase with the final reward not yet received, opens
// the reward window for the same activity.
void ScoreRankJoinView::OnEnter() {
  UIScoreRankStateBase::OnEnter();
  RefreshUI();
  ScoreRankStorageProxy* store = Store();
  if (InRewardPhase() && store && !store->GetEntity(CurrentActivityId()).RewardReceive) {
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = CurrentBundle();
    UIManager::GetInstance().Open(UIDefine::UIScoreRankRewardView, model);
  }
  Notify(MSG_BI_EVENT, std::string("rank_click"), BIParameters{});
}

void ScoreRankJoinView::Listen(bool on) {
  // RefreshUI asks for listening on each redraw, so this check keeps the handler from being added
  // twice, and from being removed when it was not added.
  if (on == listening) return;
  listening = on;
  if (on) {
    AddEventListener(MSG_FINGER_GESTURE_DOWN, {this, &ScoreRankJoinView::OnGestureDown});
  } else {
    RemoveEventListener(MSG_FINGER_GESTURE_DOWN, {this, &ScoreRankJoinView::OnGestureDown});
  }
}

// The order counts: the pinned row's bounds are computed before RefreshRank makes it jump, and it
// is placed last, when the rows exist and the scroll position is final.
void ScoreRankJoinView::RefreshUI() {
  ShowOnly(_joinTr);
  Listen(true);
  _scoreRankAutomaticSelf->Refresh(_joinTr);
  _scoreRewardView->Refresh();
  RefreshRank();
  RefreshText();
  Text(_refreshTitleText, Localize("排行榜界面文字key04"));
  _scoreRankAutomaticSelf->ResetSelfView(_scrollRect->GetComponent<platform::ScrollView>()->VerticalPosition());
}

void ScoreRankJoinView::RefreshRank() {
  ReUsePool::PoolManager::GetInstance().SetSpawnClassCapacity<ScoreRankItemView>(kPoolCapacity);
  const std::vector<RankItemData>& rows = _presenter.DataList();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows enter _itemList in the same order as the data, so this index finds both the data and
    // its view.
    if (rows[i].isSelf) _presenter._selfIndex = static_cast<int>(i);
    const Ref<Node>& zone = _itemParentArr[static_cast<size_t>(rows[i].changeType)];
    zone->SetActive(true);
    RefreshItem(rows[i], zone, true);
  }
  // The isSelf test guards against an index left over from an earlier list that now points at
  // someone else's row.
  if (_presenter._selfIndex >= 0 && _presenter._selfIndex < static_cast<int>(rows.size()) &&
      rows[_presenter._selfIndex].isSelf) {
    // A second view of the same data, kept under Join/Self for pinning. It comes after the list's
    // rows in _itemList and so does not disturb their indices.
    _selfView = RefreshItem(rows[_presenter._selfIndex], _selfParent, true);
    _scoreRankAutomaticSelf->Set(_selfView, {this, &ScoreRankJoinView::ScrollEvent});
  }
}

// Takes a row from the pool, or makes one if the pool has none. Only a row that isn't Valid gets a
// node and a preview; a recycled one keeps both, so its click is not bound again. Each row goes
// into _itemList, from which OnHide returns it.
Ptr<ScoreRankItemView> ScoreRankJoinView::RefreshItem(const RankItemData& data, const Ref<Node>& parent,
                                                      bool enableClick) {
  Ptr<ScoreRankItemView> view = ReUsePool::PoolManager::GetInstance().SpawnClass<ScoreRankItemView>();
  if (!view) view = Make<ScoreRankItemView>();
  if (!view->Valid()) {
    view->Create(_itemTr);
    view->Set(_scoreRankItemRewardPreview);
  }
  _itemList.push_back(view);
  view->SetTempParent(_itemParent);
  view->SetParent(parent, true);
  view->Refresh(data, enableClick);
  return view;
}

void ScoreRankJoinView::RefreshText() {
  for (size_t i = 0; i < _itemParentTitle.size() && i < _itemParentTitleKey.size(); ++i) {
    if (!_itemParentTitleKey[i].empty()) Text(_itemParentTitle[i], Localize(_itemParentTitleKey[i]));
  }
}

// Moves the list vertically and leaves the horizontal position as it was. The highlight waits for
// the end of the movement, and the bounds are checked because the player may not be listed.
void ScoreRankJoinView::ScrollEvent(float position, bool end) {
  const Ref<platform::ScrollView> scroll = _scrollRect->GetComponent<platform::ScrollView>();
  scroll->SetNormalizedPosition(Vec2(scroll->HorizontalPosition(), position));
  if (end && _presenter.SelfRank() < static_cast<int>(_itemList.size()) && _presenter._selfIndex >= 0 &&
      _presenter._selfIndex < static_cast<int>(_itemList.size()))
    _itemList[_presenter._selfIndex]->ShowEffect(true);
}

void ScoreRankJoinView::ScrollValueChange(Vec2 position) { _scoreRankAutomaticSelf->ResetSelfView(position.y); }

void ScoreRankJoinView::OnGestureDown(Vec2 screen) { _scoreRankItemRewardPreview->OnGestureDown(screen); }

void ScoreRankJoinView::RefreshTime(const std::string& text) { Text(_refreshTimeText, text); }

void ScoreRankJoinView::OnExecute() {
  UIScoreRankStateBase::OnExecute();
  const float frame = platform::Clock::DeltaTime();
  _scoreRankAutomaticSelf->Jump(frame);
  _presenter.Update(*this, frame);
  _scoreRewardView->Update();
}

// Hands every row back to the pool, the pinned one included, since it is in the same list. Each is
// given its parking parent beforehand, and the page then drops its references so it does not touch
// rows that may be in use elsewhere.
void ScoreRankJoinView::OnHide() {
  UIScoreRankStateBase::OnHide();
  _scoreRankItemRewardPreview->HidePreview();
  _scoreRewardView->Hide();
  if (_selfView && _selfView->Valid()) _selfView->Tr()->SetActive(false);
  for (const Ref<Node>& zone : _itemParentArr) zone->SetActive(false);
  for (const Ptr<ScoreRankItemView>& view : _itemList) {
    view->SetTempParent(_itemParent);
    ReUsePool::PoolManager::GetInstance().UnSpawnClass(view);
  }
  _itemList.clear();
  _selfView = nullptr;
  Listen(false);
  _presenter.Clear();
}

// The pool belongs to a singleton and outlives this page, while its rows hold nodes cloned inside
// this window, so it is emptied here.
void ScoreRankJoinView::OnDestroy() {
  UIScoreRankStateBase::OnDestroy();
  ReUsePool::PoolManager::GetInstance().PoolClear(ReUsePool::PoolManager::ClassPoolName(typeid(ScoreRankItemView)));
}

// The page machine.

ScoreRankStateMachine::ScoreRankStateMachine(const Ref<Node>& windowNode) {
  SetPages({Make<ScoreRankUnJoinView>(windowNode), Make<ScoreRankWaitView>(windowNode),
            Make<ScoreRankJoinView>(windowNode)});
}

// The window.

void UIScoreRankPresenter::RequestData() {
  UIPresenter::RequestData();
  RefreshTime();
  RefreshGrading();
}

void UIScoreRankPresenter::RefreshGrading() {
  if (const ScoreRankStorageProxy* store = Store()) View().SetGrading(store->Grading());
}

void UIScoreRankPresenter::RefreshTime() {
  const double now = platform::Clock::RealTimeSinceStartup();
  if (now - lastTime < 1 && lastTime > 0) return;
  lastTime = now;
  const Ptr<ActivityBundle> bundle = CurrentBundle();
  View().SetTime(TimeHelper::GetHaveDayTimeFormat(bundle ? bundle->LeftTime : 0));
}

void UIScoreRankView::OnCtor() {
  m_pauseGame = false;
  presenter = MakePresenter<UIScoreRankPresenter>();
}

void UIScoreRankView::OnLoaded() {
  OnClick("Panel/BG/CloseBtn", {this, &UIScoreRankView::OnCloseBtn});
  OnClick("Panel/BG/Grading/IconBG/GradingIcon", {this, &UIScoreRankView::GradingOnClick});
  _scoreRankStateMachine = Make<ScoreRankStateMachine>(Child("Panel/BG"));
}

void UIScoreRankView::OnCloseBtn() { UIManager::GetInstance().Close(UIDefine::UIScoreRankView); }

void UIScoreRankView::GradingOnClick() {
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = CurrentBundle();
  UIManager::GetInstance().Open(UIDefine::UIScoreRankGradingView, model);
}

// Once the ranking has ended, the count-down is to the close of its rewards, not to its end.
void UIScoreRankView::RefreshLocalization() {
  SetText("Panel/BG/CountDown/CountDownTitle",
          Localize(InRewardPhase() ? "排行榜界面文字key03结算" : "排行榜界面文字key03"));
}

// Closes itself when the model, its bundle, the activity data or the store is missing, so the rest
// can use them unchecked.
void UIScoreRankView::OnOpen(const Ptr<IUIModel>& args) {
  _uIActivityModel = args.As<UIActivityModel>();
  ScoreRankStorageProxy* store = Store();
  if (!_uIActivityModel || !_uIActivityModel->activityBundle || !_uIActivityModel->activityBundle->ActivityData ||
      !store) {
    UIManager::GetInstance().Close(UIDefine::UIScoreRankView);
    return;
  }
  const Ptr<ActivityBundle>& bundle = _uIActivityModel->activityBundle;
  // Must precede everything below, because the title, the phase, the score and the pages all look
  // up the activity by this id.
  store->ActivityId = bundle->ActivityData->activityId;
  RefreshLocalization();
  presenter->RequestData();
  SetText("Panel/BG/Title", Localize(TableRow("table_activity", store->ActivityId).Text("NameKey")));
  Get<UIClock>("Panel/BG/CountDown/UIClock")->StartTurn();
  ScoreRankEntityData& entry = store->GetEntity(store->ActivityId);
  // Worked out anew on each opening, and reaching the joining score exactly is enough. A joined
  // player starts at WaitServer and not at Join, since the list has to be fetched first.
  entry.Join = bundle->ActivityData->activityScore >= ScoreRankStorageProxy::JoinScore();
  store->Save();
  _scoreRankStateMachine->ChangeState(entry.Join ? RankState::WaitServer : RankState::UnJoin);
}

void UIScoreRankView::Update(float) {
  presenter->Update();
  _scoreRankStateMachine->OnExecute();
}

void UIScoreRankView::OnHide() {
  _scoreRankStateMachine->OnHide();
  // The exchange empties the member before EndPopupProcess runs, so that call receives the model
  // while the window no longer holds it.
  EndPopupProcess(std::exchange(_uIActivityModel, nullptr));
}

void UIScoreRankView::OnDestroy() {
  // The machine is made in OnLoaded, so it is null for a window destroyed before it was loaded.
  if (_scoreRankStateMachine) _scoreRankStateMachine->OnDestory();
}

void UIScoreRankView::SetTime(const std::string& text) { SetText("Panel/BG/CountDown/CountDownText", text); }

void UIScoreRankView::SetGrading(int grading) {
  SetSprite("Panel/BG/Grading/IconBG/GradingIcon", RankingArt::GradingBadge(grading));
}

}  // namespace fern
