#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/object.h"

namespace fern::platform {

struct AssetFile;

// A sound or a piece of music, loaded from a ".wav" asset: 16-bit mono at kSampleRate.
class AudioClip : public Object {
 public:
  static constexpr int kSampleRate = 22050;

  // Throws ParseError for any other form.
  static Ptr<AudioClip> FromWav(const AssetFile& file);
  std::string ToWav() const;

  // In seconds.
  float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
  // How loud its loudest twentieth of a second is: the root mean square of those samples, from 0 for silence to 1
  // for a full square wave.
  float Loudness() const;

  std::string name;
  std::vector<int16_t> samples;
};

}  // namespace fern::platform
