/*
 * Notes at release whether the node's control is usable, and plays the sound on the click that
 * follows only if it was; without a control it stays silent.
 */
#include "ui/widgets/click_sound.h"

#include "core/sound/sound_manager.h"
#include "platform/scene/node.h"
#include "platform/widgets/control.h"

namespace fern {

void ClickSound::OnPointerUp(platform::PointerEvent&) {
  const auto* control = GetNode().PeekComponent<platform::Control>();
  usableAtRelease = control && control->IsUsable();
}

void ClickSound::OnPointerClick(platform::PointerEvent&) {
  if (usableAtRelease) SoundManager::GetInstance().PlayOneshotSound("sound_clickbutton");
}

}  // namespace fern
