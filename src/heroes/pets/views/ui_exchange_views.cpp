/*
 * Runs the window where a pet is traded for another, and the button that opens it. The presenter
 * caches the candidate ids from the tables, filters them into SellIDs and BuyIDs, and keeps the
 * choice as an index into each list; the view turns those lists into cards for two recycling
 * scroll views. Choosing on the left decides what the right list offers, and Confirm trades once
 * both sides are chosen. Whoever replaces a list must also reset its index, because the index
 * alone carries no id. After a trade the choice is dropped and both lists are built anew.
 */
#include "heroes/pets/views/ui_exchange_views.h"

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "heroes/messages.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/normal_article.h"
#include "merge/relations/chain_relation.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "sprites/data/parcel_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/recycle_scroll_view.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {

namespace {

// The button stays hidden until MSG_SYSTEM_OPEN arrives with this id.
constexpr int kExchangeSystemId = 213;
constexpr int kTutorialEvent = 1030;
constexpr char kExchangeHandle[] = "Exchange";

int Quality(int tableId) { return TableRow("table_article", tableId).Int("ArticleQuality", 0); }
// -1 stands for an article without a merge chain.
int Chain(int tableId) { return TableRow("table_merge", tableId).Int("ChainGroupID", -1); }
std::string NameOf(int tableId) {
  const std::string key = TableRow("table_article", tableId).Text("Namekey");
  return key.empty() ? std::string() : Localize(key);
}

// The flag says whether what lies in the bag counts too; without a statistics proxy the count is
// 0.
int ValidCount(int tableId, bool includeBag) {
  const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
  return statistics ? statistics->GetValidCount(tableId, includeBag) : 0;
}

}  // namespace

// A card.

void UIExchangeItem::Init(int id, int at, Action<int, int> click, bool count) {
  // Only stores what the card shows; nothing is drawn until Refresh gives it a row.
  tableId = id;
  index = at;
  clickCB = std::move(click);
  hasCount = count;
}

void UIExchangeItem::Refresh(const Ref<platform::Node>& node) {
  row = node;
  const UIElement card(row);
  if (clickCB) {
    const auto button = card.Get<platform::Button>("Btn");
    // Rows are reused for other cards, so the former card's handler has to go first or one press
    // would reach both.
    button->onClick.Clear();
    // The handler holds a bare pointer to this card, so the card must stay at its address until
    // Hide or the next Refresh clears the button.
    button->onClick.Add(Action<>::Unowned([this] { OnClick(); }));
  }
  SetIcon();
  card.Show("Info/Level", hasCount);
  if (hasCount) SetCount();
}

void UIExchangeItem::SetIcon() {
  const UIElement card(row);
  QualitySystem& qualities = QualitySystem::GetInstance();
  const int quality = qualities.GetQualityLevelByTableID(tableId);
  const int level = qualities.GetSpriteLv(tableId);
  if (const Ptr<platform::Picture> frame = qualities.GetQualityFrame2ByLevel(quality)) {
    // A quality without a frame or badge picture leaves the row's present one.
    card.Get<platform::Image>("imgQuality")->SetSprite(frame);
  }
  if (const Ptr<platform::Picture> badge = qualities.GetQualituLvBgByLevel(quality)) {
    card.Get<platform::Image>("imgQuality/Lv")->SetSprite(badge);
  }
  card.SetText("imgQuality/Lv/Level", Format("Lv.{0}", level));
  card.Get<platform::Text>("imgQuality/Lv/Level")->SetColor(qualities.GetLvTextColor(quality));
  UIImageSizeHelper::SetImageSize(tableId, card.Get<platform::Image>("ImageIcon/ImageIcon"), {0, 0, 0}, {135, 135},
                                  card.TryChild("SpineIcon/SpineIcon"));
}

void UIExchangeItem::SetCount() {
  // Counts without the bag and then adds the backpack's own parcel: 2 on the map and 3 stored show
  // as 5. An article that is not stored adds nothing.
  int count = ValidCount(tableId, false);
  if (const Ptr<PetBackPackProxy>& backpack = GameServer::GetInstance().petBackPackProxy) {
    if (const Ptr<ParcelSpriteData> parcel = backpack->GetData(tableId)) count += parcel->Count;
  }
  UIElement(row).SetText("Info/Level", ToText(count));
}

void UIExchangeItem::Hide() {
  // Detaches the handler before letting go of the row; a card without a click never touched the
  // button, so it leaves it alone.
  if (row && clickCB) UIElement(row).Get<platform::Button>("Btn")->onClick.Clear();
  row = nullptr;
}

void UIExchangeItem::OnClick() {
  if (clickCB) clickCB(tableId, index);
}

// The presenter.

void UIExchangePresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  CurSellIndex = -1;
  CurBuyIndex = -1;
}

// Has to run before either list is requested, as both come out empty without the caches.
void UIExchangePresenter::RequestData() {
  CacheSellPetIDs();
  CacheBuyPetIDs();
}

// Only the last pet of each plain or fine chain may be given away.
void UIExchangePresenter::CacheSellPetIDs() {
  // Built once per presenter; an empty result also counts as built, so the table is not read
  // again.
  if (SellCacheIDs) return;
  SellCacheIDs.emplace();
  for (const TableRow& row : TableRow::All("table_article")) {
    const int id = row.Id();
    if (row.Int("Pet", 0) != 1) continue;
    const int quality = row.Int("ArticleQuality", 0);
    if (quality != 2 && quality != 3) continue;
    // Checked before the chain lookup, since an article without a merge row has no chain to be the
    // last of.
    if (!TableDatas::HasId("table_merge", id)) continue;
    // For a chain with ids 11, 12 and 13 only 13 passes, provided 13 is its greatest.
    if (ChainRelation::Get().GetMaxIDInChain(Chain(id)) != id) continue;
    SellCacheIDs->push_back(id);
  }
}

void UIExchangePresenter::CacheBuyPetIDs() {
  if (BuyCacheIDs) return;
  // Both pools get an entry even when the table has no row for them; rows of other pools are
  // skipped.
  BuyCacheIDs.emplace();
  (*BuyCacheIDs)[PetQuality::Low];
  (*BuyCacheIDs)[PetQuality::Middle];
  for (const TableRow& row : TableRow::All("table_article_trade")) {
    const auto pool = PetQuality(row.Int("PoolID"));
    if (pool == PetQuality::Low || pool == PetQuality::Middle) (*BuyCacheIDs)[pool].push_back(row.Int("ArticleID"));
  }
}

void UIExchangePresenter::RequestSellIDs(PetQuality quality) {
  SellIDs.clear();
  if (!SellCacheIDs || quality == PetQuality::Error) return;
  for (int id : *SellCacheIDs) {
    if (quality != PetQuality::All && Quality(id) != int(quality)) continue;
    // The count here includes the bag, so a pet need not stand on the map to be listed. Cached ids
    // of which the player holds none are left out.
    if (ValidCount(id, true) > 0) SellIDs.push_back(id);
  }
}

void UIExchangePresenter::RequestBuyIDs(PetQuality quality) {
  BuyIDs.clear();
  if (!BuyCacheIDs) return;
  std::vector<PetQuality> pools;
  // For All, the Middle pool is listed ahead of the Low one. Any quality other than these three
  // selects no pool and leaves the list empty.
  if (quality == PetQuality::All) pools = {PetQuality::Middle, PetQuality::Low};
  if (quality == PetQuality::Low || quality == PetQuality::Middle) pools = {quality};
  for (PetQuality pool : pools) {
    for (int id : (*BuyCacheIDs)[pool]) {
      // Only pets whose chain the player already owns in the illustration book are offered.
      if (IllustrationRuntimeController::Get().IsOwnedChain(Chain(id))) BuyIDs.push_back(id);
    }
  }
}

std::vector<std::string> UIExchangePresenter::QualityList() const {
  // The order is tied to DropQuality, which turns the dropdown's index back into a quality; change
  // both together.
  return {Localize("全部品质"), Localize("普通品质"), Localize("珍稀品质")};
}

int UIExchangePresenter::CurSellID() const {
  // An index outside the list reads as no choice, so callers test for a negative id instead of
  // checking bounds.
  return CurSellIndex >= 0 && CurSellIndex < int(SellIDs.size()) ? SellIDs[CurSellIndex] : -1;
}

int UIExchangePresenter::CurBuyID() const {
  return CurBuyIndex >= 0 && CurBuyIndex < int(BuyIDs.size()) ? BuyIDs[CurBuyIndex] : -1;
}

PetQuality UIExchangePresenter::DropQuality() const {
  switch (View().GetDropIndex()) {
    case 0: return PetQuality::All;
    case 1: return PetQuality::Low;
    case 2: return PetQuality::Middle;
    default: return PetQuality::Error;
  }
}

// Another pet of the same quality keeps the right list and its choice.
void UIExchangePresenter::OnSellClick(int tableId, int index) {
  // Read before CurSellIndex moves, otherwise the old and new pets would be the same and the right
  // list would never change.
  const int previous = CurSellID();
  // With qualities 2, 2 and 3 in the list, the first press on index 0 rebuilds the right side,
  // going on to 1 keeps it, and going on to 2 rebuilds it.
  const bool qualityChanged =
      previous < 0 || index >= int(SellIDs.size()) || Quality(previous) != Quality(SellIDs[index]);
  CurSellIndex = index;
  UIExchangeView& view = View();
  if (qualityChanged || CurSellID() < 0) {
    // The old index points into the list about to be replaced, so it is dropped first.
    CurBuyIndex = -1;
    view.RefreshRightScroll();
    view.ClearRightSelected();
  }
  view.ShowLeftSelected(tableId);
  view.RefreshSellItem(index);
}

void UIExchangePresenter::OnBuyClick(int tableId, int index) {
  CurBuyIndex = index;
  View().ShowRightSelected(tableId);
  View().RefreshBuyItem(index);
}

// The last one of a kind is traded only once the player agrees.
void UIExchangePresenter::Confirm() {
  if (CurBuyID() < 0 || CurSellID() < 0) return;
  // Map and backpack are added: one in each makes 2 and trades at once, a single one anywhere asks
  // first, and none ends without a trade.
  const int held = GetCountInScene(CurSellID()) + GetBackPackCount(CurSellID());
  if (held >= 2) {
    Exchange();
    return;
  }
  if (held != 1) return;
  const Ptr<UIPureTextPopUpModel> warning = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::EXCHANGE);
  warning->title = Localize("警告Title");
  warning->desc = Localize("交易警告说明1") + NameOf(CurSellID()) + Localize("交易警告说明2");
  // The trade waits for the popup's answer; OnClickOK calls Exchange only when it is told true.
  warning->AddButtonCB(PopUpButtonType::OK, {this, &UIExchangePresenter::OnClickOK});
  warning->AddButtonCB(PopUpButtonType::CANCLE, {this, &UIExchangePresenter::OnClickCancel});
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(warning));
}

void UIExchangePresenter::OnClickOK(bool ok) {
  if (ok) Exchange();
}

void UIExchangePresenter::Exchange() {
  const int sell = CurSellID();
  const int buy = CurBuyID();
  // Checked again because the popup may be answered after the choice has changed.
  if (sell < 0 || buy < 0) return;
  const GameServer& server = GameServer::GetInstance();
  bool given = false;
  // The backpack gives first, and the map is searched only when nothing is stored. A count of at
  // least 1 also proves that the proxy exists.
  if (GetBackPackCount(sell) >= 1) {
    server.petBackPackProxy->RemoveData(sell);
    // The backpack's counts follow what left it.
    Notify(MSG_BACKPACK_COUNT_CHANGE);
    given = true;
  } else if (server.spriteProxy && server.handleProxy) {
    for (const Ptr<NormalArticle>& article : server.spriteProxy->GetAllNormalArticle()) {
      // An article on the map also has to pass the handle check for Exchange; those that fail are
      // passed over in favour of another of the same kind.
      if (article->TableID() != sell ||
          !server.handleProxy->IsSpriteValidHandle(article->SpriteID(), article->SpriteType(), kExchangeHandle)) {
        continue;
      }
      article->Dying();
      given = true;
      // One article pays for one trade, so the search ends at the first that qualifies.
      break;
    }
  }
  // Nothing was taken, so no new pet is handed out and the choice stays as it was.
  if (!given) return;
  BIParameters pairs;
  pairs.Add("old_item_id", ToText(sell));
  pairs.Add("new-item_id", ToText(buy));
  Notify(MSG_BI_EVENT, std::string("secondhome_item_exchange"), pairs);
  UIExchangeView& view = View();
  // Sent before the view is refreshed, while the chosen card whose position is the bubble's start
  // is still shown.
  Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, buy, TableRow("table_sprite", buy).Long("Type"), 1, -1,
         view.GetBubbleEndPos(), view.GetBubbleStartPos());
  // Reset before the refresh, which reads CurSellID to decide whether the right side shows a list
  // or its hint.
  CurSellIndex = -1;
  CurBuyIndex = -1;
  RequestSellIDs(DropQuality());
  view.Refresh();
}

void UIExchangePresenter::SendArticle() { Notify(MSG_SHOP_BUBBLE_END); }

std::string UIExchangePresenter::GetQualityName(PetQuality quality) {
  switch (quality) {
    case PetQuality::Low: return Localize("生物珍稀度文字key01");
    case PetQuality::Middle: return Localize("生物珍稀度文字key02");
    case PetQuality::High: return Localize("生物珍稀度文字key03");
    // A plain word, not a localized text, for a quality outside the three.
    default: return "error";
  }
}

int UIExchangePresenter::GetCountInScene(int tableId) { return ValidCount(tableId, false); }

int UIExchangePresenter::GetBackPackCount(int tableId) {
  const Ptr<PetBackPackProxy>& backpack = GameServer::GetInstance().petBackPackProxy;
  const Ptr<ParcelSpriteData> parcel = backpack ? backpack->GetData(tableId) : nullptr;
  // No proxy and no parcel both count as 0.
  return parcel ? parcel->Count : 0;
}

void UIExchangePresenter::ClearData() {
  SellIDs.clear();
  BuyIDs.clear();
  // Index 0 still reads as no choice here, because both lists have just been emptied.
  CurSellIndex = 0;
  CurBuyIndex = 0;
}

// The popup.

void UIExchangeView::OnCtor() { presenter = MakePresenter<UIExchangePresenter>(); }

void UIExchangeView::OnLoaded() {
  sellView = Get<RecycleScrollView>("Panel/Main/LeftScroll/Scroll View");
  buyView = Get<RecycleScrollView>("Panel/Main/RightScroll/Scroll View");
  // The views ask for cards by index as rows come and go; an index past the current cards is
  // ignored.
  sellView->Init({this,
                  [this](Ref<platform::Node> row, int index) {
                    if (index < int(sellItems.size())) sellItems[index].Refresh(row);
                  }},
                 {this, [this](int index) {
                    if (index < int(sellItems.size())) sellItems[index].Hide();
                  }});
  buyView->Init({this,
                 [this](Ref<platform::Node> row, int index) {
                   if (index < int(buyItems.size())) buyItems[index].Refresh(row);
                 }},
                {this, [this](int index) {
                   if (index < int(buyItems.size())) buyItems[index].Hide();
                 }});
  const auto close = Action<>{this, [] { UIManager::GetInstance().Close(UIDefine::UIExchangeView); }};
  OnClick("BG", close);
  OnClick("Panel/BtnClose", close);
  OnClick("Panel/Main/RightScroll/RightSelected/ExchangeBtn", {presenter.Get(), &UIExchangePresenter::Confirm});
  Get<platform::Dropdown>("Panel/Main/Drop/drop_down")->onValueChanged.Add({this, &UIExchangeView::OnDropChanged});
}

void UIExchangeView::RefreshLocalization() {
  if (!IsOpen()) return;
  SetLocalized("Panel/TitleImage/Text", "交易Title");
  SetLocalized("Panel/Main/LeftScroll/Introduce", "交易空白说明");
  SetLocalized("Panel/Main/RightScroll/Introduce", "获得空白说明");
  SetLocalized("Panel/Main/RightScroll/RightSelected/ExchangeBtn/Title", "交易按钮");
  SetLocalized("Panel/Main/RightScroll/RightSelected/DisableExchangeBtn/Title", "交易按钮");
  SetLocalized("Panel/Main/LeftScroll/Title", "交易说明");
  SetLocalized("Panel/Main/RightScroll/Title", "获得说明");
}

void UIExchangeView::OnOpen(const Ptr<IUIModel>&) {
  // The caches must exist before RequestSellIDs below, which gives an empty list without them.
  presenter->RequestData();
  presenter->CurSellIndex = -1;
  presenter->CurBuyIndex = -1;
  const auto dropdown = Get<platform::Dropdown>("Panel/Main/Drop/drop_down");
  dropdown->SetOptions(presenter->QualityList());
  // The first entry is All, matching the RequestSellIDs call that follows.
  dropdown->SetValueSilently(0);
  presenter->RequestSellIDs(PetQuality::All);
  Refresh();
  RefreshLocalization();
}

void UIExchangeView::OnHide() {
  presenter->SendArticle();
  // Rows are given back before the cards are destroyed, since their buttons hold pointers to those
  // cards.
  sellView->HideItemList();
  buyView->HideItemList();
  sellItems.clear();
  buyItems.clear();
  presenter->CurSellIndex = -1;
  presenter->CurBuyIndex = -1;
}

void UIExchangeView::Update(float) {
  // Ready needs a valid choice on both sides, so the real button and its disabled twin swap as
  // soon as either index changes.
  const bool ready = presenter->CurBuyID() >= 0 && presenter->CurSellID() >= 0;
  const char* confirm = "Panel/Main/RightScroll/RightSelected/ExchangeBtn";
  const char* disabled = "Panel/Main/RightScroll/RightSelected/DisableExchangeBtn";
  // The present state is compared first, so Show is called only when it has to change.
  if (Child(confirm)->ActiveSelf() != ready) Show(confirm, ready);
  if (Child(disabled)->ActiveSelf() == ready) Show(disabled, !ready);
}

void UIExchangeView::OnOpenAnimationDone() { Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::UIVIEW_OPEN, 2, 0); }

void UIExchangeView::OnDropChanged(int) {
  presenter->RequestSellIDs(presenter->DropQuality());
  // The old indexes would pick unrelated pets from the newly filtered list.
  presenter->CurSellIndex = -1;
  presenter->CurBuyIndex = -1;
  Refresh();
}

// Redraws the lists and empties both chosen cards, but does not touch the indexes; callers reset
// them beforehand, or the choice would remain without its card.
void UIExchangeView::Refresh() {
  RefreshLeftScroll();
  RefreshRightScroll();
  ClearLeftSelected();
  ClearRightSelected();
}

void UIExchangeView::RefreshLeftScroll() {
  const bool empty = presenter->SellIDs.empty();
  Show("Panel/Main/LeftScroll/Introduce", empty);
  Show("Panel/Main/LeftScroll/Scroll View", !empty);
  if (empty) return;
  // The old cards must let go of their rows before assign replaces them, or a button could still
  // point at a card that is gone.
  sellView->HideItemList();
  sellItems.assign(presenter->SellIDs.size(), {});
  for (int i = 0; i < int(sellItems.size()); ++i) {
    // Each card gets its place in SellIDs, which a press hands back to OnSellClick as the new
    // index.
    sellItems[i].Init(presenter->SellIDs[i], i, {presenter.Get(), &UIExchangePresenter::OnSellClick}, true);
  }
  sellView->RefreshItemList(int(sellItems.size()), true);
}

// A plain pet is traded only for the plain pool, a fine one only for the fine pool.
void UIExchangeView::RefreshRightScroll() {
  const int sell = presenter->CurSellID();
  Show("Panel/Main/RightScroll/Introduce", sell < 0);
  Show("Panel/Main/RightScroll/Scroll View", sell >= 0);
  // With nothing chosen on the left only the hint is shown, and the buy list is not requested.
  if (sell < 0) return;
  // The chosen pet's quality number is used directly as the pool, so a pet of quality 2 asks for
  // the pool with PoolID 2.
  presenter->RequestBuyIDs(PetQuality(Quality(sell)));
  buyView->HideItemList();
  buyItems.assign(presenter->BuyIDs.size(), {});
  for (int i = 0; i < int(buyItems.size()); ++i) {
    buyItems[i].Init(presenter->BuyIDs[i], i, {presenter.Get(), &UIExchangePresenter::OnBuyClick}, false);
  }
  buyView->RefreshItemList(int(buyItems.size()), true);
}

void UIExchangeView::ShowSelected(const char* slot, std::optional<UIExchangeItem>& card, int tableId) {
  // The former card gives up the node before the new one takes over the same one.
  if (card) card->Hide();
  card.reset();
  const UIElement selected = Part(slot);
  selected.Show("Item");
  selected.Show("Title");
  card.emplace();
  // Without a click or a count this card is for display only, and -1 marks that it has no place in
  // a list.
  card->Init(tableId, -1, nullptr, false);
  card->Refresh(selected.Child("Item"));
  selected.SetText("Title", Localize("文字已选择") + UIExchangePresenter::GetQualityName(PetQuality(Quality(tableId))) +
                                NameOf(tableId));
}

void UIExchangeView::ClearSelected(const char* slot, std::optional<UIExchangeItem>& card) {
  if (card) card->Hide();
  card.reset();
  Part(slot).Hide("Item");
  Part(slot).Hide("Title");
}

void UIExchangeView::ShowLeftSelected(int tableId) {
  ShowSelected("Panel/Main/LeftScroll/LeftSelected", leftSelectedItem, tableId);
}
void UIExchangeView::ShowRightSelected(int tableId) {
  ShowSelected("Panel/Main/RightScroll/RightSelected", rightSelectedItem, tableId);
}
void UIExchangeView::ClearLeftSelected() { ClearSelected("Panel/Main/LeftScroll/LeftSelected", leftSelectedItem); }
void UIExchangeView::ClearRightSelected() { ClearSelected("Panel/Main/RightScroll/RightSelected", rightSelectedItem); }
void UIExchangeView::RefreshSellItem(int index) { sellView->RefreshItem(index); }
void UIExchangeView::RefreshBuyItem(int index) { buyView->RefreshItem(index); }

int UIExchangeView::GetDropIndex() const { return Get<platform::Dropdown>("Panel/Main/Drop/drop_down")->Value(); }
Vec3 UIExchangeView::GetBubbleStartPos() const {
  return Child("Panel/Main/RightScroll/RightSelected/Item")->Position();
}
Vec3 UIExchangeView::GetBubbleEndPos() const { return Child("BG/BubblePos")->Position(); }

// The button.

void UIExchangeBtnView::OnCtor() { presenter = MakePresenter<UIBasePresenter>(); }

void UIExchangeBtnView::OnLoaded() { OnClick("Panel/Anchor/Btn", {this, &UIExchangeBtnView::OnBtnClick}); }

void UIExchangeBtnView::RefreshLocalization() { SetLocalized("Panel/Anchor/Btn/Image/Text", "交易说明"); }

void UIExchangeBtnView::OnOpen(const Ptr<IUIModel>&) {
  // Hidden on each opening until the system message arrives; the subscriptions made here last
  // until OnHide clears them.
  Hide("Panel/Anchor/Btn");
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIExchangeBtnView::SystemOpenFunc});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIExchangeBtnView::SetTutorialArrow});
}

void UIExchangeBtnView::OnHide() { subscriptions.Clear(); }

void UIExchangeBtnView::SystemOpenFunc(int systemId, int64_t) {
  if (systemId == kExchangeSystemId) Show("Panel/Anchor/Btn");
}

void UIExchangeBtnView::SetTutorialArrow(int eventId, bool show) {
  // Tutorial messages for other events leave the arrow as it is.
  if (eventId != kTutorialEvent) return;
  const Ref<UIArrowControl> arrow = Child("TutorialArrow")->GetComponent<UIArrowControl>();
  if (!arrow) return;
  if (show) {
    arrow->StartTween();
  } else {
    arrow->HideArrow();
  }
}

void UIExchangeBtnView::OnBtnClick() {
  // A press takes the arrow away at once, without waiting for the tutorial's own message to hide
  // it.
  if (const Ref<UIArrowControl> arrow = Child("TutorialArrow")->GetComponent<UIArrowControl>()) arrow->HideArrow();
  UIManager::GetInstance().Open(UIDefine::UIExchangeView);
}

}  // namespace fern
