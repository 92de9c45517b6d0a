#pragma once

#include "base/object.h"

struct Mix_Chunk;

namespace fern::platform {

class AudioClip;

// One clip as it sounds. The mixer owns it, so a Ref to it tests true until it has ended.
class Voice : public Object {
 public:
  static Ref<Voice> Start(const Ptr<AudioClip>& clip, float volume, float volumeScale, bool loop);

  Voice(const Ptr<AudioClip>& sound, float volume, float volumeScale, bool loop);

  void SetVolume(float value);
  void SetLoop(bool value);
  bool Paused() const { return paused; }
  void SetPaused(bool value);
  void Stop();

 private:
  friend class Mixer;

  void Advance(float seconds);
  void TakeChannel();
  void ReleaseChannel();
  void Apply() const;

  Ptr<AudioClip> clip;
  float gain;
  float gainScale;
  bool looping;
  bool paused = false;
  bool stopped = false;
  float position = 0;
  int channel = -1;
  Mix_Chunk* chunk = nullptr;
};

}  // namespace fern::platform
