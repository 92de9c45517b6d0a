#include "ui/popups/ui_common_pop_up_presenter.h"

#include "base/numbers.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/util/game_utils.h"
#include "hud/messages.h"
#include "level/progress_args.h"
#include "shop/pay_proxy.h"
#include "ui/popups/ui_common_pop_up_view.h"

namespace fern {

void UICommonPopUpPresenter::SetData(const Ptr<UICommonPopUpModel>& model) {
  if (!model) return;
  m_model = model;
  m_timer = static_cast<float>(model->countDownTime);
  subscriptions.Clear();
  if (model->subType == UICommonPopUpModel::SubType::AWAKE_HERO) WatchAltar();
  View().ShowModel(*model);
}

// Once an advert would finish the altar's upgrade, the advert button calls it free.
void UICommonPopUpPresenter::WatchAltar() {
  const auto onProgress = [this](int, int64_t, int, int64_t activeFunction, const ProgressArgs& progress, const auto&) {
    if (!m_model || activeFunction != GameConstants::ARTICLE_FUNCTION_ALTAR_UPGRADE) return;
    if (m_model->userdata_int_0 >= progress.currentNum) View().SetVideoTips(Localize("按钮免费"));
  };
  subscriptions.Add(MSG_HUD_NOTIFYHUD_REFRESH, {this, onProgress});
}

void UICommonPopUpPresenter::RefreshTime(float deltaTime) {
  if (!m_model || !View().HasCountDown()) return;
  if (m_timer > 0) m_timer -= deltaTime;
  if (m_timer < 0) return CloseView();
  View().SetCountDown(GameUtils::SecondToTimer(CeilToInt(m_timer)));
}

void UICommonPopUpPresenter::OnPanelHide() {
  subscriptions.Clear();
  m_model = nullptr;
}

void UICommonPopUpPresenter::OnBtnClick(PopUpButtonType type) {
  const auto model = m_model;
  if (!model || !View().IsOpen()) return;
  const Action<bool> action = model->btnDic.GetOr(type);
  CloseView();
  action(type != PopUpButtonType::BUY || PayProxy::PayCoin(model->costType, model->Price(), "", model->CoinObtainPath));
}

}  // namespace fern
