/*
 * Runs the list from which a hero is invited into an activity level for diamonds. On opening, the
 * presenter builds one SummonHeroItem per row of the controller's data, and the scroll view then
 * binds its nodes to these items by index. Taps travel back by index too: a selection redraws two
 * rows and the preview, while an invitation is paid for in the row and carried out by the
 * presenter, which drops the hero on the map and closes the view. Rows must therefore be rebuilt
 * before the list is refreshed.
 */
#include "heroes/views/ui_activity_summon_hero_view.h"

#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "ads_analytics/obtain_path.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/invite/summoner_hero_controller.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/recycle_scroll_view.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Node;

constexpr char kHeroAtlas[] = "Hero";
constexpr int kScoreBuff = 3;  // the buff kind that raises an activity's score
constexpr int kListShownAtOnce = 4;

// Missing text and text that is no number both read as 0, so callers cannot tell a gap in a table
// from a real 0.
int64_t Long(MaybeText text) { return TryParseLong(text.value_or("")).value_or(0); }

void CloseInvitation() { UIManager::GetInstance().Close(UIDefine::UIActivitySummonHeroView, false); }

}  // namespace

// A row.

void SummonHeroItem::SetSelectCallBack(Action<int> select, Action<int> invite) {
  SelectCallBack = std::move(select);
  InviteCallBack = std::move(invite);
}

void SummonHeroItem::Refresh(const Ref<Node>& node) {
  // Remembered so that Hide can take the listeners off the same node.
  go = node;
  const UIElement row(node);
  const SummonHeroItemData& data = *itemData;
  if (data.isOpen) {
    auto& rowButton = *row.Get<platform::Button>("Open/bg");
    // A pooled node may still carry listeners from an earlier binding. Without the clear, one tap
    // would also reach the old row, or reach this row twice after a redraw.
    rowButton.onClick.Clear();
    rowButton.onClick.Add({this, &SummonHeroItem::SelfOnClick});
    auto& invite = *row.Get<platform::Button>("Open/InviteButton");
    invite.onClick.Clear();
    invite.onClick.Add({this, &SummonHeroItem::InviteOnClick});
    row.Show("Open/select", data.select);
    if (const Ptr<platform::Picture> head = ResourceManager::GetInstance().LoadSpriteImage(kHeroAtlas, data.icon)) {
      row.Get<platform::Image>("Open/Icon")->SetSprite(head);
    }
    row.SetText("Open/HeroName", data.heroName);
    PhotoTextHelper::SetNumAndLevelText(row.Get<platform::Text>("Open/Price"), ToText(data.price));
    row.SetText("Open/InviteButton/text", Localize("邀请英雄按钮文字101"));
    row.Show("Open/InviteButton", !data.isInvite);
    row.SetText("Open/InvalidButton/text", Localize("邀请英雄按钮文字102"));
    // Shown exactly when the invite button is not, so an open row has one of the two.
    row.Show("Open/InvalidButton", data.isInvite);
  } else {
    row.SetText("unOpen/TitleText", Localize("邀请英雄列表文字101"));
  }
  // Both halves are set on each refresh, because the node may last have shown a row of the other
  // kind.
  row.Show("Open", data.isOpen);
  row.Show("unOpen", !data.isOpen);
}

// Unhooks the row from its node before that node serves another row. A call before Refresh, or a
// second one in a row, finds go null and does nothing.
void SummonHeroItem::Hide() {
  if (!go) return;
  const UIElement row(go);
  if (const Ref<Node> button = row.TryChild("Open/bg")) button->GetComponent<platform::Button>()->onClick.Clear();
  if (const Ref<Node> button = row.TryChild("Open/InviteButton")) {
    button->GetComponent<platform::Button>()->onClick.Clear();
  }
  go = nullptr;
}

void SummonHeroItem::SelfOnClick() {
  if (itemData->isOpen && SelectCallBack) SelectCallBack(itemData->index);
}

// Only in an activity level, only for a hero, and only for its price.
void SummonHeroItem::InviteOnClick() {
  // The answer must arrive through LevelID during Notify, as the next line already reads it. The
  // reset keeps the level of an earlier tap from being used when nobody answers.
  _levelId = -1;
  Notify(MSG_LEVEL_CUR_LEVEL, Action<int>(this, &SummonHeroItem::LevelID));
  // The level is checked before any payment, so outside an activity level the view closes and the
  // diamonds stay untouched.
  if (Long(TableDatas::GetDataLevel(_levelId, "Type")) != GAME_LEVEL_TYPE_ACTIVITY) {
    CloseInvitation();
    return;
  }
  if (!itemData->isOpen || itemData->isInvite) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // A balance equal to the price is enough: at a price of 50, 50 diamonds go on and 49 bring up
  // the tip.
  if (!player || !player->coin || player->coin->Diamond() < itemData->price) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("邀请英雄系统飘字102"));
    return;
  }
  // The charge comes before the callbacks, so a failed payment leaves the selection and the map as
  // they were.
  if (!CoinHelper::OperationNumber(CoinTypeEnum::Diamond, itemData->price, MonitorOperation::Minus,
                                   BI::ObtainPath::邀请英雄)) {
    return;
  }
  // Selecting comes first because it redraws rows and preview in the open view, which
  // InviteCallBack then closes.
  if (SelectCallBack) SelectCallBack(itemData->index);
  if (InviteCallBack) InviteCallBack(itemData->index);
}

// The presenter.

void UIActivitySummonHeroPresenter::AttachView(UIBaseView& view) {
  // Both controllers are made here because the methods below use them without a null check;
  // RequestData must not run before this.
  UIBasePresenter::AttachView(view);
  uiSummonHeroView = dynamic_cast<UIActivitySummonHeroView*>(&view);
  summonerHeroController = Make<SummonerHeroController>();
  spineUIController = Make<SpineUIController>();
}

void UIActivitySummonHeroPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  uiSummonHeroView = nullptr;
  // With no items left, the index checks in RefreshPropsItem and HideItem turn late calls from the
  // scroll view into no-ops.
  scrollItems.clear();
}

// Rebuilds the items in the order of DataList, so that a position in scrollItems, a position in
// the scroll view and a position in the controller's data mean the same row. The preview follows
// last, as it needs the refreshed selection.
void UIActivitySummonHeroPresenter::RequestData() {
  scrollItems.clear();
  summonerHeroController->RefreshData();
  for (const Ptr<SummonHeroItemData>& row : summonerHeroController->DataList()) {
    const auto item = Make<SummonHeroItem>(row);
    item->SetSelectCallBack({this, &UIActivitySummonHeroPresenter::SelectCallBack},
                            {this, &UIActivitySummonHeroPresenter::InviteCallBack});
    scrollItems.push_back(item);
  }
  HeroPreview();
}

void UIActivitySummonHeroPresenter::RefreshPropsItem(const Ref<Node>& go, int index) {
  // With five items the indices 0 to 4 pass, and anything else is ignored.
  if (index >= 0 && index < ItemsCount()) scrollItems[index]->Refresh(go);
}

void UIActivitySummonHeroPresenter::HideItem(int index) {
  if (index >= 0 && index < ItemsCount()) scrollItems[index]->Hide();
}

void UIActivitySummonHeroPresenter::SelectCallBack(int index) {
  int last = 0;
  // A false result means there is nothing to redraw. Otherwise the select mark moves, so both the
  // row in last and the new one are drawn again.
  if (!summonerHeroController->ReSelect(index, last) || !uiSummonHeroView) return;
  uiSummonHeroView->RefreshItem(last);
  uiSummonHeroView->RefreshItem(index);
  HeroPreview();
}

// Carries out an invitation that the row has already charged for: it drops the hero at the place
// the map reports, updates the list, closes the view and points the camera at the arrival.
void UIActivitySummonHeroPresenter::InviteCallBack(int index) {
  const auto& rows = summonerHeroController->DataList();
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  // Copied as a Ptr and not taken by reference, because row is still read after ReSetData has
  // worked on the controller's data and after the view was closed.
  const Ptr<SummonHeroItemData> row = rows[index];
  Vec3 place(0);
  // The lambda writes to a local by reference, so the answer has to come during Notify. If nobody
  // answers, place stays at the zero vector.
  Notify(MSG_MAIL_PLACE, Action<Vec3>(this, [&place](Vec3 at) { place = at; }));
  const Cell cell = GlobalGrid::ConvertWorldToCell(place);
  // The source given here is what the search at the end uses to recognise the invited creature.
  DropEntityData drop(-1, SPRITE_SOURCE_ACTIVITY_INVITE, cell, -1, -1);
  drop.DropItem(Long(TableDatas::GetDataSprite(row->creatureTableId, "Type")), row->creatureTableId, 1);
  Notify(MSG_DROP_ITEM_EVENT, drop);
  // The data changes before the redraw, because the row's Refresh reads its buttons' state from
  // it.
  summonerHeroController->ReSetData(row);
  if (uiSummonHeroView) uiSummonHeroView->RefreshItem(index);
  CloseInvitation();
  UICommonTools::GetInstance().ShowCommonTips(Localize("邀请英雄系统飘字101"));
  if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
    for (const Ptr<CharacterSprite>& creature : sprites->GetAllCharacter()) {
      // The table id alone could also match a creature of the same kind that came another way, so
      // the source must match as well. The loop does not stop at a hit: with several matches a
      // focus message goes out for each.
      if (creature->TableID() != row->creatureTableId || !creature->CharacterData) continue;
      if (creature->CharacterData->SourceType != SPRITE_SOURCE_ACTIVITY_INVITE) continue;
      Notify(MSG_CAMERA_FOCUS_SPRITE, creature->SpriteID(), true, false);
    }
  }
}

void UIActivitySummonHeroPresenter::HeroPreview() {
  const Ptr<SummonHeroItemData> row = summonerHeroController->SelectData();
  LoadSpine(row);
  CollectSpeed(row);
}

void UIActivitySummonHeroPresenter::LoadSpine(const Ptr<SummonHeroItemData>& row) {
  if (!row || !uiSummonHeroView) return;
  const Ref<Node>& parent = uiSummonHeroView->SpineParent();
  if (!parent) return;
  // The children are gathered into a list first, so destroying them does not disturb the walk.
  const std::vector<Ref<Node>> children = parent->ChildList();
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
  const std::string spine = row->SpineName();
  // Tested after the old figure was removed, so a hero without a spine leaves the stage empty
  // instead of showing the previous hero.
  if (spine.empty()) return;
  spineUIController->LoadResources(spine, parent);
  spineUIController->SetAnimation("idle", true);
}

// The bonus to the activity's score that the hero lends, beside the activity's score icon.
void UIActivitySummonHeroPresenter::CollectSpeed(const Ptr<SummonHeroItemData>& row) {
  if (!uiSummonHeroView) return;
  std::string text;
  // Without a selected row the text stays empty, which clears the bonus line in the view.
  if (row) {
    for (const char* column : {"Buff1", "Buff2", "Buff3"}) {
      const int buff = TryParseInt(TableDatas::GetDataCreature(row->creatureTableId, column).value_or("")).value_or(0);
      // An empty or non-numeric buff cell reads as 0 and is skipped, as are buffs of other kinds.
      if (buff <= 0 || Long(TableDatas::GetData("table_buff", ToText(buff), "BuffType")) != kScoreBuff) continue;
      const float param =
          TryParseFloat(TableDatas::GetData("table_buff", ToText(buff), "BuffParam").value_or("")).value_or(0);
      // The parameter is a fraction: 0.2 is handed to the text as 20. A later column replaces an
      // earlier one, so with score buffs in Buff1 and Buff3 the text tells of Buff3.
      text = Localize("邀请英雄属性100", param * 100);
    }
  }
  std::string atlas;
  std::string icon;
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  // With no current activity both names stay empty, and SetScoreTest then hides the icon.
  if (const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr) {
    atlas = std::string(TableDatas::GetData("table_activity", ToText(info->Id), "PointIconAtlas").value_or(""));
    icon = std::string(TableDatas::GetData("table_activity", ToText(info->Id), "PointIcon").value_or(""));
  }
  uiSummonHeroView->SetScoreTest(text, atlas, icon);
}

// The view.

void UIActivitySummonHeroView::OnCtor() { presenter = MakePresenter<UIActivitySummonHeroPresenter>(); }

void UIActivitySummonHeroView::OnLoaded() {
  _spineParent = Child("Panel/SortingLayer1/Left/Spine");
  itemScrollView = Get<RecycleScrollView>("Panel/Scroll View");
  // These two actions are how the scroll view reaches the rows, which live in the presenter.
  itemScrollView->Init({this, [this](Ref<Node> go, int index) { RefreshItem(go, index); }},
                       {this, [this](int index) { HideItem(index); }});
  OnClick("Panel/SortingLayer2/Border/btn_Close", {this, [] { CloseInvitation(); }});
}

void UIActivitySummonHeroView::RefreshLocalization() {
  UIBaseView::RefreshLocalization();
  SetText("Panel/SortingLayer2/Border/TitleText", Localize("邀请英雄标题文字101"));
  SetText("Panel/SortingLayer2/RuleText", Localize("邀请英雄规则文字102"));
}

void UIActivitySummonHeroView::OnOpen(const Ptr<IUIModel>&) {
  // Hiding comes before RequestData, because HideItem finds rows by index and the old ones, with
  // their nodes, are dropped there.
  itemScrollView->HideItemList();
  presenter->RequestData();
  const int count = presenter->ItemsCount();
  itemScrollView->RefreshItemList(count, true);
  // Up to four rows stay where they are; with five or more the list moves towards its end.
  if (count > kListShownAtOnce) itemScrollView->GotoItem(count);
  SetText("Panel/SortingLayer2/Left/HeroInfo/Item1/InfoText", Localize("英雄界面内容9", "Max"));
}

void UIActivitySummonHeroView::RefreshItem(const Ref<Node>& go, int index) { presenter->RefreshPropsItem(go, index); }

void UIActivitySummonHeroView::HideItem(int index) { presenter->HideItem(index); }

// An index alone names no node, so the redraw goes through the scroll view, which holds the nodes.
void UIActivitySummonHeroView::RefreshItem(int index) { itemScrollView->RefreshItem(index); }

void UIActivitySummonHeroView::SetScoreTest(const std::string& msg, const std::string& scoreIconAtlas,
                                            const std::string& scoreIcon) {
  SetText("Panel/SortingLayer2/Left/HeroInfo/Item2/InfoText", msg);
  // An empty name is not looked up. A null sprite, from that or from a failed load, hides the icon
  // below, so a picture from an earlier call does not linger.
  const Ptr<platform::Picture> sprite =
      scoreIcon.empty() ? nullptr : ResourceManager::GetInstance().LoadSpriteImage(scoreIconAtlas, scoreIcon);
  if (sprite) Get<platform::Image>("Panel/SortingLayer2/Left/HeroInfo/Item2/Icon")->SetSprite(sprite);
  Show("Panel/SortingLayer2/Left/HeroInfo/Item2/Icon", static_cast<bool>(sprite));
}

}  // namespace fern
