#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern::platform {

// The pieces of a kind of skeleton and the clips that move them; shared by every skeleton of that kind.
class Rig : public Object {
 public:
  // Stands for the picture of the skeleton itself.
  static constexpr std::string_view kOwnPicture = "*";

  // A piece's place against its parent, in pixels and degrees.
  struct Pose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
  };
  struct Piece {
    std::string name;
    std::string picture;
    int parent = -1;
    Pose setup;
  };
  enum class Channel { x, y, rotate, scale, sx, sy, alpha };
  struct Key {
    float at = 0;  // a fraction of the clip
    float value = 0;
  };
  struct Track {
    int piece = 0;
    Channel channel = Channel::x;
    std::vector<Key> keys;
  };
  struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
  };

  // Throws ParseError, naming the file and the line.
  static Ptr<Rig> Parse(std::string_view source, std::string_view fileName);

  const Clip* FindClip(std::string_view name) const;
  // -1 when there is no such piece.
  int PieceIndex(std::string_view name) const;
  // Every piece's pose this far through the clip; the setup pose when there is no clip.
  std::vector<Pose> Sample(const Clip* clip, float fraction) const;

  std::vector<std::string> namePatterns;
  std::vector<Piece> pieces;
  std::vector<Clip> clips;
};

FERN_ENUM_NAMES(Rig::Channel, x, y, rotate, scale, sx, sy, alpha)

}  // namespace fern::platform
