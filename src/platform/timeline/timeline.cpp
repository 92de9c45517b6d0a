/*
 * Turns timeline XML into a Timeline, throwing ParseError for unknown tags, bad times, overlapping
 * clips or repeated track names. Parse loads the text and hands its root to Read, which gathers
 * signals and tracks and settles the length. ReadTrack reads a track's kind before its clips,
 * because the kind decides which attributes ReadSection accepts. Markers and clips are put in
 * order of time as they are read, so that a player can search them by bisection.
 */
#include "platform/timeline/timeline.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"

namespace fern::platform {
namespace {

double ReadTime(const pugi::xml_node& element, const char* attribute) {
  const pugi::xml_attribute value = element.attribute(attribute);
  if (!value) throw ParseError(Format("<{0}> has no '{1}'", element.name(), attribute));
  const double time = ParseDouble(value.value());
  // NaN must not get through: it compares false with everything and would upset the sorted inserts
  // and the overlap check.
  if (!std::isfinite(time) || time < 0) throw ParseError(Format("'{0}' is no time", value.value()));
  return time;
}

void CheckKnown(const pugi::xml_node& element, std::initializer_list<std::string_view> known) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (std::ranges::find(known, std::string_view(attribute.name())) == known.end()) {
      throw ParseError(Format("<{0}> has no attribute '{1}'", element.name(), attribute.name()));
    }
  }
}

// After everything at the same time or earlier, so that equal times keep their written order.
template <class Item>
void InsertByTime(std::vector<Item>& items, Item item, double Item::* time) {
  // The upper bound is the first item that is later: a second item at 2 among 1, 2, 3 goes in just
  // before the 3.
  const auto place = std::ranges::upper_bound(items, item.*time, {}, time);
  items.insert(place, std::move(item));
}

Timeline::Section ReadSection(const pugi::xml_node& element, const Timeline::Track& track) {
  Timeline::Section section;
  section.start = ReadTime(element, "start");
  section.end = ReadTime(element, "end");
  if (section.end <= section.start) {
    throw ParseError(Format("a clip of the track '{0}' ends at {1}, not after its start", track.name, section.end));
  }
  // An animation clip takes "clip" and "loop" besides its times, and an activation clip takes
  // nothing more. For a custom kind the rest goes into the settings unchecked, to be judged by the
  // kind's factory.
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "start" || name == "end") continue;
    if (track.kind == Timeline::kAnimation && name == "clip") {
      section.clip = attribute.value();
    } else if (track.kind == Timeline::kAnimation && name == "loop") {
      section.loop = ParseBool(attribute.value());
    } else if (track.kind == Timeline::kAnimation || track.kind == Timeline::kActivation) {
      throw ParseError(Format("a clip of the {0} track '{1}' has no attribute '{2}'", track.kind, track.name, name));
    } else {
      section.settings.Set(std::string(name), attribute.value());
    }
  }
  if (track.kind == Timeline::kAnimation && section.clip.empty()) {
    throw ParseError(Format("a clip of the animation track '{0}' names no clip", track.name));
  }
  return section;
}

Timeline::Track ReadTrack(const pugi::xml_node& element) {
  CheckKnown(element, {"name", "kind", "bind"});
  Timeline::Track track;
  track.name = element.attribute("name").value();
  track.kind = element.attribute("kind").value();
  track.bind = element.attribute("bind").value();
  if (track.name.empty()) throw ParseError("a <track> has no name");
  if (track.kind.empty()) throw ParseError(Format("the track '{0}' has no kind", track.name));
  for (const pugi::xml_node child : element.children()) {
    // Skips comments and loose text between the elements.
    if (child.type() != pugi::node_element) continue;
    if (std::string_view(child.name()) != "clip") {
      throw ParseError(Format("the track '{0}' holds a <{1}>, not a <clip>", track.name, child.name()));
    }
    InsertByTime(track.sections, ReadSection(child, track), &Timeline::Section::start);
  }
  // The clips are sorted by start, so comparing neighbours finds any overlap. Clips of 1 to 3 and
  // 3 to 5 may touch; 1 to 3 and 2 to 4 throw.
  for (size_t i = 1; i < track.sections.size(); ++i) {
    if (track.sections[i].start < track.sections[i - 1].end) {
      throw ParseError(Format("two clips of the track '{0}' overlap at {1}", track.name, track.sections[i].start));
    }
  }
  return track;
}

}  // namespace

// In a timeline of length 5, a clip of 1 to 3 leaves the moment 3 to its successor, while one of 3
// to 5 still covers 5, so that the final state stays shown. With a length of 6 it would not cover
// 5.
bool Timeline::Section::Covers(double time, double timelineLength) const {
  return (time >= start && time < end) || (time == end && end == timelineLength);
}

Ptr<Timeline> Timeline::Read(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "timeline") {
    throw ParseError(Format("<{0}> is no <timeline>", element.name()));
  }
  CheckKnown(element, {"name", "length"});
  Ptr<Timeline> timeline = Make<Timeline>();
  timeline->name = element.attribute("name").value();
  if (timeline->name.empty()) throw ParseError("a <timeline> has no name");
  double last = 0;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view tag = child.name();
    if (tag == "signal") {
      CheckKnown(child, {"time", "id"});
      if (!child.attribute("id")) throw ParseError("a <signal> has no id");
      const Marker marker{ReadTime(child, "time"), ParseInt(child.attribute("id").value())};
      InsertByTime(timeline->markers, marker, &Marker::time);
      last = std::max(last, marker.time);
    } else if (tag == "track") {
      Track track = ReadTrack(child);
      if (timeline->FindTrack(track.name)) throw ParseError(Format("there are two tracks named '{0}'", track.name));
      // Sorted clips that do not overlap also end in order, so the last one has the latest end.
      if (!track.sections.empty()) last = std::max(last, track.sections.back().end);
      timeline->tracks.push_back(std::move(track));
    } else {
      throw ParseError(Format("a <timeline> holds a <{0}>", tag));
    }
  }
  // Without a length, the timeline ends with its last marker or clip: a signal at 4 and a clip
  // until 6 give 6. A written length may leave an empty tail but may not cut anything off.
  timeline->length = element.attribute("length") ? ReadTime(element, "length") : last;
  if (timeline->length < last) {
    throw ParseError(Format("the timeline '{0}' is {1} s long, but holds something at {2} s", timeline->name,
                            timeline->length, last));
  }
  return timeline;
}

Ptr<Timeline> Timeline::Parse(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw ParseError(Format("the timeline is no XML: {0}", result.description()));
  return Read(document.document_element());
}

const Timeline::Track* Timeline::FindTrack(std::string_view trackName) const {
  for (const Track& track : tracks) {
    if (track.name == trackName) return &track;
  }
  return nullptr;
}

}  // namespace fern::platform
