/*
 * Adds a click sound of its own to an existing button and passes the other calls on to that
 * button. Copies of a handle share one Sound, so a name or mute set through one copy holds for all
 * of them.
 */
#include "core/sound/sound_button.h"

#include "core/sound/sound_manager.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/widgets/click_sound.h"

namespace fern {

using platform::Text;

// An empty button is accepted: the handle then tests false, but its sound settings can still be
// read and set. The calls that reach for the button or its node need a real one.
SoundButton::SoundButton(const Ref<platform::Button>& wrapped) : button(wrapped), sound(Make<Sound>()) {
  if (!button) return;
  button->onClick.Add({sound.Get(), &Sound::PlayClickButtonSound});
  // Without this, a button with the standard ClickSound would sound twice.
  if (const Ref<ClickSound> standard = GetNode().GetComponent<ClickSound>()) standard->SetEnabled(false);
}

platform::Node& SoundButton::GetNode() const { return button->GetNode(); }

Event<void()>& SoundButton::OnClick() const { return button->onClick; }

bool SoundButton::Interactable() const { return button->Interactable(); }

void SoundButton::SetInteractable(bool interactable) const { button->SetInteractable(interactable); }

void SoundButton::SetText(std::string_view text) const {
  // The label is looked up on each call, so one that was replaced since is still found.
  if (const Ref<Text> label = GetNode().GetComponentInChildren<Text>(true)) label->SetText(text);
}

void SoundButton::SetColor(Color color) const {
  if (const Ref<Text> label = GetNode().GetComponentInChildren<Text>(true)) label->SetColor(color);
}

void SoundButton::SetSize(float fontSize) const {
  if (const Ref<Text> label = GetNode().GetComponentInChildren<Text>(true)) label->SetFontSize(fontSize);
}

void SoundButton::Sound::PlayClickButtonSound() const {
  // Name and mute are read at the click, so a change takes effect from the next one.
  if (!mute) SoundManager::GetInstance().PlayOneshotSound(audioName);
}

}  // namespace fern
