#pragma once

#include "platform/widgets/graphic.h"

namespace fern::platform {

class Picture;

// How a picture covers its rect. Auto slices a picture that has a border, and stretches any other.
enum class ImageMode { Auto, Stretch, Sliced, Tiled, Contain };
FERN_ENUM_NAMES(ImageMode, Auto, Stretch, Sliced, Tiled, Contain)

// Where a partly filled image begins. Radial runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
FERN_ENUM_NAMES(FillFrom, Left, Right, Bottom, Top, Radial)

// Shows a picture, or plain colour when it has none.
class Image : public Graphic {
 public:
  const Ptr<Picture>& Sprite() const { return sprite; }
  void SetSprite(const Ptr<Picture>& value);
  void SetMode(ImageMode value) { mode = value; }
  // Gives the rect the picture's size in pixels.
  void SetNativeSize();
  // The share of the image that shows, from 0 to 1.
  void SetFillAmount(float value);
  void SetFillFrom(FillFrom value) { fillFrom = value; }

  std::optional<float> PreferredSize(Axis axis) const override;
  void Describe(Fields& fields) override;

 protected:
  void Draw(DrawList& list, Color tint, const Look& look) override;

 private:
  Rect Area() const;
  void DrawWhole(DrawList& list, Color tint, const Look& look) const;
  void DrawSector(DrawList& list, Color tint, const Look& look) const;

  Ptr<Picture> sprite;
  ImageMode mode = ImageMode::Auto;
  float borderScale = 1;
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
};

}  // namespace fern::platform
