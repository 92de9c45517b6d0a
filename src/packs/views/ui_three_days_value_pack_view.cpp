/*
 * Shows the three-days pack: the view sets up the window and its texts, the presenter reads the
 * pack, and three day panels hold three goods cells each. OnLoaded binds the days before OnOpen
 * hands over the model and requests the data. RefreshView, run by the refresh message or after a
 * collection, picks one of three button states and repaints the days. The remaining time comes
 * from the pack button's timer message, and a purchase is only started here.
 */
#include "packs/views/ui_three_days_value_pack_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "platform/widgets/graphic.h"
#include "shop/grant_save.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using Status = SystemShop_ThreeDaysValuePack::CollectStatus;

// Colour parts run from 0 to 1, so 129 becomes about 0.506. The divisor must stay a float, since
// whole-number division would turn each of these parts into 0.
const Color kGreen{129 / 255.0f, 192 / 255.0f, 110 / 255.0f, 1};
const Color kYellow{250 / 255.0f, 171 / 255.0f, 99 / 255.0f, 1};

SystemShop_ThreeDaysValuePack* ThreeDays() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_ThreeDaysValuePack.Get() : nullptr;
}

bool Open() { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIThreeDaysValuePackView); }

}  // namespace

// A day.

void UIThreeDaysValuePack_DaysItem::Init(const Ref<platform::Node>& gameObject, int index) {
  m_gameObject = gameObject;
  m_index = index;
  for (int n = 0; n < 3; ++n) {
    m_itemViews[n] = Make<UIGiftPackGoodsItemView>();
    m_itemViews[n]->Init(UIElement(gameObject).Child(Format("Content/UIGiftPackageGoodsItem_{0}", n)));
  }
}

void UIThreeDaysValuePack_DaysItem::Refresh(const UISystemShopTableData& row) {
  // A row with two goods fills cells 0 and 1 and hides cell 2; goods past the third are not shown.
  for (size_t n = 0; n < m_itemViews.size(); ++n) {
    // Set on each cell because its tap passes this level on to the goods' tip.
    m_itemViews[n]->ToLevelID = row.toLevelID;
    if (n < row.goodsList.size())
      m_itemViews[n]->Refresh(row.goodsList[n], Vec3(0), Vec2(108, 108), false);
    else
      m_itemViews[n]->Hide();
  }
}

// The lock and the mark exclude each other, and the mask covers only a collected day. A locked day
// returns early, as its mark is hidden and needs neither colour nor text. A day ready to collect
// gets green and text 101, a collected one yellow and text 102.
void UIThreeDaysValuePack_DaysItem::SetMarkStatus(Status status) {
  const UIElement day(m_gameObject);
  const bool locked = status == Status::Locked;
  day.Show("Mark/img_Mark", !locked);
  day.Show("Mark/img_Lock", locked);
  day.Show("Mark/img_Mask", status == Status::AlreadyCollect);
  if (locked) return;
  const Color colour = status == Status::CanCollect ? kGreen : kYellow;
  day.Get<platform::Graphic>("Mark/img_Mark")->SetColor(colour);
  day.SetLocalized("Mark/img_Mark/text", status == Status::CanCollect ? "3日礼包状态文字101" : "3日礼包状态文字102");
}

// The window.

void UIThreeDaysValuePackView::OnCtor() { m_presenter = MakePresenter<UIThreeDaysValuePackPresenter>(); }

void UIThreeDaysValuePackView::OnLoaded() {
  m_presenter->BindDays();
  OnClick("Panel/btn_Collect", {m_presenter.Get(), &UIThreeDaysValuePackPresenter::OnClickCollectBtn});
  OnClick("Panel/btn_Buy", {m_presenter.Get(), &UIThreeDaysValuePackPresenter::OnClickBuyBtn});
}

void UIThreeDaysValuePackView::RefreshLocalization() {
  SetLocalized("Panel/img_Title/text_Title", "3日礼包标题文字");
  // Two localized texts are joined around a colon, so the line is put together here and not set
  // from a single key.
  SetText("Panel/text_Value", Localize("3日礼包左侧文字内容101") + ": " + Localize("3日礼包左侧文字内容102"));
  SetLocalized("Panel/text_Desc", "3日礼包右侧文字内容101");
  SetLocalized("Panel/btn_Collect/text", "3日礼包按钮文字101");
  SetLocalized("Panel/go_CannotCollect/text", "3日礼包按钮文字102");
}

void UIThreeDaysValuePackView::OnOpen(const Ptr<IUIModel>& args) {
  m_uiModel = args.As<UIModel>();
  // Without a model SetModel is skipped, and with it the purchase event it sends; the presenter
  // keeps the model it had, if any.
  if (m_uiModel) m_presenter->SetModel(args.As<UIThreeDaysValuePackModel>());
  m_presenter->RequestData();
}

void UIThreeDaysValuePackView::OnHide() {
  // The end is reported only for a model marked inProcess. The model is dropped right after, so a
  // second hide sends nothing.
  if (m_uiModel && m_uiModel->inProcess) Notify(MSG_POPUP_PROCESSING_END);
  m_uiModel = nullptr;
}

// The presenter.

void UIThreeDaysValuePackPresenter::BindDays() {
  for (int n = 0; n < 3; ++n) {
    m_days[n] = Make<UIThreeDaysValuePack_DaysItem>();
    // The day nodes count from 1 and the array from 0, so n = 0 binds Panel/Day_1. The goods cells
    // inside a day count from 0.
    m_days[n]->Init(View().Child(Format("Panel/Day_{0}", n + 1)), n);
  }
}

void UIThreeDaysValuePackPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_UI_SYSTEMSHOP_THREE_DAYS_VALUE_REFRESH_VIEW,
                    {this, &UIThreeDaysValuePackPresenter::RefreshView});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_THREEDAYSVALUEPACK_TIMER, {this, &UIThreeDaysValuePackPresenter::SetTimer});
}

void UIThreeDaysValuePackPresenter::SetModel(const Ptr<UIThreeDaysValuePackModel>& model) {
  m_model = model;
  SystemShop_ThreeDaysValuePack* pack = ThreeDays();
  if (const UISystemShopTableData* row = pack ? pack->TableData_1() : nullptr; row && !row->appleShopID.empty())
    BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::系统入口展示);
}

void UIThreeDaysValuePackPresenter::RefreshView() {
  SystemShop_ThreeDaysValuePack* pack = ThreeDays();
  // The refresh message can arrive while the window is closed, and then there is nothing to draw.
  if (!Open() || !pack) return;
  UIThreeDaysValuePackView& view = View();
  const UISystemShopTableData* first = pack->TableData_1();
  const bool bought = pack->CheckAlreadyBuyOrNot();
  if (!bought) {
    SwitchButtonStatus(0);
    if (first) view.SetText("Panel/btn_Buy/text", Format("$ {0}", first->price));
  } else {
    // Bought: 1 while at least one day can be collected, otherwise 2.
    SwitchButtonStatus(pack->CanCollectAnyOne() ? 1 : 2);
  }
  view.Show("Panel/img_TimerBg", !bought);
  const std::array<Status, 3> statuses = pack->GetPackItemStatus();
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  for (int n = 0; n < 3; ++n) {
    if (!m_days[n]) continue;
    // The days' rows have consecutive pack IDs, so the third day (n = 2) reads PackID_1 + 2. A
    // missing row leaves that day's goods as they were, but its mark is still updated.
    if (const UISystemShopTableData* row = control.GetUISystemShopTableData(PackID_1 + n)) m_days[n]->Refresh(*row);
    m_days[n]->SetMarkStatus(statuses[n]);
  }
  view.SetText("Panel/OffsetPart/img_Rope/img_Plate/text", first ? first->Discount : std::string());
}

// Shows exactly one of three nodes: 0 the buy button, 1 the collect button, 2 the notice that
// nothing can be collected. Any other number changes nothing.
void UIThreeDaysValuePackPresenter::SwitchButtonStatus(int status) {
  if (status < 0 || status > 2) return;
  UIThreeDaysValuePackView& view = View();
  view.Show("Panel/btn_Buy", status == 0);
  view.Show("Panel/btn_Collect", status == 1);
  view.Show("Panel/go_CannotCollect", status == 2);
}

// Each day that may be collected is granted, then marked; a collected day is never granted again.
void UIThreeDaysValuePackPresenter::OnClickCollectBtn() {
  SystemShop_ThreeDaysValuePack* pack = ThreeDays();
  if (!pack) return;
  // The goods go to the level where the window was opened; the current level is used only when
  // there is no model.
  const int level = m_model ? m_model->levelIDOfPackLocated : UISystemShopControl::GetInstance().CurrentLevelID();
  // Taken once before the loop, so marking one day as collected does not alter which of the later
  // days this tap grants.
  const std::array<Status, 3> statuses = pack->GetPackItemStatus();
  bool collected = false;
  for (int n = 0; n < 3; ++n) {
    if (statuses[n] != Status::CanCollect) continue;
    pack->SendAward(n, level);
    pack->CollectValuePack(n);
    collected = true;
  }
  // The days' goods and the marks that they were taken reach the disk together at the tap.
  if (collected) SaveTablesNow({GameConstants::STORAGE_TABLE_SYSTEM_SHOP, GameConstants::STORAGE_TABLE_MAIL}, true);
  // Asked after the days are marked, since this tap may have used up the pack. In that case the
  // close message hides the button and the window closes without being redrawn.
  if (pack->ThreeDaysValuePackIsAvailable()) {
    RefreshView();
  } else {
    Notify(MSG_SYSTEM_CLOSE, PackID_1);
    UIManager::GetInstance().Close(UIDefine::UIThreeDaysValuePackView);
  }
}

void UIThreeDaysValuePackPresenter::OnClickBuyBtn() {
  SystemShop_ThreeDaysValuePack* pack = ThreeDays();
  const UISystemShopTableData* row = pack ? pack->TableData_1() : nullptr;
  // The bought state is asked again at the tap, because the buy button stays visible until the
  // next refresh and could otherwise start a second payment.
  if (!pack || pack->CheckAlreadyBuyOrNot() || !row || row->appleShopID.empty()) return;
  BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::点击购买按钮);
  PayProxy::PayCoin(ToNumber(PayType::USD), 0, row->appleShopID, BI::ObtainPath::充值);
}

void UIThreeDaysValuePackPresenter::SetTimer(int packId, int count) {
  if (packId != PackID_1 || !Open()) return;
  // RefreshView hides the timer's parent once the pack is bought, so the text is written only
  // while it can be seen.
  if (const Ref<platform::Node> timer = View().TryChild("Panel/img_TimerBg/text_Timer");
      timer && timer->ActiveInHierarchy())
    View().SetText("Panel/img_TimerBg/text_Timer", TimeHelper::GetHaveDayTimeFormat(count));
}

}  // namespace fern
