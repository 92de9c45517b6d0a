/*
 * Fills and drives four windows: a finished ranking's goods, the grading move that follows them,
 * the ladder of gradings, and a popup of goods paid out elsewhere. Each view makes its presenter
 * in OnCtor and asks it for data on opening. The first two presenters read the entry of the
 * store's current ActivityId and push the results back into their view. Hiding the goods window
 * opens the grading window, which writes the new grading to the store, where the ladder later
 * reads it. The popup works from the model passed to it and leaves the store alone.
 */
#include "ranking/views/ui_score_rank_windows.h"

#include <algorithm>

#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "platform/input/input_module.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "ranking/messages.h"
#include "ranking/rank_reward_tools.h"
#include "ranking/score_rank_storage_proxy.h"
#include "ranking/views/rank_track.h"
#include "ranking/views/ui_score_rank_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_replacement_reward_model.h"
#include "ui/widgets/quality_system.h"

namespace fern {
namespace {

using platform::Node;

constexpr char kRankTable[] = "table_ranking_rank";

// Null while no player exists, so callers test the result. The pointer is borrowed from the player
// and is looked up again for each use instead of being kept.
ScoreRankStorageProxy* Store() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->scoreRankStorageProxy.Get() : nullptr;
}

// A copy of the template beside it.
Ref<Node> CopyOf(const Ref<Node>& itemTemplate) { return RowCopy(itemTemplate, itemTemplate->Parent()); }

}  // namespace

// The reward window.

void ScoreRankRewardItem::Refresh(const DropEntityData& drop) {
  const UIElement item(_tr);
  item.SetItem("IconBG", drop.tableId, drop.dropItemType);
  item.SetText("CountText", drop.productCount);
}

void ScoreRankRewardItem::Destroy() {
  // This destroys the node on screen, so the item must not be refreshed afterwards.
  if (_tr) _tr->Destroy();
}

void UIScoreRankRewardPresenter::RequestData() {
  UIPresenter::RequestData();
  ScoreRankStorageProxy* store = Store();
  if (!store) return;
  const ScoreRankEntityData& entry = store->GetEntity(store->ActivityId);
  const int type = store->GroupId(store->ActivityId);
  // A group of 0 or below, or a reward already received, ends here: no rows are made and nothing
  // is posted, though the window stays open.
  if (type <= 0 || entry.RewardReceive) return;
  View().RefreshReward(RankRewardTool::CalculateReward(type, entry.Rank));
}

void UIScoreRankRewardView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UIScoreRankRewardPresenter>();
}

void UIScoreRankRewardView::OnLoaded() { _itemTr = Child("Panel/ScrollView/Viewport/Content/Item"); }

void UIScoreRankRewardView::RefreshLocalization() {
  SetText("Panel/TitleText", Localize("排行榜界面文字key09"));
  SetText("Panel/InfoText", Localize("排行榜界面文字key10"));
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIScoreRankRewardView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  // The model has to be stored before the request, because RequestData runs straight through to
  // RefreshReward, which takes the activity id from it.
  _uIActivityModel = args.As<UIActivityModel>();
  presenter->RequestData();
}

void UIScoreRankRewardView::RefreshReward(const std::vector<DropEntityData>& drops) {
  // Old rows go first, so a second refresh replaces the goods instead of adding to them.
  DestroyItem();
  for (const DropEntityData& drop : drops) {
    const Ptr<ScoreRankRewardItem> item = Make<ScoreRankRewardItem>(CopyOf(_itemTr));
    item->Refresh(drop);
    _itemList.push_back(item);
  }
  const Ptr<ActivityBundle> bundle = _uIActivityModel ? _uIActivityModel->activityBundle : nullptr;
  // The id comes from the model's bundle if it carries activity data, otherwise from the store.
  // Store() is used untested here because RequestData, which calls this method, has already
  // returned if there is no store.
  const int activityId = bundle && bundle->ActivityData ? bundle->ActivityData->activityId : Store()->ActivityId;
  // Handed over as the window shows, not as it closes.
  Notify(MSG_SCORE_RANK_RECEIVE_REWARD_POST_SERVER, activityId, std::optional<std::vector<DropEntityData>>(drops));
}

void UIScoreRankRewardView::DestroyItem() {
  for (const Ptr<ScoreRankRewardItem>& item : _itemList) item->Destroy();
  _itemList.clear();
}

void UIScoreRankRewardView::OnHide() {
  DestroyItem();
  // The grading window follows every hide, even when no goods were shown.
  UIManager::GetInstance().Open(UIDefine::UIScoreRankGradingChangeView);
  // Taking the model out of the member clears it before OnCloseReward runs, so a later hide
  // without a new opening does not report the same bundle again.
  const Ptr<UIActivityModel> model = std::exchange(_uIActivityModel, nullptr);
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  if (activities && model && model->activityBundle) activities->OnCloseReward(model->activityBundle);
}

// The grading's move.

void UIScoreRankGradingChangePresenter::BI(int rankChange, int score) {
  BIParameters pairs;
  pairs.Add("rank_change", ToText(rankChange));
  pairs.Add("value", ToText(score));
  Notify(MSG_BI_EVENT, std::string("rank_award"), pairs);
}

// Works out the grading move from the final place, stores it and shows it. Each run that gets past
// the guards applies a move, so it should run once per finished ranking.
void UIScoreRankGradingChangePresenter::RequestData() {
  UIPresenter::RequestData();
  ScoreRankStorageProxy* store = Store();
  if (!store) return;
  const ScoreRankEntityData& entry = store->GetEntity(store->ActivityId);
  const int type = store->GroupId(store->ActivityId);
  const std::optional<std::string> key = RankRewardTableData::GetKey(type);
  // Without a valid group and a reward row for it, the grading stays as it is, no texts are set
  // and no event is sent.
  if (type < 1 || !key || key->empty()) return;
  const TableRow row(RankRewardTableData::_tableName, *key);
  const int up = row.Int("RankUp", 0);
  // A negative RankKeep counts as 0. A missing RankUp is 0 too, and then no place can rise.
  const int keep = std::max(0, row.Int("RankKeep", 0));
  // Read before SetGrading below, since the event reports the difference between the two.
  const int before = store->Grading();
  const int place = entry.Rank;
  int grading = before;
  // Index into both _titleArr and _infoArr: 0 for a rise, 1 for no change, 2 for a fall. The two
  // arrays must keep this same order.
  size_t texts = 1;
  // A player who was never listed (place 0) neither rises nor falls.
  if (place >= 1 && place <= up) {
    // With RankUp 10 and grading 3, place 7 leads to grading 4.
    grading = before + 1;
    texts = 0;
  } else if (place >= 1 && place >= up + keep) {
    grading = before - 1;
    texts = 2;
  }
  View().SetTitle(_titleArr[texts]);
  View().SetGradingInfo(_infoArr[texts]);
  // The ends of the ladder are not checked here. The grading is read back from the store
  // afterwards, so the name, the icon and the reported change follow what the store really holds,
  // not the value handed to it.
  store->SetGrading(grading);
  // The grading serves as a row id here but as a position counted from 1 in RefreshGrading. Both
  // show the same grading only while the table's ids run 1, 2, 3 and so on in order.
  const TableRow grade(kRankTable, store->Grading());
  View().SetGradingName(grade.Text("RankName"));
  View().SetGradingIcon(grade.Text("RankIcon"));
  BI(store->Grading() - before, entry.Score);
}

void UIScoreRankGradingChangeView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UIScoreRankGradingChangePresenter>();
}

void UIScoreRankGradingChangeView::OnLoaded() {
  OnClick("Panel/BG/Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UIScoreRankGradingChangeView); }});
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIScoreRankGradingChangeView::OnOpen(const Ptr<IUIModel>&) {
  platform::InputModule::TakeNoTapsYet(Root());
  presenter->RequestData();
}

void UIScoreRankGradingChangeView::SetTitle(const std::string& key) {
  SetText("Panel/BG/TitleText", Localize(key));
  const Ref<platform::Text> title = Get<platform::Text>("Panel/BG/TitleText");
  // The current underlay is fetched, changed and set again so that only its colour differs and its
  // other settings stay.
  platform::Underlay outline = title->GetUnderlay();
  outline.color = Color{61 / 255.0f, 96 / 255.0f, 155 / 255.0f, 1};
  title->SetUnderlay(outline);
}

void UIScoreRankGradingChangeView::SetGradingInfo(const std::string& key) {
  SetText("Panel/BG/GradingInfoText", Localize(key));
}

void UIScoreRankGradingChangeView::SetGradingName(const std::string& key) {
  SetText("Panel/BG/GradingBG/GradingText", Localize(key));
}

void UIScoreRankGradingChangeView::SetGradingIcon(const std::string& sprite) { SetSprite("Panel/BG/Icon", sprite); }

// The ladder.

void GradingItem::Refresh(const std::string& rankName, const std::string& rankIcon, bool showArrow, bool self) {
  const UIElement item(_tr);
  item.SetSprite("Icon", rankIcon);
  item.SetText("NameText", Localize(rankName));
  item.SetText("SelfText", Localize("段位文字key03"));
  // Each flag is set both ways, because rows are reused and the player's mark may have moved to
  // another row since the last refresh.
  item.Show("SelfText", self);
  item.Show("ui_Rank_02", self);
  item.Show("Arrow", showArrow);
}

// Null without a store. Otherwise it points at the store's own entry, so writing through it
// changes the stored data.
ScoreRankEntityData* UIScoreRankGradingPresenter::GetEntityData() const {
  ScoreRankStorageProxy* store = Store();
  return store ? &store->GetEntity(store->ActivityId) : nullptr;
}

void UIScoreRankGradingView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UIScoreRankGradingPresenter>();
}

void UIScoreRankGradingView::OnLoaded() { _itemTr = Child("Panel/ScrollView/Viewport/Content/Item"); }

void UIScoreRankGradingView::RefreshLocalization() {
  SetText("Panel/TitleBG/TitleText", Localize("段位文字key01"));
  SetText("Panel/GradingInfoText", Localize("段位文字key02"));
  SetText("Panel/InfoText", Localize("点击任意处继续"));
}

void UIScoreRankGradingView::OnOpen(const Ptr<IUIModel>&) {
  presenter->RequestData();
  RefreshGrading();
}

// Gives the horizontal position that brings the player's grading into view. Gradings 1 to 4 stay
// at the left end and the last ones, from gradings - 4 on, at the right. Of 20 gradings, 4 gives
// 0, 10 gives 9 / 16 = 0.5625 and 16 gives 1. The division is reached only when gradings - 4 is
// greater than a grading of at least 5, so the divisor is never 0. On a ladder of 9 or fewer, the
// position is always one of the ends.
float UIScoreRankGradingView::CalculateScrollPosition(int grading, int gradings) {
  if (grading < 5) return 0;
  if (grading >= gradings - 4) return 1;
  return static_cast<float>(grading - 1) / static_cast<float>(gradings - 4);
}

void UIScoreRankGradingView::RefreshGrading() {
  const ScoreRankStorageProxy* store = Store();
  const std::vector<std::string>& ids = TableDatas::GetIds(kRankTable);
  const int m = static_cast<int>(ids.size());
  // Without a store the lowest grading is marked.
  const int g = store ? store->Grading() : 1;
  for (int i = 0; i < m; ++i) {
    // Rows are copied only where the list is still too short, so reopening the window refreshes
    // the existing ones.
    if (i >= static_cast<int>(_itemList.size())) _itemList.push_back(Make<GradingItem>(CopyOf(_itemTr)));
    const TableRow row(kRankTable, ids[i]);
    // The last grading has no arrow, as nothing follows it. Index i stands for grading i + 1.
    _itemList[i]->Refresh(row.Text("RankName"), row.Text("RankIcon"), i + 1 < m, g == i + 1);
  }
  const Ref<platform::ScrollView> scroll = Get<platform::ScrollView>("Panel/ScrollView");
  // Only the horizontal position moves; the vertical one is passed back unchanged.
  scroll->SetNormalizedPosition(Vec2(CalculateScrollPosition(g, m), scroll->VerticalPosition()));
}

// The replacement-reward popup.

void UIPopReplacementRewardPresenter::RequestData() {
  UIPresenter::RequestData();
  CreateItem();
}

// Appends one row per entry without clearing first, so Hide has to run between two openings or the
// old goods would remain beside the new.
void UIPopReplacementRewardPresenter::CreateItem() {
  if (!_uIReplacementRewardModel) return;
  for (const DropEntityData& entry : _uIReplacementRewardModel->dataList) {
    const Ref<Node> copy = CopyOf(View().ItemTr());
    _itemList.push_back(copy);
    const UIElement item(copy);
    item.SetItem("IconBG/Icon", entry.tableId, entry.dropItemType);
    QualitySystem& quality = QualitySystem::GetInstance();
    // Goods that match neither case below keep level 1. Articles and biology are graded by table
    // id. Types from GOLD to SUPER_MINE are graded by the type itself, and only if their id has a
    // row in table_token. That range test relies on the order of the constants.
    int level = 1;
    if (entry.dropItemType == GameConstants::GAMEOBJECT_SPRITE_ARTICLE ||
        entry.dropItemType == GameConstants::GAMEOBJECT_SPRITE_BIOLOGY) {
      level = quality.GetQualityLevelByTableID(entry.tableId);
    } else if (entry.dropItemType >= GameConstants::GAMEOBJECT_FIGURE_GOLD &&
               entry.dropItemType <= GameConstants::GAMEOBJECT_FIGURE_ACTIVITY_SCORE_SUPER_MINE &&
               TableRow("table_token", entry.tableId)) {
      level = quality.GetTokenLv(static_cast<int>(entry.dropItemType));
    }
    // If there is no frame for the level, the border keeps the template's picture.
    if (const Ptr<platform::Picture> frame = quality.GetQualityFrame2ByLevel(level))
      item.Get<platform::Image>("Border")->SetSprite(frame);
    item.SetText("CountText", Format("x{0}", entry.productCount));
  }
}

void UIPopReplacementRewardPresenter::Hide() {
  for (const Ref<Node>& item : _itemList) {
    if (item) item->Destroy();
  }
  _itemList.clear();
}

void UIPopReplacementRewardView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UIPopReplacementRewardPresenter>();
}

void UIPopReplacementRewardView::OnLoaded() {
  // Closing and accepting do the same thing: neither grants anything, both just close the window.
  OnClick("Panel/BG/CloseBtn", {this, &UIPopReplacementRewardView::CloseOnClick});
  OnClick("Panel/BG/AcceptBtn", {this, &UIPopReplacementRewardView::CloseOnClick});
  _itemParent = Child("Panel/BG/ScrollView/Viewport/Content");
  _itemTr = _itemParent->Find("Item");
}

void UIPopReplacementRewardView::RefreshLocalization() {
  SetText("Panel/BG/TitleText", Localize("排行榜界面文字key13"));
  SetText("Panel/BG/AcceptBtn/text", Localize("按钮确定"));
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIPopReplacementRewardView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  _model = args.As<UIReplacementRewardModel>();
  // SetData comes first, since RequestData builds the rows from that model at once. A null model
  // leaves the list and the info text empty.
  presenter->SetData(_model);
  presenter->RequestData();
  SetText("Panel/BG/InfoText", _model ? Localize(_model->infoKey) : std::string());
}

void UIPopReplacementRewardView::OnHide() {
  presenter->Hide();
  // The member is emptied before EndPopupProcess runs, so a model set by an opening during that
  // call is not wiped out afterwards.
  EndPopupProcess(std::exchange(_model, nullptr));
}

void UIPopReplacementRewardView::CloseOnClick() {
  UIManager::GetInstance().Close(UIDefine::UIPopReplacementRewardView, false);
}

}  // namespace fern
