#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "base/text.h"
#include "cloudstore/tree/nvs_json.h"

namespace fern {

class NVSNode;

// Converts between trees and JSON. An empty node gives an absent text, and null gives an empty node.
class NVSJsonSerializer {
 public:
  static constexpr std::string_view NVSArrayKey = "[]";

  // The stored form, in which array items keep their names.
  static OptionalText Node2NVSJson(const Ptr<NVSNode>& node);
  static Ptr<NVSNode> NVSJsonObject2Node(std::string_view name, const NVSJsonValue& value);

  // The plain form, with ordinary JSON arrays.
  static OptionalText Node2Json(const Ptr<NVSNode>& node);
  static Ptr<NVSNode> Json2Node(std::string_view name, MaybeText text);

  // Compact JSON text of any value.
  static std::string ToJsonText(const NVSJsonValue& value);
};

}  // namespace fern
