/*
 * Keeps the names of an atlas's pictures rather than the pictures. A lookup checks the name
 * against that set and only then asks Picture for it.
 */
#include "platform/draw/atlas.h"

#include <utility>

#include "platform/assets/asset_store.h"
#include "platform/draw/picture.h"

namespace fern::platform {

Atlas::Atlas(std::string atlasName, const std::vector<std::string>& pictureNames) : name(std::move(atlasName)) {
  for (const std::string& picture : pictureNames) pictures.Add(picture);
}

Ptr<Atlas> Atlas::Find(std::string_view name) { return AssetStore::Load<Atlas>(name); }

Ptr<Picture> Atlas::GetPicture(std::string_view pictureName) const {
  // A picture that exists but is not listed in this atlas gives null.
  return pictures.Contains(pictureName) ? Picture::Find(pictureName) : nullptr;
}

}  // namespace fern::platform
