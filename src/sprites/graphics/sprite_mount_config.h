#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/geometry.h"
#include "base/object.h"
#include "sprites/graphics/sprite_mount_data.h"

namespace fern {

// The named points and measures of every picture. Pictures are found in any letter case; mount names must be exact.
class SpriteMountConfig : public Object {
 public:
  // Reads the packed file; throws for a damaged one.
  void LoadData(std::string_view bytes);
  // Takes in one record, over any earlier one of its name.
  void Analysis(std::string_view byteData);

  // Null when there is none.
  const SpriteMountData* GetData(std::string_view fileName) const;
  // The last mount of that name, or zero.
  Vec3 GetSpriteMount(std::string_view name, std::string_view mountName) const;
  // The first mount of that name.
  std::optional<Vec3> TryGetSpriteMount(std::string_view name, std::string_view mountName) const;

 private:
  std::unordered_map<std::string, SpriteMountData> spriteMountDic;
};

}  // namespace fern
