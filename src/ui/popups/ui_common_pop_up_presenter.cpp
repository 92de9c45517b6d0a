/*
 * Runs the purchase popup from one model at a time. SetData stores and shows the model and sets
 * the count-down, which RefreshTime lowers until it closes the popup. The answer and buy buttons
 * close the popup first and then run their action. OnPanelHide drops the model, after which clicks
 * on them and progress notices do nothing.
 */
#include "ui/popups/ui_common_pop_up_presenter.h"

#include <optional>

#include "base/numbers.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/util/game_utils.h"
#include "hud/core/progress_args.h"
#include "hud/messages.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_common_pop_up_view.h"

namespace fern {
namespace {

using enum UICommonPopUpModel::SubType;

// Empty for a subtype that leaves the count-down as it was.
std::optional<bool> RunsCountDown(UICommonPopUpModel::SubType subType) {
  switch (subType) {
    case EPITAPH:
    case PHYSICAL_POWER_BUY:
    case PHYSICAL_POEWR_NOT_ENOUGH: return true;
    case PHYSICAL_POWER_FULL:
    case UNLOCK_BOX:
    case UNLOCK_BUBLE:
    case CONFIRM_SWITCH:
    case AWAKE_HERO:
    case UNLOCK_BALLOON: return false;
  }
  return std::nullopt;
}

}  // namespace

void UICommonPopUpPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  m_timer = 0;
  m_enableTimer = false;
}

void UICommonPopUpPresenter::SetData(const Ptr<UICommonPopUpModel>& model) {
  if (!model) return;
  m_model = model;
  m_timer = static_cast<float>(model->countDownTime);
  // Reads the subtype from m_model, which must be set by now.
  RegisterListener();
  View().ShowModel(*model);
  m_enableTimer = RunsCountDown(model->subType).value_or(m_enableTimer);
}

void UICommonPopUpPresenter::RegisterListener() {
  if (m_model->subType != AWAKE_HERO) return UnRegisterListener();
  // A second AWAKE_HERO model finds the subscription in place, so a notice is not handled twice.
  if (altarProgress.Empty()) {
    altarProgress.Add(MSG_HUD_NOTIFYHUD_REFRESH, {this, &UICommonPopUpPresenter::RefreshAIHUDFunc});
  }
}

void UICommonPopUpPresenter::UnRegisterListener() { altarProgress.Clear(); }

// Once an advert would finish the altar's upgrade, the advert button calls it free.
void UICommonPopUpPresenter::RefreshAIHUDFunc(int, int64_t, int, int64_t activeFunction, const ProgressArgs& progress,
                                              const Action<std::string>&) {
  if (!m_model || activeFunction != GameConstants::ARTICLE_FUNCTION_ALTAR_UPGRADE) return;
  // With userdata_int_0 at 600, a currentNum of 600 changes the label and 601 leaves it.
  if (m_model->userdata_int_0 >= progress.currentNum) View().SetVideoTips(Localize("按钮免费"));
}

void UICommonPopUpPresenter::RefreshTime(float deltaTime) {
  if (!m_enableTimer) return;
  if (m_timer > 0) m_timer -= deltaTime;
  // Zero itself does not close, so a count-down that starts at 0 stays there; from 0.3, a step of
  // 0.5 gives -0.2 and closes.
  if (m_timer < 0) return OnCloseBtnClick();
  View().SetCountDown(GameUtils::SecondToTimer(CeilToInt(m_timer)));
}

void UICommonPopUpPresenter::OnPanelHide() {
  UnRegisterListener();
  m_model = nullptr;
}

void UICommonPopUpPresenter::OnAnswerBtnClick(PopUpButtonType type) {
  const auto model = m_model;
  if (!model || !View().IsOpen()) return;
  const Action<bool> action = model->btnDic.GetOr(type);
  // Close goes by the view's name, so closing after the action would also shut a popup of this
  // view that the action had opened.
  OnCloseBtnClick();
  action(true);
}

void UICommonPopUpPresenter::OnBuyBtnClick() {
  // This handle keeps the model for the payment below, since OnPanelHide clears m_model.
  const auto model = m_model;
  if (!model || !View().IsOpen()) return;
  const Action<bool> action = model->btnDic.GetOr(PopUpButtonType::BUY);
  OnCloseBtnClick();
  // A cost of 200 at discount 0.5 pays 100, and a discount of 0 pays the full 200. The action gets
  // the result of PayCoin rather than a fixed true.
  action(PayProxy::PayCoin(model->costType, model->Price(), "", model->CoinObtainPath));
}

void UICommonPopUpPresenter::OnCloseBtnClick() { UIManager::GetInstance().Close(UIDefine::UICommonPopUpView); }

}  // namespace fern
