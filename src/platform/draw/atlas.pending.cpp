/*
 * Both lookups give null here, whatever name is asked for.
 */
#include "platform/draw/atlas.h"

namespace fern::platform {

Ptr<Atlas> Atlas::Find(std::string_view) { return nullptr; }

Ptr<Picture> Atlas::GetPicture(std::string_view) const { return nullptr; }

}  // namespace fern::platform
