/*
 * Shows one of two panels, the offer to buy an extra worker or the time that worker has left,
 * depending on what the player's worker control reports. The view does the drawing and wires the
 * buttons, while its presenter starts the payment. Both look the pack up afresh through the shop
 * control, which may give null, so each use checks it first. The remaining time is redrawn on
 * every update while the extra worker is there.
 */
#include "ai/views/ui_buy_worker_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_control.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "shop/pay_proxy.h"

namespace fern {
namespace {

constexpr int kExtraWorkerPack = 401;
constexpr int kDaysRow = 114;
constexpr int kDay = 86400;
constexpr int kHour = 3600;

const UISystemShopTableData* Pack() {
  return UISystemShopControl::GetInstance().GetUISystemShopTableData(kExtraWorkerPack);
}

const WorkerControl& Workers() { return *GameServer::GetInstance().player->workerControl; }

}  // namespace

// The purchase event goes out before the payment starts, and both need the pack row. The view
// closes even when there is no row.
void UIBuyWorkerPresenter::OnBuyClick() {
  if (const UISystemShopTableData* pack = Pack()) {
    BIEventHelper::SendSystemPurchaseBIEvent(pack->appleShopID, BI::StepOfBuySomething::点击购买按钮);
    PayProxy::PayCoin(GameConstants::GAME_PAYTYPE_DOLLAR, pack->price, pack->appleShopID, BI::ObtainPath::空, false);
  }
  CloseView();
}

// Shows the two largest units that matter: 90000 seconds give 1 day and 1 hour, and 3725 give 1
// hour and 2 minutes. Exactly 0 has the expired text instead of a count.
std::string UIBuyWorkerView::LeftTimeText(int left) {
  if (left > kDay - 1) return Localize("剩余时间显示文字101", left / kDay, left % kDay / kHour);
  if (left > kHour - 1) return Localize("剩余时间显示文字102", left / kHour, left % kHour / 60);
  if (left == 0) return Localize("购买工人过期文字");
  return Localize("剩余时间显示文字103", left / 60, left % 60);
}

void UIBuyWorkerView::OnCtor() { presenter = MakePresenter<UIBuyWorkerPresenter>(); }

void UIBuyWorkerView::OnLoaded() {
  OnClick("Panel/Bg/BuyContent/btn_Buy", {presenter.Get(), &UIBuyWorkerPresenter::OnBuyClick});
  OnClick("Panel/Bg/Close", {this, &UIBuyWorkerView::Close});
  OnClick("Panel/Bg/ShowContent/OK", {this, &UIBuyWorkerView::Close});
}

void UIBuyWorkerView::OnOpen(const Ptr<IUIModel>&) {
  const bool bought = Workers().HasExtra();
  Show("Panel/Bg/ShowContent", bought);
  Show("Panel/Bg/BuyContent", !bought);
  // Draws the time at once, and skips the price and the offer event, which belong to the buying
  // panel.
  if (bought) return Update(0);
  const UISystemShopTableData* pack = Pack();
  SetText("Panel/Bg/BuyContent/text_Price", Format("$ {0}", pack ? pack->price : 0.0f));
  if (pack) BIEventHelper::SendSystemPurchaseBIEvent(pack->appleShopID, BI::StepOfBuySomething::系统入口展示);
}

void UIBuyWorkerView::Update(float) {
  if (Workers().HasExtra()) SetText("Panel/Bg/ShowContent/Timer/text_Time", LeftTimeText(Workers().LeftTime()));
}

void UIBuyWorkerView::RefreshLocalization() {
  SetLocalized("Panel/Bg/BuyContent/btn_Buy/Text", "按钮购买n天", BaseSetting(kDaysRow, 7));
}

}  // namespace fern
