#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "sprites/graphics/skeletal/spine_res_data.h"

namespace fern {

namespace platform {
class Node;
class Picture;
}  // namespace platform

enum class SpriteMountImageType { IMAGE, SPINE };

// What stands on an authoring bench: a picture or a figure.
struct SpriteMountInfo {
  int64_t _type = 0;  // a GAMEOBJECT_ value
  SpriteMountImageType _imageType = SpriteMountImageType::IMAGE;
  int _direction = 1;  // as the sprite table's "Direction"
  std::string _resName;
};

// Finds the picture or figure of a sprite from its rows, for the authoring tools.
struct SpriteMountTableData {
  static constexpr int SPRITE_DIRECTION_UP = 0;
  static constexpr int SPRITE_DIRECTION_DOWN = 1;
  static constexpr int SPRITE_DIRECTION_LEFT = 2;
  static constexpr int SPRITE_DIRECTION_RIGHT = 3;
  static constexpr int SPRITE_DIRECTION_LEFTUP = 4;
  static constexpr int SPRITE_DIRECTION_RIGHTUP = 5;
  static constexpr int SPRITE_DIRECTION_LEFTDOWN = 6;
  static constexpr int SPRITE_DIRECTION_RIGHTDOWN = 7;

  void Init(int tableId, std::string_view skin) { Sprite(tableId, skin); }
  // A creature's skin is the column to take its figure from; empty for "Res".
  void Sprite(int tableId, std::string_view skin);
  static std::string ResName(int tableId, int64_t type, std::string_view skin);

  // The skeleton that shows a facing; none where the figure has no side for it.
  std::optional<SpineResData> GetResourceData(int dir) const;
  static std::optional<SpineResData> SpineDoubleDirResName(std::string_view resName, int dir);
  static std::optional<SpineResData> SpineResName(std::string_view resName, int dir);

  SpriteMountInfo _spriteMountInfo;
};

// The game's picture of that name, for a bench; none for a name with a folder, which is not one of the game's.
Ptr<platform::Picture> BenchPicture(std::string_view name);

// Shows the bench's picture or figure.
class ISpriteGraphController {
 public:
  virtual ~ISpriteGraphController() = default;
  virtual void ShowImage() = 0;
  virtual void Play(int direction, std::string_view animationName, bool isLoop) = 0;
  virtual void ShowTable(int dir) = 0;
};

// One way of showing what is on the bench.
class ISpriteMountGraph {
 public:
  virtual ~ISpriteMountGraph() = default;
  virtual void Show(const Ref<platform::Node>& parent, const SpriteMountTableData& tableData, int dir) = 0;
  virtual void Play(std::string_view animation, bool isloop) = 0;
};

}  // namespace fern
