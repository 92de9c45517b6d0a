#pragma once

#include <optional>

#include "base/color.h"
#include "base/enums.h"
#include "platform/draw/affine.h"
#include "platform/draw/renderer.h"

namespace fern::platform {

class Picture;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
FERN_ENUM_NAMES(SpriteDrawMode, Simple, Sliced, Tiled)

// Shows a picture in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  const Ptr<Picture>& GetPicture() const { return picture; }
  void SetPicture(const Ptr<Picture>& value);
  SpriteDrawMode DrawMode() const { return drawMode; }
  void SetDrawMode(SpriteDrawMode value);
  // In units. It counts when sliced or tiled, and is the picture's own until set.
  Vec2 Size() const;
  void SetSize(Vec2 value);
  // Mirrors about the pivot.
  bool FlipX() const { return flipX; }
  bool FlipY() const { return flipY; }

  Rect LocalBounds() const override;
  // Whether what it draws shows at this point of the world: a simple picture is asked for the opacity of its pixel
  // there; a sliced, tiled or shaped one shows over all its area.
  bool ShowsAt(Vec2 worldPoint) const;
  void Draw(DrawList& list) override;

  Color color;

 private:
  Rect Area() const;
  Affine Mirror() const;
  void DrawShape(DrawList& list) const;

  Ptr<Picture> picture;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;
};

}  // namespace fern::platform
