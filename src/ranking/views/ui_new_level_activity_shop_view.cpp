/*
 * Shows the race shop's three offers and carries out a purchase. On opening, the view asks its
 * presenter for data; the presenter loads the ticket table once, picks a row for each position by
 * how often that position has been bought, and hands the rows back to the view's cards. A purchase
 * in a card ends by calling the presenter's HandleData again, so all cards are chosen anew from
 * the raised count. The table has to be loaded before offers are picked, and its rows stay in
 * place afterwards, since the offers are pointers into it.
 */
#include "ranking/views/ui_new_level_activity_shop_view.h"

#include "ads_analytics/obtain_path.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "progression/messages.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "ranking/level_activity_control.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

LevelActivityControl* Race() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelActivityControl.Get() : nullptr;
}

// Null when the panel is absent or of another type; OnOpen and OnHide then leave the bar alone.
Ptr<UIHeroCoinBarView> CoinBar() {
  return UIManager::GetInstance().GetPanelView(UIDefine::UIHeroCoinBarView).As<UIHeroCoinBarView>();
}

}  // namespace

void UINewLevelActivityShopData::Load() {
  // A second load would add each id to its activity's list again.
  if (loaded) return;
  loaded = true;
  for (const TableRow& row : TableRow::All("table_activity_ticket")) {
    UINewLevelActivityShopTableData data{.ID = row.Int("id", 0),
                                         .ActivityID = row.Int("ActivityID", 0),
                                         .PositionID = row.Int("Position", 0),
                                         .BuyTimesRange_MinNum = row.Int("NumMin", 0),
                                         .BuyTimesRange_MaxNum = row.Int("NumMax", 0),
                                         .GoodsType = row.Int("CommoditType", 0),
                                         .GoodsCount = row.Int("Number", 0),
                                         .CurrencyType = row.Int("CurrencyType", 0),
                                         .CurrencyValue = row.Int("Quantity", 0),
                                         .GoodsImage = row.Text("CommoditPicture"),
                                         .GoodsIcon = row.Text("CommoditIcon"),
                                         .GoodsName = row.Text("Name"),
                                         .GoodsDesc = row.Text("Describe")};
    // The row's own key replaces the value read from the "id" column, and both maps below use it.
    data.ID = row.Id();
    if (!byActivity.Contains(data.ActivityID)) byActivity.Add(data.ActivityID, {});
    // Ids keep the table's order, which GetTableData relies on.
    byActivity.At(data.ActivityID).push_back(data.ID);
    rows.Set(data.ID, data);
  }
}

const UINewLevelActivityShopTableData* UINewLevelActivityShopData::GetTableData(int activityID, int positionID,
                                                                                int buyTimes) const {
  const std::vector<int>* ids = byActivity.Find(activityID);
  if (!ids) return nullptr;
  const UINewLevelActivityShopTableData* found = nullptr;
  for (const int id : *ids) {
    const UINewLevelActivityShopTableData& row = rows.At(id);
    // The last match wins, so a position's rows must stand in rising order of NumMin. With rows
    // starting at 0, 1 and 3, a count of 2 picks the row from 1, and a count of 7 the row from 3.
    // NumMax is not consulted, so counts past the last range keep the last row.
    if (row.PositionID == positionID && row.BuyTimesRange_MinNum <= buyTimes) found = &row;
  }
  return found;
}

void UINewLevelActivityShopPresenter::RequestData() {
  UIPresenter::RequestData();
  table.Load();
  activityId = kActivityId;
  HandleData();
}

void UINewLevelActivityShopPresenter::HandleData() {
  const LevelActivityControl* race = Race();
  std::vector<const UINewLevelActivityShopTableData*> offers;
  for (int position = 1; position <= 3; ++position) {
    // Null is pushed for a position without a row, so that position p always lands at index p - 1,
    // the index of its card. Without a race the count is taken as 0.
    offers.push_back(table.GetTableData(activityId, position, race ? race->GetLevelActivityShopBuyTimes(position) : 0));
  }
  View().HandleDataAndRefresView(offers);
}

UINewLevelActivityShopView::ItemView::ItemView(const Ref<platform::Node>& node, const Action<>& bought)
    : node(node), bought(bought) {
  UIElement(node).OnClick("UIBuyButton", {this, &ItemView::OnClickBuyButton});
}

void UINewLevelActivityShopView::ItemView::Refresh(const UINewLevelActivityShopTableData* offer) {
  node->SetActive(offer != nullptr);
  if (!offer) return;
  // Keeps a copy, so that later clicks and language changes need no pointer into the table.
  row = *offer;
  const UIElement card(node);
  card.Get<UIBuyButton>("UIBuyButton")
      ->SetButton(static_cast<PayType>(row->CurrencyType), static_cast<float>(row->CurrencyValue));
  // An empty name leaves the card's present picture in place.
  if (!row->GoodsIcon.empty()) card.SetSprite("img_TokenIcon", row->GoodsIcon);
  if (!row->GoodsImage.empty()) card.SetSprite("img_GoodsIcon", row->GoodsImage);
  card.SetText("text_Number", row->GoodsCount);
  RefreshLocalization();
}

void UINewLevelActivityShopView::ItemView::RefreshLocalization() {
  // No offer has been set before the first Refresh, and a language refresh may come earlier.
  if (!row) return;
  const UIElement card(node);
  card.SetText("text_Name", Localize(row->GoodsName));
  card.SetText("text_Desc", Localize(row->GoodsDesc));
}

void UINewLevelActivityShopView::ItemView::OnClickBuyButton() {
  if (!row) return;
  // A copy, because `row` is overwritten when the cards are refreshed, while the steps below must
  // all use the offer that was clicked.
  const UINewLevelActivityShopTableData offer = *row;
  // Payment comes first: when it fails, no count is raised and no goods are given.
  if (!PayProxy::PayCoin(offer.CurrencyType, static_cast<float>(offer.CurrencyValue), {}, BI::ObtainPath::空)) return;
  const Vec3 from =
      UIManager::GetInstance().UICamera()->WorldToScreenPoint(UIElement(node).Child("img_TokenIcon")->Position());
  // The count goes up before `bought` runs, as HandleData picks the next offer from it.
  if (LevelActivityControl* race = Race()) race->BuyLevelActivityShopOnceTime(offer.PositionID);
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, GameConstants::GAMEOBJECT_FIGURE_PHYSICAL_VALUE, offer.GoodsCount, from,
         nullptr);
  CoinHelper::OperationNumber(offer.GoodsType, offer.GoodsCount, MonitorOperation::Plus, BI::ObtainPath::空);
  // Last, when payment, count and goods are done; it refreshes all the cards, this one included.
  if (bought) bought();
}

void UINewLevelActivityShopView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UINewLevelActivityShopPresenter>();
}

void UINewLevelActivityShopView::OnLoaded() {
  OnClick("Panel/img_Board/btn_Close",
          {this, [] { UIManager::GetInstance().Close(UIDefine::UINewLevelActivityShopView); }});
  for (int i = 0; i < 3; ++i) {
    // Card i shows position i + 1. The callback uses the presenter, which OnCtor has already made.
    items.push_back(Make<ItemView>(Child(Format("Panel/img_Board/Content/Item_{0}", i)),
                                   Action<>(this, [this] { presenter->HandleData(); })));
  }
}

void UINewLevelActivityShopView::RefreshLocalization() {
  SetText("Panel/img_Board/text_Title", Localize("Key Shop"));
  for (const Ptr<ItemView>& item : items) item->RefreshLocalization();
}

void UINewLevelActivityShopView::HandleDataAndRefresView(
    const std::vector<const UINewLevelActivityShopTableData*>& offers) {
  // Stops at the shorter list, so a call before the cards are made does nothing.
  for (size_t i = 0; i < items.size() && i < offers.size(); ++i) items[i]->Refresh(offers[i]);
}

void UINewLevelActivityShopView::OnOpen(const Ptr<IUIModel>&) {
  presenter->RequestData();
  if (const Ptr<UIHeroCoinBarView> bar = CoinBar()) {
    // Raises the coin bar and narrows it to keys and diamonds while the shop is open; OnHide has
    // to undo both, or the bar would stay that way for other windows.
    bar->ChangePanelLayerToTop();
    bar->SetComponentsVisible({.uiPhysicalKey = true, .uiDiamond = true});
  }
}

void UINewLevelActivityShopView::OnHide() {
  if (const Ptr<UIHeroCoinBarView> bar = CoinBar()) {
    bar->ChangePanelLayerToMain();
    bar->SetComponentsVisible_Default();
  }
}

}  // namespace fern
