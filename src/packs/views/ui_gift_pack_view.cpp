/*
 * Runs the gift packs' entry buttons and the window that sells one pack. A trigger message gives a
 * free button its pack; a click opens the window with a model carrying that pack's id, from which
 * the presenter loads the row, chooses one of two layouts and has the view fill in goods, discount
 * and price. Timer and close messages reach buttons and presenter separately, and both filter them
 * by SystemShopID. The goods cells live in the presenter's two lists although the view creates and
 * fills them, so the presenter's SystemShopID must be set before the view refreshes them.
 */
#include "packs/views/ui_gift_pack_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/ui_system_shop_control.h"
#include "platform/scene/node.h"
#include "platform/widgets/scroll_view.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

// Gives null for an id without a row, so callers test the result before reading it.
const UISystemShopTableData* Row(int systemShopId) {
  return UISystemShopControl::GetInstance().GetUISystemShopTableData(systemShopId);
}

constexpr char kCommon[] = "Panel/Content_1/";
constexpr char kCustom[] = "Panel/Content_2/";

// For example, CUSTOM_UI with "trans_CD/text_CD" gives "Panel/Content_2/trans_CD/text_CD"; the
// prefixes carry the joining slash.
std::string In(UIGiftPackView::ContentUIType type, std::string_view path) {
  return std::string(type == UIGiftPackView::ContentUIType::CUSTOM_UI ? kCustom : kCommon) + std::string(path);
}

}  // namespace

// The button.

void UIGiftPackButtonControl::Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) {
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
  if (!m_gameobject) return;
  m_imgIcon = m_gameobject->Find("icon_1");
  m_textOffset0 = m_gameobject->Find("icon_0/text_offset");
  m_textTimer = m_gameobject->Find("img_TimerBg/text_Timer");
  // A button without a pack stays hidden until RefreshIcon shows it.
  SetActive(m_gameobject, false);
}

void UIGiftPackButtonControl::RegisterListener() {
  // Clearing first keeps a repeated registration from running the handlers twice per message.
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGER_GIFT, {this, &UIGiftPackButtonControl::OnTriggerGiftPack});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TIMER_GIFT, {this, &UIGiftPackButtonControl::OnTimerNotification});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_CLOSE_GIFT, {this, &UIGiftPackButtonControl::OnCloseSystemShop});
}

void UIGiftPackButtonControl::UnregisterListener() { subscriptions.Clear(); }

// A button that holds a pack keeps it: with SystemShopID 12, a trigger for pack 13 is ignored
// until 12 closes. When the new pack can't be shown for want of a row or a node, the id falls back
// to -1, which leaves the button free for the next trigger.
void UIGiftPackButtonControl::OnTriggerGiftPack(int index, int systemShopId) {
  if (index != m_index || SystemShopID >= 1) return;
  SystemShopID = systemShopId;
  tableData = Row(systemShopId);
  if (!RefreshIcon()) SystemShopID = -1;
}

bool UIGiftPackButtonControl::RefreshIcon() {
  if (!tableData || !m_gameobject) return false;
  if (m_imgIcon && !tableData->icon.empty()) {
    UIElement(m_imgIcon).SetSprite("", tableData->icon);
  }
  if (m_textOffset0) UIElement(m_textOffset0).SetText("", tableData->Discount);
  SetActive(m_gameobject, true);
  return true;
}

void UIGiftPackButtonControl::OnTimerNotification(int systemShopId, int seconds) {
  if (systemShopId != SystemShopID || !m_textTimer) return;
  UIElement(m_textTimer).SetText("", TimeHelper::GetHaveDayTimeFormat(seconds));
}

void UIGiftPackButtonControl::OnCloseSystemShop(int systemShopId) {
  if (systemShopId != SystemShopID) return;
  // Back at -1, the button accepts a new pack in OnTriggerGiftPack and ignores clicks until then.
  SystemShopID = -1;
  tableData = nullptr;
  SetActive(m_gameobject, false);
}

void UIGiftPackButtonControl::OnClickGiftPackBtn() {
  UIManager& views = UIManager::GetInstance();
  if (SystemShopID <= 0 || views.PanelIsOpen(UIDefine::UIGiftPackView)) return;
  const Ptr<UIGiftPackModel> model = Make<UIGiftPackModel>();
  model->SystemShopID = SystemShopID;
  model->toCache = true;
  views.Open(UIDefine::UIGiftPackView, model);
  BIEventHelper::SendMysteryShopEvent(SystemShopID, 3);
}

// The window.

void UIGiftPackView::OnCtor() { m_presenter = MakePresenter<UIGiftPackPresenter>(); }

void UIGiftPackView::OnLoaded() {
  OnClick("Panel/btn_Close", {this, [this] { Close(); }});
  OnClick("Panel/UIBuyButton", {m_presenter.Get(), &UIGiftPackPresenter::OnClickBuyBtn});
}

void UIGiftPackView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UIGiftPackModel> model = args.As<UIGiftPackModel>()) m_presenter->SetModel(model);
}

void UIGiftPackView::RefreshLocalization() {
  SetLocalized(In(ContentUIType::COMMON_UI, "text_Title"), "神秘商店标题文字");
  SetLocalized(In(ContentUIType::COMMON_UI, "img_DescBg/text_Desc"), "神秘商店通用文字");
}

// Both layouts' countdowns are blanked, so the next pack doesn't show the old time while it waits
// for its first timer message.
void UIGiftPackView::OnHide() {
  m_presenter->OnHideView();
  SetText(In(ContentUIType::COMMON_UI, "trans_CD/text_CD"), "");
  SetText(In(ContentUIType::CUSTOM_UI, "trans_CD/text_CD"), "");
}

void UIGiftPackView::SetBuyButton(int payType, float price, float oldPrice) {
  if (const Ref<UIBuyButton> button = Get<UIBuyButton>("Panel/UIBuyButton"))
    button->SetButton(static_cast<PayType>(payType), price, oldPrice);
}

void UIGiftPackView::SwitchContent(ContentUIType type) {
  Show("Panel/Content_1", type == ContentUIType::COMMON_UI);
  Show("Panel/Content_2", type == ContentUIType::CUSTOM_UI);
}

void UIGiftPackView::RefreshCommonView(const std::vector<UISystemShopGoodsTableData>* goods) {
  if (!goods) return;
  SwitchContent(ContentUIType::COMMON_UI);
  RefreshCells(*goods, kCommon, "trans_Item", m_presenter->CommonItemViewList, 210, false);
}

// Unlike the common variant, this leaves showing the layout to SetSystemID, which switches after
// either refresh.
void UIGiftPackView::RefreshCustomView(const std::vector<UISystemShopGoodsTableData>* goods) {
  if (!goods) return;
  RefreshCells(*goods, kCustom, "UIGiftPackageGoodsItem", m_presenter->CustomItemViewList, 122, true);
}

// Cells are made from the layout's template once and kept for the next pack; more than five goods scroll.
void UIGiftPackView::RefreshCells(const std::vector<UISystemShopGoodsTableData>& goods, std::string_view layout,
                                  std::string_view cellTemplate, std::vector<Ptr<UIGiftPackGoodsItemView>>& cells,
                                  float side, bool qualityBadge) {
  const std::string root(layout);
  const Ref<platform::Node> parent = Child(root + "Scroll View/Viewport/Content");
  const Ref<platform::Node> templ = Child(root + std::string(cellTemplate));
  // The target level comes from the row of the presenter's current pack, or is -1 without one.
  const int toLevel =
      m_presenter->SystemShopID > 0 && Row(m_presenter->SystemShopID) ? Row(m_presenter->SystemShopID)->toLevelID : -1;
  for (size_t i = 0; i < goods.size(); ++i) {
    // The list grows on demand: with three cells and five goods, two are cloned; a later pack of
    // two goods reuses the first two cells, and the loop below hides the other three.
    if (i >= cells.size()) {
      const Ptr<UIGiftPackGoodsItemView> cell = Make<UIGiftPackGoodsItemView>();
      cell->Init(templ->Clone(parent));
      cells.push_back(cell);
    }
    cells[i]->ToLevelID = toLevel;
    cells[i]->Refresh(goods[i], Vec3(0), Vec2(side, side), qualityBadge);
  }
  for (size_t i = goods.size(); i < cells.size(); ++i) cells[i]->Hide();
  if (const Ref<platform::ScrollView> scroll = Get<platform::ScrollView>(root + "Scroll View"))
    scroll->horizontal = goods.size() > 5;
}

void UIGiftPackView::SetTimer(ContentUIType type, const std::string& text) {
  SetText(In(type, "trans_CD/text_CD"), text);
}

void UIGiftPackView::SetDiscount(ContentUIType type, const std::string& text) {
  SetText(In(type, "OffsetPart/img_Rope/img_Plate/text_Offset"), text);
}

// The presenter.

void UIGiftPackPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Cells kept from an earlier attachment belong to that view's nodes, so the lists start empty
  // and new ones are cloned.
  CommonItemViewList.clear();
  CustomItemViewList.clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TIMER_GIFT, {this, &UIGiftPackPresenter::OnTimerNotification});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_CLOSE_GIFT, {this, &UIGiftPackPresenter::OnCloseSystemShop});
}

void UIGiftPackPresenter::DetachView(UIBaseView& view) { UIPresenter::DetachView(view); }

void UIGiftPackPresenter::SetModel(const Ptr<UIGiftPackModel>& model) {
  m_model = model;
  SetSystemID(model->SystemShopID);
}

// A template of "-1" selects the common layout, as does a missing row; any other text selects the
// custom one.
UIGiftPackPresenter::ContentUIType UIGiftPackPresenter::Layout() const {
  return m_tableData && m_tableData->uiTemplate != "-1" ? ContentUIType::CUSTOM_UI : ContentUIType::COMMON_UI;
}

void UIGiftPackPresenter::SetSystemID(int systemShopId) {
  // Set before the refresh because RefreshCells reads it through the presenter to find the target
  // level.
  SystemShopID = systemShopId;
  m_tableData = Row(systemShopId);
  if (!m_tableData) return;
  UIGiftPackView& view = View();
  view.SetBuyButton(ToNumber(m_tableData->payType), m_tableData->price, -1);
  const ContentUIType type = Layout();
  if (type == ContentUIType::COMMON_UI)
    view.RefreshCommonView(&m_tableData->goodsList);
  else
    view.RefreshCustomView(&m_tableData->goodsList);
  view.SwitchContent(type);
  view.SetDiscount(type, m_tableData->Discount);
}

void UIGiftPackPresenter::OnTimerNotification(int systemShopId, int seconds) {
  if (systemShopId != SystemShopID || !m_tableData) return;
  View().SetTimer(Layout(), TimeHelper::GetHaveDayTimeFormat(seconds));
}

// Forgetting the row and the id makes later timer messages for that pack fall through. The model
// is dropped once its processing has been ended, so that a second hide doesn't end it twice.
void UIGiftPackPresenter::OnHideView() {
  m_tableData = nullptr;
  SystemShopID = -1;
  if (m_model && m_model->inProcess) {
    Notify(MSG_POPUP_PROCESSING_END);
    m_model = nullptr;
  }
}

// Only cash packs are sold here; the goods and the pack's closing follow the purchase.
void UIGiftPackPresenter::OnClickBuyBtn() {
  if (!m_tableData || m_tableData->payType != PayType::USD) return;
  // The row is read before closing, since hiding the window runs OnHideView, which clears
  // m_tableData.
  PayProxy::PayCoin(ToNumber(PayType::USD), m_tableData->price, m_tableData->appleShopID, BI::ObtainPath::空, false);
  CloseView();
}

// The pack's time ran out while its window was open.
void UIGiftPackPresenter::OnCloseSystemShop(int systemShopId) {
  if (systemShopId == SystemShopID) UIManager::GetInstance().Close(UIDefine::UIGiftPackView);
}

}  // namespace fern
