#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fern {

// A named point of a picture, in units from its origin.
struct SpriteMountItem {
  std::string mountName;
  float scale = 0.1f;  // of its handle in the mount tool
  float offsetX = 0;
  float offsetY = 0;
};

// A picture's measures, by which it is fitted into a box.
struct SpriteBoundsItem {
  bool manual = false;
  // In pixels.
  int width = 0;
  int hight = 0;
  // As fractions of the size, from the bottom left.
  float pivotX = 0;
  float pivotY = 0;
  // A further shift, as fractions of the fitted size, and a further scale.
  float offsetPivotX = 0;
  float offsetPivotY = 0;
  float scale = 1;
};

// The mount points and measures of one picture or figure.
struct SpriteMountData {
  // An absent key keeps its default. Throws ParseError for anything that is no record.
  static SpriteMountData FromJson(std::string_view text);
  std::string ToJson() const;
  // The first of that name; null for none, or for the empty name.
  const SpriteMountItem* FindMount(std::string_view mountName) const;

  std::string fileName;
  std::vector<SpriteMountItem> mountList;
  SpriteBoundsItem spriteBoundsItem;
};

}  // namespace fern
