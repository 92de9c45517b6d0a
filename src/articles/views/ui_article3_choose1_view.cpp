/*
 * Runs the popup in which a chest offers up to three articles and the player takes one. Opening
 * hands the chest's sprite id to the presenter, which reads drop ids and prices from the tables,
 * draws offers if the chest has none saved, and copies them into slots for the item widgets to
 * show. SetViewData must run before RequestData, since the draw uses the ids and weights it loads.
 * Offers and the count of watched adverts live in the chest's article data, so they outlast the
 * popup. Confirming queues the article as the chest's death drop and then marks the chest as
 * dying.
 */
#include "articles/views/ui_article3_choose1_view.h"

#include <cmath>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_video_button.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/views/ui_article3_choose1_view_data.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/scene/scene.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kItemParent[] = "Panel/Bg/ItemParent";
constexpr char kDiamond[] = "Panel/Bg/Buttons/UIBuyButton";
constexpr char kVideoButton[] = "Panel/Bg/Buttons/VideoGroup/UIVideoButton";
constexpr char kVideoDisabled[] = "Panel/Bg/Buttons/VideoGroup/VideoDisabled";
constexpr char kFreeRefresh[] = "Panel/Bg/Buttons/VideoGroup/btn_FreeRefresh";
constexpr char kCountIcons[] = "Panel/Bg/Buttons/VideoGroup/CountIcons";
constexpr char kRefreshKey[] = "决策蛋刷新按钮文字";
constexpr float kIconSpacing = 70;
// A slot's drop is rolled again while it gives only what the draw offers already; a drop that can give nothing new
// would be rolled for ever, so after this many rolls the slot takes what the last roll gave.
constexpr int kRollsPerSlot = 30;

}  // namespace

Article3Choose1Item::Article3Choose1Item(const Ref<Node>& node, const Action<int>& selectCallBack,
                                         const Action<int>& confirmCallBack)
    : UIElement(node), select(selectCallBack), confirm(confirmCallBack) {
  OnClick("btn_Select", {this, &Article3Choose1Item::OnSelectClick});
  OnClick("btn_Confirm", {this, &Article3Choose1Item::OnConfirmClick});
  const Ref<Node> group = Child("SelectGroup");
  // A widget can be built again over the same node, so the effect is added only when the group has
  // no child of that name.
  if (!TryChild("SelectGroup/ui_3Choose_01")) {
    if (const Ref<Node> effect = platform::Scene::Instantiate("ui_3Choose_01", group)) {
      effect->SetLocalPosition(Vec3(0));
      effect->SetAsFirstSibling();
      effect->SetActive(true);
    }
  }
}

// An article id of 0 marks a slot without an offer, and its whole node is hidden.
void Article3Choose1Item::Refresh() {
  Root()->SetActive(data.articleId > 0);
  if (data.articleId <= 0) return;
  Show("SelectGroup", data.select);
  SetFrameAndIcon();
  SetText("text_Name", Localize(TableRow("table_article", data.articleId).Text("Namekey")));
}

// Shows either img_Show or Icon, never both. The special image wins when UIShow parses as a number
// and that row of table_article_uishow names an image; in all other cases the article's ordinary
// icon is used.
void Article3Choose1Item::SetFrameAndIcon() {
  const std::optional<int> uiShow = TryParseInt(TableRow("table_article", data.articleId).Text("UIShow"));
  const TableRow show = uiShow ? TableRow("table_article_uishow", *uiShow) : TableRow();
  const std::string image = show ? show.Text("Image") : std::string();
  Show("img_Show", !image.empty());
  Show("Icon", image.empty());
  if (!image.empty()) {
    SetSprite("img_Show", image);
  } else {
    SetItem("Icon", data.articleId);
  }
}

// Reports the tap and leaves the data alone: the presenter sets the flags of all slots and
// refreshes the widgets, which keeps the choice single.
void Article3Choose1Item::OnSelectClick() {
  if (!data.select && select) select(data.index);
}

// Works only on the slot already chosen, so taking an offer needs a selection first and a
// confirmation after it.
void Article3Choose1Item::OnConfirmClick() {
  if (data.select && confirm) confirm(data.index);
}

// Looks the chest up by id at every call instead of keeping a pointer, because it can die or
// vanish while the popup or an advert is up. Callers must expect null.
Ptr<NormalArticle> UIArticle3Choose1Presenter::Chest() const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!_data || !sprites) return nullptr;
  const Ptr<NormalArticle> chest = sprites->GetSprite<NormalArticle>(_data->spriteId);
  return chest && !chest->MonitorDead() ? chest : nullptr;
}

void UIArticle3Choose1Presenter::SetViewData(const Ptr<UIArticle3Choose1ViewData>& data) {
  _data = data;
  _dropIDList.clear();
  // Only this chest's first drop weighs against the sign articles; sums kept over earlier openings would make them
  // ever rarer.
  _priority = 0;
  _respositories = 0;
  const Ptr<NormalArticle> chest = Chest();
  if (!chest) return;
  const TableRow row("table_article", chest->TableID());
  // The position in this list is the slot that the drop fills. A missing column yields -1.
  _dropIDList = {row.Int("ChoiceBoxDropId1", -1), row.Int("ChoiceBoxDropId2", -1), row.Int("ChoiceBoxDropId3", -1)};
  _payDiamondValue = row.Int("ChoiceBoxRefreshPrice", _payDiamondValue);
  _playAdsTimes = row.Int("ChoiceBoxRefreshVideo", _playAdsTimes);
  // Sums the priorities and counts the rows of the first drop. Rows with priorities 10, 20 and 30
  // leave _priority at 60 and _respositories at 3, which GetDropData turns into an average.
  for (const TableRow& drop : TableRow::All("table_drop")) {
    if (drop.Int("DropId", -1) != _dropIDList[0]) continue;
    _priority += drop.Int("Priority", 0);
    _respositories += 1;
  }
}

void UIArticle3Choose1Presenter::RequestData() {
  _dataList.clear();
  for (int i = 0; i < _itemCount; ++i) _dataList.push_back({i, 0, false});
  const Ptr<NormalArticle> chest = Chest();
  if (!chest) return;
  // Saved offers are shown again as they are, so closing and reopening the popup does not give a
  // free redraw.
  if (chest->ArticleData().article3Choose1List.empty()) ReRandomData();
  TransferData();
  RefreshItem();
  // Must come before RefreshVideoBtn: that call ends in SwitchVideoButonState, which does nothing
  // while the free refresh button is visible, so the visibility has to be settled for this chest
  // first.
  SwitchRefreshButtons();
  View().RefreshVideoBtn(_adsId);
  CreateVideoIcon();
  RefreshVideoIcon();
  View().SetDiamonCount(_payDiamondValue);
}

// Replaces the saved offers with a new draw, one drop per slot. Clearing hash as well lets
// articles of the former draw come up again; it bars repeats within one draw only.
void UIArticle3Choose1Presenter::ReRandomData() {
  const Ptr<NormalArticle> chest = Chest();
  if (!chest) return;
  NormalArticleData& data = chest->ArticleData();
  hash.clear();
  data.article3Choose1List.clear();
  size_t slot = 0;
  int rolls = 0;
  TryDropData last;
  // Offers are appended, so if a slot ends up with nothing, the later ones move up and the hidden
  // widget is the last one.
  while (data.article3Choose1List.size() < _itemCount && slot < _dropIDList.size()) {
    // GetDropData returns nothing, so growth of the saved list is the sign that the roll gave a
    // new article.
    const size_t before = data.article3Choose1List.size();
    const TryDropData rolled = TryDropData::Ask(_dropIDList[slot]);
    if (!rolled.dataList.empty()) last = rolled;
    GetDropData(rolled);
    if (data.article3Choose1List.size() > before) {
      ++slot, rolls = 0;
      continue;
    }
    // Rolls 1 to 29 without a new article try the same slot again; the 30th goes on to the
    // fallback and the next slot.
    if (++rolls < kRollsPerSlot) continue;
    // A repeat is better than an empty slot; a drop that never gave anything leaves its slot empty.
    if (!last.dataList.empty()) data.article3Choose1List.push_back(last.dataList.front().tableId);
    ++slot, rolls = 0, last = {};
  }
}

// Adds at most one article from a roll. When that article is the first of the draw, it may be
// swapped for one of the sign articles, with a chance that grows with their number.
void UIArticle3Choose1Presenter::GetDropData(const TryDropData& data) {
  const Ptr<NormalArticle> chest = Chest();
  if (!chest) return;
  NormalArticleData& record = chest->ArticleData();
  const size_t before = record.article3Choose1List.size();
  ExcludeRepeat(record, data);
  if (before != 0 || record.article3Choose1List.empty()) return;

  const SpriteStatisticsProxy* statistics = GameServer::GetInstance().spriteStatisticsProxy.Get();
  const std::vector<int> signs = statistics ? statistics->Get3Choice1SignArticleIDs() : std::vector<int>();
  const int s = static_cast<int>(signs.size());
  const int a = random.Next(0, 99);
  // With no rows, or weights that sum to 0, this is not a number, and never passes.
  const float x = static_cast<float>(_priority) / static_cast<float>(_respositories) * static_cast<float>(s);
  // With _priority 60 over 3 rows and 2 sign articles, x is 60 / 3 * 2 = 40 and the left side is
  // 40 / (40 + 60) * 100 = 40, so a roll of up to 40 passes. The comparison is negated as a whole
  // so that not-a-number also returns. The test of s keeps the modulo below from dividing by zero,
  // since without signs the left side is 0 and a roll of 0 would pass.
  if (!(x / (x + static_cast<float>(_priority)) * 100 >= static_cast<float>(a)) || s < 1) return;
  const int b = random.Next(0, 9999);
  record.article3Choose1List[0] = signs[b % s];
}

// Picks candidates at random, removing each one tried, until one is not yet offered. If all are
// repeats or the roll is empty, nothing is added, and ReRandomData counts that as a failed roll.
void UIArticle3Choose1Presenter::ExcludeRepeat(NormalArticleData& chest, const TryDropData& data) {
  std::vector<int> candidates;
  for (const DropEntityData& entry : data.dataList) candidates.push_back(entry.tableId);
  while (!candidates.empty()) {
    // The modulo folds the number onto the candidates that are left: 7 with three left picks index
    // 1.
    const int k = random.Next(0, 999) % static_cast<int>(candidates.size());
    const int id = candidates[k];
    candidates.erase(candidates.begin() + k);
    if (hash.contains(id)) continue;
    chest.article3Choose1List.push_back(id);
    hash.insert(id);
    return;
  }
}

// Copies the saved offers into the slots and clears the choice. Slots beyond the end of the saved
// list get article id 0, which hides them.
void UIArticle3Choose1Presenter::TransferData() {
  const Ptr<NormalArticle> chest = Chest();
  if (!chest) return;
  const StorageList<int>& offers = chest->ArticleData().article3Choose1List;
  for (Article3Choose1Data& slot : _dataList) {
    slot.articleId = slot.index < static_cast<int>(offers.size()) ? offers[slot.index] : 0;
    slot.select = false;
  }
}

void UIArticle3Choose1Presenter::RefreshItem() {
  const Ref<Node> parent = View().ItemParent();
  // Widgets are made on the first refresh from nodes the view already has, and then reused. With
  // fewer than three child nodes there are fewer widgets.
  if (_itemList.empty()) {
    for (int i = 0; i < _itemCount && i < parent->ChildCount(); ++i) {
      _itemList.push_back(Make<Article3Choose1Item>(
          Ref<Node>(parent->Children()[i]), Action<int>(this, &UIArticle3Choose1Presenter::SelectCallBack),
          Action<int>(this, &UIArticle3Choose1Presenter::ItemConfirmCallBack)));
    }
  }
  for (size_t i = 0; i < _itemList.size() && i < _dataList.size(); ++i) {
    // The widget receives a copy of the slot, so a change in _dataList stays invisible until this
    // method runs again.
    _itemList[i]->SetData(_dataList[i]);
    _itemList[i]->Refresh();
  }
}

// Exactly the slot with this index becomes chosen. An index of -1 matches none and so clears the
// choice, which ResetData relies on.
void UIArticle3Choose1Presenter::SelectCallBack(int index) {
  for (Article3Choose1Data& slot : _dataList) slot.select = slot.index == index;
  RefreshItem();
}

void UIArticle3Choose1Presenter::ItemConfirmCallBack(int index) {
  const Ptr<NormalArticle> chest = Chest();
  if (!chest || index < 0 || index >= static_cast<int>(_dataList.size())) return;
  // The behaviour tree carries the flag that the chest is dying; without a tree the chest cannot
  // be consumed, so nothing is given.
  BTConcrete* tree = chest->GetBTBase();
  // A second tap before the chest has gone would queue a second article.
  if (!tree || tree->Parameter(BTConstant::IsRegisterDead)) return;
  const int articleId = _dataList[index].articleId;
  if (articleId <= 0) return;
  const DropEntityData entry(chest->SpriteID(), ARTICLE_FUNCTION_3CHOOSE1, articleId, chest->Coordinate(), Vec3(0), -1);
  if (const Ptr<SpriteDeadDropProxy>& deadDrop = GameServer::GetInstance().spriteDeadDropProxy) {
    deadDrop->AddData(chest->SpriteID(), entry, false);
  }
  // Raised after the article is queued, so that whatever reacts to the flag finds the drop already
  // waiting.
  tree->UpdateParameter(BTConstant::IsRegisterDead, true);
  CloseView();
  Notify(MSG_BI_EVENT, "choice", {{"choice_id", ToText(chest->TableID())}, {"result", ToText(articleId)}});
}

void UIArticle3Choose1Presenter::OnDiamondClick() {
  // Checked before paying, so that no diamonds are spent on a chest that is gone.
  if (!Chest()) return;
  if (!PayProxy::PayCoin(GAME_PAYTYPE_DIAMOND, static_cast<float>(_payDiamondValue), "", BI::ObtainPath::道具3选1,
                         false)) {
    return;
  }
  ResetData();
}

// The order matters: the draw writes the chest's saved list, TransferData copies it into the
// slots, and clearing the choice then refreshes the widgets with both changes.
void UIArticle3Choose1Presenter::ResetData() {
  ReRandomData();
  TransferData();
  SelectCallBack(-1);
}

// The popup closes before the advert starts, so the callback works on the presenter and the chest
// alone. The progress shows at the next opening.
void UIArticle3Choose1Presenter::OnVideoClicl() {
  CloseView();
  AdSystem::GetInstance().PlayAd(_adsId, {this, &UIArticle3Choose1Presenter::PlayAdCallBack});
}

void UIArticle3Choose1Presenter::PlayAdCallBack(int, bool result) {
  // An advert that did not succeed leaves the count as it was.
  if (!result) return;
  if (const Ptr<NormalArticle> chest = Chest()) chest->ArticleData().article3Choose1PlayAdsTimes += 1;
}

void UIArticle3Choose1Presenter::AdsRefreshOnClicl() {
  const Ptr<NormalArticle> chest = Chest();
  if (!chest) return;
  // The earned refresh is spent here. With the count back at 0, SwitchRefreshButtons brings the
  // video button back, and RefreshVideoIcon greys the icons.
  chest->ArticleData().article3Choose1PlayAdsTimes = 0;
  ResetData();
  SwitchRefreshButtons();
  RefreshVideoIcon();
}

void UIArticle3Choose1Presenter::CancelOnClicl() { CloseView(); }

// Chooses between watching and the free refresh. If 3 adverts are needed, counts 0 to 2 show the
// video button and 3 shows the free refresh; a need of 0 shows the free refresh at once.
void UIArticle3Choose1Presenter::SwitchRefreshButtons() const {
  const Ptr<NormalArticle> chest = Chest();
  const int watched = chest ? chest->ArticleData().article3Choose1PlayAdsTimes : 0;
  View().SetVideoBtnShow(watched < _playAdsTimes);
}

// Relies on the layout: the first child of the icon parent holds the grey icons, the second the
// lit ones.
void UIArticle3Choose1Presenter::CreateVideoIcon() {
  const Ref<Node> parent = View().CountIconParent();
  CreateVideoIcon(parent->Children()[0], _videoIconGrayCountList);
  CreateVideoIcon(parent->Children()[1], _videoIconCommonCountList);
}

void UIArticle3Choose1Presenter::CreateVideoIcon(const Ref<Node>& parent, std::vector<Ref<Node>>& itemList) const {
  if (!parent || parent->ChildCount() == 0) return;
  const Ref<Node> model = parent->Children()[0];
  // The model itself serves as the first icon, so 3 adverts take two clones. The lists are kept
  // between calls, and a later call adds only what is lacking.
  if (itemList.empty()) itemList.push_back(model);
  while (static_cast<int>(itemList.size()) < _playAdsTimes) {
    const Ref<Node> icon = model->Clone(parent);
    icon->SetLocalPosition(Vec3(0));
    itemList.push_back(icon);
  }
  // Integer halving centres the row on the middle icon: for 3 icons n / 2 is 1, which gives x of
  // -70, 0 and 70. An even number leans left: 4 icons stand at -140, -70, 0 and 70.
  const int n = static_cast<int>(itemList.size());
  for (int i = 0; i < n; ++i) {
    itemList[i]->SetLocalPosition(
        {kIconSpacing * static_cast<float>(i) - kIconSpacing * static_cast<float>(n / 2), 0, 0});
  }
}

void UIArticle3Choose1Presenter::RefreshVideoIcon() {
  const Ptr<NormalArticle> chest = Chest();
  const int watched = chest ? chest->ArticleData().article3Choose1PlayAdsTimes : 0;
  // Everything is switched off first, so icons beyond the present need stay hidden.
  for (const Ref<Node>& icon : _videoIconGrayCountList) icon->SetActive(false);
  for (const Ref<Node>& icon : _videoIconCommonCountList) icon->SetActive(false);
  if (_playAdsTimes < 1) return;
  // Each position shows one icon of the pair. With 1 of 3 watched, the first is lit and the other
  // two are grey.
  for (int i = 0; i < _playAdsTimes; ++i) {
    const bool lit = i < watched;
    if (i < static_cast<int>(_videoIconCommonCountList.size())) _videoIconCommonCountList[i]->SetActive(lit);
    if (i < static_cast<int>(_videoIconGrayCountList.size())) _videoIconGrayCountList[i]->SetActive(!lit);
  }
}

// The widgets hold nodes of the view that is leaving. Emptying the list makes RefreshItem build
// new ones from the nodes of the next view.
void UIArticle3Choose1Presenter::DetachView(UIBaseView& view) {
  _itemList.clear();
  UIBasePresenter::DetachView(view);
}

void UIArticle3Choose1View::OnCtor() { presenter = MakePresenter<UIArticle3Choose1Presenter>(); }

void UIArticle3Choose1View::OnLoaded() {
  OnClick(kDiamond, {presenter.Get(), &UIArticle3Choose1Presenter::OnDiamondClick});
  OnClick(kVideoButton, {presenter.Get(), &UIArticle3Choose1Presenter::OnVideoClicl});
  OnClick(kFreeRefresh, {presenter.Get(), &UIArticle3Choose1Presenter::AdsRefreshOnClicl});
  OnClick("Panel/Bg/Buttons/btn_Cancel", {presenter.Get(), &UIArticle3Choose1Presenter::CancelOnClicl});
}

void UIArticle3Choose1View::RefreshLocalization() {
  SetLocalized("Panel/Bg/img_TitleBg/text_Title", "决策蛋选择标题");
  SetLocalized(kFreeRefresh, kRefreshKey);
  SetLocalized("Panel/Bg/Buttons/VideoGroup/VideoDisabled/text_Desc", kRefreshKey);
}

void UIArticle3Choose1View::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIArticle3Choose1ViewData> data = args.As<UIArticle3Choose1ViewData>();
  // Without data of the right type the presenter is left untouched, and no listener is added.
  if (!data) return;
  presenter->SetViewData(data);
  presenter->RequestData();
  whileOpen.Add(MSG_AD_READY, {this, &UIArticle3Choose1View::SwitchVideoButonState});
}

void UIArticle3Choose1View::OnHide() {}

// The free refresh button must be switched before the last call, because SwitchVideoButonState
// reads its visibility to tell which mode the popup is in.
void UIArticle3Choose1View::SetVideoBtnShow(bool value) const {
  Show(kVideoButton, value);
  Show(kFreeRefresh, !value);
  Show(kVideoDisabled, false);
  if (value) SwitchVideoButonState(24);
}

void UIArticle3Choose1View::RefreshVideoBtn(int adId) {
  Get<UIVideoButton>(kVideoButton)->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", adId, Localize(kRefreshKey));
  SwitchVideoButonState(adId);
}

// Swaps the video button for its disabled look when the advert has reached its limit. It also
// listens to MSG_AD_READY, so ids other than this popup's are ignored, and so is any call while
// the free refresh is on show.
void UIArticle3Choose1View::SwitchVideoButonState(int adId) const {
  if (adId != 24 || !TryChild(kFreeRefresh) || Child(kFreeRefresh)->ActiveSelf()) return;
  const bool capped = AdSystem::GetInstance().AdIsReachUpperLimit(adId);
  Show(kVideoDisabled, capped);
  Show(kVideoButton, !capped);
}

void UIArticle3Choose1View::SetDiamonCount(int count) const {
  Get<UIBuyButton>(kDiamond)->SetButton(static_cast<PayType>(GAME_PAYTYPE_DIAMOND), static_cast<float>(count));
}

Ref<UIElement::Node> UIArticle3Choose1View::ItemParent() const { return Child(kItemParent); }

Ref<UIElement::Node> UIArticle3Choose1View::CountIconParent() const { return Child(kCountIcons); }

}  // namespace fern
