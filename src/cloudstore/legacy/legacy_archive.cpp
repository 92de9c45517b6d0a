/*
 * Converts legacy archives to and from a JSON list whose entries hold an archiveId and an
 * archiveData object with tables, map and paths. ListFromJson and ListToJson spell out the same
 * member names, so a change to one needs the same change in the other. Reading is all or nothing:
 * one malformed entry throws, and the archives parsed before it are dropped.
 */
#include "cloudstore/legacy/legacy_archive.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "cloudstore/tree/nvs_json_serializer.h"

namespace fern {
namespace {

const NVSJsonValue& AsList(const NVSJsonValue& value) {
  if (!value.is_array()) throw ParseError("the legacy archive lacks a list");
  return value;
}

// A null reads as an empty text, while a missing member or a value that is not a string throws.
std::string TextOf(const NVSJsonValue& item, const char* member) {
  const NVSJsonValue& value = item.at(member);
  return value.is_null() ? "" : value.get<std::string>();
}

LegacyArchive::Pairs ReadPairs(const NVSJsonValue& list, const char* first, const char* second) {
  LegacyArchive::Pairs pairs;
  for (const NVSJsonValue& item : AsList(list)) pairs.emplace_back(TextOf(item, first), TextOf(item, second));
  return pairs;
}

NVSJsonValue WritePairs(const LegacyArchive::Pairs& pairs, const char* first, const char* second) {
  NVSJsonValue list = NVSJsonValue::array();
  // With the member names "key" and "value", the pair (a, b) becomes {"key": "a", "value": "b"}.
  // Order and duplicates are kept.
  for (const auto& pair : pairs) list.push_back({{first, pair.first}, {second, pair.second}});
  return list;
}

}  // namespace

std::vector<LegacyArchive> LegacyArchive::ListFromJson(std::string_view text) {
  const NVSJsonValue list = NVSJSON::ParseStrict(text);
  std::vector<LegacyArchive> archives;
  for (const NVSJsonValue& entry : AsList(list)) {
    const NVSJsonValue& data = entry.at("archiveData");
    // The reference holds only until the next emplace_back, which may move the elements.
    LegacyArchive& archive = archives.emplace_back();
    archive.archiveId = TextOf(entry, "archiveId");
    archive.tables = ReadPairs(data.at("tables"), "tableName", "tableData");
    archive.map = ReadPairs(data.at("map"), "key", "value");
    for (const NVSJsonValue& item : AsList(data.at("paths"))) archive.paths.push_back(TextOf(item, "path"));
  }
  return archives;
}

std::string LegacyArchive::ListToJson(const std::vector<LegacyArchive>& archives) {
  NVSJsonValue list = NVSJsonValue::array();
  for (const LegacyArchive& archive : archives) {
    NVSJsonValue data = {{"tables", WritePairs(archive.tables, "tableName", "tableData")},
                         {"map", WritePairs(archive.map, "key", "value")},
                         {"paths", NVSJsonValue::array()}};
    for (const std::string& path : archive.paths) data["paths"].push_back({{"path", path}});
    list.push_back({{"archiveId", archive.archiveId}, {"archiveData", std::move(data)}});
  }
  return NVSJsonSerializer::ToJsonText(list);
}

}  // namespace fern
