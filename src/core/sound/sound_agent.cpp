/*
 * Plays one clip at a time on its own audio source and reports back when a sound that does not
 * loop has ended. The loop flag must be set on the source before Play, which reads it to decide
 * whether to wait for an end.
 */
#include "core/sound/sound_agent.h"

#include "assets/resource_manager.h"
#include "core/logger.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"

namespace fern {

SoundAgent::SoundAgent(const Action<SoundAgent&>& onFinished)
    : source(platform::Node::Create("Sound")->AddComponent<platform::AudioSource>()), onPlayFinished(onFinished) {}

void SoundAgent::Play(std::string_view soundName) {
  Logger::Log(Logger::StrConcat("play sound ：", soundName));
  name = soundName;
  const auto clip = ResourceManager::GetInstance().LoadAssets<platform::AudioClip>(name);
  if (!clip) {
    Logger::LogError(Logger::StrConcat("找不到声音：", name));
    // Reports the end at once, within Play, so that the owner gets the channel back. A looping
    // sound stays with its owner until it is stopped.
    if (!source->Loop()) onPlayFinished(*this);
    return;
  }
  source->SetClip(clip);
  source->Play();
  if (!source->Loop()) StartRoutine(this, FinishAfter(clip->Length()));
}

void SoundAgent::Stop() { source->Stop(); }

Routine SoundAgent::FinishAfter(float seconds) {
  // The end is judged by the clip's length, not by asking the source.
  co_await Seconds(seconds);
  onPlayFinished(*this);
}

}  // namespace fern
