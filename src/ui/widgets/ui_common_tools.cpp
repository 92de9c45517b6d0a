/*
 * Raises toasts and popups for other screens by sending messages, so that callers need not know
 * the views that show them. The toasts all pass through ShowCommonTips, while each popup gets a
 * model that is filled here and sent along with the open message.
 */
#include "ui/widgets/ui_common_tools.h"

#include "ads_analytics/bi_event_helper.h"
#include "config/localization.h"
#include "core/logger.h"
#include "platform/scene/node.h"
#include "progression/views/ui_insufficient_coins_model.h"
#include "shop/messages.h"
#include "shop/views/ui_shop_model_new.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

void GoToDiamondPage(bool inProcess) {
  BIEventHelper::SendDiamondWindow_ClickOK();
  // An open shop is only told to change its tab; opening it takes a model that names the tab to
  // show first. inProcess travels with that model alone.
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopView_new)) {
    return Notify(MSG_UI_SHOP_SWITCH_2_TARGET_TAB, ShopTabType::DiamondTab);
  }
  const auto shop = Make<UIShopModel_new>();
  shop->ShopEntranceType = eShopEntranceType::ToolBar_Diamond;
  shop->ShopTab_FirstShow = ShopTabType::DiamondTab;
  shop->inProcess = inProcess;
  Notify(MSG_UI_SHOP_OPEN, shop);
}

}  // namespace

void UICommonTools::SetActive(const Ref<platform::Node>& go, bool isActive) {
  if (go) go->SetActive(isActive);
}

void UICommonTools::ShowCommonTips(std::string_view content) {
  if (content.empty()) return;
  UIManager& views = UIManager::GetInstance();
  // The view is opened before the message goes out, so that it is there to receive the text.
  if (!views.PanelIsOpen(UIDefine::UITipsView)) views.Open(UIDefine::UITipsView);
  // The view of the text owns nothing, so the message carries a string of its own.
  Notify(MSG_UI_TIPSBAR_SHOW, std::string(content));
  Logger::Log(Logger::StrConcat("@UICommonTools ShowCommonTips() content=", content));
}

void UICommonTools::ShowNeedConnectNetTips() { ShowCommonTips(Localize("活动商店联网提示100")); }

void UICommonTools::ShowCameraLockTips(bool locked) {
  ShowCommonTips(Localize(locked ? "镜头锁定提示101" : "镜头锁定提示102"));
}

void UICommonTools::ShowLackOfDustView(bool inProcess) {
  const auto model = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::LACK_OF_DUST);
  model->inProcess = inProcess;
  // The callback runs once the popup is answered, after this method has returned, so it keeps
  // inProcess by value. Any answer but a confirmation leads nowhere.
  model->AddButtonCB(PopUpButtonType::OK, {this, [inProcess](bool confirmed) {
                                             if (confirmed) GoToDiamondPage(inProcess);
                                           }});
  Notify(MSG_UI_OPEN_POPUPPANEL, model);
}

void UICommonTools::ShowInsufficientCoinsView(int price) {
  const auto model = Make<UIInsufficientCoinsModel>();
  model->coinQuantityOfRequired = price;
  Notify(MSG_UI_OPEN_POPUPPANEL, model);
}

}  // namespace fern
