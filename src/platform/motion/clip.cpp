/*
 * Reads animation clips from XML and works out a track's value at a given time. Parse loads the
 * text and hands its root to Read, which sends each track to ReadTrack and each event to ReadCue,
 * and stretches the clip's length to reach them. Input that breaks the format throws ParseError,
 * so no half-read clip is returned.
 */
#include "platform/motion/clip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <pugixml.hpp>

#include "base/color.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/parse.h"

namespace fern::platform {
namespace {

// The time of an event that names none, until the clip's length is known.
constexpr float kAtTheEnd = std::numeric_limits<float>::infinity();

// A misspelt attribute is thus an error, where it would otherwise be passed over and its default
// used.
void CheckAttributes(const pugi::xml_node& element, std::initializer_list<std::string_view> known) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (Contains(known, std::string_view(attribute.name()))) continue;
    throw ParseError(Format("<{0}> has no attribute '{1}'", element.name(), attribute.name()));
  }
}

// Case doesn't matter. A missing attribute comes here as empty text, matches no name and throws,
// which makes a track's property compulsory.
template <class Enum>
Enum ReadName(std::string_view text, std::string_view what) {
  for (const Enum value : EnumValues<Enum>()) {
    if (EqualsIgnoreCase(EnumName(value), text)) return value;
  }
  throw ParseError(Format("unknown {0} '{1}'", what, text));
}

float ReadTime(std::string_view text) {
  const float time = ParseFloat(text);
  // Infinity must not get through, as it marks an event without a time, and NaN would pass the
  // test against 0 and upset the ordering by time.
  if (!std::isfinite(time) || time < 0) throw ParseError(Format("'{0}' is no time", text));
  return time;
}

Vec4 ReadValue(std::string_view text, ClipProperty property) {
  if (property == ClipProperty::Active) return Vec4(ParseBool(text) ? 1 : 0);
  if (property == ClipProperty::Color) {
    const std::optional<Color> color = TryParseColor(text);
    if (!color) throw ParseError(Format("'{0}' is no colour", text));
    return {color->r, color->g, color->b, color->a};
  }
  const std::vector<std::string_view> numbers = Split(text, ',');
  if (numbers.size() > 3) throw ParseError(Format("'{0}' has too many numbers", text));
  const float first = ParseFloat(numbers[0]);
  // A single number fills all the components, so "2" scales evenly, except for a rotation, where
  // "90" turns about z as (0, 0, 90).
  if (numbers.size() == 1) return property == ClipProperty::Rotation ? Vec4(0, 0, first, 0) : Vec4(first);
  // "3,4" is (3, 4, 0) as a position but (3, 4, 1) as a scale, which leaves the depth as it is.
  const float unwrittenZ = property == ClipProperty::Scale ? 1 : 0;
  return {first, ParseFloat(numbers[1]), numbers.size() == 3 ? ParseFloat(numbers[2]) : unwrittenZ, 0};
}

// "time: value" or "time: value ease".
Clip::Key ReadKey(std::string_view text, ClipProperty property, Ease ease) {
  const size_t colon = text.find(':');
  // Without a colon, npos + 1 wraps round to 0 and the whole text is split; the check below then
  // throws. Spaces part the value from its ease, so a value can't contain any.
  const std::vector<std::string_view> words = SplitNonEmpty(Trim(text.substr(colon + 1)), ' ');
  if (colon == text.npos || words.empty() || words.size() > 2) throw ParseError(Format("'{0}' is no key", Trim(text)));
  return {ReadTime(Trim(text.substr(0, colon))), ReadValue(words[0], property),
          words.size() == 2 ? ReadName<Ease>(words[1], "ease") : ease};
}

Clip::Track ReadTrack(const pugi::xml_node& element) {
  CheckAttributes(element, {"node", "property", "ease", "keys"});
  Clip::Track track;
  track.node = element.attribute("node").value();
  track.property = ReadName<ClipProperty>(element.attribute("property").value(), "property");
  const Ease ease = ReadName<Ease>(element.attribute("ease").as_string("Linear"), "ease");
  for (const std::string_view key : Split(element.attribute("keys").value(), ';')) {
    // Blank pieces are skipped, so a semicolon may follow the last key.
    if (!Trim(key).empty()) track.keys.push_back(ReadKey(key, track.property, ease));
  }
  if (track.keys.empty()) throw ParseError("a track needs keys");
  // Equal times pass: two keys at the same time make the value jump there, since ValueAt takes the
  // later one from that time on.
  if (!std::ranges::is_sorted(track.keys, {}, &Clip::Key::time)) throw ParseError("a track's keys are out of order");
  return track;
}

Clip::Cue ReadCue(const pugi::xml_node& element) {
  CheckAttributes(element, {"name", "time", "argument"});
  const pugi::xml_attribute time = element.attribute("time");
  Clip::Cue cue{time ? ReadTime(time.value()) : kAtTheEnd, element.attribute("name").value(),
                element.attribute("argument").value()};
  if (cue.name.empty()) throw ParseError("an event needs a name");
  return cue;
}

}  // namespace

Vec4 Clip::Track::ValueAt(float time) const {
  // The first key after the given time. Before the first key its value holds, and from the last
  // key on the last one's does. Keys must not be empty, which ReadTrack sees to.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || property == ClipProperty::Active) return last.value;
  // Here last.time <= time < next->time, so the span is never zero. With keys 10 at 0 s and 20 at
  // 2 s, a linear ease gives 12.5 at 0.5 s.
  return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

Ptr<Clip> Clip::Read(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "clip") throw ParseError(Format("<{0}> is no clip", element.name()));
  CheckAttributes(element, {"name", "length", "loop"});
  const Ptr<Clip> clip = Make<Clip>();
  clip->name = element.attribute("name").value();
  clip->loop = ParseBool(element.attribute("loop").as_string("false"));
  clip->length = ReadTime(element.attribute("length").as_string("0"));
  if (clip->name.empty()) throw ParseError("a clip needs a name");

  for (const pugi::xml_node child : element.children()) {
    const std::string_view kind = child.name();
    if (kind == "track") {
      // The keys are in order, so the last has the latest time. A written length is only ever
      // extended: length 1 with a key at 2 becomes 2.
      clip->length = std::max(clip->length, clip->tracks.emplace_back(ReadTrack(child)).keys.back().time);
    } else if (kind == "event") {
      const Cue cue = ReadCue(child);
      // Inserting after equal times keeps events of the same moment in their written order, and
      // those without a time at the end.
      clip->events.insert(std::ranges::upper_bound(clip->events, cue.time, {}, &Cue::time), cue);
      if (cue.time != kAtTheEnd) clip->length = std::max(clip->length, cue.time);
    } else {
      throw ParseError(Format("a clip holds tracks and events, not <{0}>", kind));
    }
  }
  if (clip->loop && clip->length <= 0) throw ParseError("a clip that loops needs a length");
  // Only now is the length final, so events without a time get it here. The others are within it
  // already, and the order holds.
  for (Cue& cue : clip->events) cue.time = std::min(cue.time, clip->length);
  return clip;
}

Ptr<Clip> Clip::Parse(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw ParseError(result.description());
  // The clip keeps its own copies of the strings, so it may outlive the document.
  return Read(document.document_element());
}

}  // namespace fern::platform
