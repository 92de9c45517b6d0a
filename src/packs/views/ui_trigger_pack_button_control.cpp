/*
 * Ties a map button to one place in the list of trigger packs showing on its level, and opens that
 * pack's window when clicked. Refresh is the one place that picks the pack: it stores the id and
 * table row, which the countdown, the icon and the click then rely on. Bus messages and the
 * opening of the panel drive it. Init has to run first, as Refresh and the countdown do nothing
 * before it.
 */
#include "packs/views/ui_trigger_pack_button_control.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_trigger_pack_model.h"
#include "persistence/player.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UITriggerPackButtonControl::Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) {
  if (m_triggerInit) return;
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
  if (m_gameobject) {
    m_imgIcon = m_gameobject->Find("icon");
    m_textTimer = m_gameobject->Find("img_TimerBg/text_Timer");
  }
  m_triggerInit = true;
}

void UITriggerPackButtonControl::Release() {
  UISystemShopButtonBaseControl::Release();
  // Lets a later Init bind the control again; while the flag is set, Init returns at once.
  m_triggerInit = false;
}

void UITriggerPackButtonControl::RegisterListener() {
  // Cleared first, so registering twice doesn't deliver a message twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TIMER, {this, &UITriggerPackButtonControl::TimerCallback});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_REFRESH, {this, [this](int) { Refresh(); }});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGERPACK, {this, &UITriggerPackButtonControl::ShowPackCallback});
}

void UITriggerPackButtonControl::UnregisterListener() { subscriptions.Clear(); }

void UITriggerPackButtonControl::OnPanelOpen() { Refresh(); }

void UITriggerPackButtonControl::OnPanelHide() { SetActive(m_gameobject, false); }

void UITriggerPackButtonControl::Refresh() {
  // On another level the button keeps the pack and visibility it had.
  if (!m_triggerInit || CurrentLevelID() != m_levelID_Init) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const std::vector<int> showing =
      player && player->systemShopProxy
          ? player->systemShopProxy->systemShop_TriggerPack->GetShowingPackIds(m_levelID_Init)
          : std::vector<int>{};
  // With Index 1 and a single showing pack, 1 < 1 fails: the button hides and its id becomes 0,
  // which OnClick takes as nothing to open.
  if (Index < static_cast<int>(showing.size())) {
    m_packID = showing[Index];
    m_tableData = UISystemShopControl::GetInstance().GetUISystemShopTableData(m_packID);
    RefreshIcon();
    SetActive(m_gameobject, true);
  } else {
    m_packID = 0;
    m_tableData = nullptr;
    SetActive(m_gameobject, false);
  }
}

bool UITriggerPackButtonControl::RefreshIcon() {
  if (!m_tableData || !m_gameobject) return false;
  if (m_imgIcon && !m_tableData->icon.empty()) UIElement(m_imgIcon).SetSprite("", m_tableData->icon);
  SetActive(m_gameobject, true);
  return true;
}

void UITriggerPackButtonControl::TimerCallback(int packId, int seconds) {
  if (!m_triggerInit || packId != m_packID || !m_textTimer || !m_textTimer->ActiveInHierarchy()) return;
  UIElement(m_textTimer).SetText("", TimeHelper::GetHaveDayTimeFormat(seconds));
}

// A pack that begins showing in this button's place opens at once.
void UITriggerPackButtonControl::ShowPackCallback(int packId) {
  if (CurrentLevelID() != m_levelID_Init) return;
  // Refresh must come before the comparison, since it is what puts the new pack's id in m_packID.
  Refresh();
  if (packId == m_packID) OnClick();
}

void UITriggerPackButtonControl::OnClick() {
  if (m_packID == 0) return;
  const Ptr<UITriggerPackModel> model = Make<UITriggerPackModel>();
  model->viewType = UITriggerPackModel::eViewType::TriggerPack;
  model->packId = m_packID;
  model->toCache = true;
  // A pack without a table row skips the purchase event, but its window is still asked to open.
  if (const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(m_packID))
    BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::打开系统界面);
  UIManager::GetInstance().Open(UIDefine::UITriggerPackView, model);
}

}  // namespace fern
