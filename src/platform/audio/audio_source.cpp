/*
 * Starts voices for a component and passes its settings on to them. It holds them weakly, so a
 * voice that has ended tests false and is cleared out when the next one starts. The clip's own
 * voice is also kept apart, so that Play, SetClip and SetLoop leave the one-shots alone.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/scene/fields.h"

namespace fern::platform {

void AudioSource::SetClip(const Ptr<AudioClip>& value) {
  if (clip == value) return;
  if (clipVoice) clipVoice->Stop();
  clip = value;
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  ApplyVolume();
}

void AudioSource::SetMute(bool value) {
  mute = value;
  // The volume itself is kept while muted, so unmuting brings it back.
  ApplyVolume();
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  if (clipVoice) clipVoice->SetLoop(loop);
}

void AudioSource::Play() {
  if (clipVoice) clipVoice->Stop();
  clipVoice = StartVoice(clip, 1, loop);
}

void AudioSource::PlayOneShot(const Ptr<AudioClip>& shot, float volumeScale) { StartVoice(shot, volumeScale, false); }

void AudioSource::Stop() {
  for (const Ref<Voice>& voice : std::exchange(voices, {})) {
    if (voice) voice->Stop();
  }
}

void AudioSource::Pause() {
  for (const Ref<Voice>& voice : voices) {
    if (voice) voice->SetPaused(true);
  }
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices, [](const Ref<Voice>& voice) { return voice && !voice->Paused(); });
}

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("volume", volume);
  fields("mute", mute);
  fields("loop", loop);
  fields("playOnAwake", playOnAwake);
  fields.Method("Play", {this, &AudioSource::Play});
  fields.Method("Stop", {this, &AudioSource::Stop});
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

Ref<Voice> AudioSource::StartVoice(const Ptr<AudioClip>& sound, float volumeScale, bool looped) {
  // Playing on an inactive source does nothing, and Play then also leaves clipVoice empty.
  if (!sound || !IsActiveAndEnabled()) return nullptr;
  std::erase_if(voices, [](const Ref<Voice>& voice) { return !voice; });
  return voices.emplace_back(Voice::Start(sound, mute ? 0 : volume, volumeScale, looped));
}

void AudioSource::ApplyVolume() {
  for (const Ref<Voice>& voice : voices) {
    // Each voice keeps its own scale. A one-shot at scale 0.5 under volume 0.8 sounds at 0.4, and
    // at 0.2 once the volume is 0.4.
    if (voice) voice->SetVolume(mute ? 0 : volume);
  }
}

}  // namespace fern::platform
