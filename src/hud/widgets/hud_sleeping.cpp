/*
 * Shows the countdown over a resting house and opens the popup that offers to cut it short.
 * Refresh feeds the time left, the number waiting and the slider from the model's progress. A tap
 * builds a popup with a pay button and, if an advert is ready, a video button; both lead to the
 * model's callback, which is told "Diamond" or "Ad". Advert messages switch the video icon from
 * Init until OnDestroy, hidden or not.
 */
#include "hud/widgets/hud_sleeping.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/views/ui_wake_pop_up_model.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/bus/message.h"
#include "core/time/time_helper.h"
#include "hud/parts/hud_slider.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "shop/pay_type.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

void HUDSleeping::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_slider = go ? go->GetComponentInChildren<HUDSlider>() : nullptr;
  m_textTime = TryGet<platform::WorldText>("text_Count");
  m_textWaitingNum = TryGet<platform::WorldText>("text_Count_1");
  m_textDesc = TryGet<platform::WorldText>("text_Desc");
  m_goVideoIcon = TryChild("sprite_VideoIcon");
  RefreshLocalization();
  m_adID = BaseSetting(207, 0);  // 0: no advert to end the rest
  // AdReadyFunc compares ids with m_adID, which is why that is read before the handlers are added.
  // Clearing keeps a second Init from adding them twice.
  adverts.Clear();
  adverts.Add(MSG_AD_READY, {this, &HUDSleeping::AdReadyFunc});
  adverts.Add(MSG_AD_NOT_READY, {this, &HUDSleeping::AdNotReadyFunc});
}

void HUDSleeping::RefreshLocalization() {
  // The Chinese string is the key of the text, so translating it here would break the lookup.
  if (m_textDesc) m_textDesc->SetText(Localization::GetInstance().Format("HUD龙屋内容"));
}

void HUDSleeping::OnFirstRefresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::OnFirstRefresh(newModel);
  // The advert may have become ready before this widget subscribed, so the first state of the icon
  // is asked for and not waited for.
  if (AdSystem::GetInstance().AdIsReady(m_adID, true)) {
    AdReadyFunc(m_adID);
  } else {
    AdNotReadyFunc();
  }
}

void HUDSleeping::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> rest = HudModel();
  if (!rest) return;
  const ProgressArgs& time = rest->progressArgs;
  // With a total of 300 seconds and 120 gone, 180 are shown.
  SetText(time.totalNum - time.currentNum);
  SetWaitingNum(time.waitingNum);
  SetSlider(time.progress);
  // The offer on screen is for workers who may have gone meanwhile.
  if (m_waitingNum != time.waitingNum) {
    // Kept apart from previousNum, which moves only when there is a text to write to; the popup
    // has to close either way.
    m_waitingNum = time.waitingNum;
    Notify(MSG_HUD_NOTIFYPOPUP_CLOSE, static_cast<int>(UIPureTextPopUpModel::SubType::AWAKE_PEOPLE));
  }
}

void HUDSleeping::SetText(int seconds) {
  // m_time starts at -1, so a first value of 0 is still written.
  if (seconds == m_time) return;
  if (m_textTime) m_textTime->SetText(TimeHelper::ConvertToHMS(seconds));
  m_time = seconds;
}

void HUDSleeping::SetWaitingNum(int num) {
  if (num == previousNum || !m_textWaitingNum) return;
  m_textWaitingNum->SetText(Format("({0})", num));
  previousNum = num;
}

void HUDSleeping::SetSlider(float value) {
  if (m_slider) m_slider->Value = value;
}

void HUDSleeping::AdReadyFunc(int adID) {
  if (adID == m_adID && m_goVideoIcon) m_goVideoIcon->SetActive(true);
}

void HUDSleeping::AdNotReadyFunc() {
  if (m_goVideoIcon) m_goVideoIcon->SetActive(false);
}

void HUDSleeping::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> rest = HudModel();
  if (!rest) return;
  const auto popup = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::AWAKE_PEOPLE);
  popup->CoinObtainPath = BI::ObtainPath::秒休息屋;
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = static_cast<float>(rest->progressArgs.price);
  // Copied at the tap, so the pay button runs this callback even if the model has been replaced by
  // the time the player pays.
  const Action<std::string> wake = rest->callback;
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [wake](bool paid) {
                                              if (paid && wake) wake("Diamond");
                                            }});
  // Within this method the local name hides the member adverts, which holds the subscriptions.
  AdSystem& adverts = AdSystem::GetInstance();
  // Readiness is asked again at the tap and not taken from the icon; without an advert the popup
  // gets only the pay button.
  if (adverts.AdIsReady(m_adID, true)) {
    popup->AddButtonCB(
        PopUpButtonType::VIDEO,
        {this, [this](bool) { AdSystem::GetInstance().PlayAd(m_adID, {this, &HUDSleeping::PlayAdCallback}); }});
    adverts.NotifyBI(m_adID, eBI_AD_STEP::入口展示);
  }
  popup->showAuthorizationTipsButton = adverts.IsShowAuthorizationTipsButton();
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
  BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::点击工人房子加速条, "");
}

void HUDSleeping::PlayAdCallback(int, bool success) {
  const Ptr<HUDModel> rest = HudModel();
  // An advert ends some time after the tap, so the model is fetched anew and may be gone. One that
  // didn't succeed calls nothing.
  if (success && rest && rest->callback) rest->callback("Ad");
}

void HUDSleeping::OpenWakePopUpView() {
  const Ptr<HUDModel> rest = HudModel();
  if (!rest) return;
  const auto popup = Make<UIWakePopUpModel>();
  // Text that isn't a number gives table id 0.
  popup->tableID = TryParseInt(rest->progressArgs.userData_1).value_or(0);
  popup->playAdCallback = {this,
                           [this] { AdSystem::GetInstance().PlayAd(m_adID, {this, &HUDSleeping::PlayAdCallback}); }};
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void HUDSleeping::OnDestroy() {
  HUDViewBase::OnDestroy();
  adverts.Clear();
}

}  // namespace fern
