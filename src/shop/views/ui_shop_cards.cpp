/*
 * Draws the shop's goods cards and the lucky trio page, and carries a tap through purchase,
 * delivery and redraw. Init binds a card to its node and must run before Refresh, which points the
 * card at a table row and decides whether it shows. Each kind of card then fills in its own
 * content from that row and the shop's counts. A successful purchase comes back through OnBought,
 * which sends the goods and redraws. The trio page owns its cards, and redraws the gift when one
 * of the trio is bought.
 */
#include "shop/views/ui_shop_cards.h"

#include <cmath>
#include <cstdio>

#include "ads_analytics/ad_proxy.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/ui_video_button.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/clip_player.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "shop/functions/ui_shop_functions.h"
#include "shop/messages.h"
#include "shop/shop_control_new.h"
#include "shop/ui_shop_table_data_center.h"
#include "shop/views/ui_monthly_card_view.h"
#include "shop/views/ui_shop_presenter_new.h"
#include "shop/views/ui_shop_view_new.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/motion/play_animation_by_order.h"
#include "ui/motion/play_animation_element.h"
#include "ui/motion/zoom_small_and_large.h"
#include "ui/widgets/check_target_is_in_container.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

// Null while there is no player, so callers check the result before they use it.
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
  // A sprite's icon id, when above 0, takes the place of its own id. A currency uses its type
  // number both as the id and as the icon type.
  if (IsSprite(type))
    card.SetItem(path, icon > 0 ? icon : id);
  else
    card.SetItem(path, static_cast<int>(type), static_cast<int64_t>(type));
}

// A card's colours: its top and body, its button's bed, the bed of its amount line, and its two text colours.
struct CardTheme {
  const char* backGroundUp;
  const char* backGround;
  const char* buttonBackGround;
  const char* middleContent;
  Color primary;
  Color secondary;
};

// The row for a theme is its number less one: theme 2 reads the second row. The range check in
// SwitchCardThemeColor goes by the size of this array.
constexpr std::array<CardTheme, 5> kCardThemes{{
    {"mg_common_di_shop_1_01", "mg_common_di_shop_1_02", "mg_common_din_cg_andi_01", "ui_argb_shop_xjundu2",
     Color::FromBytes(56, 111, 193), Color::FromBytes(41, 77, 129)},
    {"mg_common_di_shop_2_01", "mg_common_di_shop_2_02", "mg_common_din_cg_andi_02", "ui_argb_shop_xjundu4",
     Color::FromBytes(90, 179, 78), Color::FromBytes(77, 127, 70)},
    {"mg_common_di_shop_3_01", "mg_common_di_shop_3_02", "mg_common_din_cg_andi_03", "ui_argb_shop_xjundu3",
     Color::FromBytes(37, 189, 195), Color::FromBytes(4, 126, 131)},
    {"mg_common_di_shop_4_01", "mg_common_di_shop_4_02", "mg_common_din_cg_andi_04", "ui_argb_shop_xjundu5",
     Color::FromBytes(139, 105, 192), Color::FromBytes(116, 77, 175)},
    {"mg_common_di_shop_5_01", "mg_common_di_shop_5_02", "mg_common_din_cg_andi_05", "ui_argb_shop_xjundu6",
     Color::FromBytes(234, 139, 76), Color::FromBytes(177, 96, 42)},
}};

// A missing node, picture or image component leaves the card's picture as it was, so that cards
// may lack some of the themed parts.
void SetAtlasSprite(const UIElement& card, std::string_view path, std::string_view atlas, std::string_view sprite) {
  const Ref<UIElement::Node> node = card.TryChild(path);
  if (!node) return;
  if (const Ptr<platform::Picture> picture = ResourceManager::GetInstance().LoadSpriteImage(atlas, sprite)) {
    if (const Ref<platform::Image> image = node->GetComponent<platform::Image>()) image->SetSprite(picture);
  }
}

void SetTextColor(const UIElement& card, std::string_view path, Color color) {
  const Ref<UIElement::Node> node = card.TryChild(path);
  if (!node) return;
  if (const Ref<platform::Text> text = node->GetComponentInChildren<platform::Text>()) text->SetColor(color);
}

// The line of purchases left grows and shrinks once as its number changes.
void Pulse(const UIElement& card, std::string_view path) {
  const Ref<UIElement::Node> line = card.TryChild(path);
  if (!line) return;
  // The component is added the first time it is needed. It is stopped before it starts, so that a
  // second change during a pulse begins a new one.
  const Ref<ZoomSmallAndLarge> zoom = line->GetOrAddComponent<ZoomSmallAndLarge>();
  zoom->PlayOnStart = false;
  zoom->StopZoom();
  zoom->StartZoom(2);
}

}  // namespace

UIShopGoodsCardBaseView::~UIShopGoodsCardBaseView() = default;

// Finds the parts that the cards share and makes the functions that buy and send goods. The
// animation and viewport components are optional, and later code checks for them. Derived cards
// call this first, since their own set-up uses what it finds.
void UIShopGoodsCardBaseView::Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) {
  root = card;
  m_shopPresenter = presenter;
  m_shopTableID = tabID;
  SendGoodsFunction = Make<UIShop_SendGoodsFunction_new>(presenter);
  BuyGoodsFunction = Make<UIShop_BuyGoodsFunction>(presenter);
  CardContentTrans = TryChild("Content");
  CardAnimation = card->GetComponent<platform::ClipPlayer>();
  CardAnimationEventListener = card->GetComponent<AnimationEventListener>();
  PlayAnimationElement = card->GetComponent<fern::PlayAnimationElement>();
  // The card's place in the row holds while its face waits for its turn to fly in.
  if (PlayAnimationElement && CardContentTrans) PlayAnimationElement->Target = CardContentTrans;
  if (CardAnimationEventListener) {
    CardAnimationEventListener->OnCustomAnimationDoneCB = {this, &UIShopGoodsCardBaseView::OnCustomAnimationDone};
  }
  CheckUIIsInViewport = card->GetComponent<CheckTargetIsInContainer>();
  if (CheckUIIsInViewport) {
    // What is visible of the list that holds the card's row.
    const Ref<Node> row = card->Parent();
    const Ref<Node> list = row ? row->Parent() : nullptr;
    // A container that is already set stays; the list is taken only when there is none.
    if (!CheckUIIsInViewport->Container && list) CheckUIIsInViewport->Container = platform::RectLayout::Of(*list);
    // The watch stays off until the fly-in ends, when OnCustomAnimationDone switches it on for a
    // card that still shows goods.
    CheckUIIsInViewport->SetEnabled(false);
  }
}

// Points the card at a row and settles whether it shows; what it shows is left to the derived
// cards. They must look at m_showing after this call and stop when it is false, since the card may
// just have been hidden.
void UIShopGoodsCardBaseView::Refresh(const ShopGoodsTableData& goods) {
  Unlocked = true;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  CurrentLevelID = player ? player->GetCurrentLevelID().value_or(-1) : -1;
  GoodsGroupID = UIShopTableDataCenter::GetInstance().GetGroupID_By_LevelID_TabID_GoodsID(
      CurrentLevelID, m_shopPresenter ? m_shopPresenter->CurrentSelectedTabID : -1, goods.goodsID);
  // The card keeps a pointer to the row, not a copy, so the row has to outlive the card's use of
  // it: taps, advert messages and purchase results read it later.
  GoodsTableData = &goods;
  RefreshLocalization();
  root->SetActive(true);
  // The flip belongs to a card that is being hidden, and this one is in use again. The clip may
  // have stopped partway, so the face gets its full scale back.
  if (CardAnimation && CardAnimation->IsPlaying(AnimationName_UIShopCardFlip)) {
    CardAnimation->Stop();
    if (CardContentTrans) CardContentTrans->SetLocalScale(Vec3(1));
  }
  m_showing = true;
  root->SetName(Format("{0}", goods.goodsID));
  // Goods id 0 skips the shelf check. A card whose goods are off the shelf flips away only if it
  // showed goods at the last refresh; otherwise it goes at once.
  if (goods.goodsID != 0 && !CheckOnShelf_OffShelf()) HideCard(m_lastShowing);
  m_lastShowing = m_showing;
}

// Takes the card out of use and out of the row's ordered fly-in. With animation the node stays
// active until the flip is over and OnCustomAnimationDone switches it off; a card that is not
// active in the scene cannot play the clip and is switched off here.
void UIShopGoodsCardBaseView::HideCard(bool animated) {
  m_showing = false;
  root->SetName("UselessCard");
  if (PlayAnimationElement) PlayAnimationElement->IgnorePlayAniByOrder = true;
  if (animated && CardAnimation && root->ActiveInHierarchy()) {
    CardAnimation->Play(AnimationName_UIShopCardFlip);
  } else {
    root->SetActive(false);
  }
  m_lastShowing = false;
}

void UIShopGoodsCardBaseView::OnCustomAnimationDone(const std::string& name) {
  if (name == AnimationName_UIShopCardFlip) {
    // A card taken into use again while it flipped stays.
    if (!m_showing) root->SetActive(false);
    if (CardContentTrans) CardContentTrans->SetLocalScale(Vec3(1));
  } else if (name == AnimationName_UIShopCardFlyInScreen) {
    // A card that was hidden during its fly-in keeps the watch off.
    if (CheckUIIsInViewport) CheckUIIsInViewport->SetEnabled(m_showing);
  }
}

// Without a row or a shop the answer is no, and Refresh then hides the card.
bool UIShopGoodsCardBaseView::CheckOnShelf_OffShelf() const {
  const Ptr<ShopControl_new> shop = Shop();
  return GoodsTableData && shop && shop->OnOrOffShelfFunction->CheckGoodsOnOrOffShelf(*GoodsTableData);
}

// The level comes from the quality system for articles and characters and from the weather table
// for thunder. Other types, and a thunder row that does not parse, give 0.
int UIShopGoodsCardBaseView::GetGoodsArticleLv(const ShopGoodsTableData& goods) {
  if (goods.goodsType == GoodsType::ARTICLE || goods.goodsType == GoodsType::CHARACTER)
    return QualitySystem::GetInstance().GetSpriteLv(goods.idOrNumber_GoodsType);
  if (goods.goodsType == GoodsType::THUNDER)
    return TryParseInt(TableDatas::GetData("table_weather_thunder", goods.idOrNumber_GoodsType, "Level")).value_or(0);
  return 0;
}

void UIShopGoodsCardBaseView::SetPayButtonActive(bool shown) {
  // The price button and the advert button exclude each other: goods paid for with an advert never
  // show the price button.
  Show("BuyButton", shown && GoodsTableData && GoodsTableData->currencyType != PayType::VIDEO_AD);
  SetVideoButtonActive(shown);
  const Ptr<ShopControl_new> shop = Shop();
  // A price is set only on a button that shows, and adverts have none.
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
  // The button needs three things at once: the caller wants it, the goods are paid for with an
  // advert, and that advert is ready.
  const bool ready = shown && advert && AdSystem::GetInstance().AdIsReady(adId, true);
  button->SetActive(ready);
  // Without a word the empty place of the button, while the next advert loads, would read as a broken button; once
  // the day's adverts are all played, skipped ones among them, none is on its way and the card says until when.
  if (TryChild("text_AdvertWaiting")) {
    const Ptr<ShopControl_new> shop = Shop();
    // Only a count of 0 means sold out. A count below 0 stands for goods without a limit, which
    // SwitchContentByGoodsTypeAndState offers too.
    const bool left = shop && advert && shop->GetGoodsRemainingCount(GoodsTableData->goodsID) != 0;
    const bool waiting = Unlocked && left && !AdSystem::GetInstance().AdIsReady(adId, true);
    const Ptr<Player>& player = GameServer::GetInstance().player;
    // Looked up only while the card is waiting, so at most one of the two notes shows: the
    // countdown while plays are left today, the other once they are used up.
    const bool played = waiting && player && player->adProxy && !player->adProxy->CheckTodyPlayTimes(adId);
    Show("text_AdvertWaiting", waiting && !played);
    if (waiting && !played) SayWhenTheAdvertComes(AdSystem::GetInstance().GetModuleSchedulerCountdown(adId));
    if (TryChild("text_AdvertsDone")) Show("text_AdvertsDone", played);
  }
  if (!ready) return;
  const bool common = CardType == UIShopGoodsCardType::CommonGoodsCard;
  // The common card writes a caption on its advert button; the other kinds pass an empty text.
  Get<UIVideoButton>("VideoButton")
      ->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, {}, adId, common ? Localize("按钮领取") : std::string());
}

// Keeps the advert button and its note current between refreshes. Each handler first checks that
// the card's present goods are paid for with an advert, since one card shows different goods over
// time.
void UIShopGoodsCardBaseView::ListenForAdverts() {
  adverts.Add(MSG_AD_READY, {this, [this](int adId) {
                               if (!GoodsTableData || GoodsTableData->currencyType != PayType::VIDEO_AD) return;
                               if (adId != GoodsTableData->adID_VideoAD_Pay || !m_showing) return;
                               const Ptr<ShopControl_new> shop = Shop();
                               // Goods that are sold out do not get their button back when the
                               // advert loads.
                               if (shop && shop->GetGoodsRemainingCount(GoodsTableData->goodsID) != 0)
                                 SetVideoButtonActive(true);
                             }});
  adverts.Add(MSG_AD_COUNTDOWN, {this, [this](int adId, int secondsLeft) {
                                   if (!GoodsTableData || GoodsTableData->currencyType != PayType::VIDEO_AD) return;
                                   if (adId != GoodsTableData->adID_VideoAD_Pay) return;
                                   // The countdown writes only into a note that is showing, and
                                   // does not bring a hidden one up.
                                   if (const Ref<Node> note = TryChild("text_AdvertWaiting");
                                       note && note->ActiveSelf())
                                     SayWhenTheAdvertComes(secondsLeft);
                                 }});
  // This message names no advert, so each advert card takes its button away. The call still works
  // out the waiting note afresh from the state of the card's own advert.
  adverts.Add(MSG_AD_NOT_READY, {this, [this] {
                                   if (GoodsTableData && GoodsTableData->currencyType == PayType::VIDEO_AD)
                                     SetVideoButtonActive(false);
                                 }});
}

// Above 0 the note carries the time left. At 0 or below it says that the advert is being prepared,
// without a time.
void UIShopGoodsCardBaseView::SayWhenTheAdvertComes(int secondsLeft) {
  if (secondsLeft > 0) {
    SetLocalized("text_AdvertWaiting", "商店广告冷却中",
                 TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, secondsLeft));
  } else {
    SetLocalized("text_AdvertWaiting", "商店广告准备中");
  }
}

// The common card.

void UIShopCommonGoodsCardView::Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) {
  // Runs first, because the purchase functions and the viewport watch used below are set up in it.
  UIShopGoodsCardBaseView::Init(card, presenter, tabID);
  OnClick("BuyButton", {this, &UIShopCommonGoodsCardView::OnBuy});
  if (TryChild("CardButton")) OnClick("CardButton", {this, &UIShopCommonGoodsCardView::OnBuy});
  if (TryChild("VideoButton")) OnClick("VideoButton", {this, &UIShopCommonGoodsCardView::OnBuy});
  OnClick("btn_GoodsShow", {this, [this] {
                              // A row that sells no goods of its own (the monthly card) has nothing for the tips
                              // to show: they would open on a blank picture and an empty text.
                              if (!GoodsTableData || GoodsTableData->goodsType == GoodsType::NONE) return;
                              // The tips also get the level of the goods' group, or -1 when the
                              // group is not in the table.
                              const ShopGroupTableData* group =
                                  UIShopTableDataCenter::GetInstance().ShopGroupTableDataDic.Find(GoodsGroupID);
                              Notify(MSG_UICOMMONTIPS_OPEN, static_cast<int64_t>(GoodsTableData->goodsType),
                                     GoodsTableData->idOrNumber_GoodsType, group ? group->levelID : -1, std::string());
                            }});
  ListenForAdverts();
  if (CheckUIIsInViewport) CheckUIIsInViewport->OnValueChanged = {this, &UIShopCommonGoodsCardView::OnViewportChanged};
  // A question about a gift's place goes to the cards that listen, and only one that shows those
  // goods and has a gift icon answers.
  adverts.Add(MSG_UI_SHOP_GET_SPECIAL_GIFT_POS, {this, [this](int goodsID, const Action<Vec3>& answer) {
                                                   if (!GoodsTableData || GoodsTableData->goodsID != goodsID) return;
                                                   if (const Ref<Node> gift = TryChild("img_GiftIcon_1_down"))
                                                     answer(gift->Position());
                                                 }});
}

void UIShopCommonGoodsCardView::RefreshLocalization() { SetLocalized("SoldOutBadge", "商店其他文字key8"); }

// Themes 1 to 5 repaint the card; any other keeps the colours that it had.
void UIShopCommonGoodsCardView::SwitchCardThemeColor() {
  const int theme = GoodsTableData->themeColor;
  if (theme == m_lastThemeColor) return;
  // Remembered before the range check, so that an unknown theme counts as a change: a card that
  // goes from theme 2 to 0 and back to 2 keeps its colours at 0 and is painted again at 2.
  m_lastThemeColor = theme;
  if (theme < 1 || theme > static_cast<int>(kCardThemes.size())) return;
  const CardTheme& look = kCardThemes[static_cast<size_t>(theme - 1)];
  SetAtlasSprite(*this, "img_BackGround_up", "Common_new", look.backGroundUp);
  SetAtlasSprite(*this, "img_BackGround", "Common_new", look.backGround);
  SetAtlasSprite(*this, "img_ButtonBackGround", "Common_new", look.buttonBackGround);
  SetAtlasSprite(*this, "img_MiddleContentBg_0", "Shop_new", look.middleContent);
  SetAtlasSprite(*this, "img_MiddleContentBg_1", "Shop_new", look.middleContent);
  SetTextColor(*this, "text_UnlockDesc_1", look.primary);
  SetTextColor(*this, "text_GoodsName", look.primary);
  SetTextColor(*this, "text_UnlockDesc_2", look.secondary);
  SetTextColor(*this, "text_Desc_Or_Remain", look.secondary);
}

void UIShopCommonGoodsCardView::Refresh(const ShopGoodsTableData& goods) {
  UIShopGoodsCardBaseView::Refresh(goods);
  // A card that the base has just hidden is not drawn. It also stays out of the ordered fly-in,
  // which the drawing below lets it into again.
  if (!m_showing) return;
  SwitchCardThemeColor();
  SwitchContentByGoodsTypeAndState();
  if (PlayAnimationElement) PlayAnimationElement->IgnorePlayAniByOrder = false;
  // The advert's entry is counted as shown each time the card is drawn with it, not each time an advert loads.
  if (const Ref<Node> advert = TryChild("VideoButton"); advert && advert->ActiveSelf())
    AdSystem::GetInstance().NotifyBI(goods.adID_VideoAD_Pay, eBI_AD_STEP::入口展示);
}

// Shows the first thing rolled from the first gift drop. Goods without a gift give true and leave
// the gift's parts alone; false means that a roll came back empty, and the caller then stops
// drawing.
bool UIShopCommonGoodsCardView::ShowExtraGift(const ShopGoodsTableData& goods) {
  if (goods.dropIDs_AdditionalGifts.empty()) return true;
  constexpr int kSourceBuy = 1;
  DropLogic roll;
  const TryDropData rolled = roll.TryDrop(
      CurrentLevelID, DropInputDropData(-1, kSourceBuy, Cell(0), -1, -1, goods.dropIDs_AdditionalGifts.front()));
  if (rolled.dataList.empty()) return false;
  const DropEntityData& first = rolled.dataList.front();
  SetText("text_Count_1_down", first.productCount);
  SetItem("img_GiftIcon_1_down", first.tableId);
  return true;
}

// Works through the cases in turn: the monthly card has a drawing of its own, locked goods show
// their condition and stop, and the rest get picture, amount, gift, discount and count. The parts
// are switched on and off at each draw, because the card may have shown other goods before.
void UIShopCommonGoodsCardView::SwitchContentByGoodsTypeAndState() {
  const ShopGoodsTableData& goods = *GoodsTableData;
  // ShowMonthlyCard may have shown this button for the goods that were here before.
  if (TryChild("CardButton")) Hide("CardButton");
  if (goods.subFunctionType == SubFunctionType::MONTHLY_CARD) return ShowMonthlyCard(goods);
  const Ptr<ShopControl_new> shop = Shop();
  // Without a shop the goods count as locked. The locked branch returns, which is why the code
  // after it uses shop without another check.
  Unlocked = shop && shop->UnlockFunction->GetGoodsUnlockState(goods.goodsID);
  Show("LockPart", !Unlocked);
  for (const char* part : {"GoodsPart", "DiscountPart", "text_Desc_Or_Remain", "BuyButton"}) Show(part, Unlocked);
  Show("MiddleContent_0", Unlocked && !goods.GiftSpeiclShowing);
  Show("MiddleContent_1", Unlocked && goods.GiftSpeiclShowing);
  if (!Unlocked) {
    Hide("MiddleContent_0");
    Hide("MiddleContent_1");
    Hide("SoldOut");
    Hide("text_AdvertWaiting");
    Hide("text_AdvertsDone");
    SetLocalized("text_UnlockDesc_1", "商店其他文字key9");
    // The first condition of a known kind gives the line and ends the search; others are passed
    // over.
    for (const auto& [type, value] : goods.unlockConditionsDic) {
      if (type == UnlockConditionType::HeroicInstanceLevel) {
        SetLocalized("text_UnlockDesc_2", "商店其他文字key10", value);
        break;
      }
      if (type == UnlockConditionType::StarCount) {
        const Ptr<Player>& player = GameServer::GetInstance().player;
        // Without a player the count reads 0. With 3 stars against a condition of 10 the line ends
        // in 3/10, the 3 in colour.
        const int stars = player && player->star ? player->star->Star() : 0;
        SetText("text_UnlockDesc_2",
                Localize("商店其他文字key11") + ": " + Format("<color=#D0603E>{0}</color>/{1}", stars, value));
        break;
      }
    }
    return;
  }
  ShowGoods(*this, "img_GoodsIcon", goods.goodsType, goods.idOrNumber_GoodsType, goods.goodsIconID);
  SetText("text_GoodsName", Localize(goods.goodsNameKey));
  const bool diamonds = goods.goodsType == GoodsType::DIAMOND;
  const bool heroicGold = goods.goodsType == GoodsType::GOLD_HEROIC;
  for (const char* icon : {"img_Diamond_0", "img_Diamond_1_up"}) Show(icon, diamonds);
  for (const char* icon : {"img_HeroicGold_0", "img_HeroicGold_1_up"}) Show(icon, heroicGold);
  // A currency keeps its amount in idOrNumber_GoodsType, so 500 there is shown as 500. For a
  // sprite the same field is an id: the card shows its level in that place and the quantity apart,
  // as x2.
  if (IsCurrency(goods.goodsType)) {
    Child("text_Lv_Or_Count_0")->SetLocalPosition(Vec3(20, 0, 0));
    SetText("text_Lv_Or_Count_0", goods.idOrNumber_GoodsType);
    SetText("text_Count_1_up", goods.idOrNumber_GoodsType);
    Hide("text_GoodsCount");
  } else if (IsSprite(goods.goodsType)) {
    Child("text_Lv_Or_Count_0")->SetLocalPosition(Vec3(0, 0, 0));
    SetText("text_Lv_Or_Count_0", Format("Lv.{0}", GetGoodsArticleLv(goods)));
    SetText("text_Count_1_up", Format("Lv.{0}", GetGoodsArticleLv(goods)));
    Show("text_GoodsCount");
    SetText("text_GoodsCount", Format("x{0}", goods.quantity));
  }
  // With nothing rolled for the gift, the rest of the card keeps what it showed.
  if (!ShowExtraGift(goods)) return;
  // A discount of -1 means that the goods have no badge.
  Show("DiscountPart", goods.DiscountOfShow != -1);
  if (goods.DiscountOfShow != -1) SetText("DiscountPart/text_Desc", Format("x{0}", goods.DiscountOfShow));
  // The count has three cases: 1 or more shows what is left of the total, such as 2 of 5; 0 is
  // sold out; below 0 sells on with a general line instead of a number.
  const int left = shop->GetGoodsRemainingCount(goods.goodsID);
  if (left >= 1) {
    Show("text_Desc_Or_Remain");
    Show("img_ButtonBackGround");
    Hide("SoldOut");
    SetLocalized("text_Desc_Or_Remain", "商店其他文字key5", left, goods.RemainingNumber);
    SetPayButtonActive(true);
    // The line pulses only against an earlier count, so a drop from 3 to 2 pulses and a first draw
    // does not.
    if (m_lastRemainingCount != -1 && m_lastRemainingCount != left) Pulse(*this, "text_Desc_Or_Remain");
    m_lastRemainingCount = left;
  } else if (left == 0) {
    Hide("text_Desc_Or_Remain");
    Hide("img_ButtonBackGround");
    Show("SoldOut");
    SetPayButtonActive(false);
    // Selling out forgets the count, so that goods that come back in stock start without a pulse.
    if (m_lastRemainingCount > 0) m_lastRemainingCount = -1;
  } else {
    Show("text_Desc_Or_Remain");
    Show("img_ButtonBackGround");
    Hide("SoldOut");
    SetLocalized("text_Desc_Or_Remain", "商店其他文字key12");
    SetPayButtonActive(true);
  }
}

void UIShopCommonGoodsCardView::ShowNewMark() {
  const Ptr<ShopControl_new> shop = Shop();
  // The shop decides whether the mark is due. Past this check the shop is told about the goods
  // even when the card has no mark to show.
  if (!shop || !GoodsTableData || !shop->IsShowNewMark(GoodsTableData->goodsID)) return;
  if (const Ref<Node> sparkle = TryChild("NewMark")) {
    sparkle->SetActive(true);
    if (const Ref<platform::ParticleSystem> effect = sparkle->GetComponentInChildren<platform::ParticleSystem>())
      effect->Play();
  }
  shop->ShowNewMark(GoodsTableData->goodsID);
}

void UIShopCommonGoodsCardView::OnViewportChanged(bool inView) {
  if (inView && GoodsTableData) ShowNewMark();
}

// The page's cards have all flown in: those already in view are seen now.
void UIShopCommonGoodsCardView::OnOpenAnimationDone() {
  // The watch reports changes, so a card that was in view from the start is asked directly here.
  if (m_showing && CheckUIIsInViewport && CheckUIIsInViewport->GetTargetIsInContainer()) ShowNewMark();
}

// The shop's monthly card is sold in its own window, which says what it gives each day; its card leads there.
void UIShopCommonGoodsCardView::ShowMonthlyCard(const ShopGoodsTableData& goods) {
  const UIMonthlyCardTableData* card = UIShopTableDataCenter::GetInstance().MonthlyCardData.Card(goods.goodsID);
  Hide("LockPart");
  for (const char* part : {"SoldOut", "DiscountPart", "text_GoodsCount", "img_Diamond_0", "img_HeroicGold_0"}) {
    Hide(part);
  }
  // The middle row shows a day's goods of the card, the first with its currency's icon and the second beside it.
  Hide("MiddleContent_0");
  Hide("MiddleContent_1");
  // Both places need something, so a card with fewer than two goods in its table leaves the row
  // hidden.
  if (card && card->GoodsDic.Count() >= 2) {
    const MonthlyCardGoodsItem& first = card->GoodsDic.begin()->second;
    const MonthlyCardGoodsItem& second = (card->GoodsDic.begin() + 1)->second;
    Show("MiddleContent_1");
    Show("img_Diamond_1_up", first.GoodsType == GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
    Show("img_HeroicGold_1_up", first.GoodsType == GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
    SetText("text_Count_1_up", first.GoodsCount);
    SetItem("img_GiftIcon_1_down", static_cast<int>(second.GoodsType), second.GoodsType);
    SetText("text_Count_1_down", second.GoodsCount);
  }
  for (const char* part : {"GoodsPart", "text_Desc_Or_Remain", "img_ButtonBackGround"}) Show(part);
  constexpr int kCardPicture = 121100;  // in table_article_uishow
  SetItem("img_GoodsIcon", goods.goodsIconID > 0 ? goods.goodsIconID : kCardPicture);
  SetText("text_GoodsName", Localize(goods.goodsNameKey));
  const Ptr<ShopControl_new> shop = Shop();
  constexpr int kBought = 0;
  // Days are asked for only when the card's status is bought. Otherwise daysLeft is -1 and the
  // card is drawn as one for sale.
  const bool bought = shop && shop->MonthlyCardFunction->GetMonthlyCardStatus(goods.goodsID) == kBought;
  const int daysLeft = bought ? shop->MonthlyCardFunction->GetMonthlyCardRemainingCollectionDays(goods.goodsID) : -1;
  SetText("text_Lv_Or_Count_0", "");
  if (daysLeft > 0) {
    SetLocalized("text_Desc_Or_Remain", "月卡文字key06", daysLeft);
  } else {
    // What the card gives, not only for how long: its own window, behind the price, lists the day's goods.
    SetLocalized("text_Desc_Or_Remain", "月卡文字key24", card ? card->TotalDays : 0);
  }
  // A running card is not for sale again: its button says whether today's goods wait in its window.
  const bool running = daysLeft > 0 && TryChild("CardButton");
  // The two buttons exclude each other. A layout without CardButton never counts as running, and
  // so keeps its buy button even when days are left.
  Show("BuyButton", !running);
  if (running) {
    Show("CardButton");
    // A running card implies a shop, because daysLeft is above 0 only when the shop gave it.
    const bool waiting = shop->MonthlyCardFunction->GetMonthlyCardCurrentCanCollectionTimes(goods.goodsID) > 0;
    SetLocalized("CardButton", waiting ? "月卡文字key08" : "月卡文字key09");
  }
  if (card && !running) Get<UIBuyButton>("BuyButton")->SetButton(PayType::USD, card->Price, goods.originalPrice);
}

void UIShopCommonGoodsCardView::ShowTutorialArrow(bool show) {
  m_isShowTutorial = show;
  if (const Ref<Node> arrow = TryChild("TutorialArrow")) arrow->SetActive(show);
}

void UIShopCommonGoodsCardView::OnBuy() {
  // A card that is flipping away is still on the screen for a moment; taps on it do nothing.
  if (!GoodsTableData || !m_showing) return;
  // Copied before the purchase begins, so that the guide below is looked up for the goods that
  // were tapped even if the purchase redraws the card with others.
  const int goodsID = GoodsTableData->goodsID;
  if (GoodsTableData->subFunctionType == SubFunctionType::MONTHLY_CARD)
    UIManager::GetInstance().Open(UIDefine::UIMonthlyCardView, Make<UIMonthlyCardModel>(goodsID));
  else
    BuyGoodsFunction->BuyCommonGoods(*GoodsTableData, {this, &UIShopCommonGoodsCardView::OnBought});
  // The guide that pointed here is done with the tap on the card's button, once the purchase has begun.
  if (m_isShowTutorial && m_shopPresenter) {
    const int guide = m_shopPresenter->weakGuideHelper.GetGuideID(goodsID);
    if (guide != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, guide);
  }
}

// Runs when the purchase has an answer; a failed one changes nothing here. The goods are sent
// first, then their gifts, and the card is redrawn last so that it shows the new state.
void UIShopCommonGoodsCardView::OnBought(bool success) {
  if (!success || !GoodsTableData) return;
  const ShopGoodsTableData& goods = *GoodsTableData;
  SendGoodsFunction->SendCommonGoods(goods, -1);
  SendGoodsFunction->SendGifts(goods, -1);
  // Goods that left the shelf with this purchase take the card away at once, without the flip that
  // Refresh might play.
  if (CheckOnShelf_OffShelf())
    Refresh(goods);
  else
    root->SetActive(false);
}

// The multi card.

UIShopMultiGoodsCardView::~UIShopMultiGoodsCardView() {
  // The daily box function holds a callback into this card, so it is released along with it.
  if (DailyBoxFunction) DailyBoxFunction->Release();
}

void UIShopMultiGoodsCardView::Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) {
  UIShopGoodsCardBaseView::Init(card, presenter, tabID);
  OnClick("BuyButton", {this, &UIShopMultiGoodsCardView::OnBuy});
}

void UIShopMultiGoodsCardView::RefreshLocalization() { SetLocalized("SoldOutBadge", "商店其他文字key8"); }

void UIShopMultiGoodsCardView::Refresh(const ShopGoodsTableData& goods) {
  UIShopGoodsCardBaseView::Refresh(goods);
  if (!m_showing) return;
  SwitchContent();
  if (PlayAnimationElement) PlayAnimationElement->IgnorePlayAniByOrder = false;
  // Unlike the common card, this one tells the shop at each draw, without waiting until it is in
  // view.
  if (const Ptr<ShopControl_new> shop = Shop()) shop->ShowNewMark(goods.goodsID);
}

void UIShopMultiGoodsCardView::SwitchContent() {
  const ShopGoodsTableData& goods = *GoodsTableData;
  // Everything optional starts hidden, and the branches below show what they need. Sold out goods
  // have no buy button because that branch does not bring it back.
  for (const char* part : {"DiscountPart", "OneGoods", "text_Times", "BuyButton", "SoldOut"}) Hide(part);
  SetText("text_Name", Localize(goods.goodsNameKey));
  if (goods.subFunctionType == SubFunctionType::COMMON_GOODS) {
    RefreshItems(goods.goodsItemDataList, false);
  } else if (goods.subFunctionType == SubFunctionType::DAILY_BOX) {
    // Each draw makes a new box function for the present row. The old one is released first, so
    // that two do not report to the same card.
    if (DailyBoxFunction) DailyBoxFunction->Release();
    DailyBoxFunction = Make<UIShop_DailyBoxFunction_new>(
        m_shopPresenter, &goods,
        Action<const ShopDailyBoxTableData_new*>{this, &UIShopMultiGoodsCardView::RefreshDailyBox});
    // The box that is there now is drawn at once; RefreshDailyBox is also the callback given for
    // later ones.
    RefreshDailyBox(DailyBoxFunction->GetDailyBoxData());
  }
  Show("DiscountPart", goods.DiscountOfShow != -1);
  if (goods.DiscountOfShow != -1)
    PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>("DiscountPart/text_Desc"),
                                        Format("x{0}", goods.DiscountOfShow));
  const Ptr<ShopControl_new> shop = Shop();
  // Without a shop the count is 0, and the card is drawn as sold out.
  const int left = shop ? shop->GetGoodsRemainingCount(goods.goodsID) : 0;
  if (left >= 1) {
    Show("text_Times");
    SetLocalized("text_Times", "商店其他文字key5", left, goods.RemainingNumber);
    SetPayButtonActive(true);
    // No earlier count is asked for here, so any count that differs from the remembered one pulses
    // the line.
    if (left != m_lastRemainingCount) Pulse(*this, "text_Times");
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
  // With no box the contents stay as they are.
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
  // The old contents are destroyed before new ones are made. ItemTemplate must stand outside these
  // three rows, or it would be destroyed with them.
  for (const char* row : {"ContentUp", "ContentDown", "OneGoods"}) {
    for (const Ref<Node>& child : Child(row)->ChildList()) child->Destroy();
  }
  const size_t count = items.size();
  // With no contents, or more than six, the rows stay empty and keep their visibility.
  if (count == 0 || count > 6) return;
  // An odd count is split by the flag: five contents of a daily box stand three above two, and
  // five of common goods two above three.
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
    // A currency without a quantity takes its amount from idOrNumber_GoodsType. A sprite has only
    // its quantity, since that field is its id, and shows no count at 0.
    const int amount = IsCurrency(item.goodsType) && item.quantity <= 0 ? item.idOrNumber_GoodsType : item.quantity;
    view.Show("text_Count", amount > 0);
    // For a currency the larger of the two numbers is written: with 100 in idOrNumber_GoodsType
    // and a quantity of 1 the text is x100.
    PhotoTextHelper::SetNumAndLevelText(
        view.Get<platform::Text>("text_Count"),
        Format("x{0}", IsCurrency(item.goodsType) ? std::max(amount, item.idOrNumber_GoodsType) : amount));
  }
}

// Common goods go through the purchase function and wait for OnBought. A daily box is bought, sent
// and redrawn right here.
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
    // Comes last, because drawing the card again releases the box function that the two calls
    // above use.
    Refresh(goods);
  }
}

void UIShopMultiGoodsCardView::OnBought(bool success) {
  if (!success || !GoodsTableData) return;
  const ShopGoodsTableData& goods = *GoodsTableData;
  SendGoodsFunction->SendCommonGoods(goods, -1);
  SendGoodsFunction->SendGifts(goods, -1);
  // No shelf check is needed first: Refresh makes it and hides the card if the goods are gone.
  Refresh(goods);
}

// The group's header.

void UIShopGroupIconCardView::Refresh(const ShopGoodsTableData& goods) {
  UIShopGoodsCardBaseView::Refresh(goods);
  if (!m_showing) return;
  SetItem("img_Icon", goods.goodsIconID);
  SetText("text_Desc", Localize(goods.goodsNameKey));
  if (PlayAnimationElement) PlayAnimationElement->IgnorePlayAniByOrder = false;
}

// The lucky trio's gift.

void UIShopKaraGiftCardView::Init(const Ref<Node>& card, UIShopPresenter_new* presenter, int tabID) {
  UIShopGoodsCardBaseView::Init(card, presenter, tabID);
  OnClick("btn_Collect", {this, &UIShopKaraGiftCardView::OnCollect});
}

void UIShopKaraGiftCardView::RefreshLocalization() {
  SetLocalized("text_Title", "商店其他文字key7");
  SetLocalized("text_Desc", "商店其他文字key1");
  SetLocalized("btn_Collect", "按钮领取");
}

void UIShopKaraGiftCardView::Refresh(const ShopGoodsTableData& goods) {
  UIShopGoodsCardBaseView::Refresh(goods);
  if (!m_showing) return;
  SwitchGiftStatus();
  if (const Ptr<ShopControl_new> shop = Shop()) shop->ShowNewMark(goods.goodsID);
}

void UIShopKaraGiftCardView::OnCardAppear() {
  if (CardAnimation) CardAnimation->Play("UIShopGiftCard_Up");
}

void UIShopKaraGiftCardView::SwitchGiftStatus() {
  const Ptr<ShopControl_new> shop = Shop();
  if (!shop) return;
  // The status is drawn before the marks. The marks then follow the trio's ids that the page wrote
  // into the gift's row, so the page has to fill them in before it refreshes this card.
  SwitchView(shop->KaraFunction->GetKaraGiftStatus().second);
  const std::vector<int>& trio = GoodsTableData->KaraGoodsIDArray;
  for (size_t i = 0; i < 3; ++i) {
    // With a trio of 11, 12 and 13 of which only 12 has nothing left, Mark_1 alone is signed. A
    // place without an id stays unsigned.
    const bool bought = i < trio.size() && shop->GetGoodsRemainingCount(trio[i]) < 1;
    Show(Format("Content/FunctionContent/MarkContent/Mark_{0}/img_Sign", i), bought);
  }
}

void UIShopKaraGiftCardView::SwitchView(KaraGiftStatus status) {
  // The status before is kept beside the new one, so that the step from hidden to collectable can
  // be told from a plain redraw. A second draw in the same status finds both equal and plays
  // nothing.
  m_lastKaraGiftStatus = std::exchange(m_currentKaraGiftStatus, status);
  // Without a status the card keeps the look that it had.
  if (status == KaraGiftStatus::None) return;
  const bool hidden = status == KaraGiftStatus::CannotCollectYet;
  for (const char* part : {"text_Title", "text_Desc", "QuestionMark", "MarkContent"}) Show(part, hidden);
  for (const char* part : {"text_GoodsName", "img_GoodsIcon", "btn_Collect", "text_Lv", "text_Count"}) {
    Show(part, !hidden);
  }
  Show("CollectSign", status == KaraGiftStatus::AlreadyCollect);
  if (hidden) return;
  // The gift rises into view as the trio is completed before the player's eyes.
  if (m_lastKaraGiftStatus == KaraGiftStatus::CannotCollectYet && status == KaraGiftStatus::CanCollect &&
      CardAnimation) {
    CardAnimation->Play("UIShopGiftCard_Up");
  }
  const ShopGoodsTableData& gift = *GoodsTableData;
  const bool taken = status == KaraGiftStatus::AlreadyCollect;
  SetGrey("btn_Collect", taken);
  SetInteractable("btn_Collect", !taken);
  SetItem("img_GoodsIcon", gift.goodsIconID > 0 ? gift.goodsIconID : gift.idOrNumber_GoodsType);
  SetText("text_GoodsName", Localize(QualitySystem::GetInstance().GetSpriteNameKey(gift.idOrNumber_GoodsType)));
  const Ptr<ShopControl_new> shop = Shop();
  PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>("text_Lv"), Format("Lv.{0}", GetGoodsArticleLv(gift)));
  // A count below 0, or no shop, is written as x0.
  PhotoTextHelper::SetNumAndLevelText(
      Get<platform::Text>("text_Count"),
      Format("x{0}", shop ? std::max(0, shop->GetGoodsRemainingCount(gift.goodsID)) : 0));
  SetLocalized("btn_Collect", taken ? "按钮已领取" : "按钮领取");
}

void UIShopKaraGiftCardView::OnCollect() {
  // The status drawn last is checked first, which turns away taps on a gift that is hidden or
  // taken.
  if (!GoodsTableData || m_currentKaraGiftStatus != KaraGiftStatus::CanCollect) return;
  const Ptr<ShopControl_new> shop = Shop();
  // Asked again, so that a second tap in the same frame finds the gift taken.
  if (!shop || shop->KaraFunction->GetKaraGiftStatus().second != KaraGiftStatus::CanCollect) return;
  const ShopGoodsTableData& gift = *GoodsTableData;
  // The gift does not go through the purchase function, so its count and price are moved on here.
  // The redraw at the end then picks up the new status.
  shop->ReduceGoodsRemainingCount(gift.goodsID, 1);
  shop->PriceChanged(gift.goodsID);
  SendGoodsFunction->SendCommonGoods(gift, -1);
  Refresh(gift);
}

// The lucky trio page.

UIShopKaraPanelView::~UIShopKaraPanelView() = default;

void UIShopKaraPanelView::Init(const Ref<UIElement::Node>& panel, UIShopView_new& shopView,
                               UIShopPresenter_new& presenter) {
  // Only the first call sets the page up. Later calls return at once and keep the first view and
  // presenter, so cards and subscriptions are not made twice.
  if (std::exchange(m_alreadyInit, true)) return;
  m_goPanel = panel;
  // The page keeps plain pointers to the view and the presenter, so both have to outlive it.
  m_shopView = &shopView;
  m_shopPresenter = &presenter;
  m_goGift = panel->Find("GiftCard");
  m_uiShopKaraGiftCardView = Make<UIShopKaraGiftCardView>();
  m_uiShopKaraGiftCardView->Init(m_goGift, &presenter, m_shopTableID);
  m_goodsContent = panel->Find("Content");
  for (Ptr<UIShopCommonGoodsCardView>& card : m_uiShopCommonGoodsCardViews) {
    card = UIShopView_new::GetGoodsCardView(UIShopGoodsCardType::CommonGoodsCard).As<UIShopCommonGoodsCardView>();
    const Ref<UIElement::Node> object = shopView.MakeCardObject(UIShopGoodsCardType::CommonGoodsCard, m_goodsContent);
    card->Init(object, &presenter, m_shopTableID);
    // Each card goes to the end of the row as it is made, so the row stands in the order of the
    // array by which Refresh hands out the goods.
    object->SetAsLastSibling();
  }
  m_playAniByOrder = m_goodsContent->GetOrAddComponent<PlayAnimationByOrder>();
  // The shop's tabs can be tapped again once the last card has flown in.
  m_playAniByOrder->OnAllElementDoneCallback = {this, [this] { m_shopPresenter->SetTabTogglesInteractable(true); }};
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH, {this, &UIShopKaraPanelView::ShopPageRefreshFunc});
  subscriptions.Add(MSG_UI_SHOP_BUYGOODS_RESULT, {this, &UIShopKaraPanelView::BuyGoodsResultFunc});
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_FLY_BUBBLE, {this, &UIShopKaraPanelView::NotifyFlyBubbleFunc});
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH_SCHEDULE, {this, [](int, int) {}});
}

void UIShopKaraPanelView::Refresh() {
  // A fly-in still under way is stopped, as the cards are about to change and it starts afresh
  // below.
  if (m_playAniByOrder->Playing()) m_playAniByOrder->Stop();
  UIShopTableDataCenter& tables = UIShopTableDataCenter::GetInstance();
  const Ptr<ShopControl_new> shop = Shop();
  StorageList<int> goods;
  StorageList<int> rewards;
  if (shop) shop->KaraFunction->GetKaraData(goods, rewards);
  // Places are cleared first, so that a list shorter than the row leaves 0 there and not an id
  // from the last refresh.
  m_karaGoodsIDs.fill(0);
  for (size_t i = 0; i < m_karaGoodsIDs.size() && i < goods.size(); ++i) m_karaGoodsIDs[i] = goods[i];
  ShopGoodsTableData* gift = nullptr;
  if (!rewards.empty()) {
    m_karaGiftID = rewards.front();
    gift = tables.ShopGoodsTableDataDic.Find(m_karaGiftID);
    // This writes into the shared table row. It has to come before the gift card's Refresh, which
    // reads the ids to sign its marks.
    if (gift) gift->KaraGoodsIDArray.assign(m_karaGoodsIDs.begin(), m_karaGoodsIDs.end());
  }
  for (size_t i = 0; i < m_uiShopCommonGoodsCardViews.size(); ++i) {
    // A place whose id has no row in the table is not refreshed, and its card keeps what it
    // showed.
    if (const ShopGoodsTableData* row = tables.Goods(m_karaGoodsIDs[i])) m_uiShopCommonGoodsCardViews[i]->Refresh(*row);
  }
  if (gift) m_uiShopKaraGiftCardView->Refresh(*gift);
  Showing = true;
  m_goPanel->SetActive(true);
  // Starts last, after the cards have settled for themselves whether they take part in the ordered
  // fly-in.
  m_playAniByOrder->Play(-1);
}

void UIShopKaraPanelView::PanelAppear() {
  m_uiShopKaraGiftCardView->OnCardAppear();
  for (const Ptr<UIShopCommonGoodsCardView>& card : m_uiShopCommonGoodsCardViews) card->OnCardAppear();
}

void UIShopKaraPanelView::Hide() {
  Showing = false;
  if (m_goPanel) m_goPanel->SetActive(false);
}

void UIShopKaraPanelView::ShopPageRefreshFunc(int tabID) {
  if (tabID == ShopTabID) Refresh();
}

void UIShopKaraPanelView::BuyGoodsResultFunc(int goodsID, bool success) {
  // Only the trio's goods can change the gift. Just the gift is redrawn, because the bought card
  // redraws itself in OnBought.
  if (!success || std::ranges::find(m_karaGoodsIDs, goodsID) == m_karaGoodsIDs.end()) return;
  if (const ShopGoodsTableData* gift = m_uiShopKaraGiftCardView->GoodsTableData)
    m_uiShopKaraGiftCardView->Refresh(*gift);
}

void UIShopKaraPanelView::NotifyFlyBubbleFunc(int goodsID, int id, UIShopBubbleType type, const Action<>& sent) {
  // While the page is hidden, neither the bubble is sent nor the callback run.
  if (!Showing) return;
  Vec3 start = m_shopView->GetViewCenterPosition();
  const auto shows = [goodsID](const UIShopGoodsCardBaseView& card) {
    return card.GoodsTableData && card.GoodsTableData->goodsID == goodsID;
  };
  // The goods fly from the card that shows them: the trio is searched first, then the gift, and
  // the middle of the view serves when neither has them.
  const auto card = std::ranges::find_if(m_uiShopCommonGoodsCardViews, [&](const auto& c) { return shows(*c); });
  if (card != m_uiShopCommonGoodsCardViews.end()) {
    start = (*card)->Root()->Position();
  } else if (shows(*m_uiShopKaraGiftCardView)) {
    start = m_uiShopKaraGiftCardView->Root()->Position();
  }
  constexpr int kSpriteSourceShopBubble = 35;
  Notify(MSG_SHOP_BUBBLE_WITH_DATA, ShopBubbleData{.uIShopBubbleType = type,
                                                   .id = id,
                                                   .itemType = -1,
                                                   .count = 1,
                                                   .toLevelId = -1,
                                                   .bubbleUIPos = m_shopView->GetBubblePosition(),
                                                   .itemUIPos = start,
                                                   .sourceType = kSpriteSourceShopBubble,
                                                   .bubbleId = -1});
  // Runs after the bubble message has gone out, so the caller hears of it only once the goods are
  // on their way.
  sent();
}

}  // namespace fern
