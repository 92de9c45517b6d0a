/*
 * Keeps a shop button in step with the current activity's pack. Refresh chooses the pack, stores
 * its id and table row, and decides whether the button shows; the countdown, the icon and the
 * click all work from what it stored. Messages reach the button only between OnPanelOpen and
 * OnPanelHide, which is why opening ends with a Refresh to catch up on changes missed meanwhile.
 */
#include "packs/views/ui_activity_physical_shop_button_control.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/time/time_helper.h"
#include "packs/activity_shop_messages.h"
#include "packs/activity_shop_proxy.h"
#include "packs/messages.h"
#include "packs/ui_system_shop_control.h"
#include "packs/ui_system_shop_table_data.h"
#include "packs/views/ui_trigger_pack_model.h"
#include "platform/scene/node.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UIActivityPhysicalShopButtonControl::Init(const Ref<platform::Node>& gameobject,
                                               const std::string& buttonBelongsView) {
  // Later calls do nothing, not even for another node, so the click handler is bound a single time
  // and the button stays with the node of the first call.
  if (m_boundOnce) return;
  m_boundOnce = true;
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
  if (m_gameobject) UIElement(m_gameobject).OnClick("", {this, &UIActivityPhysicalShopButtonControl::OnClick});
}

void UIActivityPhysicalShopButtonControl::OnPanelOpen() {
  UISystemShopButtonBaseControl::OnPanelOpen();
  whileShown.Add(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_TIMER,
                 {this, &UIActivityPhysicalShopButtonControl::CountdownFunc});
  whileShown.Add(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_BUY_ONCE,
                 {this, &UIActivityPhysicalShopButtonControl::BuyOnceTime});
  whileShown.Add(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_REFRESH,
                 {this, &UIActivityPhysicalShopButtonControl::Refresh});
  Refresh();
}

void UIActivityPhysicalShopButtonControl::OnPanelHide() {
  UISystemShopButtonBaseControl::OnPanelHide();
  // Drops the timer, purchase and refresh messages together, so a hidden button does no work until
  // the next OnPanelOpen adds them again.
  whileShown.Clear();
}

void UIActivityPhysicalShopButtonControl::Refresh() {
  ActivityShopProxy* store = ActivityShopProxy::Current();
  const UIActivityPhysicalShopTableData* row = store ? store->GetCurrentActivityPhysicalShopTableData() : nullptr;
  // With no store or no row for the activity the button is hidden, and the id and row of the last
  // successful refresh stay as they were.
  if (!row) return SetActive(m_gameobject, false);
  m_systemShopID = row->SystemShopID;
  m_systemShopTableData = UISystemShopControl::GetInstance().GetUISystemShopTableData(m_systemShopID);
  const bool bought = store->AlreadyBought(-1);
  SetActive(m_gameobject, !bought);
  if (!bought) RefreshIcon();
}

void UIActivityPhysicalShopButtonControl::CountdownFunc(int seconds) {
  // Zero means the period is over, so the pack is looked up again instead of writing a last 0 into
  // the timer.
  if (seconds == 0) return Refresh();
  if (!m_gameobject) return;
  const Ref<platform::Node> timer = m_gameobject->Find("img_TimerBg/text_Timer");
  // The text is written only while the label is really visible, parents included, which spares
  // formatting for a timer nobody sees.
  if (timer && timer->ActiveInHierarchy()) {
    UIElement(m_gameobject).SetText("img_TimerBg/text_Timer", TimeHelper::GetHaveDayTimeFormat(seconds));
  }
}

bool UIActivityPhysicalShopButtonControl::RefreshIcon() {
  if (!m_systemShopTableData || !m_gameobject) return false;
  const UIElement button(m_gameobject);
  // An empty icon name or a missing child leaves the present picture in place and still returns
  // true; false means that there is no table row or no node.
  if (!m_systemShopTableData->icon.empty() && button.TryChild("icon"))
    button.SetSprite("icon", m_systemShopTableData->icon);
  return true;
}

void UIActivityPhysicalShopButtonControl::OnClick() {
  // The id is 0 until a Refresh has found a pack, so an earlier click opens nothing.
  if (m_systemShopID == 0) return;
  // The row is needed only for the analytics record; without it the window still opens, as the
  // model carries just the id.
  if (m_systemShopTableData) {
    BIEventHelper::SendSystemPurchaseBIEvent(m_systemShopTableData->appleShopID, BI::StepOfBuySomething::打开系统界面);
  }
  auto model = Make<UITriggerPackModel>();
  model->toCache = true;
  model->packId = m_systemShopID;
  model->viewType = UITriggerPackModel::eViewType::ActivityShop_4;
  UIManager::GetInstance().Open(UIDefine::UITriggerPackView, model);
}

}  // namespace fern
