#pragma once

#include <string_view>
#include <vector>

#include "base/object.h"
#include "platform/audio/audio_clip.h"

namespace fern::pack {

// A sound that is synthesised from lines such as "bell C5,E5,G5 step=0.08 length=0.4" (see docs/sounds.md).
class SoundRecipe {
 public:
  // With a loop length, whatever rings past the end comes round to the beginning.
  explicit SoundRecipe(float loopSeconds);

  // Throws ParseError when the line is malformed.
  void AddVoice(std::string_view line);
  bool Empty() const { return mix.empty(); }
  Ptr<platform::AudioClip> ToClip() const;

 private:
  struct Voice;

  void AddNote(const Voice& voice, float start, float hertz);

  size_t loopSamples;
  std::vector<float> mix;
};

}  // namespace fern::pack
