/*
 * Opens and drives two shop windows, the newbie pack and the lucky rainbow, which work along the
 * same lines. An Open function puts a shop id into a model, the view's OnOpen hands that model to
 * its presenter, and the presenter looks the id up in UISystemShopControl, writes the price and
 * deals the goods onto cards. From then on bus messages keep the window going: one brings the time
 * left, the other closes it, and both are matched against the id loaded last. A tap on the buy
 * button takes the price and product id from that same row to PayProxy.
 */
#include "packs/views/ui_newbie_pack_views.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/messages.h"
#include "packs/messages.h"
#include "packs/ui_system_shop_control.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int kNewbiePack = 101;
constexpr int kRainbows[] = {102, 100};

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// Pays in USD whatever the row's payType says, so both callers compare payType with USD before
// they come here. The row's price and product id are passed on as they stand.
void Buy(const UISystemShopTableData& row) {
  PayProxy::PayCoin(ToNumber(PayType::USD), row.price, row.appleShopID, BI::ObtainPath::空);
}

}  // namespace

void OpenNewbiePackView() {
  const Ptr<UINewbiePackageModel> model = Make<UINewbiePackageModel>();
  model->SystemID = kNewbiePack;
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UINewbiePackageView, model);
}

void OpenLuckyRainbowView(int which) {
  const Ptr<UILuckyRainbowModel> model = Make<UILuckyRainbowModel>();
  // Only 1 picks the second entry, and any other number falls back to the first, so the index
  // can't leave the array: 1 gives shop 100, while 0, 2 or -1 give shop 102.
  model->SystemShopID = kRainbows[which == 1 ? 1 : 0];
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UILuckyRainbowView, model);
}

// The newbie pack.

void UINewbiePackageView::OnCtor() { m_presenter = MakePresenter<UINewbiePackagePresenter>(); }

void UINewbiePackageView::OnLoaded() {
  OnClick("Panel/btn_Buy", {m_presenter.Get(), &UINewbiePackagePresenter::OnClickBuyBtn});
}

void UINewbiePackageView::RefreshLocalization() { SetLocalized("Panel/text_Desc", "弹窗新手礼包内容1"); }

void UINewbiePackageView::OnOpen(const Ptr<IUIModel>& args) {
  // A model of another type leaves the presenter, and with it the window's contents, as they were.
  if (const Ptr<UINewbiePackageModel> model = args.As<UINewbiePackageModel>()) m_presenter->SetModel(model);
}

void UINewbiePackageView::OnHide() { m_presenter->OnHide(); }

void UINewbiePackagePresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Both messages carry a shop id and may be about some other pack, which is why each handler
  // compares the id before it acts.
  subscriptions.Add(MSG_UI_NEWBIE_TIMER, {this, &UINewbiePackagePresenter::OnTimer});
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &UINewbiePackagePresenter::OnSystemClose});
}

void UINewbiePackagePresenter::SetModel(const Ptr<UINewbiePackageModel>& model) {
  // Kept until the window hides, because OnHide reads its inProcess flag. The id is stored apart
  // in m_systemID, as it has to outlast the model.
  m_model = model;
  SetSystemID(model->SystemID);
}

void UINewbiePackagePresenter::SetSystemID(int id) {
  // The same id again keeps the row, price and cards already drawn, so reopening the same pack
  // builds nothing. m_systemID starts at 0, so a model left at its default id counts as loaded
  // already.
  if (id == m_systemID) return;
  // A borrowed pointer that the presenter doesn't own; it is null when the control has no row for
  // the id, hence the checks wherever it is used.
  m_tableData = UISystemShopControl::GetInstance().GetUISystemShopTableData(id);
  if (m_tableData) View().SetText("Panel/btn_Buy/text_Price", Format("${0}", m_tableData->price));
  m_systemID = id;
  RefreshContent();
}

void UINewbiePackagePresenter::RefreshContent() {
  if (!m_tableData || m_tableData->goodsList.empty()) return;
  UINewbiePackageView& view = View();
  const Ref<platform::Node> content = view.Child("Panel/img_Bg/Scroll View/Content");
  const Ref<platform::Node> item = view.Child("Panel/img_Bg/Item");
  for (size_t i = 0; i < m_tableData->goodsList.size(); ++i) {
    // Cards are cloned from the hidden template only when the list outgrows those at hand; the
    // others are filled again in place.
    if (i >= m_cards.size()) {
      const Ptr<UISystemShopGoodsItemView> card = Make<UISystemShopGoodsItemView>();
      card->Init(item->Clone(content));
      m_cards.push_back(card);
    }
    m_cards[i]->Refresh(m_tableData->goodsList[i], Vec3(0), Vec2(140, 140), false);
  }
  // Cards beyond the new list are hidden and kept for later: after a row of four goods, a row of
  // two refills cards 0 and 1 and hides 2 and 3.
  for (size_t i = m_tableData->goodsList.size(); i < m_cards.size(); ++i) m_cards[i]->Hide();
}

void UINewbiePackagePresenter::OnTimer(int id, std::string text) {
  // The id outlives the window's hiding, so a match alone is not enough; the panel must be open
  // too before its text is written.
  if (id == m_systemID && IsOpen(UIDefine::UINewbiePackageView))
    View().SetText("Panel/img_Bg/img_TimerBg/text_Timer", text);
}

void UINewbiePackagePresenter::OnSystemClose(int id) {
  if (id == m_systemID && IsOpen(UIDefine::UINewbiePackageView))
    UIManager::GetInstance().Close(UIDefine::UINewbiePackageView);
}

void UINewbiePackagePresenter::OnHide() {
  // Tells the popup queue to go on only if the queue opened this window. The flag is read before
  // the model is dropped, and without a model a second hide sends nothing.
  if (m_model && m_model->inProcess) Notify(MSG_POPUP_PROCESSING_END);
  m_model = nullptr;
}

void UINewbiePackagePresenter::OnClickBuyBtn() {
  // The tap is reported even when the checks below stop the purchase.
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::NewbieCash);
  if (m_tableData && !m_tableData->appleShopID.empty() && m_tableData->payType == PayType::USD) Buy(*m_tableData);
}

// The lucky rainbow.

void UILuckyRainbowView::OnCtor() { m_presenter = MakePresenter<UILuckyRainbowPresenter>(); }

void UILuckyRainbowView::OnLoaded() {
  OnClick("Panel/Content/BuyBtn", {m_presenter.Get(), &UILuckyRainbowPresenter::OnBuyBtnClickFunc});
}

void UILuckyRainbowView::RefreshLocalization() {
  SetText("Panel/Content/text_Title", "Lucky Rainbow");
  SetText("Panel/Content/text_Desc", "Avaliable immediately~");
}

void UILuckyRainbowView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UILuckyRainbowModel> model = args.As<UILuckyRainbowModel>()) m_presenter->SetModel(model);
}

void UILuckyRainbowView::OnHide() { m_presenter->OnHide(); }

void UILuckyRainbowPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_UI_NEWBIE_TIMER, {this, &UILuckyRainbowPresenter::OnTimer});
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &UILuckyRainbowPresenter::OnSystemClose});
}

void UILuckyRainbowPresenter::SetModel(const Ptr<UILuckyRainbowModel>& model) {
  m_model = model;
  SetSystemShopID(model->SystemShopID);
}

void UILuckyRainbowPresenter::SetSystemShopID(int id) {
  // Starts at -1, unlike the newbie presenter's 0, so here an id of 0 would be looked up.
  if (id == m_systemShopID) return;
  m_tableData = UISystemShopControl::GetInstance().GetUISystemShopTableData(id);
  if (m_tableData) View().SetText("Panel/Content/BuyBtn/text_USDNum", Format("${0}", m_tableData->price));
  m_systemShopID = id;
  RefreshContent();
}

// The window says what the rainbow gives before it asks for the price.
bool UILuckyRainbowPresenter::RefreshContent() {
  if (!m_tableData || m_tableData->goodsList.empty()) return false;
  UILuckyRainbowView& view = View();
  const Ref<platform::Node> content = view.Child("Panel/Content/GoodsContent");
  const Ref<platform::Node> item = view.Child("Panel/Content/Item");
  for (size_t i = 0; i < m_tableData->goodsList.size(); ++i) {
    if (i >= m_cards.size()) {
      const Ptr<UISystemShopGoodsItemView> card = Make<UISystemShopGoodsItemView>();
      card->Init(item->Clone(content));
      m_cards.push_back(card);
    }
    m_cards[i]->Refresh(m_tableData->goodsList[i], Vec3(0), Vec2(140, 140), false);
  }
  for (size_t i = m_tableData->goodsList.size(); i < m_cards.size(); ++i) m_cards[i]->Hide();
  return true;
}

void UILuckyRainbowPresenter::OnTimer(int id, std::string text) {
  if (id == m_systemShopID && IsOpen(UIDefine::UILuckyRainbowView))
    View().SetText("Panel/Content/text_Countdown", text);
}

void UILuckyRainbowPresenter::OnSystemClose(int id) {
  if (id == m_systemShopID && IsOpen(UIDefine::UILuckyRainbowView))
    UIManager::GetInstance().Close(UIDefine::UILuckyRainbowView);
}

void UILuckyRainbowPresenter::OnHide() {
  if (m_model && m_model->inProcess) Notify(MSG_POPUP_PROCESSING_END);
  m_model = nullptr;
}

void UILuckyRainbowPresenter::OnBuyBtnClickFunc() {
  // Without a row neither the report nor the purchase is made, whereas the newbie window reports
  // the tap first.
  if (!m_tableData) return;
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::NewbieCash);
  if (m_tableData->payType == PayType::USD) Buy(*m_tableData);
}

}  // namespace fern
