/*
 * Synthesises a sound by adding notes into one buffer of samples. AddVoice parses a line into a
 * Voice and a series of start times, and calls AddNote for each note, which Hertz has turned into
 * a frequency. AddNote adds to what earlier voices left in the mix, so voices sound together and
 * their order hardly matters. ToClip scales the finished mix to 16 bits and leaves it unchanged.
 */
#include "pack/sound_recipe.h"

#include <cmath>
#include <random>

#include "base/enums.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/parse.h"

namespace fern::pack {
namespace {

using platform::AudioClip;

enum class Wave { sine, triangle, square, bell, pluck, noise };
FERN_ENUM_NAMES(Wave, sine, triangle, square, bell, pluck, noise)

constexpr float kRate = AudioClip::kSampleRate;
// Bounds the loop, the end of each note and also the size of every voice setting, so that "times"
// cannot exceed 120 either.
constexpr float kMaxSeconds = 120;
constexpr float kReleaseSeconds = 0.015f;  // keeps a note from ending in a click

// "A4", "F#5", "Bb3", or a number of hertz.
float Hertz(std::string_view note) {
  if (const std::optional<float> number = TryParseFloat(note)) return *number;
  // The index of a letter is its distance from C in semitones, with blanks for the black keys. F#5
  // gives 5 + 1 - 9 + 12 = 9 semitones above A4, about 740 hertz.
  const size_t letter = std::string_view("C D EF G A B").find(note[0]);
  const int shift = note.size() < 2 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const std::optional<int> octave = TryParseInt(note.substr(shift == 0 ? 1 : 2));
  if (letter == note.npos || !octave || *octave < 0 || *octave > 9)
    throw ParseError(Format("\"{0}\" is no note", note));
  const int aboveA4 = static_cast<int>(letter) + shift - 9 + (*octave - 4) * 12;
  return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

// Overtones die away faster than the note, by `brightness` falling from 1 to 0.
float Shape(Wave wave, float angle, float brightness) {
  switch (wave) {
    case Wave::triangle: return 0.85f * (sinf(angle) - sinf(3 * angle) / 9 + sinf(5 * angle) / 25);
    case Wave::square: return sinf(angle) + sinf(3 * angle) / 3 + sinf(5 * angle) / 5;
    case Wave::bell: return 0.7f * sinf(angle) + brightness * (0.25f * sinf(2.76f * angle) + 0.1f * sinf(5.4f * angle));
    case Wave::pluck: return 0.7f * sinf(angle) + brightness * (0.35f * sinf(2 * angle) + 0.2f * sinf(3 * angle));
    default: return sinf(angle);
  }
}

}  // namespace

// The settings of one line, which all its notes share. Times are in seconds, except that "decay"
// is the exponent lost over the whole note: 4 leaves e^-4, about 2%, of the level. "glide" is in
// semitones from start to end.
struct SoundRecipe::Voice {
  void Set(std::string_view setting) {
    static const OrderedMap<std::string, float Voice::*> kSettings = {
        {"at", &Voice::at},         {"length", &Voice::length}, {"step", &Voice::step},   {"gain", &Voice::gain},
        {"attack", &Voice::attack}, {"decay", &Voice::decay},   {"glide", &Voice::glide}, {"times", &Voice::times}};
    const std::vector<std::string_view> parts = Split(setting, '=');
    const auto* member = kSettings.Find(parts[0]);
    if (!member || parts.size() != 2) throw ParseError(Format("\"{0}\" is no setting of a voice", setting));
    const float value = ParseFloat(parts[1]);
    // Written as a negated comparison so that a NaN is refused too. Only a glide may be negative,
    // to fall in pitch.
    if (!(std::abs(value) <= kMaxSeconds) || (value < 0 && *member != &Voice::glide)) {
      throw ParseError(Format("{0} is out of range", setting));
    }
    this->** member = value;
  }

  Wave wave = Wave::sine;
  float at = 0;
  float length = 0.2f;
  float step = 0.1f;
  float gain = 0.4f;
  float attack = 0.004f;
  float decay = 4;
  float glide = 0;
  float times = 1;
};

SoundRecipe::SoundRecipe(float loopSeconds) : loopSamples(ToInt(Clamp(loopSeconds, 0.0f, kMaxSeconds) * kRate)) {}

void SoundRecipe::AddVoice(std::string_view line) {
  const std::vector<std::string_view> words = SplitNonEmpty(line, ' ');
  const std::optional<Wave> wave = words.size() < 2 ? std::nullopt : TryParseEnum<Wave>(words[0]);
  if (!wave) throw ParseError("expected sine, triangle, square, bell, pluck or noise, and then notes");
  Voice voice;
  voice.wave = *wave;
  for (size_t i = 2; i < words.size(); ++i) voice.Set(words[i]);

  float start = voice.at;
  for (int pass = 0; pass < ToInt(voice.times); ++pass) {
    // A comma moves on by one step, a plus sounds notes at the same start, and "-" is a rest that
    // only takes up its step. Further passes go on from where the last one stopped. "C5,E5+G5"
    // with step=0.1 starts C5 at 0 and the other two at 0.1.
    for (std::string_view chord : SplitNonEmpty(words[1], ',')) {
      if (start + voice.length > kMaxSeconds) throw ParseError("the sound is too long");
      for (std::string_view note : SplitNonEmpty(chord, '+')) {
        if (note != "-") AddNote(voice, start, Hertz(note));
      }
      start += voice.step;
    }
  }
}

void SoundRecipe::AddNote(const Voice& voice, float start, float hertz) {
  const size_t first = ToInt(start * kRate);
  const int count = ToInt(voice.length * kRate);
  // A loop has a fixed size, and the modulo below carries a note's tail round to its beginning: in
  // a loop of 2 seconds, a note from 1.9 to 2.2 ends at 0.2. Otherwise the mix grows to hold the
  // note, and nothing wraps.
  mix.resize(loopSamples > 0 ? loopSamples : std::max(mix.size(), first + count));
  float* samples = mix.data();
  const size_t size = mix.size();
  const float glide = std::exp2(voice.glide / 12 / static_cast<float>(count));
  const float fade = std::exp(-voice.decay / static_cast<float>(count));
  // Seeded by the start alone, so packing the same recipe again gives the same noise.
  std::minstd_rand hiss(first + 1);
  float angle = 0;
  float level = 1;
  float filtered = 0;
  for (int i = 0; i < count; ++i, hertz *= glide, level *= fade) {
    const float turn = 2 * kPi * hertz / kRate;
    angle += turn;
    // For noise the pitch is where the treble is cut.
    if (voice.wave == Wave::noise)
      filtered += fminf(turn, 1) * (static_cast<float>(hiss() % 2001) / 1000 - 1 - filtered);
    const float time = static_cast<float>(i) / kRate;
    // The attack ramp never exceeds 1, which also caps the release ramp until the last 15
    // milliseconds. With attack=0 the division is never reached.
    const float edges = fminf(time < voice.attack ? time / voice.attack : 1, (voice.length - time) / kReleaseSeconds);
    const float value = voice.wave == Wave::noise ? 2 * filtered : Shape(voice.wave, angle, level);
    samples[(first + i) % size] += value * level * edges * voice.gain;
  }
}

// A mix that would clip is turned down as a whole.
Ptr<AudioClip> SoundRecipe::ToClip() const {
  // Starting at 1 means that a quiet mix is never turned up. A peak of 2 halves every sample.
  float peak = 1;
  for (const float sample : mix) peak = fmaxf(peak, fabsf(sample));
  const Ptr<AudioClip> clip = Make<AudioClip>();
  std::vector<int16_t>& samples = clip->samples;
  samples.reserve(mix.size());
  for (const float sample : mix) samples.push_back(static_cast<int16_t>(ToInt(sample / peak * INT16_MAX)));
  return clip;
}

}  // namespace fern::pack
