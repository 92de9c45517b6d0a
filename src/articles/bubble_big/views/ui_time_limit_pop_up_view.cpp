/*
 * Runs the popup that unlocks a bubble by adverts, with a view that draws and a presenter that
 * holds the model and talks to the advert system. Opening hands the model to the presenter, which
 * fills the marks and the countdown, then subscribes to the messages that keep them current. A
 * click closes the popup, pauses the bubble through the model's callback and starts the advert.
 * When the advert ends, the countdown resumes and the result goes to the bubble. Hiding drops the
 * subscriptions but keeps the model for that last step.
 */
#include "articles/bubble_big/views/ui_time_limit_pop_up_view.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "articles/messages.h"
#include "articles/views/ui_time_limit_pop_up_model.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/time/time_helper.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using CostType = NormalArticleTableData::CostType;

constexpr int kAdvertRow = 211;
const Vec2 kPictureBox{160, 160};

}  // namespace

void UITimeLimitItemView::SetLit(bool lit) const {
  Show("img_Lit", lit);
  Show("img_Dark", !lit);
  Root()->SetActive(true);
}

void UITimeLimitPopUpView::OnCtor() { m_presenter = MakePresenter<UITimeLimitPresenter>(); }

void UITimeLimitPopUpView::OnLoaded() {
  itemViewList.Bind(Child("Panel/Bg/Marks/Mark"));
  OnClick("Panel/Bg/UIVideoButton", {m_presenter.Get(), &UITimeLimitPresenter::OnClickVideoBtn});
}

void UITimeLimitPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UITimeLimitPopUpModel> model = args.As<UITimeLimitPopUpModel>();
  if (!model) return;
  UIImageSizeHelper::SetImageSize(model->tableID, Get<platform::Image>("Panel/Bg/Article/img_Icon"), Vec3(0),
                                  kPictureBox, Child("Panel/Bg/Article/trans_GraphicRoot"));
  // The model has to be set before RequestData subscribes, because a bubble message that finds no
  // model is dropped.
  m_presenter->SetModel(model);
  Get<UIVideoButton>("Panel/Bg/UIVideoButton")
      ->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", m_presenter->AdID(), Localize("按钮解锁"));
  m_presenter->RequestData();
  Get<UIAuthorizationTipsButton>("Panel/UIAuthorizationTipsButton")->ShowOrNot(UIDefine::UITimeLimitPopUpView);
}

void UITimeLimitPopUpView::OnHide() { m_presenter->OnPanelHide(); }

void UITimeLimitPopUpView::RefreshLocalization() {
  SetLocalized("Panel/Bg/img_TitleBg/text_Title", "弹窗广告泡泡标题");
  SetLocalized("Panel/Bg/text_Desc", "弹窗广告泡泡内容");
}

// Marks made once stay for later openings; those not needed are hidden.
void UITimeLimitPopUpView::ShowMarks(int total, int lit) {
  itemViewList.Resize(total);
  // Marks light from the left: with total 3 and lit 1, mark 0 is lit while marks 1 and 2 stay
  // dark.
  for (int i = 0; i < total; ++i) itemViewList[i].SetLit(i < lit);
}

void UITimeLimitPopUpView::ShowCountdown(bool shown, int secondsLeft, int totalSeconds) {
  // A total of 0 would divide by zero, so the bar then keeps its last value. With 30 of 120
  // seconds left it stands at 0.25.
  if (totalSeconds > 0) SetProgress("Panel/Bg/Countdown", static_cast<float>(secondsLeft) / totalSeconds);
  Show("Panel/Bg/Countdown", shown);
  if (shown) SetText("Panel/Bg/Countdown/text_Progress", TimeHelper::GetHaveHourTimeFormat(secondsLeft));
}

int UITimeLimitPresenter::ReadAdID() {
  // An id of 1 or more is kept; while none has been found, the next call looks it up again.
  if (m_AdID < 1) m_AdID = BaseSetting(kAdvertRow, -1);  // -1: no advert
  return m_AdID;
}

void UITimeLimitPresenter::SetModel(const Ptr<UITimeLimitPopUpModel>& model) {
  m_model = model;
  if (model->totleTimes > 0) View().ShowMarks(model->totleTimes, model->currentTimes);
  View().ShowCountdown(model->ShowTimePart, model->countdown, model->totleTime);
  ShowVideoButton();
}

void UITimeLimitPresenter::RequestData() {
  ReadAdID();
  subscriptions.Add(MSG_BUBBLE_BIG_INFO, {this, &UITimeLimitPresenter::BubbleBigInfoFunc});
  subscriptions.Add(MSG_AD_READY, {this, &UITimeLimitPresenter::AdLoadedFunc});
}

// Reports the advert entry as shown once an advert is ready. It runs on opening and again from
// AdLoadedFunc, so an advert that loads late is still reported.
void UITimeLimitPresenter::ShowVideoButton() {
  const int adId = ReadAdID();
  if (adId >= 1 && AdSystem::GetInstance().AdIsReady(adId))
    AdSystem::GetInstance().NotifyBI(adId, eBI_AD_STEP::入口展示);
}

// The bubble's last second closes the offer.
void UITimeLimitPresenter::BubbleBigInfoFunc(int spriteId, int, CostType cost, int, int secondsLeft, int totalSeconds) {
  // The message carries a sprite id, so news of another bubble must not move this countdown.
  if (cost != CostType::PlayAds || !m_model || spriteId != m_model->spriteID) return;
  View().ShowCountdown(m_model->ShowTimePart, secondsLeft, totalSeconds);
  if (secondsLeft == 1) UIManager::GetInstance().Close(UIDefine::UITimeLimitPopUpView);
}

void UITimeLimitPresenter::AdLoadedFunc(int adId) {
  if (adId == m_AdID) ShowVideoButton();
}

void UITimeLimitPresenter::OnClickVideoBtn() {
  const int adId = ReadAdID();
  if (adId < 1) return;
  UIManager::GetInstance().Close(UIDefine::UITimeLimitPopUpView);
  // The pause comes before PlayAd, so that the time spent watching is not taken from the bubble's
  // life.
  if (m_model && m_model->pauseCountdownCB) m_model->pauseCountdownCB(true);
  AdSystem::GetInstance().PlayAd(adId, {this, &UITimeLimitPresenter::OnAdPlayed});
}

// The model outlives the popup, so that the advert's end still reaches the bubble.
void UITimeLimitPresenter::OnAdPlayed(int adId, bool watched) {
  if (adId != m_AdID || !m_model) return;
  // The countdown resumes whether or not the advert was watched to its end; the result itself goes
  // on in the next call.
  if (m_model->pauseCountdownCB) m_model->pauseCountdownCB(false);
  if (m_model->playAdCallback) m_model->playAdCallback(watched);
}

void UITimeLimitPresenter::OnPanelHide() { subscriptions.Clear(); }

void RegisterBubbleBigViews(UIManager& views) { views.Register<UITimeLimitPopUpView>(UIDefine::UITimeLimitPopUpView); }

}  // namespace fern
