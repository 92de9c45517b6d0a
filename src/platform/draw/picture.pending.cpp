/*
 * Finds no picture, whatever the name: the result is null.
 */
#include "platform/draw/picture.h"

namespace fern {

Ptr<platform::Picture> platform::Picture::Find(std::string_view) { return nullptr; }

}  // namespace fern
