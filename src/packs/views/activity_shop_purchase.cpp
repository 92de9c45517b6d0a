/*
 * Carries a purchase from the opening of a shop window to its analytics record. Callers ask for
 * the clock, close the competing windows, and hand Pay a price with a callback; the callback is
 * where they learn that coins or diamonds were spent. Pay does not call SendStoreEvent, so
 * recording the purchase is left to the caller.
 */
#include "packs/views/activity_shop_purchase.h"

#include "activities/operational_activities.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/text.h"
#include "config/localization.h"
#include "core/bi_parameters.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern::ActivityShopPurchase {

bool ClockTrusted() {
  // A missing clock object counts the same as one that is not valid yet: the answer is false in
  // both cases.
  const Ptr<Realtime>& clock = GameServer::GetInstance().realtime;
  return clock && clock->Valid();
}

void CloseTheOthers(std::string_view opening) {
  UIManager& views = UIManager::GetInstance();
  for (const char* other : {"UIDiscountShopView", "UIMysteryJarView", "UIShopView_new", "UIActivitySummonHeroView",
                            "UISettingView", "UISuperPointsPackView", "UIPropsView", "UIPropsDataView"}) {
    // The comparison is by text, because opening is a string_view, so it need not be the same
    // literal as in the list. A name outside the list is allowed and then every open window of the
    // list is closed.
    if (other != opening && views.PanelIsOpen(other)) views.Close(other);
  }
}

void Pay(const Price& goods, const Action<float>& paid) {
  switch (goods.payType) {
    case PayType::GOLD:
    case PayType::ORE:
      // The callback runs before Pay returns, and only if the coins were taken; otherwise nothing
      // further happens here.
      if (PayProxy::PayCoin(ToNumber(goods.payType), goods.price, "", goods.obtainPath, false)) paid(goods.price);
      break;
    case PayType::DIAMOND: {
      auto confirm = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::CONFIRM_BUY, std::string(),
                                                ToNumber(PayType::DIAMOND), goods.price, goods.confirmArticleID,
                                                goods.confirmGoodsName);
      confirm->CoinObtainPath = goods.obtainPath;
      // The answer comes after Pay has returned, so the callback and the price are captured by
      // value; goods is a reference that may be gone by then. The buttons are set up before the
      // message that opens the popup.
      confirm->AddButtonCB(PopUpButtonType::BUY,
                           {confirm.Get(), [paid, price = goods.price](bool spent) {
                              if (!paid) return;  // the shop's card has gone meanwhile
                              if (!spent) {
                                UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字精灵粉尘不足"));
                                return;
                              }
                              paid(price);
                            }});
      Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
      break;
    }
    case PayType::USD:
      // Sent before the store is asked, so it counts clicks on the button, not completed
      // purchases. The callback is not used for money.
      BIEventHelper::SendClickBtnEvent(BI::BIButtonType::ActivityShopCash);
      PayProxy::PayCoin(ToNumber(PayType::USD), goods.price, goods.appleStoreID, BI::ObtainPath{0}, false);
      break;
    // Free goods land here: nothing is charged and the callback is not called, so the caller must
    // grant them itself.
    default: break;
  }
}

void SendStoreEvent(int itemID, std::string_view itemName, float amount, PayType payType, int buyTimes) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  // Without a current activity the record is still sent, with "-1" as both position and activity
  // id.
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  BIParameters parameters;
  parameters.Set("position", info ? ToText(info->LevelId) : std::string("-1"));
  parameters.Set("activityid", info ? ToText(info->Id) : std::string("-1"));
  parameters.Set("itemID", ToText(itemID));
  parameters.Set("itemname", std::string(itemName));
  parameters.Set("amount", ToText(amount));
  parameters.Set("currency_type", ToText(ToNumber(payType)));
  parameters.Set("buytimes", ToText(buyTimes));
  Notify(MSG_BI_EVENT, std::string("store"), parameters);
}

}  // namespace fern::ActivityShopPurchase
