/*
 * Gives requested popups the screen one after another. A request opens at once if the screen is
 * free and otherwise joins the queue; the hide message of a popup view ends the turn, and the next
 * request opens a frame later. The flag m_popUpIsShowing is set only once a view has really
 * opened, and the whole queue depends on it. It also asks the player to sign out when the account
 * is in use on another device.
 */
#include "ui/popups/ui_pop_up_manager.h"

#include <algorithm>

#include "account/login_proxy.h"
#include "config/localization.h"
#include "core/messages.h"
#include "core/states/game_state.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/unlock_popups.h"

namespace fern {
namespace {

struct PopUpView {
  PopUpType type;
  std::string_view name;
};

// A type needs a row here to be opened through the queue; PlotTreasureRewardPreview, for one, has
// none. The names also decide which hide messages end a turn.
constexpr PopUpView kPopUpViews[] = {
    {PopUpType::CommonPopUp, UIDefine::UICommonPopUpView},
    {PopUpType::CoinPopUp, UIDefine::UICoinPopUpView},
    {PopUpType::AritcleUpGradePopUp, UIDefine::UIUpGradePopUpView},
    {PopUpType::PictureAndTextPopUp, UIDefine::UIPictureAndTextPopUpView},
    {PopUpType::PureTextPopUp, UIDefine::UIPureTextPopUpView},
    {PopUpType::PopulationPopUp, UIDefine::UIPopulationPopUpView},
    {PopUpType::HeroPopUp, UIDefine::UIHeroPopUpView},
    {PopUpType::PlacePopUp, UIDefine::UIPlacePopUpView},
    {PopUpType::DetailBarPopulationPopUp, UIDefine::UIDetailBarPopulationPopUpView},
    {PopUpType::WakePopUp, UIDefine::UIWakePopUpView},
    {PopUpType::TimeLimitPopUp, UIDefine::UITimeLimitPopUpView},
    {PopUpType::AppraisePopUp, UIDefine::UIFiveStarView},
    {PopUpType::UnlockTreasureBox, UIDefine::UIUnlockTreasureBoxPopUpView},
    {PopUpType::MonthlyCard, UIDefine::UIMonthlyCardPopUpView},
    {PopUpType::NewTreasure, UIDefine::UIPopUpNewTreasureOpenView},
    {PopUpType::NewTreasureQuality, UIDefine::UIPopUpNewTreasureQualityView},
    {PopUpType::SpeedUp_Heroic, UIDefine::UISpeedUpPopUpView},
    {PopUpType::TriggerPackRefuse, UIDefine::UITriggerPackRefusePopUpView},
    {PopUpType::TreasureBoxPreview, UIDefine::UITreasureBoxPreviewPopUpView},
    {PopUpType::IceCell, UIDefine::UIIceCellView},
    {PopUpType::IceCellHelp, UIDefine::UIIceCellHelpView},
    {PopUpType::Habitat, UIDefine::UIHabitatView},
    {PopUpType::HabitatReward, UIDefine::UIHabitatRewardView},
    {PopUpType::ReplacementReward, UIDefine::UIPopReplacementRewardView},
    {PopUpType::InsufficientCoins, UIDefine::UIInsufficientCoinsView},
};

}  // namespace

UIPopUpManager::UIPopUpManager() {
  for (const PopUpView& view : kPopUpViews) m_PopUpViewNamesDic.Add(view.type, std::string(view.name));
}

void UIPopUpManager::Init() {
  AddEventListener(MSG_UI_VIEW_HIDE, {this, &UIPopUpManager::UIManagerHideView});
  AddEventListener(MSG_UI_OPEN_POPUPPANEL, {this, &UIPopUpManager::OpenPopUpPanel});
  ListenForUnlockRequests();
  AddEventListener(MSG_UI_OPEN_MULTI_DEVICE_LOGIN, {this, &UIPopUpManager::OnMultiDeviceLogin});
  coveredCloses.Init();
}

// The order matters. The queue is emptied and a pending next-frame opening stopped first, so that
// the hide message caused by the close finds nothing to bring up. That message also clears
// m_popUpIsShowing, which is not touched here.
void UIPopUpManager::CloseAll() {
  m_msgModelQueue.clear();
  StopRoutines(this);
  if (m_popUpIsShowing) UIManager::GetInstance().Close(m_PopUpViewNamesDic.GetOr(m_popUpType));
}

void UIPopUpManager::ChangeUser() { CloseAll(); }

// The map is keyed by type, so a name has to be searched for among its values.
bool UIPopUpManager::CheckViewIsPopUpView(std::string_view viewName) const {
  return std::ranges::any_of(m_PopUpViewNamesDic, [&](const auto& entry) { return entry.second == viewName; });
}

void UIPopUpManager::OpenPopUpPanel(const Ptr<UIPopUpBaseModel>& model) {
  if (!model) return;
  // Only the closing of an open view ends a turn, so a request that can open nothing must never wait for one.
  if (!UIManager::GetInstance().IsRegistered(m_PopUpViewNamesDic.GetOr(model->PopUpType))) return;
  // With A on the screen, B and C wait and come in that order. A request that skips the queue goes
  // straight on to open.
  if (model->Entry_PopUpQueue_WhenOpenThisView && m_popUpIsShowing) {
    m_msgModelQueue.push_back(model);
    return;
  }
  OpenPanel_logic(model);
}

void UIPopUpManager::OpenPanel_logic(const Ptr<UIPopUpBaseModel>& model) {
  const std::string name = m_PopUpViewNamesDic.GetOr(model->PopUpType);
  UIManager& views = UIManager::GetInstance();
  views.Open(name, model);
  // A view may still open nothing: its own hook may close it, or the popup cache may hold it back.
  if (!views.PanelIsOpen(name)) return;
  m_popUpIsShowing = true;
  // Remembered so that CloseAll knows which view to close.
  m_popUpType = model->PopUpType;
}

void UIPopUpManager::UIManagerHideView(const std::string& viewName) {
  // Every view's hiding is reported here, but only a popup's may end a turn.
  if (CheckViewIsPopUpView(viewName)) OnClosedPopUpPanel();
}

void UIPopUpManager::OnClosedPopUpPanel() {
  m_popUpIsShowing = false;
  ReleaseNext();
}

void UIPopUpManager::ReleaseNext() {
  if (m_msgModelQueue.empty()) return;
  const Ptr<UIPopUpBaseModel> next = m_msgModelQueue.front();
  // The request leaves the queue before its routine starts, so from here on the routine alone
  // holds it.
  m_msgModelQueue.pop_front();
  StartRoutine(this, OpenNextFrame(next));
}

// The model is taken by value because the routine outlives the caller's local pointer while it
// waits.
Routine UIPopUpManager::OpenNextFrame(Ptr<UIPopUpBaseModel> model) {
  co_await NextFrame();
  // Another request may have taken the screen during the wait. Going through OpenPopUpPanel checks
  // for that again and puts this one back in the queue.
  OpenPopUpPanel(model);
  // If nothing opened, no hide message will come to move the queue on, so the next request is
  // released here. Several such requests in a row are used up one per frame.
  if (!m_popUpIsShowing) ReleaseNext();
}

void UIPopUpManager::OnMultiDeviceLogin() {
  const Action<bool> signOut = {this, &UIPopUpManager::MultiDeviceLogin_callback};
  const auto model =
      UIPureTextPopUpModel::Notice(Localize("弹窗多设备登录提示标题文字"), Localize("弹窗多设备登录提示文字"), signOut);
  model->switchToHUDPanelLayer = true;
  // Closing the notice gives the same answer as its button. AddButtonCB keeps an earlier binding,
  // so this counts only if CLOSE is not bound yet.
  model->AddButtonCB(PopUpButtonType::CLOSE, signOut);
  Notify(MSG_UI_OPEN_POPUPPANEL, model);
  Notify(MSG_GAME_TRIGGER_UI_PAUSE, true, UIDefine::UIPureTextPopUpView);
}

void UIPopUpManager::MultiDeviceLogin_callback(bool success) {
  // The pause is lifted whatever the answer, under the same view name that set it.
  Notify(MSG_GAME_TRIGGER_UI_PAUSE, false, UIDefine::UIPureTextPopUpView);
  if (!success) return;
  LoginProxy::GetInstance().Logout([](bool signedOut) {
    // The game state changes only after the logout has succeeded; a failed one leaves the player
    // where they are.
    if (signedOut) GameStateTool::TurnToGameLogout();
  });
}

}  // namespace fern
