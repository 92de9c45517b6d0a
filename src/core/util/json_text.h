#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "base/geometry.h"

namespace fern {

// A JSON value as plain text: a string without its quotes, anything else as it is written. The web service sends
// numbers in either form.
std::string JsonText(const nlohmann::json& value);

// Vectors as objects of "x", "y" and "z".
namespace JsonVector {

std::string ToJson(Vec2 vector);
std::string ToJson(Vec3 vector);
// Both throw when a member is missing or is not a number.
Vec3 GetVector3(const nlohmann::json& value);
Cell GetVector2Int(const nlohmann::json& value);

}  // namespace JsonVector
}  // namespace fern
