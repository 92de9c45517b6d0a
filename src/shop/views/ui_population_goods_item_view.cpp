/*
 * Shows one shop goods on the population screen and carries a purchase from tap to delivery.
 * Refresh finds the goods of a merge group and draws it, with RefreshStatus choosing between the
 * price button and a lock. A tap checks stock and room, then takes payment, directly or through a
 * confirmation popup for diamonds; both ways end in Deliver, which drops the goods, updates the
 * shop, reports the sale and asks the screen to redraw. Refresh must have found a row before the
 * drawing helpers run, as they use it untested.
 */
#include "shop/views/ui_population_goods_item_view.h"

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/routine.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_control_new.h"
#include "shop/shop_table_data.h"
#include "shop/ui_shop_table_data_center.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

// The first argument of DropItem in Deliver, picked by goods type: kArticle for an article,
// kCharacter for anything else.
constexpr int64_t kArticle = 1;
constexpr int64_t kCharacter = 524288;

// Null without a player. Refresh, the buy handler and Deliver test it; RefreshStatus and
// SetPriceButton rely on their callers having done so.
Ptr<ShopControl_new> Shop() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->shopControl_new : nullptr;
}

std::string Localize(std::string_view key) { return Localization::GetInstance().Format(key); }

void Tip(std::string_view key) { UICommonTools::GetInstance().ShowCommonTips(Localize(key)); }

// The screen redraws itself a frame after a purchase, once the drop has reached the map.
Routine RefreshTheScreenNextFrame() {
  co_await NextFrame();
  Notify(MSG_UI_POPULATION_REFRESH_VIEW);
}

}  // namespace

void UIPopulationGoodsItemView::Init(const Ref<platform::Node>& go) {
  m_go = go;
  if (!go) return;
  const UIElement item(go);
  item.OnClick("btn_Buy", {this, &UIPopulationGoodsItemView::OnBtnBuyClick});
  item.OnClick("btn_Mask", Action<>::Unowned([] {}));
  item.SetLocalized("Lock/text_LockDesc", "商店界面内容5");
}

void UIPopulationGoodsItemView::Refresh(int mergeGroupId) {
  if (!m_go) return;
  // A GoodsID cell that does not parse as a number becomes -1, which skips the table lookup and
  // leads to the hidden item below. The members are overwritten even then, so a reused list item
  // does not keep the goods of its former group.
  const std::optional<int> goods = TryParseInt(TableRow("table_encyclopaedia", mergeGroupId).Text("GoodsID"));
  m_mergeGroupID = mergeGroupId;
  m_goodsID = goods.value_or(-1);
  m_goodsTableData = m_goodsID == -1 ? nullptr : UIShopTableDataCenter::GetInstance().Goods(m_goodsID);
  const Ptr<ShopControl_new> shop = Shop();
  if (!m_goodsTableData || !shop) {
    m_go->SetActive(false);
    return;
  }
  const ShopGoodsTableData& row = *m_goodsTableData;
  const UIElement item(m_go);
  item.SetLocalized("text_RoofTitle", "人口界面商店标题");
  item.SetText("text_Name", Localize(TableRow("table_shop_new", m_goodsID).Text("GoodsNameKey")));
  item.SetItem("img_Icon", row.goodsIconID);
  item.SetSprite("img_Frame", Format("ui_slot_{0}",
                                     QualitySystem::GetInstance().GetQualityLevelByTableID(row.idOrNumber_GoodsType)));
  RefreshStatus();
  // Visibility is decided last, after everything is drawn, so the item does not appear with the
  // previous goods' contents. Goods off the shelf stay hidden even though their lock was drawn.
  m_go->SetActive(shop->OnOrOffShelfFunction->CheckGoodsOnOrOffShelf(row));
}

void UIPopulationGoodsItemView::RefreshStatus() {
  const UIElement item(m_go);
  // Everything is hidden first because the item is reused: each branch below then turns on only
  // its own parts, and nothing lingers from an earlier state.
  for (const char* part : {"btn_Buy", "btn_Mask", "UnLock", "Lock", "Lock_1"}) item.Hide(part);
  item.SetInteractable("btn_Mask", false);
  const Ptr<ShopControl_new> shop = Shop();
  const ShopGoodsTableData& row = *m_goodsTableData;
  if (shop->OnOrOffShelfFunction->CheckGoodsOnOrOffShelf(row) && shop->UnlockFunction->GetGoodsUnlockState(m_goodsID)) {
    SetPriceButton();
    item.Show("btn_Buy");
    return;
  }
  item.Show("btn_Mask");
  // The star condition is looked at first, so goods with both conditions show only the stars. With
  // 12 stars of 30 needed the text reads 12/30, the 12 in colour. A chain condition counts only
  // when neither of its numbers is -1; with no usable condition the mask shows alone.
  if (const int* stars = row.unlockConditionsDic.Find(UnlockConditionType::StarCount)) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    item.SetText("Lock/text_StarNum",
                 Format("<color=#AED61A>{0}</color>/{1}", player && player->star ? player->star->Star() : 0, *stars));
    item.Show("Lock");
  } else if (const OnOffShelfParameters* chain = row.onShelfConditionsDic.Find(OnShelfConditionType::ChainUnlocked);
             chain && chain->Int_1 != -1 && chain->Int_2 != -1) {
    item.SetLocalized("Lock_1/text_LockDesc_1", "人口界面文字key1", chain->Int_2);
    item.Show("Lock_1");
  }
}

void UIPopulationGoodsItemView::SetPriceButton() {
  const UIElement item(m_go);
  const PayType pay = m_goodsTableData->currencyType;
  // The flags follow the order of the parts below. Green and purple are opposites, so one call
  // cannot leave both backgrounds on, and diamonds are the only currency here that turns purple
  // on.
  const auto set = [&](bool gold, bool ore, bool diamond, bool price, bool free, bool purple) {
    item.Show("img_CurrencyIcon_Gold", gold);
    item.Show("img_CurrencyIcon_Ore", ore);
    item.Show("img_CurrencyIcon_Diamond", diamond);
    item.Show("text_Price", price);
    item.Show("go_FreeText", free);
    item.Show("img_BtnBg_Green", !purple);
    item.Show("img_BtnBg_Purple", purple);
  };
  switch (pay) {
    case PayType::FREE: set(false, false, false, false, true, false); break;
    case PayType::GOLD: set(true, false, false, true, false, false); break;
    case PayType::ORE: set(false, true, false, true, false, false); break;
    case PayType::DIAMOND: set(false, false, true, true, false, true); break;
    default: break;
  }
  // Cast to int just as in OnBtnBuyClick, so the figure on the button and the one charged are
  // rounded alike: 19.9 would give 19 in both.
  item.SetText("text_Price", ToText(static_cast<int>(Shop()->GetCurrentPrice(m_goodsID))));
}

bool UIPopulationGoodsItemView::CheckEnablePutGoodsOnPlot(const ShopGoodsTableData& goods) {
  if (goods.goodsType != GoodsType::ARTICLE) return true;
  // The answer comes back through the callback, which writes to this local, so it has to arrive
  // before Notify returns. If nobody answers, room stays false and the purchase is refused.
  bool room = false;
  Notify(MSG_DROP_ARTICLE_CHECK, -1, goods.idOrNumber_GoodsType, Cell(0, 0), 1,
         Action<bool>::Unowned([&room](bool answer) { room = answer; }));
  return room;
}

// A goods with none left is refused: a count of 0 is none left, not "no limit" (which the table writes as -1).
void UIPopulationGoodsItemView::OnBtnBuyClick() {
  const Ptr<ShopControl_new> shop = Shop();
  if (!m_goodsTableData || !shop) return;
  const ShopGoodsTableData& goods = *m_goodsTableData;
  // Stock and room are checked before payment, so a refusal here costs the player nothing.
  if (shop->GetGoodsRemainingCount(m_goodsID) == 0) return Tip("商店其他文字key8");
  if (!CheckEnablePutGoodsOnPlot(goods)) return Tip("屏幕文字生物需要更多空间");
  // Taken once and passed along to Deliver, so the price asked is also the price reported, even if
  // the shop's price moves in the meantime.
  const int price = static_cast<int>(shop->GetCurrentPrice(m_goodsID));
  // Diamonds wait for the popup's answer, so this method returns before the sale is settled; the
  // callback then delivers or shows the shortage tip.
  if (goods.currencyType == PayType::DIAMOND) {
    auto confirm =
        Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::CONFIRM_BUY, std::string(),
                                   ToNumber(PayType::DIAMOND), static_cast<float>(price), goods.idOrNumber_GoodsType);
    confirm->CoinObtainPath = BI::ObtainPath::人口界面中购买;
    confirm->AddButtonCB(PopUpButtonType::BUY, {this, [this, price](bool paid) {
                                                  if (paid) return Deliver(price);
                                                  Tip("屏幕文字精灵粉尘不足");
                                                }});
    Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
    return;
  }
  // Free goods short-circuit the test and never reach PayCoin.
  const bool paid =
      goods.currencyType == PayType::FREE ||
      PayProxy::PayCoin(ToNumber(goods.currencyType), static_cast<float>(price), "", BI::ObtainPath::人口界面中购买);
  if (paid) return Deliver(price);
  if (goods.currencyType == PayType::GOLD) Tip("屏幕文字金块不足");
  if (goods.currencyType == PayType::ORE) Tip("屏幕文字原石不足");
}

// Runs only after payment, or for free goods. The shop and row are tested again because the popup
// can call it well after the tap.
void UIPopulationGoodsItemView::Deliver(int price) {
  const Ptr<ShopControl_new> shop = Shop();
  if (!m_goodsTableData || !shop) return;
  const ShopGoodsTableData& goods = *m_goodsTableData;
  DropEntityData drop(-1, 1, Cell(0, 0), -1, -1);
  drop.DropItem(goods.goodsType == GoodsType::ARTICLE ? kArticle : kCharacter, goods.idOrNumber_GoodsType, 1);
  Notify(MSG_DROP_ITEM_EVENT, drop);
  shop->ReduceGoodsRemainingCount(m_goodsID, 1);
  // Must precede SetPriceButton below, which reads the current price again. If goods bought for 40
  // now cost 45, the button shows 45 while NotifyBI still reports 40.
  shop->PriceChanged(m_goodsID);
  if (goods.BoughtThenCloseView) UIManager::GetInstance().Close("UIPopulationView");
  NotifyBI(price);
  // The view may just have been closed above, so the button is redrawn only while the item is
  // visible.
  if (m_go && m_go->ActiveInHierarchy()) SetPriceButton();
  StartRoutine(this, RefreshTheScreenNextFrame());
}

// The amount sent is the price paid, not a number of pieces. The buy count is read after Deliver
// has reduced the remaining count, so the call belongs after that step.
void UIPopulationGoodsItemView::NotifyBI(int price) {
  const Ptr<ShopControl_new> shop = Shop();
  BIParameters parameters;
  parameters.Set("position", "9999");
  parameters.Set("itemID", ToText(m_goodsID));
  parameters.Set("itemname", Localize(m_goodsTableData->goodsNameKey));
  parameters.Set("amount", ToText(price));
  parameters.Set("currency_type", ToText(ToNumber(m_goodsTableData->currencyType)));
  parameters.Set("buytimes", ToText(shop ? shop->GetBuyTimes(m_goodsID) : 0));
  Notify(MSG_BI_EVENT, std::string("store"), parameters);
}

}  // namespace fern
