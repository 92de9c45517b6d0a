/*
 * Moves voices on in time and sounds them through SDL_mixer when a device is open. A new voice
 * joins a shared list and takes a channel if one is free, and each Tick advances its position by
 * the frame's time rather than asking the device, so voices end alike with and without sound.
 * Stopping marks a voice and frees its channel at once; the next Tick removes it from the list.
 */
#include "platform/audio/mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "base/numbers.h"
#include "platform/app/log.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/voice.h"
#include "platform/scene/component_registry.h"

namespace fern::platform {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 512;

struct MixerState {
  bool Held() const { return paused || inBackground; }

  std::vector<Ptr<Voice>> voices;
  std::vector<Cue> cues;
  bool recording = false;
  std::array<bool, kChannels> channelTaken = {};
  float volume = 1;
  bool open = false;
  bool paused = false;
  bool inBackground = false;
};

MixerState& State() {
  static auto* state = new MixerState;
  return *state;
}

}  // namespace

// The device takes the clips' own form, so that their samples play where they lie.
bool Mixer::Open() {
  MixerState& state = State();
  if (state.open) return true;
  state.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (state.open) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log::Info(std::string("no sound: ") + SDL_GetError());
  }
  return state.open;
}

void Mixer::Close() {
  if (!State().open) return;
  // Channels are halted and their chunks freed while the device is still open. The voices stay in
  // the list and keep time, but remain silent even if the device is opened again, as only Start
  // takes a channel.
  for (const Ptr<Voice>& voice : State().voices) voice->ReleaseChannel();
  State().open = false;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float Mixer::Volume() { return State().volume; }

void Mixer::SetPaused(bool paused) {
  State().paused = paused;
  // A tick of no time moves no position, but makes every voice apply the new state to its channel
  // now.
  Tick(0);
}

void Mixer::SetVolume(float volume) {
  State().volume = Clamp01(volume);
  Tick(0);
}

void Mixer::SetInBackground(bool inBackground) {
  State().inBackground = inBackground;
  Tick(0);
}

void Mixer::SetRecording(bool recording) {
  State().recording = recording;
  State().cues.clear();
}

const std::vector<Cue>& Mixer::Cues() { return State().cues; }

// The first frame after a pause is as long as the pause, during which nothing has sounded.
void Mixer::Tick(float seconds) {
  constexpr float kLongestFrame = 0.5f;
  for (const Ptr<Voice>& voice : State().voices) voice->Advance(std::min(seconds, kLongestFrame));
  // Voices that end are removed after the loop, so that the list does not change while it is being
  // walked.
  std::erase_if(State().voices, [](const Ptr<Voice>& voice) { return voice->stopped; });
}

Ref<Voice> Voice::Start(const Ptr<AudioClip>& clip, float volume, float volumeScale, bool loop) {
  const Ptr<Voice> voice = Make<Voice>(clip, volume, volumeScale, loop);
  // The list is the voice's owner; without this the returned Ref would have nothing to refer to.
  State().voices.push_back(voice);
  voice->TakeChannel();
  if (State().recording) {
    // A source at 0.5 under a mixer volume of 0.5 is noted at 0.25, and a clip of loudness 0.4
    // then at 0.1. Later changes of volume are not noted.
    const float gain = Clamp01(volume * volumeScale) * State().volume;
    State().cues.push_back({clip->name, gain, clip->Loudness() * gain, loop});
  }
  return voice;
}

Voice::Voice(const Ptr<AudioClip>& sound, float volume, float volumeScale, bool loop)
    : clip(sound), gain(volume), gainScale(volumeScale), looping(loop) {}

void Voice::SetVolume(float value) {
  gain = value;
  Apply();
}

// The channel needs no change here: Advance restarts one that has run out, and halts one that is
// still looping when the pass is over.
void Voice::SetLoop(bool value) { looping = value; }

void Voice::SetPaused(bool value) {
  paused = value;
  Apply();
}

void Voice::Stop() {
  stopped = true;
  ReleaseChannel();
  Expire();
}

void Voice::Advance(float seconds) {
  if (stopped) return;
  // Comes before the test for a hold, since this is also what pauses the channel.
  Apply();
  if (paused || State().Held()) return;
  position += seconds;
  if (position < clip->Length()) return;
  // A clip without samples has length 0 and could never wrap round, so it ends even when looping.
  if (!looping || clip->samples.empty()) return Stop();
  // Keeps the time beyond the end: 2.3 seconds into a clip of 2 becomes 0.3.
  position = std::fmod(position, clip->Length());
  // It was started as a single pass, and has been told to loop since.
  if (channel >= 0 && !Mix_Playing(channel)) Mix_PlayChannel(channel, chunk, -1);
}

// With every channel taken the voice keeps time in silence.
void Voice::TakeChannel() {
  auto& taken = State().channelTaken;
  const auto free = std::ranges::find(taken, false);
  if (!State().open || free == taken.end() || clip->samples.empty()) return;
  // The chunk points at the clip's own samples without copying them. The voice's Ptr keeps the
  // clip alive, but the samples must not be resized while it sounds.
  chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()), clip->samples.size() * sizeof(int16_t));
  if (!chunk) return;
  *free = true;
  channel = static_cast<int>(free - taken.begin());
  // Sets the volume before the first sample plays, as the channel still has that of its last
  // voice. Starting a channel clears its pause, so the second call restores a hold.
  Apply();
  Mix_PlayChannel(channel, chunk, looping ? -1 : 0);
  Apply();
}

void Voice::ReleaseChannel() {
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  // Frees the chunk alone; the samples still belong to the clip.
  Mix_FreeChunk(std::exchange(chunk, nullptr));
  State().channelTaken[std::exchange(channel, -1)] = false;
}

void Voice::Apply() const {
  if (channel < 0) return;
  // SDL_mixer counts volume up to 128, so a gain of 0.5 under a mixer volume of 0.5 gives 32.
  Mix_Volume(channel, RoundToInt(Clamp01(gain * gainScale) * State().volume * MIX_MAX_VOLUME));
  paused || State().Held() ? Mix_Pause(channel) : Mix_Resume(channel);
}

void RegisterAudio() {
  ComponentRegistry::Register<AudioSource>();
  AssetStore::RegisterLoader<AudioClip>(".wav",
                                        [](const AssetFile& file) -> Ptr<Object> { return AudioClip::FromWav(file); });
}

}  // namespace fern::platform
