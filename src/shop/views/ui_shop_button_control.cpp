/*
 * Runs the shop's button on a main screen: whether it shows, its red point, its pass badge, and
 * the page that a tap opens. Init stores the ids and subscribes to messages, which then drive the
 * button until Release clears them. Opening the panel asks again whether the system is open and
 * redraws the red point, and OnUpdate redraws the badge on a timer. A tap picks the page from the
 * same red point check that lights the dot.
 */
#include "shop/views/ui_shop_button_control.h"

#include "account/messages.h"
#include "base/format.h"
#include "core/features/system_management.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/widgets/button.h"
#include "shop/messages.h"
#include "shop/shop_control_new.h"
#include "shop/ui_shop_red_points_control.h"
#include "shop/views/ui_shop_model_new.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using enum eShopRedPointsType;

// Gives -1 when there is no player or the player has no current level.
int CurrentLevel() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->GetCurrentLevelID().value_or(-1) : -1;
}

}  // namespace

UIShopButtonControl::UIShopButtonControl() : m_shopRedPointsControl(Make<UIShopRedPointsControl>()) {}

UIShopButtonControl::~UIShopButtonControl() = default;

void UIShopButtonControl::Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
                               const std::string& buttonBelongsView) {
  m_gameobject = gameobject;
  m_systemOpenID = systemOpenID;
  m_tutorialID = tutorialID;
  m_buttonBelongsView = buttonBelongsView;
  m_alreadyInit = true;
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIShopButtonControl::OnSystemOpen});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIShopButtonControl::OnTutorialEvent});
  // A new login day brings a new free box.
  subscriptions.Add(MSG_TASK_NOTIFYTASK_LOGINTOTALDAYS, {this, [this](int) { RefreshShopButtonRedPoints(); }});
  if (!m_gameobject) return;
  UIElement(m_gameobject).OnClick("", {this, &UIShopButtonControl::OnClickOpen});
  // A system id below 1 means that nothing gates the button, so it shows at once. With an id of 1
  // or more it stays hidden until MSG_SYSTEM_OPEN brings that id or OnPanelOpen finds the system
  // open.
  m_gameobject->SetActive(m_systemOpenID < 1);
}

void UIShopButtonControl::Release() {
  subscriptions.Clear();
  UISystemShopButtonBaseControl::Release();
}

void UIShopButtonControl::OnSystemOpen(int systemId, int64_t) {
  if (systemId == m_systemOpenID && m_gameobject) m_gameobject->SetActive(true);
}

void UIShopButtonControl::OnTutorialEvent(int tutorialId, bool show) {
  if (tutorialId == m_tutorialID) m_isShowTutorial = show;
}

void UIShopButtonControl::OnPanelOpen() {
  if (m_gameobject && m_systemOpenID >= 1) {
    const Ptr<SystemManagement>& systems = GameServer::GetInstance().systemManagement;
    m_gameobject->SetActive(systems && systems->IsSystemOpen(m_systemOpenID));
  }
  RefreshShopButtonRedPoints();
}

void UIShopButtonControl::OnPanelHide() {
  // A gated button is hidden with its panel, and OnPanelOpen decides afresh; an ungated one stays.
  if (m_gameobject) m_gameobject->SetActive(m_systemOpenID < 1);
}

void UIShopButtonControl::OnUpdate(float deltaTime) {
  _timer += deltaTime;
  // The badge is looked at every three seconds or so, not each frame. The timer starts at 0, so
  // the first look comes about three seconds in.
  if (_timer < 3) return;
  _timer = 0;
  RefreshPassBuff();
}

void UIShopButtonControl::RefreshPassBuff() {
  if (!m_gameobject) return;
  const Ref<platform::Node> badge = m_gameobject->Find("UIPassVipBuffPart");
  if (!badge) return;
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  const bool shown = pass && pass->HasPass();
  badge->SetActive(shown);
  if (shown) UIElement(badge).SetText("text", Format("{0}%", pass->_ShopBuff()));
}

void UIShopButtonControl::RefreshShopButtonRedPoints() {
  if (!m_gameobject) return;
  const Ref<platform::Node> dot = m_gameobject->Find("RedPoint");
  if (!dot) return;
  dot->SetActive(!m_shopRedPointsControl->CheckShopRedPoints(CurrentLevel(), false).Empty());
}

std::pair<int, int> UIShopButtonControl::HandleShopSwitchTab() {
  const ShopRedPointsResult& result = m_shopRedPointsControl->CheckShopRedPoints(CurrentLevel(), false);
  RefreshShopButtonRedPoints();
  // The order of this list is the order of urgency, and the first kind with a tab wins. If
  // MONTHLY_CARD holds tab 3 with goods 501 and 502 and no earlier kind has a tab, the result is
  // {3, 501}. A tab without goods gives 0 as the goods id.
  for (const eShopRedPointsType kind :
       {KARA_REWARD, FREE_GOODS_CAN_COLLECT, DAIYL_BOX, MONTHLY_CARD, WATCH_AD_CAN_COLLECT, NEW_MARK}) {
    const OrderedMap<int, std::vector<int>>* tabs = result.Find(kind);
    if (!tabs || tabs->Empty()) continue;
    const auto& [tab, goods] = *tabs->begin();
    return {tab, goods.empty() ? 0 : goods.front()};
  }
  // With no tab from the list, a special table comes next, then the page that suits the screen
  // holding the button, and last the diamonds.
  if (result.Contains(SPECIAL_TABLE)) return {static_cast<int>(ShopTabType::HeroicSpecialGoodsTab), 0};
  if (m_buttonBelongsView == UIDefine::UIHeroInstanceView)
    return {static_cast<int>(ShopTabType::HeroicIngredientsTab), 0};
  if (m_buttonBelongsView == UIDefine::UIPetsEdenView) return {static_cast<int>(ShopTabType::PetsTab), 0};
  return {static_cast<int>(ShopTabType::DiamondTab), 0};
}

void UIShopButtonControl::OnClickOpen() {
  if (m_isShowTutorial) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_tutorialID);
  // A shop that is already open is not opened again, but the tutorial step and the arrow are still
  // settled.
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopView_new)) {
    const auto [tab, goods] = HandleShopSwitchTab();
    auto model = Make<UIShopModel_new>();
    model->ShopTab_FirstShow = static_cast<ShopTabType>(tab);
    model->GoodsID_FirstShow = goods;
    Notify(MSG_UI_SHOP_OPEN, model);
    if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->shopControl_new)
      player->shopControl_new->CommonFunction->OpenShopInHomeland();
  }
  // The arrow that led here has done its work; the screen that holds the button stops it.
  Notify(MSG_ARROWS_HIDE_SHOP);
}

}  // namespace fern
