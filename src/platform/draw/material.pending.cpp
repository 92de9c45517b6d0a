#include "platform/draw/material.h"

namespace fern {

platform::Material::Material(std::string_view) {}

}  // namespace fern
