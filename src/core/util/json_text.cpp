/*
 * Converts vectors to JSON objects and back. The getters turn each member into plain text with
 * JsonText and parse that, so 1.5 and "1.5" give the same float, while the writers emit plain
 * numbers.
 */
#include "core/util/json_text.h"

#include <nlohmann/json.hpp>

#include "base/parse.h"

namespace fern {

using nlohmann::json;

std::string JsonText(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::string JsonVector::ToJson(Vec2 vector) { return json{{"x", vector.x}, {"y", vector.y}}.dump(); }

std::string JsonVector::ToJson(Vec3 vector) { return json{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}.dump(); }

Vec3 JsonVector::GetVector3(const json& value) {
  return {ParseFloat(JsonText(value.at("x"))), ParseFloat(JsonText(value.at("y"))),
          ParseFloat(JsonText(value.at("z")))};
}

Cell JsonVector::GetVector2Int(const json& value) {
  return {ParseInt(JsonText(value.at("x"))), ParseInt(JsonText(value.at("y")))};
}

}  // namespace fern
