/*
 * Shows remaining time as a bar with a clock text, in two widgets. Both look up their parts once
 * in Init, and each Refresh sends the model through the shared ShowTime. The first widget then
 * picks an icon, the second writes a name. A part that the template lacks is skipped.
 */
#include "hud/widgets/hud_count_down.h"

#include "config/localization.h"
#include "core/time/time_helper.h"
#include "hud/parts/hud_slider.h"
#include "merge/normal_article_table_data.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"

namespace fern {
namespace {

std::string TimeText(int seconds) { return TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, seconds); }

// The bar empties as the time runs out; without a total it stays where it was.
void ShowTime(const HUDModel& model, const Ref<HUDSlider>& slider, const Ref<platform::WorldText>& text) {
  // currentNum is the time left in seconds: 30 of a totalNum of 120 sets the bar to 0.25.
  const ProgressArgs& time = model.progressArgs;
  if (time.totalNum > 0 && slider) {
    slider->Value = static_cast<float>(time.currentNum) / static_cast<float>(time.totalNum);
  }
  // The text is written even when there is no total, so a timer without a bar still counts.
  if (text) text->SetText(TimeText(time.currentNum));
}

}  // namespace

void HUDCountDown::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_slider = TryGet<HUDSlider>("sprite_Slider");
  m_textCD = TryGet<platform::WorldText>("text_CountDown");
  m_goTimerIcon = TryChild("sprite_Icon");
  m_goVideoIcon = TryChild("sprite_VideoIcon");
  // The cost type reaches SetIcon as text, so its number is turned into text once here and
  // compared as such at every refresh.
  m_playAds_CostType_Str = std::to_string(static_cast<int>(NormalArticleTableData::CostType::PlayAds));
}

void HUDCountDown::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> timer = HudModel();
  if (!timer) return;
  ShowTime(*timer, m_slider, m_textCD);
  SetIcon(timer->progressArgs.userData_1);
}

// Sets the bar alone; the next Refresh with a total overwrites it.
void HUDCountDown::SetSlider(float value) {
  if (m_slider) m_slider->Value = value;
}

void HUDCountDown::SetCDText(int cd) {
  if (m_textCD) m_textCD->SetText(TimeText(cd));
}

void HUDCountDown::SetIcon(const std::string& userData_1) {
  // Exactly one icon is on. Anything but the advert's cost type, an empty string included, shows
  // the clock.
  const bool advert = userData_1 == m_playAds_CostType_Str;
  if (m_goVideoIcon) m_goVideoIcon->SetActive(advert);
  if (m_goTimerIcon) m_goTimerIcon->SetActive(!advert);
}

// Has a name in place of the icons, so it looks up no icon nodes.
void HUDCountDown2::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_slider = TryGet<HUDSlider>("sprite_Slider");
  m_textCD = TryGet<platform::WorldText>("text_CountDown");
  m_textName = TryGet<platform::WorldText>("text_Name");
}

void HUDCountDown2::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> timer = HudModel();
  if (!timer) return;
  ShowTime(*timer, m_slider, m_textCD);
  // descKey is a localization key, not the text to show.
  SetNameText(timer->descKey);
}

void HUDCountDown2::SetSlider(float value) {
  if (m_slider) m_slider->Value = value;
}

void HUDCountDown2::SetCDText(int cd) {
  if (m_textCD) m_textCD->SetText(TimeText(cd));
}

// The key is looked up at each call, so a later refresh picks up the text that the localization
// gives then.
void HUDCountDown2::SetNameText(const std::string& nameKey) {
  if (m_textName) m_textName->SetText(Localization::GetInstance().Format(nameKey));
}

}  // namespace fern
