/*
 * Switches one button between two faces: the usual one with its badge, and a countdown. SetTips
 * stores the type, text and advert id, and AdCountdownFunc replays those stored values when the
 * time is up, which brings the usual face back. Awake and SetTips both go through Init, so the
 * listeners are in place whichever runs first.
 */
#include "ads_analytics/ui_video_button.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "config/messages.h"
#include "core/time/time_helper.h"
#include "platform/motion/clip_player.h"
#include "ui/core/ui_element.h"

namespace fern {
namespace {

void SetPulsing(const UIElement& part, bool pulsing) {
  const auto player = part.Get<platform::ClipPlayer>();
  if (pulsing) {
    if (!player->IsPlaying()) player->Play();
    return;
  }
  player->Stop();
  // A clip stopped midway may leave the part at an odd size, so the scale goes back to 1.
  part.Root()->SetLocalScale(Vec3(1));
}

}  // namespace

void UIVideoButton::Init() {
  // std::exchange gives back the old flag, so the listeners are added on the first call only.
  if (std::exchange(m_initialized, true)) return;
  RefreshLocalization();
  AddEventListener(MSG_AD_COUNTDOWN, {this, &UIVideoButton::AdCountdownFunc});
  AddEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &UIVideoButton::RefreshLocalization});
}

void UIVideoButton::RefreshLocalization() {
  if (!m_customButtonText) UIElement(&GetNode()).SetLocalized("CommonPart/text_Desc", "按钮观看");
}

void UIVideoButton::SetTips(eVideoButtonTipsType type, std::string_view tipsText, int adID, std::string_view label) {
  Init();
  m_buttonType = type;
  // The copy is made before the member changes, because AdCountdownFunc passes a view into
  // m_tipsText itself.
  m_tipsText = std::string(tipsText);
  m_adID = adID;
  // During a cool-down the new values are only stored. Drawing them waits for the countdown
  // message with less than 1 second left, which calls SetTips again.
  if (adID != -1 && AdSystem::GetInstance().GetModuleSchedulerCountdown(adID) > 0) return;

  ShowFace(false);
  ShowTips();
  m_customButtonText = !label.empty();
  if (m_customButtonText) UIElement(&GetNode()).SetText("CommonPart/text_Desc", label);
}

void UIVideoButton::ShowTips() {
  using enum eVideoButtonTipsType;
  const UIElement face = UIElement(&GetNode()).Part("CommonPart");
  const UIElement tips = face.Part("TipsPart");
  tips.Show("", m_buttonType != NONE);
  // Only one of the two pulses: the whole face when there is no badge, otherwise the badge alone.
  SetPulsing(face, m_buttonType == NONE);
  SetPulsing(tips, m_buttonType != NONE);
  tips.Show("TextTips", m_buttonType == PURE_TEXT);
  tips.Show("IconTextTips", m_buttonType != PURE_TEXT);
  tips.Show("img_Icon_fire", m_buttonType == PHYSICAL);
  tips.Show("img_Icon_diamond", m_buttonType == DIAMOND);
  tips.SetText(m_buttonType == PURE_TEXT ? "TextTips/text" : "IconTextTips/text", m_tipsText);
}

void UIVideoButton::ShowFace(bool coolingDown) {
  const UIElement button(&GetNode());
  button.SetInteractable("", !coolingDown);
  button.Show("CommonPart", !coolingDown);
  button.Show("CDPart", coolingDown);
}

void UIVideoButton::AdCountdownFunc(int adID, int seconds) {
  if (adID != m_adID) return;
  if (seconds < 1) return SetTips(m_buttonType, m_tipsText, m_adID);
  ShowFace(true);
  UIElement(&GetNode())
      .SetText("CDPart/text_Countdown", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, seconds));
}

}  // namespace fern
