#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace pugi {
class xml_node;
}

namespace fern::platform {

// An authored sequence over time: signal markers that carry an integer id, and tracks bound to nodes by path. The
// player is TimelinePlayer; the format is in docs/widgets.md.
class Timeline : public Object {
 public:
  // What a track drives. Any kind other than these two is a custom one, made by TimelineKinds.
  static constexpr std::string_view kAnimation = "animation";    // samples named clips on its node
  static constexpr std::string_view kActivation = "activation";  // its node is active while a clip covers the time

  struct Marker {
    double time = 0;
    int id = 0;
  };
  struct Section {
    // Covers start <= time < end; the last moment of the timeline too, when it ends there.
    bool Covers(double time, double timelineLength) const;

    double start = 0;
    double end = 0;
    std::string clip;   // of an animation track: the clip it samples, from its start
    bool loop = false;  // of an animation track: the clip repeats until the section ends
    // Every other attribute, as written, for a custom kind.
    OrderedMap<std::string, std::string> settings;
  };
  struct Track {
    std::string name;  // unique in its timeline, so that it can be bound again
    std::string kind;
    std::string bind;               // a path below the player's node; empty for the node itself
    std::vector<Section> sections;  // by start, never overlapping
  };

  // Both throw ParseError for a malformed timeline. Custom kinds are not checked here (see TimelineKinds).
  static Ptr<Timeline> Read(const pugi::xml_node& element);
  static Ptr<Timeline> Parse(std::string_view xml);

  const Track* FindTrack(std::string_view trackName) const;

  std::string name;
  double length = 0;
  std::vector<Marker> markers;  // by time; markers at one time keep their written order
  std::vector<Track> tracks;
};

}  // namespace fern::platform
