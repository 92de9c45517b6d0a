/*
 * Shows the piggy bank's window and lets the player buy it. The view builds its presenter in
 * OnCtor, binds both buttons to it and has it fill the window on each open; the view's setters
 * read the bank themselves. A purchase runs through the bank, and its result comes back as a
 * message that redraws the button and hint and sends off the stamina animation. The presenter
 * listens from RequestData until Release, which OnHide calls.
 */
#include "packs/views/ui_piggy_bank_pack_view.h"

#include <algorithm>

#include "ads_analytics/bi_event_helper.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_table_data.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/slider.h"
#include "progression/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int64_t kWorkerStamina = 1015;

// Looked up on each call and null without a player or shop proxy; the methods here then leave the
// window as it is.
SystemShop_PiggyBankPack* Bank() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_PiggyBankPack.Get() : nullptr;
}

}  // namespace

// The presenter has to exist before OnLoaded, which binds the clicks to its methods.
void UIPiggyBankPackView::OnCtor() { m_presenter = MakePresenter<UIPiggyBankPackPresenter>(); }

void UIPiggyBankPackView::OnLoaded() {
  OnClick("Panel/btn_Close", {m_presenter.Get(), &UIPiggyBankPackPresenter::OnBtnCloseClick});
  OnClick("Panel/Btn_Buy", {m_presenter.Get(), &UIPiggyBankPackPresenter::OnBuyBtnClick});
}

void UIPiggyBankPackView::RefreshLocalization() {
  SetLocalized("Panel/text_Tittle_Di", "体力储蓄罐标题文字");
  SetLocalized("Panel/text_Tittle", "体力储蓄罐标题文字");
  SetLocalized("Panel/text_Desc", "体力储蓄罐立绘文字描述");
}

void UIPiggyBankPackView::OnOpen(const Ptr<IUIModel>&) { m_presenter->RequestData(); }

void UIPiggyBankPackView::OnHide() { m_presenter->Release(); }

// canBuy controls just whether the button reacts; the label follows IsBuy. A bank that is not yet
// buyable therefore still shows its price, which falls back to 0 without a table row.
void UIPiggyBankPackView::SetBtnCanBuy(bool canBuy) {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank) return;
  SetInteractable("Panel/Btn_Buy", canBuy);
  const UISystemShopTableData* row = bank->TableData();
  SetText("Panel/Btn_Buy/text_Tittle",
          bank->Data().IsBuy ? Localize("按钮已领取") : Localize("$" + Format("{0}", row ? row->price : 0.0f)));
}

void UIPiggyBankPackView::SetHitMsg() {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank) return;
  const PiggyBankPackData& data = bank->Data();
  // IsBuy is tested first, so a bought bank keeps its own text whatever it holds. A count equal to
  // the needed value already gets the text for a buyable bank.
  SetLocalized("Panel/text_Hit", data.IsBuy                                             ? "补给站购买值文字内容2"
                                 : data.PhysicalCount < bank->PhysicalCanBuyNeedValue() ? "补给站未达购买值文字内容1"
                                                                                        : "补给站购买值文字内容1");
}

// Two sliders make one bar: the first runs from 0 to the needed value, the second from there to
// the maximum. With need 300 and most 500, a count of 120 gives 120 of 300 and 0 of 200, while 350
// gives 300 of 300 and 50 of 200.
void UIPiggyBankPackView::SetSliderProgress() {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank) return;
  const int count = bank->Data().PhysicalCount;
  const int need = bank->PhysicalCanBuyNeedValue();
  const int most = bank->PhysicalMaxStorageValue();
  const Ref<platform::Slider> first = Get<platform::Slider>("Panel/slider_Background/Mask/Slider_1");
  const Ref<platform::Slider> second = Get<platform::Slider>("Panel/slider_Background/Mask/Slider_2");
  // The floor of 1 keeps the slider's range from being empty when need is 0; the second slider has
  // the same guard for most equal to need.
  first->SetMaxValue(static_cast<float>(std::max(need, 1)));
  first->SetValueSilently(static_cast<float>(std::min(count, need)));
  second->SetMaxValue(static_cast<float>(std::max(most - need, 1)));
  second->SetValueSilently(static_cast<float>(count > need ? count - need : 0));
  SetText("Panel/slider_Background/text_middleNum", need);
  SetText("Panel/slider_Background/text_maxNum", most);
}

void UIPiggyBankPackPresenter::RequestData() {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank) return;
  // Opening again replaces the subscriptions instead of doubling them, which would run the
  // purchase animation twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_TIMER, {this, &UIPiggyBankPackPresenter::OnTimerRefresh});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_BUYSUCCESS, {this, &UIPiggyBankPackPresenter::OnBuySuccess});
  tableData = bank->TableData();
  UIPiggyBankPackView& view = View();
  view.SetText("Panel/text_Num", bank->Data().PhysicalCount);
  view.SetBtnCanBuy(bank->IsCanBuy());
  view.SetText("Panel/img_TimerBg/text_Timer", TimeHelper::GetHaveDayTimeFormat(bank->timeCount));
  view.SetHitMsg();
  view.SetSliderProgress();
  if (tableData) BIEventHelper::SendSystemPurchaseBIEvent(tableData->appleShopID, BI::StepOfBuySomething::打开系统界面);
}

void UIPiggyBankPackPresenter::Release() { subscriptions.Clear(); }

void UIPiggyBankPackPresenter::OnBtnCloseClick() { UIManager::GetInstance().Close(UIDefine::UIPiggyBankPackView); }

void UIPiggyBankPackPresenter::OnBuyBtnClick() {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank) return;
  // The click is reported before the purchase starts, so it counts whatever the outcome. Success
  // is handled in OnBuySuccess, not here.
  if (const UISystemShopTableData* row = bank->TableData())
    BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::点击购买按钮);
  bank->OnGiftBuy();
}

void UIPiggyBankPackPresenter::OnTimerRefresh(int, int count) {
  SystemShop_PiggyBankPack* bank = Bank();
  if (count < 0 || !bank) return;
  // The tip for the end comes before the check that may close the window, so the player sees it
  // either way.
  if (count == 0) UICommonTools::GetInstance().ShowCommonTips(Localize("补给站活动结束提示文字"));
  if (!bank->IsInShowTime) {
    UIManager::GetInstance().Close(UIDefine::UIPiggyBankPackView);
    // Once the window is told to close, its timer text is no longer written.
    return;
  }
  View().SetText("Panel/img_TimerBg/text_Timer", TimeHelper::GetHaveDayTimeFormat(count));
}

// The bank paid its stamina as the purchase was granted; the window shows it flying from the bank.
void UIPiggyBankPackPresenter::OnBuySuccess() {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank) return;
  UIPiggyBankPackView& view = View();
  view.SetBtnCanBuy(bank->IsCanBuy());
  view.SetHitMsg();
  SendReward(bank->lastPaidOut);
}

void UIPiggyBankPackPresenter::SendReward(int amount) {
  // Nothing paid out means nothing to animate.
  if (amount <= 0) return;
  const Ref<platform::Node> ball = View().Child("Panel/Bg/img_Ball");
  const platform::RectLayout* rect = platform::RectLayout::Of(*ball);
  // The animation starts at the centre of the ball's bounds, or at the node's position if it has
  // no rect layout. The UI camera then turns that world point into the screen point the message
  // carries.
  const Vec2 world = rect ? rect->WorldBounds().Center() : Vec2(ball->Position());
  const Vec3 screen = UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(world, 0));
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kWorkerStamina, amount, screen, Action<float>());
}

}  // namespace fern
