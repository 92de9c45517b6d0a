/*
 * Keeps an entry button in step with the permanent three-pack shop and opens that shop's window.
 * Messages and panel events lead to Refresh, which asks the shop whether the button may show and,
 * if so, whether the window should open by itself. The listeners come in two sets: subscriptions
 * runs from RegisterListener to UnregisterListener, whileOpen only while the owning panel is open.
 */
#include "packs/views/ui_permanent_three_pack_button_control.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_permanent_three_packs_view.h"
#include "persistence/player.h"
#include "platform/widgets/button.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

// Null while the player, the proxy or the shop itself is missing, so callers check it each time
// instead of keeping the pointer.
SystemShop_PermanentThreePacks* Packs() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_PermanentThreePacks.Get() : nullptr;
}

}  // namespace

void UIPermanentThreePackButtonControl::Init(const Ref<platform::Node>& gameobject,
                                             const std::string& buttonBelongsView) {
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
  if (!m_gameobject) return;
  m_textTimer = m_gameobject->Find("img_TimerBg/text_Timer");
  if (const Ref<platform::Button> button = m_gameobject->GetComponent<platform::Button>()) {
    // Removed before it is added, so that a second Init on the same button doesn't make one tap
    // open the window twice.
    button->onClick.Remove({this, &UIPermanentThreePackButtonControl::OnClickButton});
    button->onClick.Add({this, &UIPermanentThreePackButtonControl::OnClickButton});
  }
}

void UIPermanentThreePackButtonControl::RegisterListener() {
  // Emptied first, so registering again doesn't double the handlers.
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_REFRESHUI,
                    {this, &UIPermanentThreePackButtonControl::OnPermanent3Packs_ViewNeedRefresh});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_TIMER,
                    {this, &UIPermanentThreePackButtonControl::OnScheduleCallback});
}

void UIPermanentThreePackButtonControl::UnregisterListener() {
  subscriptions.Clear();
  // The panel may still be open at this point, so its set is dropped as well.
  whileOpen.Clear();
}

void UIPermanentThreePackButtonControl::OnPanelOpen() {
  whileOpen.Clear();
  whileOpen.Add(MSG_SYSTEM_OPEN, {this, &UIPermanentThreePackButtonControl::OnSystemOpen});
  whileOpen.Add(MSG_UI_VIEW_HIDE, {this, &UIPermanentThreePackButtonControl::OnViewHide});
  whileOpen.Add(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_OPENVIEW,
                {this, &UIPermanentThreePackButtonControl::OnReceivedOpenViewMsg});
  // The panel's opening and the system's own opening pass true, which IsShowEntryButton receives
  // as its second argument; the other refreshes pass false.
  Refresh(true);
}

void UIPermanentThreePackButtonControl::OnPanelHide() { whileOpen.Clear(); }

bool UIPermanentThreePackButtonControl::ShowButton(bool alreadyKnowSystemOpened) const {
  const SystemShop_PermanentThreePacks* packs = Packs();
  return packs && packs->IsShowEntryButton(m_levelID_Init, alreadyKnowSystemOpened);
}

void UIPermanentThreePackButtonControl::Refresh(bool alreadyKnowSystemOpened) {
  const bool visible = ShowButton(alreadyKnowSystemOpened);
  SetActive(m_gameobject, visible);
  if (visible) AutoPopUp();
}

void UIPermanentThreePackButtonControl::OnSystemOpen(int systemId, int64_t) {
  if (systemId == SystemShop_PermanentThreePacks::PermanentSystemID) Refresh(true);
}

void UIPermanentThreePackButtonControl::OnViewHide(const std::string& viewName) {
  // What is on offer may have changed while the window was up, so the button is judged again once
  // it hides.
  if (viewName == UIDefine::UIPermanentThreePacksView) Refresh(false);
}

void UIPermanentThreePackButtonControl::OnPermanent3Packs_ViewNeedRefresh() { Refresh(false); }

void UIPermanentThreePackButtonControl::AutoPopUp() {
  SystemShop_PermanentThreePacks* packs = Packs();
  // Refresh comes here every time the button is visible, so it is this question that keeps the
  // window from opening on each message. The showing is reported back after the window has been
  // asked for.
  if (!packs || !packs->IsCouldAutoPopUp()) return;
  OnClickButton();
  packs->AutoPopUpOnceTime();
}

// Shared by the tap, the open message and the automatic popup, so all three report the step and
// open the window the same way.
void UIPermanentThreePackButtonControl::OnClickButton() {
  SystemShop_PermanentThreePacks* packs = Packs();
  if (!packs) return;
  const std::vector<int>& showing = packs->GetShowingPackIDs(m_levelID_Init);
  // Only the first pack on show is reported, and only if it has a product id. The window is opened
  // in any case.
  if (!showing.empty())
    if (const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(showing[0]);
        row && !row->appleShopID.empty())
      BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::打开系统界面);
  const Ptr<UIpermanentThreePacksModel> model = Make<UIpermanentThreePacksModel>();
  // The button's own level goes along, so the window lists the packs by which the button was
  // judged.
  model->levelID = m_levelID_Init;
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIPermanentThreePacksView, model);
}

void UIPermanentThreePackButtonControl::OnReceivedOpenViewMsg() { OnClickButton(); }

void UIPermanentThreePackButtonControl::OnScheduleCallback(int seconds) {
  if (m_textTimer) UIElement(m_textTimer).SetText("", TimeHelper::GetHaveDayTimeFormat(seconds));
}

}  // namespace fern
