/*
 * Fills the offer window's four cards from shop rows and carries out what a tap on a card asks
 * for. Opening hands the model to the presenter, which looks up the group's pack ids and gives
 * each card its row and the map level. A card then asks the offer for its state, which decides
 * both how its button looks and what a tap does. Later refresh messages redraw the cards from the
 * rows they already hold. Collecting grants the goods, marks the pack as taken, saves, and only
 * then closes the window.
 */
#include "packs/views/ui_buy_three_get_one_free_pack_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/widgets/button.h"
#include "shop/grant_save.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using State = SystemShop_BuyThreeGetOneFreePack::eBuyButtonState;

// Looked up afresh at each use and null while there is no player or shop proxy, so callers check
// the result before using it.
SystemShop_BuyThreeGetOneFreePack* Offer() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_BuyThreeGetOneFreePack.Get() : nullptr;
}

// Node paths in this class are relative to a card's content node; At() puts this prefix before
// them.
constexpr char kCard[] = "img_CardBg/Content/";

std::string At(std::string_view path) { return std::string(kCard) + std::string(path); }

}  // namespace

// A card.

void UIBuyThreeGetOneFreePackItemView::Init(int index, const Ref<platform::Node>& gameObject) {
  m_index = index;
  m_gameObject = gameObject;
  const UIElement card(gameObject);
  // Cells are kept in the order of the slot nodes, and RefreshGoodsItemView pairs cell i with
  // goods i, so the order of the nodes is the order of display.
  for (const Ref<platform::Node>& slot : card.Child(At("trans_GoodsContent"))->ChildList()) {
    const Ptr<UIGiftPackGoodsItemView> cell = Make<UIGiftPackGoodsItemView>();
    cell->Init(slot);
    m_goodsItemViewList.push_back(cell);
  }
  card.OnClick(At("btn_Buy"), {this, &UIBuyThreeGetOneFreePackItemView::OnClickBuyButton});
}

void UIBuyThreeGetOneFreePackItemView::RefreshLocalization() {
  // The text belongs to the card and not to its pack, so it can be set before any row has arrived.
  if (m_gameObject) UIElement(m_gameObject).SetLocalized(At("trans_ScorePart/text_Desc"), "新手礼包3描述文字");
}

void UIBuyThreeGetOneFreePackItemView::Refresh(const UISystemShopTableData* row, int targetLevel) {
  // A null row means "same pack, new state": the card keeps the row from its last refresh.
  // RefreshItemView relies on this. A card that never had a row stops at the next line.
  if (row) m_tableData = row;
  if (!m_tableData || !m_gameObject) return;
  // Must be set before RefreshGoodsItemView, which copies it into each cell, and it is kept for
  // Send, which compares it with the player's current level.
  m_targetLevelID = targetLevel;
  UIElement(m_gameObject).SetText(At("trans_ScorePart/text_Score"), m_tableData->Discount);
  RefreshGoodsItemView();
  SwitchBuyButtonState();
}

// Slots beyond the pack's goods stay empty.
void UIBuyThreeGetOneFreePackItemView::RefreshGoodsItemView() {
  for (size_t i = 0; i < m_goodsItemViewList.size(); ++i) {
    // With two goods and three slots, cells 0 and 1 are filled and cell 2 is hidden. Hiding
    // matters when a card is refreshed with a shorter pack than before.
    if (i >= m_tableData->goodsList.size()) {
      m_goodsItemViewList[i]->Hide();
      continue;
    }
    m_goodsItemViewList[i]->ToLevelID = m_targetLevelID;
    m_goodsItemViewList[i]->Refresh(m_tableData->goodsList[i], Vec3(0), Vec2(100, 100), true);
  }
}

void UIBuyThreeGetOneFreePackItemView::SwitchBuyButtonState() {
  SystemShop_BuyThreeGetOneFreePack* offer = Offer();
  if (!offer) return;
  m_currentButtonState = offer->GetBuyButtonState(m_tableData->systemID);
  const UIElement card(m_gameObject);
  // Both finished states look alike: the disabled image is shown and the button takes no taps. A
  // locked button stays tappable, because its tap explains the offer in a tip.
  const bool done = m_currentButtonState == State::AlreadyCollect || m_currentButtonState == State::AlreadyBuy;
  const bool locked = m_currentButtonState == State::Lock;
  card.Show(At("btn_Buy/img_Disabled"), done);
  // The price label also carries the collect and already-collected texts, so it is hidden only
  // when locked, where the free part takes its place.
  card.Show(At("btn_Buy/text_price"), !locked);
  card.Show(At("btn_Buy/trans_FreePart"), locked);
  card.Show(At("btn_Buy/vfx_UISuperPointsPackView_Buttun01"), !done && !locked);
  card.SetInteractable(At("btn_Buy"), !done);
  switch (m_currentButtonState) {
    case State::Lock: card.SetLocalized(At("btn_Buy/trans_FreePart/text_Free"), "按钮免费"); break;
    case State::Collect: card.SetLocalized(At("btn_Buy/text_price"), "按钮领取"); break;
    case State::CommonBuy: card.SetText(At("btn_Buy/text_price"), Format("${0}", m_tableData->price)); break;
    // Reached by AlreadyBuy and AlreadyCollect, which share one text.
    default: card.SetLocalized(At("btn_Buy/text_price"), "按钮已领取"); break;
  }
}

void UIBuyThreeGetOneFreePackItemView::OnClickBuyButton() {
  SystemShop_BuyThreeGetOneFreePack* offer = Offer();
  if (!offer || !m_tableData) return;
  // Asked again at the tap, since the state may have changed after the button was last drawn.
  m_currentButtonState = offer->GetBuyButtonState(m_tableData->systemID);
  switch (m_currentButtonState) {
    // Only starts the payment. This branch neither grants goods nor marks the pack, so nothing
    // here may assume that the payment succeeds.
    case State::CommonBuy:
      BIEventHelper::SendSystemPurchaseBIEvent(m_tableData->appleShopID, BI::StepOfBuySomething::点击购买按钮);
      PayProxy::PayCoin(ToNumber(m_tableData->payType), m_tableData->price, m_tableData->appleShopID,
                        BI::ObtainPath::空);
      break;
    case State::Collect:
      // The grant and the mark both come before the save, so that the save below covers the two of
      // them.
      Send(*m_tableData);
      offer->CollectOnceTime(m_tableData->groupID, m_tableData->systemID);
      // The free pack's goods, on the map, in the wallet or in the homeland's mailbox, and the mark that it was taken
      // reach the disk together at the tap.
      SaveTablesNow({GameConstants::STORAGE_TABLE_SYSTEM_SHOP, GameConstants::STORAGE_TABLE_MAIL}, true);
      // The id is 107, the same number as the button control's SystemOpenID. The close is
      // announced before the window itself goes away.
      Notify(MSG_SYSTEM_CLOSE, UIBuyThreeGetOneFreePackPresenter::UISystemShopID_Repre);
      UIManager::GetInstance().Close(UIDefine::UIBuyThreeGetOneFreePackView);
      break;
    case State::Lock: UICommonTools::GetInstance().ShowCommonTips(Localize("超级积分礼盒说明文字")); break;
    default: break;
  }
}

void GiveBuyThreeGetOneFreeGoods(const UISystemShopTableData& row, bool onThePacksLevel, int mailLevel,
                                 BI::ObtainPath path) {
  for (const UISystemShopGoodsTableData& goods : row.goodsList) {
    switch (goods.goodsType) {
      // These types are amounts only: idOrNumber is not read. A goods of type 1002 with quantity
      // 50 adds 50 to the number kept under 1002.
      case 1002:
      case 1000:
      case 1001:
      case 1009:
      case 1015:
        Logger::Log("GiveBuyThreeGetOneFreeGoods", goods.goodsType, goods.quantity);
        CoinHelper::OperationNumber(goods.goodsType, goods.quantity, MonitorOperation::Plus, path);
        break;
      case 1:
      case 524288:
        // The caller decides whether the player is on the pack's level, so the same goods can drop
        // on the map or be mailed without this function reading any window state.
        if (onThePacksLevel) {
          DropEntityData drop(-1, 1, Cell{0}, -1, -1);
          drop.DropItem(goods.goodsType, goods.idOrNumber, goods.quantity);
          Notify(MSG_DROP_ITEM_EVENT, drop);
        } else if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
          // The two mail calls differ: type 524288 must be passed along with its id, while type 1
          // has a call of its own that needs only the id and the quantity.
          if (goods.goodsType == 524288)
            mail->SendMailBySprite(mailLevel, goods.idOrNumber, goods.goodsType, goods.quantity,
                                   MailPostData::GetMailBundleID(), 1);
          else
            mail->SendMailByArticle(mailLevel, goods.idOrNumber, goods.quantity, MailPostData::GetMailBundleID(), 1);
        }
        break;
      default: break;
    }
  }
}

// The target level serves twice: as the test for dropping and as the mailbox address. With target
// 12 the goods drop while the current level is 12; from any other level they are mailed to 12.
void UIBuyThreeGetOneFreePackItemView::Send(const UISystemShopTableData& row) const {
  GiveBuyThreeGetOneFreeGoods(row, UISystemShopControl::GetInstance().CurrentLevelID() == m_targetLevelID,
                              m_targetLevelID, BI::ObtainPath::分段礼包全部购买后的部分);
  BIEventHelper::SendContinuePackCollectAction(row.appleShopID);
}

// The window.

void UIBuyThreeGetOneFreePackView::OnCtor() { m_presenter = MakePresenter<UIBuyThreeGetOneFreePackPresenter>(); }

void UIBuyThreeGetOneFreePackView::OnLoaded() {
  // The four names, img_Rope_0 to img_Rope_3, match the presenter's array of four cards.
  // SetItemView does not check the index, so the two counts must change together.
  for (int n = 0; n < 4; ++n) m_presenter->SetItemView(n, Child(Format("Panel/Content/img_Rope_{0}", n)));
}

void UIBuyThreeGetOneFreePackView::RefreshLocalization() {
  m_presenter->RefreshLocalization();
  SetLocalized("Panel/DescPart/text_Desc", "超级积分礼盒说明文字");
}

void UIBuyThreeGetOneFreePackView::OnOpen(const Ptr<IUIModel>& args) {
  m_uiModel = args.As<UIModel>();
  // The model goes in before RequestData, because the refresh reads the level from it through
  // Level(), which gives -1 when there is no model.
  m_presenter->SetModel(args.As<UIBuyThreeGetOneFreePackModel>());
  m_presenter->RequestData();
  // Cleared before adding, so that opening again cannot leave two timer handlers behind. The
  // countdown text is listened to only between opening and hiding.
  whileOpen.Clear();
  whileOpen.Add(MSG_UI_SYSTEMSHOP_THREE_ONE_TIMER,
                {this, [this](const std::string& text) { SetText("Panel/TimerPart/img_TimerBg/text_Timer", text); }});
}

void UIBuyThreeGetOneFreePackView::OnHide() {
  whileOpen.Clear();
  // Tells the popup flow that this window is done, but only when it was opened as part of that
  // flow. The flag is on the model, so it is read before the model is dropped.
  if (m_uiModel && m_uiModel->inProcess) Notify(MSG_POPUP_PROCESSING_END);
  m_uiModel = nullptr;
}

// The presenter.

void UIBuyThreeGetOneFreePackPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Lives from attaching on, not from opening, which is why RefreshItemView first checks that the
  // panel is open.
  subscriptions.Add(MSG_UI_SYSTEMSHOP_THREE_ONE_REFERSH_VIEW,
                    {this, &UIBuyThreeGetOneFreePackPresenter::RefreshItemView});
}

void UIBuyThreeGetOneFreePackPresenter::SetItemView(int index, const Ref<platform::Node>& card) {
  const Ptr<UIBuyThreeGetOneFreePackItemView> item = Make<UIBuyThreeGetOneFreePackItemView>();
  item->Init(index, card);
  m_itemViewArray[index] = item;
}

void UIBuyThreeGetOneFreePackPresenter::RequestData() {
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  m_uiSystemShopIDList = control.GetUISystemShopIDsByGroupID(UISystemShopGroupID);
  // Without ids the cards keep what they last showed and no display event is sent.
  if (m_uiSystemShopIDList.empty()) return;
  RefreshGoodsCardView();
  // One display event for each pack that has a row and a store id, sent each time the window asks
  // for its data.
  for (const int id : m_uiSystemShopIDList)
    if (const UISystemShopTableData* row = control.GetUISystemShopTableData(id); row && !row->appleShopID.empty())
      BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::系统入口展示);
}

void UIBuyThreeGetOneFreePackPresenter::RefreshGoodsCardView() {
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  // Bounded by both lists: three ids fill cards 0 to 2 and leave card 3 untouched, and a fifth id
  // would have no card.
  for (size_t i = 0; i < m_uiSystemShopIDList.size() && i < m_itemViewArray.size(); ++i)
    if (m_itemViewArray[i])
      m_itemViewArray[i]->Refresh(control.GetUISystemShopTableData(m_uiSystemShopIDList[i]), Level());
}

// The pack id is ignored and every card is redrawn, so a change to one pack also shows on a card
// whose state depends on it.
void UIBuyThreeGetOneFreePackPresenter::RefreshItemView(int) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIBuyThreeGetOneFreePackView)) return;
  for (const Ptr<UIBuyThreeGetOneFreePackItemView>& item : m_itemViewArray)
    if (item) item->Refresh(nullptr, Level());
}

void UIBuyThreeGetOneFreePackPresenter::RefreshLocalization() {
  // Cards not yet set are skipped, so this may run before the window's nodes are loaded.
  for (const Ptr<UIBuyThreeGetOneFreePackItemView>& item : m_itemViewArray)
    if (item) item->RefreshLocalization();
}

}  // namespace fern
