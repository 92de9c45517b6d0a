/*
 * Converts between node trees and two JSON forms: the stored one, where a list is an object with a
 * marker member, and the plain one with ordinary arrays. Reading recurses over parsed values and
 * builds nodes from the top down, and both forms make their leaves in MakeBasicNode. Stored text
 * is written by NVSJSON straight from the tree, while plain text is first built as a JSON value
 * and then dumped.
 */
#include "cloudstore/tree/nvs_json_serializer.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_object_node.h"

namespace fern {
namespace {

Ptr<NVSBasicNode> MakeBasicNode(std::string_view name, const NVSJsonValue& value) {
  if (value.is_number_integer()) return NVSBasicNode::Create(name, value.get<int64_t>());
  if (value.is_number_float()) return NVSBasicNode::Create(name, value.get<double>());
  if (value.is_string()) return NVSBasicNode::Create(name, value.get<std::string>());
  if (value.is_boolean()) return NVSBasicNode::Create(name, value.get<bool>());
  if (value.is_null()) return NVSBasicNode::Create(name, NVSValue());
  throw ParseError("basic node 只能接受基础类型的数据,包括int、long、double、float、string、bool、null");
}

bool isNVSArray(const NVSJsonValue& value) { return value.contains(NVSJsonSerializer::NVSArrayKey); }

Ptr<NVSNode> FromStoredForm(std::string_view name, const NVSJsonValue& value) {
  // A bare array also takes this way and makes MakeBasicNode throw, since lists in this form are
  // objects.
  if (!value.is_object()) return MakeBasicNode(name, value);

  const Ptr<NVSArrayNode> array = isNVSArray(value) ? NVSArrayNode::Create(name) : nullptr;
  // For a list both pointers hold the same node; for an object the first stays empty, which later
  // tells whether to sort.
  const Ptr<NVSCollectionNode> collection = array ? Ptr<NVSCollectionNode>(array) : NVSObjectNode::Create(name);
  for (const auto& [key, member] : value.get_ref<const NVSJsonValue::object_t&>()) {
    // The marker only tells the kind. Its name holds brackets, which SetName refuses, so a node
    // made from it would throw.
    if (key == NVSJsonSerializer::NVSArrayKey && !member.is_object()) continue;
    collection->InternalAppendNode(FromStoredForm(key, member));
  }
  if (array) array->Sort();
  return collection;
}

Ptr<NVSNode> FromPlainForm(std::string_view name, const NVSJsonValue& value) {
  if (value.is_array()) {
    const Ptr<NVSArrayNode> array = NVSArrayNode::Create(name);
    for (const NVSJsonValue& item : value) array->AppendNode(FromPlainForm("", item));
    return array;
  }
  if (value.is_object()) {
    const Ptr<NVSObjectNode> object = NVSObjectNode::Create(name);
    for (const auto& [key, member] : value.items()) object->AppendNode(FromPlainForm(key, member));
    return object;
  }
  return MakeBasicNode(name, value);
}

NVSJsonValue ToBasicValue(const NVSBasicNode& node) {
  const auto convert = []<class Held>(const Held& held) {
    if constexpr (std::is_same_v<Held, std::monostate>) {
      return NVSJsonValue();
    } else {
      return NVSJsonValue(held);
    }
  };
  return std::visit(convert, node.objectValue());
}

NVSJsonValue ToPlainForm(const Ptr<NVSNode>& node) {
  if (const auto array = node.As<NVSArrayNode>()) {
    NVSJsonValue list = NVSJsonValue::array();
    for (const Ptr<NVSNode>& item : array->InternalItems()) list.push_back(ToPlainForm(item));
    return list;
  }
  if (const auto object = node.As<NVSObjectNode>()) {
    NVSJsonValue members = NVSJsonValue::object();
    // Name() gives the new name of a child renamed in place, as the stored form does.
    for (const Ptr<NVSNode>& child : object->Items()) members[child->Name()] = ToPlainForm(child);
    return members;
  }
  return ToBasicValue(*node.Cast<NVSBasicNode>());
}

}  // namespace

OptionalText NVSJsonSerializer::Node2NVSJson(const Ptr<NVSNode>& node) {
  if (!node) return std::nullopt;
  return NVSJSON::Serialize(*node);
}

Ptr<NVSNode> NVSJsonSerializer::NVSJsonObject2Node(std::string_view name, const NVSJsonValue& value) {
  // An array at the top gives an empty node here instead of the exception that it causes further
  // down.
  return value.is_null() || value.is_array() ? nullptr : FromStoredForm(name, value);
}

OptionalText NVSJsonSerializer::Node2Json(const Ptr<NVSNode>& node) {
  if (!node) return std::nullopt;
  return ToJsonText(ToPlainForm(node));
}

Ptr<NVSNode> NVSJsonSerializer::Json2Node(std::string_view name, MaybeText text) {
  const NVSJsonValue value = NVSJSON::Deserialize(text);
  return value.is_null() ? nullptr : FromPlainForm(name, value);
}

std::string NVSJsonSerializer::ToJsonText(const NVSJsonValue& value) {
  // Malformed UTF-8 is replaced by U+FFFD, where the default handler would throw. A NaN or an
  // infinity is dumped as null, unlike in the stored form, which keeps its text.
  return value.dump(-1, ' ', /*ensure_ascii=*/true, NVSJsonValue::error_handler_t::replace);
}

}  // namespace fern
