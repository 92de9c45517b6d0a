/*
 * Decides which widgets of the currency bar can be tapped and what a tap opens. Tips come from the
 * system table, and the open state is asked of the system management each time the bar opens;
 * hiding the bar locks the gated widgets again. A message about a newly opened feature unlocks its
 * widget in between. Gold and diamond taps share one way into the shop and differ in the model
 * they pass.
 */
#include "progression/views/ui_hero_coin_bar_presenter.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "packs/ui_system_shop_control.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "shop/messages.h"
#include "shop/views/ui_shop_model_new.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int kWorkerShopSystem = 401;

// Until the shop exists, its buttons say so.
void OpenShop(const Ptr<UIShopModel_new>& model) {
  if (UIManager::GetInstance().IsRegistered(UIDefine::UIShopView_new)) {
    Notify(MSG_UI_SHOP_OPEN, model);
  } else {
    UICommonTools::GetInstance().ShowCommonTips(Localize("商店暂未开放"));
  }
}

std::string SystemOpenText(int systemId, std::string_view column) {
  // Ids below 1 name no row, so the table is not asked.
  if (systemId < 1) return {};
  return TableRow("table_system_open", systemId).Text(column);
}

}  // namespace

void UIHeroCoinBarPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  // Subscribed on attaching, which can be before the widgets exist; SystemOpenFunc therefore
  // checks that the view is loaded.
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIHeroCoinBarPresenter::SystemOpenFunc});
}

// Only these two ids are fixed. The gold widget's id depends on the game state, so its tip is
// looked up on each opening instead.
void UIHeroCoinBarPresenter::OnViewLoad() {
  TipsKey_BuyWorker = GetTipsKey(SystemOpenID_BuyWorker);
  TipsParameter_BuyWorker = GetTipsParameter(SystemOpenID_BuyWorker);
  TipsKey_BuyPhysical = GetTipsKey(SystemOpenID_BuyPhysical);
  TipsParameter_BuyPhysical = GetTipsParameter(SystemOpenID_BuyPhysical);
}

// A feature that opened before the bar came up takes taps at once.
void UIHeroCoinBarPresenter::OnViewOpen() {
  const int shop = GetShopOpenID();
  const Ptr<SystemManagement>& systems = GameServer::GetInstance().systemManagement;
  // Without a system management every gated feature counts as closed.
  auto open = [&](int systemId) { return systems && systems->IsSystemOpen(systemId); };
  View().SetGoldBtnActive(open(shop), GetTipsKey(shop), GetTipsParameter(shop));
  View().SetWorkerBtnActive(open(SystemOpenID_BuyWorker), TipsKey_BuyWorker, TipsParameter_BuyWorker);
  View().SetPhyBtnActive(open(SystemOpenID_BuyPhysical), TipsKey_BuyPhysical, TipsParameter_BuyPhysical);
  // Activity stamina has no feature to wait for, so it stays tappable here and in OnViewHide
  // alike.
  View().SetActivityPhyBtnActive(true, "", "");
}

void UIHeroCoinBarPresenter::OnViewHide() {
  View().SetGoldBtnActive(false, "", "");
  View().SetWorkerBtnActive(false, "", "");
  View().SetPhyBtnActive(false, "", "");
  View().SetActivityPhyBtnActive(true, "", "");
}

std::string UIHeroCoinBarPresenter::GetTipsKey(int systemId) { return SystemOpenText(systemId, "Key"); }

std::string UIHeroCoinBarPresenter::GetTipsParameter(int systemId) { return SystemOpenText(systemId, "OpenPara0"); }

// The shop is a separate feature in the pets' state: id 210 there and 204 in any other state.
// Callers ask again each time, since the state can change between two openings.
int UIHeroCoinBarPresenter::GetShopOpenID() {
  return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_PETS_EDEN ? SystemOpenID_Shop_PetsEden
                                                                                 : SystemOpenID_Shop_Heroic;
}

// A feature opened while the bar is up unlocks its widget.
void UIHeroCoinBarPresenter::SystemOpenFunc(int systemID, int64_t) {
  if (!m_uiPanelView || !View().IsLoaded) return;
  // Only the shop of the current state counts. If 204 opens during the pets' state, gold stays as
  // it is, and the next OnViewOpen picks the change up.
  if (systemID == GetShopOpenID()) {
    View().SetGoldBtnActive(true, GetTipsKey(systemID), "");
  } else if (systemID == SystemOpenID_BuyPhysical) {
    View().SetPhyBtnActive(true, "", "");
  } else if (systemID == SystemOpenID_BuyWorker) {
    View().SetWorkerBtnActive(true, "", "");
  }
}

void UIHeroCoinBarPresenter::OnClickWorkerBtn() const {
  // The purchase report needs the offer's shop id and is skipped without an offer; the worker view
  // opens either way.
  if (const UISystemShopTableData* offer =
          UISystemShopControl::GetInstance().GetUISystemShopTableData(kWorkerShopSystem))
    BIEventHelper::SendSystemPurchaseBIEvent(offer->appleShopID, BI::StepOfBuySomething::打开系统界面);
  UIManager::GetInstance().Open(UIDefine::UIBuyWorkerView);
}

void UIHeroCoinBarPresenter::OnClickWorkerPhy() const {
  // Takes away the arrow that a tutorial message may have put on this widget through the view's
  // TutorialFunc.
  View().uiWorkerPhy->HideTutorialArrow();
  UIManager::GetInstance().Open(UIDefine::UIWorkerPhysicalShopView);
}

void UIHeroCoinBarPresenter::OnClickActivityWorkerPhy() const {
  UIManager::GetInstance().Open(UIDefine::UIWorkerPhysicalShopView);
}

void UIHeroCoinBarPresenter::OnClickClover() const {
  UIManager::GetInstance().Open(UIDefine::UIRenovationLeafDescView);
}

void UIHeroCoinBarPresenter::OnClickGold() const {
  const auto model = Make<UIShopModel_new>();
  model->ShopTab_FirstShow = ShopTabType::HeroicGold;
  OpenShop(model);
}

void UIHeroCoinBarPresenter::OnClickDiamond() const {
  const auto model = Make<UIShopModel_new>();
  model->ShopEntranceType = eShopEntranceType::ToolBar_Diamond;
  model->ShopTab_FirstShow = ShopTabType::DiamondTab;
  OpenShop(model);
}

}  // namespace fern
