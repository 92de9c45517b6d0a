#pragma once

namespace fern::platform {

// The sound device and everything that is sounding on it.
class Mixer {
 public:
  // False when there is no device; the game then runs silent.
  static bool Open();
  static void Close();

  // Holds every sound where it is.
  static bool Paused();
  static void SetPaused(bool paused);
  static float Volume();
  static void SetVolume(float volume);

  // For the frame loop.
  static void Tick(float seconds);
  static void SetInBackground(bool inBackground);
};

// Makes AudioSource known to templates, and AudioClip to the asset store.
void RegisterAudio();

}  // namespace fern::platform
