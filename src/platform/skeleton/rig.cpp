/*
 * Reads a rig from lines of words and works out the pieces' poses at a point of a clip. Parse
 * hands each line to ReadLine, which adds to the rig so far, so order counts: a parent comes
 * before its children, a piece before the tracks that move it, and a clip before its alias. Sample
 * starts from the setup poses and lays the clip's tracks over them with the same Apply that read
 * the setup.
 */
#include "platform/skeleton/rig.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/parse.h"

namespace fern::platform {

namespace {

using Words = std::vector<std::string_view>;

Rig::Channel ReadChannel(std::string_view name) {
  const std::optional<Rig::Channel> channel = TryParseEnum<Rig::Channel>(name);
  if (!channel) throw ParseError(Format("unknown channel \"{0}\"", name));
  return *channel;
}

int ReadPieceName(const Rig& rig, std::string_view name) {
  const int index = rig.PieceIndex(name);
  if (index < 0) throw ParseError(Format("unknown piece \"{0}\"", name));
  return index;
}

// Position and rotation add, scale multiplies and alpha replaces. A setup rotation of 10 with a
// track value of 5 gives 15, a scale of 2 with 0.5 gives 1, but an alpha of 0.5 with 0.8 gives
// 0.8.
void Apply(Rig::Pose& pose, Rig::Channel channel, float value) {
  switch (channel) {
    case Rig::Channel::x: pose.position.x += value; break;
    case Rig::Channel::y: pose.position.y += value; break;
    case Rig::Channel::rotate: pose.rotation += value; break;
    case Rig::Channel::scale: pose.scale *= value; break;
    case Rig::Channel::sx: pose.scale.x *= value; break;
    case Rig::Channel::sy: pose.scale.y *= value; break;
    case Rig::Channel::alpha: pose.alpha = value; break;
  }
}

void ReadPiece(Rig& rig, const Words& words) {
  Rig::Piece piece;
  piece.name = words[1];
  for (size_t i = 2; i < words.size(); ++i) {
    const Words option = Split(words[i], '=');
    if (option.size() != 2) throw ParseError(Format("\"{0}\" is not name=value", words[i]));
    if (option[0] == "picture") {
      piece.picture = option[1];
    } else if (option[0] == "parent") {
      piece.parent = ReadPieceName(rig, option[1]);
    } else {
      Apply(piece.setup, ReadChannel(option[0]), ParseFloat(option[1]));
    }
  }
  if (piece.picture.empty()) throw ParseError("a piece needs a picture");
  // Added last, so a piece cannot be its own parent, and a parent has a lower index than its
  // children.
  rig.pieces.push_back(piece);
}

void ReadTrack(Rig& rig, const Words& words) {
  if (rig.clips.empty() || words.size() < 3) throw ParseError("expected names, piece, clip, alias or a clip's track");
  Rig::Track track{ReadPieceName(rig, words[0]), ReadChannel(words[1]), {}};
  const int keyCount = Count(words) - 2;
  for (int i = 0; i < keyCount; ++i) {
    const Words key = Split(words[i + 2], ':');
    // Keys without a time are spread evenly: five of them stand at 0, 0.25, 0.5, 0.75 and 1, a
    // single one at 0.
    const float at = key.size() > 1 ? ParseFloat(key[0]) : static_cast<float>(i) / std::max(1, keyCount - 1);
    // Equal times are allowed and make a jump.
    if (i > 0 && at < track.keys.back().at) throw ParseError("the keys are out of order");
    track.keys.push_back({at, ParseFloat(key.back())});
  }
  // After an alias line this is the alias, whose copied tracks can grow without touching the
  // original.
  rig.clips.back().tracks.push_back(track);
}

void ReadLine(Rig& rig, const Words& words) {
  if (words[0] == "names") {
    rig.namePatterns.insert(rig.namePatterns.end(), words.begin() + 1, words.end());
  } else if (words[0] == "piece" && words.size() > 1) {
    ReadPiece(rig, words);
  } else if (words[0] == "clip" && words.size() == 3) {
    rig.clips.push_back({std::string(words[1]), ParseFloat(words[2]), {}});
    if (rig.clips.back().duration <= 0) throw ParseError("a clip must last some time");
  } else if (words[0] == "alias" && words.size() == 3) {
    const Rig::Clip* original = rig.FindClip(words[2]);
    if (!original) throw ParseError(Format("unknown clip \"{0}\"", words[2]));
    // The copies are made before push_back can move the clips, so `original` is still valid when
    // read.
    rig.clips.push_back({std::string(words[1]), original->duration, original->tracks});
  } else {
    ReadTrack(rig, words);
  }
}

float ValueAt(const std::vector<Rig::Key>& keys, float fraction) {
  // Finds the first key after the fraction. Outside the keys the nearest value holds. There must
  // be at least one key, which ReadTrack ensures.
  const auto next = std::ranges::upper_bound(keys, fraction, {}, &Rig::Key::at);
  if (next == keys.begin()) return next->value;
  const Rig::Key& previous = *(next - 1);
  if (next == keys.end()) return previous.value;
  const float t = InverseLerp(previous.at, next->at, fraction);
  // Eases in and out: a quarter of the way from 0 to 10, the weight becomes 0.15625 and the value
  // 1.5625.
  return Lerp(previous.value, next->value, t * t * (3 - 2 * t));
}

}  // namespace

Ptr<Rig> Rig::Parse(std::string_view source, std::string_view fileName) {
  const Ptr<Rig> rig = Make<Rig>();
  int lineNumber = 0;
  for (const std::string_view line : Split(source, '\n')) {
    ++lineNumber;
    const Words words = SplitNonEmpty(Trim(line.substr(0, line.find('#'))), ' ');
    try {
      if (!words.empty()) ReadLine(*rig, words);
    } catch (const ParseError& error) {
      throw ParseError(Format("{0}:{1}: {2}", fileName, lineNumber, error.what()));
    }
  }
  return rig;
}

const Rig::Clip* Rig::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

int Rig::PieceIndex(std::string_view name) const {
  const auto found = std::ranges::find(pieces, name, &Piece::name);
  return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

std::vector<Rig::Pose> Rig::Sample(const Clip* clip, float fraction) const {
  std::vector<Pose> poses;
  poses.reserve(pieces.size());
  for (const Piece& piece : pieces) poses.push_back(piece.setup);
  if (!clip) return poses;
  for (const Track& track : clip->tracks) Apply(poses[track.piece], track.channel, ValueAt(track.keys, fraction));
  return poses;
}

}  // namespace fern::platform
