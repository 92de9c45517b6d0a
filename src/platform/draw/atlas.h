#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_set.h"

namespace fern::platform {

class Picture;

// A named group of pictures.
class Atlas : public Object {
 public:
  Atlas(std::string atlasName, const std::vector<std::string>& pictureNames);

  // The packed atlas of this name, or none.
  static Ptr<Atlas> Find(std::string_view name);

  const std::string& Name() const { return name; }
  // None when the atlas has no such picture.
  Ptr<Picture> GetPicture(std::string_view pictureName) const;
  const OrderedSet<std::string>& PictureNames() const { return pictures; }

 private:
  std::string name;
  OrderedSet<std::string> pictures;
};

}  // namespace fern::platform
