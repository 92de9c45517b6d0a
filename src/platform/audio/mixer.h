#pragma once

#include <string>
#include <vector>

namespace fern::platform {

// A clip as it began to sound.
struct Cue {
  std::string clip;
  // Its voice's volume, after the source's volume and mute and the mixer's own, from 0 to 1.
  float volume = 0;
  // How loud it sounds at that volume, at its loudest moment (AudioClip::Loudness), from 0 to 1.
  float loudness = 0;
  bool loop = false;
};

// The sound device and everything that is sounding on it.
class Mixer {
 public:
  // False when there is no device; the game then runs silent.
  static bool Open();
  static void Close();

  // Holds every sound where it is.
  static void SetPaused(bool paused);
  static float Volume();
  static void SetVolume(float volume);

  // While recording, every clip that begins is noted, with or without a device, so that a run without one can be
  // heard. Starting or stopping forgets what was noted.
  static void SetRecording(bool recording);
  static const std::vector<Cue>& Cues();

  // For the frame loop.
  static void Tick(float seconds);
  static void SetInBackground(bool inBackground);
};

// Makes AudioSource known to templates, and AudioClip to the asset store.
void RegisterAudio();

}  // namespace fern::platform
