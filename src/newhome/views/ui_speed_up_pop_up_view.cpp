/*
 * Offers to shorten or end a running timer and hands the player's choice back through the
 * callbacks in the request. Opening stores the request in the presenter first, because the button
 * layout, the advert's tip and the clicks all read it from there. Buying and stopping report at
 * once and then close; an advert reports later, when its answer arrives. Hiding the view ends the
 * popup's turn and forgets the request.
 */
#include "newhome/views/ui_speed_up_pop_up_view.h"

#include "activities/operational_activities.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/ui_video_button.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "newhome/views/ui_speed_up_pop_up_model.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr int kAdvertRow = 424;          // Parameter1: the advert that takes minutes off
constexpr int kHeroicGoldBuffRow = 117;  // Parameter1: the buff under which heroic gold replaces diamonds
constexpr const char* kGroups[] = {"Panel/BtnGroup_0", "Panel/BtnGroup_1"};

}  // namespace

// UISpeedUpPopUpPresenter: the presenter.

void UISpeedUpPopUpPresenter::RequestData() { m_adID = BaseSetting(kAdvertRow, 0); }

// The buff is looked up once, here, so a change while the popup is open does not alter what a
// click does. With no activities object it counts as absent.
void UISpeedUpPopUpPresenter::SetModel(const Ptr<UISpeedUpPopUpModel>& model) {
  m_model = model;
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  m_hasBuff = activities && activities->HasBuff(ActivityBuffType{BaseSetting(kHeroicGoldBuffRow)});
}

// The advert's id is kept, as RequestData reads it again at each opening.
void UISpeedUpPopUpPresenter::Clear() {
  m_model = nullptr;
  m_hasBuff = false;
}

void UISpeedUpPopUpPresenter::OnClickBuyBtn() {
  // The local copy keeps the request alive to the end: if the payment or the callback hides the
  // popup, Clear empties m_model while the price is still needed below.
  const Ptr<UISpeedUpPopUpModel> model = m_model;
  if (model && model->Has(PopUpButtonType::BUY)) {
    const bool paid = PayProxy::PayCoin(model->costType, model->costValue, {}, model->obtainPath, false);
    // A failed payment is reported too, as 0. The callback itself may be empty, hence the test
    // before the call.
    if (const UISpeedUpPopUpModel::Callback& report = model->btnDic.At(PopUpButtonType::BUY)) report(paid ? 1 : 0);
    // Only heroic gold under the buff brings up the shortage view; other failed payments are just
    // reported. The view takes whole coins, so a price of 12.5 is passed as 12.
    if (m_hasBuff && model->costType == static_cast<int64_t>(PayType::GOLD_HEROIC) && !paid) {
      UICommonTools::GetInstance().ShowInsufficientCoinsView(static_cast<int>(model->costValue));
    }
  }
  CloseView();
}

void UISpeedUpPopUpPresenter::OnClickStopBtn() {
  if (m_model && m_model->Has(PopUpButtonType::STOP)) {
    if (const UISpeedUpPopUpModel::Callback& report = m_model->btnDic.At(PopUpButtonType::STOP)) report(1);
  }
  CloseView();
}

void UISpeedUpPopUpPresenter::OnClickVideoBtn() {
  // Without a VIDEO callback the click does nothing and the popup stays open, unlike the other two
  // buttons, which close it in any case.
  if (!m_model || !m_model->Has(PopUpButtonType::VIDEO)) return;
  const UISpeedUpPopUpModel::Callback report = m_model->btnDic.At(PopUpButtonType::VIDEO);
  const int adID = m_adID;
  const int reduce = GetReduceTime();
  // The advert's answer may come after this popup is gone: it holds its own copy of whom to tell.
  AdSystem::GetInstance().PlayAd(adID, {this, [adID, reduce, report](int reported, bool rewarded) {
                                          // Only an answer for this same advert that earned the
                                          // reward counts; otherwise the opener hears nothing.
                                          if (reported == adID && rewarded && report) report(reduce);
                                        }});
  // Runs before the close because it needs the request: once OnHide has cleared it, this call
  // would hide every button.
  View().SwitchBtnGroup();
  CloseView();
}

int UISpeedUpPopUpPresenter::GetReduceTime() const {
  // An id of 0 means that no advert is configured; an id without a table row also takes off 0
  // seconds.
  if (m_adID == 0) return 0;
  const AdTableData* row = AdSystem::GetInstance().GetAdTableData(m_adID);
  return row ? static_cast<int>(row->EffectNum_1) : 0;
}

// UISpeedUpPopUpView: the view.

void UISpeedUpPopUpView::OnCtor() { presenter = MakePresenter<UISpeedUpPopUpPresenter>(); }

void UISpeedUpPopUpView::OnLoaded() {
  // Either group may be the visible one, so the buttons of both lead to the same handlers.
  for (const char* group : kGroups) {
    const std::string path(group);
    OnClick(path + "/UIBuyButton", {presenter.Get(), &UISpeedUpPopUpPresenter::OnClickBuyBtn});
    OnClick(path + "/btn_Stop", {presenter.Get(), &UISpeedUpPopUpPresenter::OnClickStopBtn});
    OnClick(path + "/UIVideoButton", {presenter.Get(), &UISpeedUpPopUpPresenter::OnClickVideoBtn});
  }
  OnClick("Panel/btn_Close", {this, &UISpeedUpPopUpView::Close});
}

void UISpeedUpPopUpView::RefreshLocalization() {
  SetLocalized("Panel/text_Title", "秒时间弹窗标题");
  SetLocalized("Panel/text_SliderDesc", "秒时间弹窗内容1");
  SetLocalized("Panel/text_Desc", "秒时间弹窗内容2");
  for (const char* group : kGroups) SetLocalized(std::string(group) + "/btn_Stop/Text", "秒时间弹窗按钮文字2");
}

void UISpeedUpPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  // Comes first because the layout and the video tip below both depend on the advert's id.
  presenter->RequestData();
  const Ptr<UISpeedUpPopUpModel> model = args.As<UISpeedUpPopUpModel>();
  if (!model) return;
  presenter->SetModel(model);
  SwitchBtnGroup();
  SetProgress("Panel/slider", model->progress);
  SetText("Panel/text_Timer",
          TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, static_cast<int>(model->remainingTime)));
  if (model->Has(PopUpButtonType::BUY)) {
    for (const char* group : kGroups) {
      const Ref<UIBuyButton> button = Get<UIBuyButton>(std::string(group) + "/UIBuyButton");
      if (model->exitDisuseData) {
        button->SetButton(static_cast<PayType>(model->disuseCostType), model->disuseCostValue, -1,
                          UIBuyButton::DisuseData_DFPT{true, static_cast<PayType>(model->costType), model->costValue});
      } else {
        button->SetButton(static_cast<PayType>(model->costType), model->costValue, -1);
      }
    }
  }
  if (model->Has(PopUpButtonType::VIDEO)) {
    // Whole minutes, rounded down: 1800 seconds read "-30min", 90 seconds "-1min".
    const std::string tip = Format("-{0}min", presenter->GetReduceTime() / 60);
    for (const char* group : kGroups) {
      Get<UIVideoButton>(std::string(group) + "/UIVideoButton")
          ->SetTips(UIVideoButton::eVideoButtonTipsType::PURE_TEXT, tip, presenter->AdID(),
                    Localization::GetInstance().Format("按钮加速"));
    }
  }
}

void UISpeedUpPopUpView::SwitchBtnGroup() {
  const Ptr<UISpeedUpPopUpModel>& model = presenter->Model();
  const bool ready = AdSystem::GetInstance().AdIsReady(presenter->AdID(), true);
  const int count = model ? model->btnDic.Count() : 0;
  // Group 1 is used only when all three callbacks are present and the advert can play. With three
  // callbacks but no advert ready, group 0 shows the remaining buttons.
  const bool wide = ready && count == 3;
  Show(kGroups[1], wide);
  Show(kGroups[0], !wide);
  for (const char* group : kGroups) {
    const std::string path(group);
    // Everything is hidden first, so that no button of an earlier request or layout stays visible.
    for (const char* button : {"/UIBuyButton", "/btn_Stop", "/UIVideoButton"}) Hide(path + button);
    if (!model) continue;
    if (model->Has(PopUpButtonType::STOP)) Show(path + "/btn_Stop");
    if (model->Has(PopUpButtonType::BUY)) Show(path + "/UIBuyButton");
    if (model->Has(PopUpButtonType::VIDEO) && ready) Show(path + "/UIVideoButton");
  }
  if (model && model->Has(PopUpButtonType::VIDEO) && ready) {
    AdSystem::GetInstance().NotifyBI(presenter->AdID(), eBI_AD_STEP::入口展示);
  }
}

void UISpeedUpPopUpView::OnHide() {
  // Must come before Clear, which empties the very model passed here.
  EndPopupProcess(presenter->Model());
  presenter->Clear();
}

}  // namespace fern
