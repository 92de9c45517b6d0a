#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/routine.h"

namespace fern {

namespace platform {
class AudioSource;
}

// The key of a looping effect: usually the id of the sprite that makes it, and the sound's logical name.
struct IdStruct {
  int id = 0;
  std::string name;

  bool operator==(const IdStruct&) const = default;
};

// One sound channel.
class SoundAgent : public Object {
 public:
  // The callback hears when a sound that does not loop is over, or could not be found.
  explicit SoundAgent(const Action<SoundAgent&>& onFinished = {});

  void Play(std::string_view soundName);
  void Stop();

  platform::AudioSource& Source() const { return *source; }
  // The clip last played.
  const std::string& Name() const { return name; }

  IdStruct Id;
  bool block = false;  // muted because too many copies of the clip are playing

 private:
  Routine FinishAfter(float seconds);

  Ref<platform::AudioSource> source;
  Action<SoundAgent&> onPlayFinished;
  std::string name;
};

}  // namespace fern
