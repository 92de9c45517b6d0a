/*
 * Converts mount records to and from JSON. FromJson reads the outer keys, and the library calls
 * the from_json functions here for the nested items; ToJson goes the other way through to_json.
 * The key strings are the data format, "hight" included, so renaming a field must not change them,
 * and the reading and writing sides must match.
 */
#include "sprites/graphics/sprite_mount_data.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/format.h"

namespace fern {
namespace {

// An absent key, or a null one, keeps what the record had.
template <class T>
void Read(const nlohmann::json& object, const char* key, T& field) {
  const auto found = object.find(key);
  // Only absence and null are forgiven; a value of the wrong type throws, and FromJson turns that
  // into a ParseError.
  if (found != object.end() && !found->is_null()) found->get_to(field);
}

}  // namespace

void from_json(const nlohmann::json& json, SpriteMountItem& item) {
  Read(json, "mountName", item.mountName);
  Read(json, "scale", item.scale);
  Read(json, "offsetX", item.offsetX);
  Read(json, "offsetY", item.offsetY);
}

void to_json(nlohmann::json& json, const SpriteMountItem& item) {
  json = {{"mountName", item.mountName}, {"scale", item.scale}, {"offsetX", item.offsetX}, {"offsetY", item.offsetY}};
}

void from_json(const nlohmann::json& json, SpriteBoundsItem& item) {
  Read(json, "manual", item.manual);
  Read(json, "width", item.width);
  Read(json, "hight", item.hight);
  Read(json, "pivotX", item.pivotX);
  Read(json, "pivotY", item.pivotY);
  Read(json, "offsetPivotX", item.offsetPivotX);
  Read(json, "offsetPivotY", item.offsetPivotY);
  Read(json, "scale", item.scale);
}

void to_json(nlohmann::json& json, const SpriteBoundsItem& item) {
  json = {{"manual", item.manual},
          {"width", item.width},
          {"hight", item.hight},
          {"pivotX", item.pivotX},
          {"pivotY", item.pivotY},
          {"offsetPivotX", item.offsetPivotX},
          {"offsetPivotY", item.offsetPivotY},
          {"scale", item.scale}};
}

SpriteMountData SpriteMountData::FromJson(std::string_view text) {
  SpriteMountData record;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    // Text such as "[]" is valid JSON and would get past the parser, so it is refused by hand.
    if (!json.is_object()) throw ParseError("A sprite mount record is not an object");
    Read(json, "fileName", record.fileName);
    // Each element starts from a default SpriteMountItem, so one without a "scale" key gets 0.1.
    Read(json, "mountList", record.mountList);
    Read(json, "spriteBoundsItem", record.spriteBoundsItem);
  } catch (const nlohmann::json::exception& error) {
    // Callers then have a single error type to catch, whether the syntax or a field's type was
    // wrong.
    throw ParseError(Format("A sprite mount record is malformed: {0}", error.what()));
  }
  return record;
}

std::string SpriteMountData::ToJson() const {
  return nlohmann::json{{"fileName", fileName}, {"mountList", mountList}, {"spriteBoundsItem", spriteBoundsItem}}
      .dump();
}

const SpriteMountItem* SpriteMountData::FindMount(std::string_view mountName) const {
  // A mount whose name was absent from the JSON has an empty name, and would otherwise match.
  if (mountName.empty()) return nullptr;
  for (const SpriteMountItem& item : mountList) {
    // Points into mountList, so it is valid only while the record lives and its list is unchanged.
    if (item.mountName == mountName) return &item;
  }
  return nullptr;
}

}  // namespace fern
