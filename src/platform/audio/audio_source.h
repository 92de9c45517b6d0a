#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fern::platform {

class AudioClip;
class Voice;

// Plays clips. It keeps time without a sound device too, so IsPlaying answers alike everywhere. Disabling it stops it.
class AudioSource : public Component {
 public:
  const Ptr<AudioClip>& Clip() const { return clip; }
  // Stops the clip that is playing.
  void SetClip(const Ptr<AudioClip>& value);
  float Volume() const { return volume; }
  void SetVolume(float value);
  bool Mute() const { return mute; }
  void SetMute(bool value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);

  // From the beginning.
  void Play();
  // Over whatever else this source is playing.
  void PlayOneShot(const Ptr<AudioClip>& shot, float volumeScale = 1);
  void Stop();
  void Pause();
  bool IsPlaying() const;

  void Describe(Fields& fields) override;

  bool playOnAwake = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Voice> StartVoice(const Ptr<AudioClip>& sound, float volumeScale, bool looped);
  void ApplyVolume();

  Ptr<AudioClip> clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  Ref<Voice> clipVoice;
  std::vector<Ref<Voice>> voices;  // the clip's and the one-shots'
};

}  // namespace fern::platform
