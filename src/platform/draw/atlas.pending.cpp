#include "platform/draw/atlas.h"

namespace fern {

Ptr<platform::Picture> platform::Atlas::GetPicture(std::string_view) const { return nullptr; }

}  // namespace fern
