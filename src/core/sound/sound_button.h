#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/event.h"

namespace fern {

namespace platform {
class Button;
class Node;
}  // namespace platform

// A handle on a button that takes over its click sound, for as long as some copy of the handle exists. The kit's
// buttons click by themselves; wrap one to give it another sound or to mute it.
class SoundButton {
 public:
  SoundButton() = default;
  SoundButton(const Ref<platform::Button>& wrapped);

  explicit operator bool() const { return static_cast<bool>(button); }
  const Ref<platform::Button>& Button() const { return button; }
  platform::Node& GetNode() const;
  Event<void()>& OnClick() const;
  bool Interactable() const;
  void SetInteractable(bool interactable) const;

  // An empty name plays nothing.
  const std::string& AudioName() const { return sound->audioName; }
  void SetAudioName(std::string_view name) const { sound->audioName = name; }
  bool IsMute() const { return sound->mute; }
  void SetIsMute(bool mute) const { sound->mute = mute; }

  // These change the button's first label, if it has one.
  void SetText(std::string_view text) const;
  void SetColor(Color color) const;
  void SetSize(float fontSize) const;

 private:
  struct Sound : Object {
    void PlayClickButtonSound() const;

    std::string audioName = "sound_clickbutton";
    bool mute = false;
  };

  Ref<platform::Button> button;
  Ptr<Sound> sound;
};

}  // namespace fern
