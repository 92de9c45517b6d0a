#include "shop/views/ui_shop_cards.h"

#include <cmath>
#include <cstdio>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/ui_video_button.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "merge/drops/drop_logic.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "shop/functions/ui_shop_functions.h"
#include "shop/shop_control_new.h"
#include "shop/ui_shop_table_data_center.h"
#include "shop/views/ui_monthly_card_view.h"
#include "shop/views/ui_shop_presenter_new.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

Ptr<ShopControl_new> Shop() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->shopControl_new : nullptr;
}

bool IsSprite(GoodsType type) {
  return type == GoodsType::ARTICLE || type == GoodsType::CHARACTER || type == GoodsType::THUNDER;
}

bool IsCurrency(GoodsType type) {
  return type == GoodsType::GOLD || type == GoodsType::ORE || type == GoodsType::DIAMOND ||
         type == GoodsType::PHYSICAL || type == GoodsType::GOLD_HEROIC;
}

// What the picture of a goods or content shows: a sprite by its id, a currency by its token.
void ShowGoods(const UIElement& card, std::string_view path, GoodsType type, int id, int icon) {
  if (IsSprite(type))
    card.SetItem(path, icon > 0 ? icon : id);
  else
    card.SetItem(path, static_cast<int>(type), static_cast<int64_t>(type));
}

}  // namespace

UIShopGoodsCardBaseView::~UIShopGoodsCardBaseView() = default;

void UIShopGoodsCardBaseView::Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) {
  root = card;
  m_shopPresenter = presenter;
  m_shopTableID = tabID;
  SendGoodsFunction = Make<UIShop_SendGoodsFunction_new>(presenter);
  BuyGoodsFunction = Make<UIShop_BuyGoodsFunction>(presenter);
}

void UIShopGoodsCardBaseView::Refresh(const ShopGoodsTableData& goods) {
  Unlocked = true;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  CurrentLevelID = player ? player->GetCurrentLevelID().value_or(-1) : -1;
  GoodsGroupID = UIShopTableDataCenter::GetInstance().GetGroupID_By_LevelID_TabID_GoodsID(
      CurrentLevelID, m_shopPresenter ? m_shopPresenter->CurrentSelectedTabID : -1, goods.goodsID);
  GoodsTableData = &goods;
  root->SetActive(true);
  m_showing = true;
  root->SetName(Format("{0}", goods.goodsID));
  if (goods.goodsID != 0 && !CheckOnShelf_OffShelf()) HideCard(m_lastShowing);
  m_lastShowing = m_showing;
}

void UIShopGoodsCardBaseView::HideCard(bool) {
  m_showing = false;
  root->SetName("UselessCard");
  root->SetActive(false);
  m_lastShowing = false;
}

bool UIShopGoodsCardBaseView::CheckOnShelf_OffShelf() const {
  const Ptr<ShopControl_new> shop = Shop();
  return GoodsTableData && shop && shop->OnOrOffShelfFunction->CheckGoodsOnOrOffShelf(*GoodsTableData);
}

int UIShopGoodsCardBaseView::GetGoodsArticleLv(const ShopGoodsTableData& goods) {
  if (goods.goodsType == GoodsType::ARTICLE || goods.goodsType == GoodsType::CHARACTER)
    return QualitySystem::GetInstance().GetSpriteLv(goods.idOrNumber_GoodsType);
  if (goods.goodsType == GoodsType::THUNDER)
    return TryParseInt(TableDatas::GetData("table_weather_thunder", goods.idOrNumber_GoodsType, "Level")).value_or(0);
  return 0;
}

void UIShopGoodsCardBaseView::SetPayButtonActive(bool shown) {
  Show("BuyButton", shown && GoodsTableData && GoodsTableData->currencyType != PayType::VIDEO_AD);
  SetVideoButtonActive(shown);
  const Ptr<ShopControl_new> shop = Shop();
  if (!shown || !GoodsTableData || !shop || GoodsTableData->currencyType == PayType::VIDEO_AD) return;
  Get<UIBuyButton>("BuyButton")
      ->SetButton(GoodsTableData->currencyType, shop->GetCurrentPrice(GoodsTableData->goodsID),
                  GoodsTableData->originalPrice);
}

// Goods paid for with an advert have its button instead of a price, while an advert is there to watch.
void UIShopGoodsCardBaseView::SetVideoButtonActive(bool shown) {
  const Ref<Node> button = TryChild("VideoButton");
  if (!button) return;
  const bool advert = GoodsTableData && GoodsTableData->currencyType == PayType::VIDEO_AD;
  const int adId = advert ? GoodsTableData->adID_VideoAD_Pay : -1;
  const bool ready = shown && advert && AdSystem::GetInstance().AdIsReady(adId, true);
  button->SetActive(ready);
  if (!ready) return;
  const bool common = CardType == UIShopGoodsCardType::CommonGoodsCard;
  Get<UIVideoButton>("VideoButton")
      ->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, {}, adId, common ? Localize("按钮领取") : std::string());
  AdSystem::GetInstance().NotifyBI(adId, eBI_AD_STEP::入口展示);
}

void UIShopGoodsCardBaseView::ListenForAdverts() {
  adverts.Add(MSG_AD_READY, {this, [this](int adId) {
                               if (!GoodsTableData || GoodsTableData->currencyType != PayType::VIDEO_AD) return;
                               if (adId != GoodsTableData->adID_VideoAD_Pay || !m_showing) return;
                               const Ptr<ShopControl_new> shop = Shop();
                               if (shop && shop->GetGoodsRemainingCount(GoodsTableData->goodsID) != 0)
                                 SetVideoButtonActive(true);
                             }});
  adverts.Add(MSG_AD_NOT_READY, {this, [this] {
                                   if (GoodsTableData && GoodsTableData->currencyType == PayType::VIDEO_AD)
                                     SetVideoButtonActive(false);
                                 }});
}

// The common card.

void UIShopCommonGoodsCardView::Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) {
  UIShopGoodsCardBaseView::Init(card, presenter, tabID);
  OnClick("BuyButton", {this, &UIShopCommonGoodsCardView::OnBuy});
  if (TryChild("VideoButton")) OnClick("VideoButton", {this, &UIShopCommonGoodsCardView::OnBuy});
  ListenForAdverts();
}

void UIShopCommonGoodsCardView::Refresh(const ShopGoodsTableData& goods) {
  UIShopGoodsCardBaseView::Refresh(goods);
  if (!m_showing) return;
  SwitchContentByGoodsTypeAndState();
  ShowNewMark();
}

void UIShopCommonGoodsCardView::SwitchContentByGoodsTypeAndState() {
  const ShopGoodsTableData& goods = *GoodsTableData;
  if (goods.subFunctionType == SubFunctionType::MONTHLY_CARD) return ShowMonthlyCard(goods);
  const Ptr<ShopControl_new> shop = Shop();
  Unlocked = shop && shop->UnlockFunction->GetGoodsUnlockState(goods.goodsID);
  Show("LockPart", !Unlocked);
  for (const char* part : {"GoodsPart", "DiscountPart", "MiddleContent_0", "text_Desc_Or_Remain", "BuyButton"})
    Show(part, Unlocked);
  if (!Unlocked) {
    Hide("SoldOut");
    SetLocalized("text_UnlockDesc_1", "商店其他文字key9");
    for (const auto& [type, value] : goods.unlockConditionsDic) {
      if (type == UnlockConditionType::HeroicInstanceLevel) {
        SetLocalized("text_UnlockDesc_2", "商店其他文字key10", value);
        break;
      }
      if (type == UnlockConditionType::StarCount) {
        const Ptr<Player>& player = GameServer::GetInstance().player;
        const int stars = player && player->star ? player->star->Star() : 0;
        SetText("text_UnlockDesc_2", Format("{0}: {1}/{2}", Localize("商店其他文字key11"), stars, value));
        break;
      }
    }
    return;
  }
  ShowGoods(*this, "img_GoodsIcon", goods.goodsType, goods.idOrNumber_GoodsType, goods.goodsIconID);
  SetText("text_GoodsName", Localize(goods.goodsNameKey));
  Show("img_Diamond_0", goods.goodsType == GoodsType::DIAMOND);
  Show("img_HeroicGold_0", goods.goodsType == GoodsType::GOLD_HEROIC);
  if (IsCurrency(goods.goodsType)) {
    SetText("text_Lv_Or_Count_0", goods.idOrNumber_GoodsType);
    Hide("text_GoodsCount");
  } else if (IsSprite(goods.goodsType)) {
    SetText("text_Lv_Or_Count_0", Format("Lv.{0}", GetGoodsArticleLv(goods)));
    Show("text_GoodsCount");
    SetText("text_GoodsCount", Format("x{0}", goods.quantity));
  }
  Show("DiscountPart", goods.DiscountOfShow != -1);
  if (goods.DiscountOfShow != -1) SetText("DiscountPart/text_Desc", Format("x{0}", goods.DiscountOfShow));
  const int left = shop->GetGoodsRemainingCount(goods.goodsID);
  if (left >= 1) {
    Show("text_Desc_Or_Remain");
    Hide("SoldOut");
    SetLocalized("text_Desc_Or_Remain", "商店其他文字key5", left, goods.RemainingNumber);
    SetPayButtonActive(true);
    m_lastRemainingCount = left;
  } else if (left == 0) {
    Hide("text_Desc_Or_Remain");
    Show("SoldOut");
    SetPayButtonActive(false);
    if (m_lastRemainingCount > 0) m_lastRemainingCount = -1;
  } else {
    Show("text_Desc_Or_Remain");
    Hide("SoldOut");
    SetLocalized("text_Desc_Or_Remain", "商店其他文字key12");
    SetPayButtonActive(true);
  }
}

void UIShopCommonGoodsCardView::ShowNewMark() {
  const Ptr<ShopControl_new> shop = Shop();
  const bool fresh = shop && GoodsTableData && shop->IsShowNewMark(GoodsTableData->goodsID);
  Show("NewMark", fresh);
  if (fresh) shop->ShowNewMark(GoodsTableData->goodsID);
}

// The shop's monthly card is sold in its own window, which says what it gives each day; its card leads there.
void UIShopCommonGoodsCardView::ShowMonthlyCard(const ShopGoodsTableData& goods) {
  const UIMonthlyCardTableData* card = UIShopTableDataCenter::GetInstance().MonthlyCardData.Card(goods.goodsID);
  Hide("LockPart");
  for (const char* part : {"SoldOut", "DiscountPart", "text_GoodsCount", "img_Diamond_0", "img_HeroicGold_0"}) {
    Hide(part);
  }
  for (const char* part : {"GoodsPart", "MiddleContent_0", "text_Desc_Or_Remain", "BuyButton"}) Show(part);
  constexpr int kCardPicture = 121100;  // in table_article_uishow
  SetItem("img_GoodsIcon", goods.goodsIconID > 0 ? goods.goodsIconID : kCardPicture);
  SetText("text_GoodsName", Localize(goods.goodsNameKey));
  const Ptr<ShopControl_new> shop = Shop();
  constexpr int kBought = 0;
  const bool bought = shop && shop->MonthlyCardFunction->GetMonthlyCardStatus(goods.goodsID) == kBought;
  const int daysLeft = bought ? shop->MonthlyCardFunction->GetMonthlyCardRemainingCollectionDays(goods.goodsID) : -1;
  SetText("text_Lv_Or_Count_0", "");
  if (daysLeft > 0) {
    SetLocalized("text_Desc_Or_Remain", "月卡文字key06", daysLeft);
  } else {
    SetLocalized("text_Desc_Or_Remain", "月卡文字key18", card ? card->TotalDays : 0);
  }
  if (card) Get<UIBuyButton>("BuyButton")->SetButton(PayType::USD, card->Price, goods.originalPrice);
}

void UIShopCommonGoodsCardView::ShowTutorialArrow(bool show) {
  m_isShowTutorial = show;
  if (const Ref<Node> arrow = TryChild("TutorialArrow")) arrow->SetActive(show);
}

void UIShopCommonGoodsCardView::OnBuy() {
  if (!GoodsTableData || !m_showing) return;
  // The guide that pointed here is done with a tap on the card's button.
  if (m_isShowTutorial && m_shopPresenter) {
    const int guide = m_shopPresenter->weakGuideHelper.GetGuideID(GoodsTableData->goodsID);
    if (guide != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, guide);
  }
  if (GoodsTableData->subFunctionType == SubFunctionType::MONTHLY_CARD) {
    return UIManager::GetInstance().Open(UIDefine::UIMonthlyCardView,
                                         Make<UIMonthlyCardModel>(GoodsTableData->goodsID));
  }
  BuyGoodsFunction->BuyCommonGoods(*GoodsTableData, {this, &UIShopCommonGoodsCardView::OnBought});
}

void UIShopCommonGoodsCardView::OnBought(bool success) {
  if (!success || !GoodsTableData) return;
  const ShopGoodsTableData& goods = *GoodsTableData;
  SendGoodsFunction->SendCommonGoods(goods, -1);
  SendGoodsFunction->SendGifts(goods, -1);
  if (CheckOnShelf_OffShelf())
    Refresh(goods);
  else
    root->SetActive(false);
}

// The multi card.

UIShopMultiGoodsCardView::~UIShopMultiGoodsCardView() {
  if (DailyBoxFunction) DailyBoxFunction->Release();
}

void UIShopMultiGoodsCardView::Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) {
  UIShopGoodsCardBaseView::Init(card, presenter, tabID);
  OnClick("BuyButton", {this, &UIShopMultiGoodsCardView::OnBuy});
}

void UIShopMultiGoodsCardView::Refresh(const ShopGoodsTableData& goods) {
  UIShopGoodsCardBaseView::Refresh(goods);
  if (!m_showing) return;
  SwitchContent();
  if (const Ptr<ShopControl_new> shop = Shop()) shop->ShowNewMark(goods.goodsID);
}

void UIShopMultiGoodsCardView::SwitchContent() {
  const ShopGoodsTableData& goods = *GoodsTableData;
  for (const char* part : {"DiscountPart", "OneGoods", "text_Times", "BuyButton", "SoldOut"}) Hide(part);
  SetText("text_Name", Localize(goods.goodsNameKey));
  if (goods.subFunctionType == SubFunctionType::COMMON_GOODS) {
    RefreshItems(goods.goodsItemDataList, false);
  } else if (goods.subFunctionType == SubFunctionType::DAILY_BOX) {
    if (DailyBoxFunction) DailyBoxFunction->Release();
    DailyBoxFunction = Make<UIShop_DailyBoxFunction_new>(
        m_shopPresenter, &goods,
        Action<const ShopDailyBoxTableData_new*>{this, &UIShopMultiGoodsCardView::RefreshDailyBox});
    RefreshDailyBox(DailyBoxFunction->GetDailyBoxData());
  }
  Show("DiscountPart", goods.DiscountOfShow != -1);
  if (goods.DiscountOfShow != -1) SetText("DiscountPart/text_Desc", Format("x{0}", goods.DiscountOfShow));
  const Ptr<ShopControl_new> shop = Shop();
  const int left = shop ? shop->GetGoodsRemainingCount(goods.goodsID) : 0;
  if (left >= 1) {
    Show("text_Times");
    SetLocalized("text_Times", "商店其他文字key5", left, goods.RemainingNumber);
    SetPayButtonActive(true);
    m_lastRemainingCount = left;
  } else if (left == 0) {
    Show("SoldOut");
    if (m_lastRemainingCount > 0) m_lastRemainingCount = -1;
  } else {
    Show("text_Times");
    SetLocalized("text_Times", "商店其他文字key12");
    SetPayButtonActive(true);
  }
}

void UIShopMultiGoodsCardView::RefreshDailyBox(const ShopDailyBoxTableData_new* box) {
  if (!box) return;
  std::vector<ShopGoodsItemTableData> items;
  for (const ShopDailyBoxTableData_Item_new& item : box->goodsList) {
    items.push_back({.goodsType = item.goodsType,
                     .idOrNumber_GoodsType = item.spriteID,
                     .quantity = item.number,
                     .goodsImageId = item.spriteID,
                     .IconID = item.spriteID});
  }
  RefreshItems(items, true);
}

// Up to six contents, in two rows; one alone stands in the middle.
void UIShopMultiGoodsCardView::RefreshItems(const std::vector<ShopGoodsItemTableData>& items, bool upperHalfRoundsUp) {
  for (const char* row : {"ContentUp", "ContentDown", "OneGoods"}) {
    for (const Ref<Node>& child : Child(row)->ChildList()) child->Destroy();
  }
  const size_t count = items.size();
  if (count == 0 || count > 6) return;
  const size_t split = upperHalfRoundsUp ? (count + 1) / 2 : count / 2;
  const Ref<Node> pattern = Child("ItemTemplate");
  Show("OneGoods", count == 1);
  Show("ContentUp", count > 1);
  Show("ContentDown", count > 1);
  for (size_t i = 0; i < count; ++i) {
    const ShopGoodsItemTableData& item = items[i];
    const Ref<Node> parent = count == 1 ? Child("OneGoods") : Child(i < split ? "ContentUp" : "ContentDown");
    const Ref<Node> copy = pattern->Clone(parent);
    copy->SetName("Item");
    copy->SetLocalPosition(Vec3(0));
    copy->SetActive(true);
    const UIElement view(copy);
    ShowGoods(view, "img_Icon", item.goodsType, item.idOrNumber_GoodsType, item.IconID);
    const int amount = IsCurrency(item.goodsType) && item.quantity <= 0 ? item.idOrNumber_GoodsType : item.quantity;
    view.Show("text_Count", amount > 0);
    view.SetText("text_Count",
                 Format("x{0}", IsCurrency(item.goodsType) ? std::max(amount, item.idOrNumber_GoodsType) : amount));
  }
}

void UIShopMultiGoodsCardView::OnBuy() {
  if (!GoodsTableData || !m_showing) return;
  const ShopGoodsTableData& goods = *GoodsTableData;
  if (goods.subFunctionType == SubFunctionType::COMMON_GOODS) {
    BuyGoodsFunction->BuyCommonGoods(goods, {this, &UIShopMultiGoodsCardView::OnBought});
  } else if (goods.subFunctionType == SubFunctionType::DAILY_BOX && DailyBoxFunction) {
    const Ptr<ShopControl_new> shop = Shop();
    // The box is taken once a login day.
    if (!shop || !shop->DailyBoxFunction->CheckDailyBoxCanCollect(goods.goodsID)) return;
    DailyBoxFunction->BuyDailyBox();
    DailyBoxFunction->SendDailyBoxArticles();
    Refresh(goods);
  }
}

void UIShopMultiGoodsCardView::OnBought(bool success) {
  if (!success || !GoodsTableData) return;
  const ShopGoodsTableData& goods = *GoodsTableData;
  SendGoodsFunction->SendCommonGoods(goods, -1);
  SendGoodsFunction->SendGifts(goods, -1);
  Refresh(goods);
}

// The group's header.

void UIShopGroupIconCardView::Refresh(const ShopGoodsTableData& goods) {
  UIShopGoodsCardBaseView::Refresh(goods);
  if (!m_showing) return;
  SetItem("img_Icon", goods.goodsIconID);
  SetText("text_Desc", Localize(goods.goodsNameKey));
}

}  // namespace fern
