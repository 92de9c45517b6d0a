/*
 * Converts clips to and from WAV bytes and measures their loudness. Reading steps through the
 * chunks and accepts only the format that ToWav writes, since both use OurFormat. Samples are
 * copied unchanged in both directions, which needs a little-endian machine.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/errors.h"
#include "platform/assets/bundle.h"

namespace fern::platform {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are copied as they lie in the file");

constexpr size_t kChunkHeaderBytes = 8;

template <class Number>
std::string Bytes(Number number) {
  // The length is passed along, so zero bytes are kept: a 16-bit 1 becomes the bytes 1 and 0.
  return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Adds no padding byte, so bodies must have an even length. They do: the format takes 16 bytes and
// each sample 2.
std::string Chunk(std::string_view id, std::string_view body) {
  return std::string(id).append(Bytes<uint32_t>(body.size())).append(body);
}

// Uncompressed, one channel, the rate, bytes a second, bytes a sample, bits a sample.
std::string OurFormat() {
  return Bytes<uint16_t>(1) + Bytes<uint16_t>(1) + Bytes<uint32_t>(AudioClip::kSampleRate) +
         Bytes<uint32_t>(AudioClip::kSampleRate * 2) + Bytes<uint16_t>(2) + Bytes<uint16_t>(16);
}

std::string_view FindChunk(std::string_view chunks, std::string_view id) {
  while (chunks.size() >= kChunkHeaderBytes) {
    uint32_t size = 0;
    std::memcpy(&size, chunks.data() + 4, sizeof size);
    // The loop's condition keeps this subtraction from wrapping below zero.
    if (size > chunks.size() - kChunkHeaderBytes) break;
    if (chunks.starts_with(id)) return chunks.substr(kChunkHeaderBytes, size);
    // A chunk of odd size is followed by a padding byte: one of 5 bytes takes 8 + 5 + 1 = 14. The
    // min allows for a last chunk that lacks it.
    chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderBytes + size + size % 2));
  }
  throw ParseError("not a whole WAV file");
}

}  // namespace

Ptr<AudioClip> AudioClip::FromWav(const AssetFile& file) {
  const std::string_view wave = FindChunk(file.bytes, "RIFF");
  // Comparing only the beginning lets a format chunk with extra fields at its end pass.
  if (!wave.starts_with("WAVE") || !FindChunk(wave.substr(4), "fmt ").starts_with(OurFormat())) {
    throw ParseError("not a 16-bit mono WAV file at 22,050 Hz");
  }
  const std::string_view data = FindChunk(wave.substr(4), "data");
  const Ptr<AudioClip> clip = Make<AudioClip>();
  clip->name = file.BareName();
  // An odd last byte is dropped: 5 bytes make 2 samples.
  clip->samples.resize(data.size() / sizeof(int16_t));
  if (!clip->samples.empty()) std::memcpy(clip->samples.data(), data.data(), clip->samples.size() * sizeof(int16_t));
  return clip;
}

// A short sound and a long tune compare by their loudest moments, not by the silence that a short one dies into.
float AudioClip::Loudness() const {
  // Rounds down to 1102 samples. The loop keeps a running sum of squares over that window, adding
  // the newest sample and taking off the one that leaves, so one pass is enough. A shorter clip is
  // measured as a whole, and an empty one gives 0 before anything is divided. Samples that are all
  // -32768 give exactly 1.
  constexpr size_t kMoment = kSampleRate / 20;
  const size_t window = std::min(kMoment, samples.size());
  double loudest = 0;
  double sum = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  return window == 0 ? 0
                     : static_cast<float>(std::sqrt(std::max(0.0, loudest) / static_cast<double>(window)) / 32768.0);
}

std::string AudioClip::ToWav() const {
  const std::string_view data(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", OurFormat()) + Chunk("data", data));
}

}  // namespace fern::platform
