/*
 * Keeps the bar over an altar in step with its model and turns a tap into a popup for finishing
 * early. A refresh pushes the progress into the sliders and the count-down, then lets the model's
 * job pick the upgrade or the rest look. Advert messages switch the video mark and set m_adReady,
 * which the up icon's visibility depends on. A tap puts the model's callback behind the buy button
 * and, during an upgrade with an advert ready, adds a button that sends MSG_HERO_WATCH_AD.
 */
#include "heroes/views/hud_hero.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "heroes/messages.h"
#include "hud/parts/hud_slider.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "ui/messages.h"
#include "ui/popups/ui_common_pop_up_model.h"

namespace fern {
namespace {

constexpr int kAdvertRow = 210;
constexpr char kUpgrade[] = "8388608";  // the altar's upgrade, as the model names its job
constexpr int kDiamond = 8;

}  // namespace

void HUDHero::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_isRise = false;
  // Called directly, because SwitchUpDown(false) would return early with m_isRise already false
  // and leave the template's own look.
  SetSpriteRendererEnable(false);
  m_adID = BaseSetting(kAdvertRow, 0);
  subscriptions.Add(MSG_AD_READY, {this, &HUDHero::AdReadyFunc});
  subscriptions.Add(MSG_AD_NOT_READY, {this, &HUDHero::AdNotReadyFunc});
}

void HUDHero::OnFirstRefresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::OnFirstRefresh(newModel);
  // An advert that was ready before Init subscribed sends this view no message, so the state is
  // asked for once here.
  if (AdSystem::GetInstance().AdIsReady(m_adID, true)) {
    AdReadyFunc(m_adID);
  } else {
    AdNotReadyFunc();
  }
}

// Asks the model instead of m_isRise, so the answer already holds before SwitchUpDown has run.
// Without a model it counts as resting.
bool HUDHero::UpLook() const {
  const Ptr<HUDModel> model = HudModel();
  return model && model->progressArgs.userData_3 == kUpgrade;
}

void HUDHero::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  const ProgressArgs& progress = model->progressArgs;
  // Both bars take the same value, since the look decides which of the two fills is visible.
  for (const char* bar : {"sprite_FuncBtn/sprite_Slider_up", "sprite_FuncBtn/sprite_Slider_down"}) {
    if (const Ref<HUDSlider> slider = TryGet<HUDSlider>(bar)) slider->Value = progress.progress;
  }
  SwitchUpDown(UpLook());
  // The text is formatted again only when the number changes. m_time starts at -1, so a first
  // value of 0 is still written.
  if (progress.currentNum != m_time) {
    if (TryChild("sprite_FuncBtn/text_CD"))
      SetText("sprite_FuncBtn/text_CD", TimeHelper::ConvertToHMS(progress.currentNum));
    m_time = progress.currentNum;
  }
  // Text that is no number gives 0. OnClick sends this id along when an advert has been watched.
  m_heroInstanceId = TryParseInt(progress.userData_1).value_or(0);
}

// The up bar's fill shows during an upgrade, the down bar's during a rest; the up icon gives way to the video mark.
void HUDHero::SetSpriteRendererEnable(bool rise) {
  if (const Ref<Node> fill = TryChild("sprite_FuncBtn/sprite_Slider_up/Fill")) {
    if (const auto renderer = fill->GetComponent<platform::SpriteRenderer>()) renderer->SetEnabled(rise);
  }
  if (const Ref<Node> fill = TryChild("sprite_FuncBtn/sprite_Slider_down/Fill")) {
    if (const auto renderer = fill->GetComponent<platform::SpriteRenderer>()) renderer->SetEnabled(!rise);
  }
  if (TryChild("sprite_FuncBtn/sprite_Icon_Down")) Show("sprite_FuncBtn/sprite_Icon_Down", !rise);
  if (TryChild("sprite_FuncBtn/sprite_Icon_Up")) Show("sprite_FuncBtn/sprite_Icon_Up", rise && !m_adReady);
}

void HUDHero::SwitchUpDown(bool rise) {
  if (rise == m_isRise) return;
  SetSpriteRendererEnable(rise);
  m_isRise = rise;
}

void HUDHero::AdReadyFunc(int adId) {
  const Ptr<HUDModel> model = HudModel();
  Logger::Log(Logger::StrConcat("HUDHero AdReadyFunc ", model ? model->progressArgs.userData_1 : std::string()));
  // Other adverts' messages arrive here too, and a resting altar offers no video, so both cases
  // leave the mark and m_adReady as they were.
  if (adId != m_adID || !UpLook()) return;
  if (TryChild("sprite_FuncBtn/sprite_VideoIcon")) Show("sprite_FuncBtn/sprite_VideoIcon");
  m_adReady = true;
}

void HUDHero::AdNotReadyFunc() {
  if (TryChild("sprite_FuncBtn/sprite_VideoIcon")) Hide("sprite_FuncBtn/sprite_VideoIcon");
  m_adReady = false;
}

void HUDHero::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  // Without a callback a payment could finish nothing, so no popup opens.
  if (!model || !model->callback) return;
  const auto popup = Make<UICommonPopUpModel>(UICommonPopUpModel::SubType::AWAKE_HERO);
  popup->costType = kDiamond;
  popup->costValue = model->costValue;
  popup->CoinObtainPath = BI::ObtainPath::英雄秒升级;
  const Action<std::string> finish = model->callback;
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [finish](bool paid) {
                                              if (paid) finish("");
                                            }});
  if (UpLook()) {
    AdSystem& ads = AdSystem::GetInstance();
    if (ads.AdIsReady(m_adID, true)) {
      // Copied at the tap, so that a Refresh while the popup is open cannot change which hero the
      // watched advert counts for.
      const int instance = m_heroInstanceId;
      const int advert = m_adID;
      popup->AddButtonCB(PopUpButtonType::VIDEO, {this, [instance, advert](bool watched) {
                                                    if (watched) Notify(MSG_HERO_WATCH_AD, instance, advert);
                                                  }});
      if (const std::optional<int> altar = TryParseInt(model->progressArgs.userData_2)) {
        // With a VideoTime of 1800 and 4000 seconds left the button reads "-30m"; with 1800 or
        // fewer left it gets the other label. The division drops odd seconds, so 90 reads "-1m".
        const int seconds = TableRow("table_article", *altar).Int("VideoTime", 0);
        popup->videoBtnDesc =
            seconds < model->progressArgs.currentNum ? Format("-{0}m", seconds / 60) : Localize("按钮免费");
        popup->userdata_int_0 = seconds;
      }
      ads.NotifyBI(m_adID, eBI_AD_STEP::入口展示);
    }
    BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::点击英雄升级加速条);
  } else {
    // Replaces the upgrade path set above, so a rest is reported under its own path.
    popup->CoinObtainPath = BI::ObtainPath::英雄唤醒休息;
  }
  popup->showAuthorizationTipsButton = true;
  Notify(MSG_UI_OPEN_POPUPPANEL, popup.As<UIPopUpBaseModel>());
}

void HUDHero::OnDestroy() {
  HUDViewBase::OnDestroy();
  subscriptions.Clear();
}

}  // namespace fern
