#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

namespace fern {

class NVSNode;

// A JSON value whose objects keep their members' order.
using NVSJsonValue = nlohmann::ordered_json;

// The stored form of a tree: plain ASCII JSON in which an array is an object with the marker member "[]", so that its
// items keep their names. Numbers that JSON cannot express are stored as texts, which the typed reads convert back.
class NVSJSON {
 public:
  static std::string Serialize(const NVSNode& node);
  // The same, with room made at once for a text of about that size: a table's text is about as long as it was.
  static std::string Serialize(const NVSNode& node, size_t expectedSize);
  // The text of a table's root, shared with the items of its lists, which keep their texts in it.
  static std::shared_ptr<const std::string> SerializeTable(const NVSNode& root, size_t expectedSize);
  // Lenient: null for an empty text and for what is malformed. Throws ParseError when the text is cut short.
  static NVSJsonValue Deserialize(MaybeText text);
  // Null only for a table without content. A damaged one throws ParseError, lest it be saved or uploaded as empty.
  static NVSJsonValue ParseTable(std::string_view tableName, std::string_view json);
  // For text from outside: throws ParseError unless all of it is JSON.
  static NVSJsonValue ParseStrict(std::string_view text);

  // The value at a dotted path below `root`; null when the path leads nowhere.
  static const NVSJsonValue& At(const NVSJsonValue& root, std::string_view path);
  // The same, when the value is of that kind.
  static OptionalText TextAt(const NVSJsonValue& root, std::string_view path);
  static std::optional<int64_t> IntegerAt(const NVSJsonValue& root, std::string_view path);
};

}  // namespace fern
