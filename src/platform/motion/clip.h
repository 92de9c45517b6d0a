#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "base/geometry.h"
#include "base/object.h"
#include "platform/motion/ease.h"

namespace pugi {
class xml_node;
}

namespace fern::platform {

// What a track of a clip drives.
enum class ClipProperty { Position, X, Y, Offset, Scale, Rotation, Alpha, Color, Active, Size, Fill };
FERN_ENUM_NAMES(ClipProperty, Position, X, Y, Offset, Scale, Rotation, Alpha, Color, Active, Size, Fill)

// An authored animation: keyed values for nodes, and events at given times (see docs/widgets.md).
class Clip : public Object {
 public:
  struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Linear;  // of the way to this key
  };
  struct Track {
    Vec4 ValueAt(float time) const;

    std::string node;
    ClipProperty property = ClipProperty::Position;
    std::vector<Key> keys;  // by time, never empty
  };
  struct Cue {
    float time = 0;
    std::string name;
    std::string argument;
  };

  // Both throw ParseError for a malformed clip.
  static Ptr<Clip> Read(const pugi::xml_node& element);
  static Ptr<Clip> Parse(std::string_view xml);

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> events;  // by time
};

}  // namespace fern::platform
