/*
 * Turns authored text into typed values and holds the list of fields that a Describe call
 * produces. The header's Codec picks a reader by type, and an entry made from a value carries a
 * raw pointer to it beside the functions that read, copy or bind it. Because of those pointers, a
 * Fields must not be used after the object that filled it is gone. Cloning pairs two such lists by
 * position and sends references through CloneMap.
 */
#include "platform/scene/fields.h"

#include <span>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/assets/asset_store.h"

namespace fern::platform {
namespace {

// One number stands for the first `least` of them.
void ReadNumbers(const FieldSource& source, std::span<float> numbers, size_t least) {
  const std::vector<std::string_view> pieces = Split(source.Text(), ',');
  // A list of no pieces fails here too, so the modulo below never divides by zero.
  if (pieces.size() > numbers.size() || (pieces.size() != 1 && pieces.size() < least)) {
    throw ParseError(Format("\"{0}\" is not {1} numbers", source.Text(), numbers.size()));
  }
  // For a Vec2, "5" is one piece, and i % 1 gives it to both x and y.
  for (size_t i = 0; i < std::max(least, pieces.size()); ++i) numbers[i] = ParseFloat(pieces[i % pieces.size()]);
}

}  // namespace

Object* CloneMap::Map(Object* original) const {
  // Null is never a key, since Add takes references, so a null reference stays null in the copy.
  const auto found = copies.find(original);
  return found == copies.end() ? original : found->second;
}

void ReadField(const FieldSource& source, bool& value) { value = ParseBool(source.Text()); }
void ReadField(const FieldSource& source, int& value) { value = ParseInt(source.Text()); }
void ReadField(const FieldSource& source, int64_t& value) { value = ParseLong(source.Text()); }
void ReadField(const FieldSource& source, float& value) { value = ParseFloat(source.Text()); }
void ReadField(const FieldSource& source, std::string& value) { value = source.Text(); }

void ReadField(const FieldSource& source, Vec2& value) {
  float numbers[2] = {};
  ReadNumbers(source, numbers, 2);
  value = {numbers[0], numbers[1]};
}

void ReadField(const FieldSource& source, Vec3& value) {
  // The third slot starts with the present z, because ReadNumbers writes only the first two for
  // "1,2" or "5".
  float numbers[3] = {0, 0, value.z};
  ReadNumbers(source, numbers, 2);
  value = {numbers[0], numbers[1], numbers[2]};
}

void ReadField(const FieldSource& source, Vec4& value) {
  float numbers[4] = {};
  ReadNumbers(source, numbers, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadField(const FieldSource& source, Cell& value) {
  const std::vector<std::string_view> pieces = Split(source.Text(), ',');
  if (pieces.empty() || pieces.size() > 2) throw ParseError(Format("\"{0}\" is not 2 numbers", source.Text()));
  // With one piece, front and back are the same, so "3" gives {3, 3}.
  value = {ParseInt(pieces.front()), ParseInt(pieces.back())};
}

void ReadField(const FieldSource& source, Rect& value) {
  Vec4 numbers(0);
  ReadField(source, numbers);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadField(const FieldSource& source, Color& value) {
  const std::optional<Color> color = TryParseColor(source.Text());
  if (!color) throw ParseError(Format("\"{0}\" is no colour", source.Text()));
  value = *color;
}

int64_t field_detail::ReadEnum(const FieldSource& source, const EnumTable& names) {
  // Lets "top-left" match a member named TopLeft: the dash goes, and case is ignored below.
  const std::string wanted = ReplaceAll(source.Text(), "-", "");
  std::vector<std::string> known;
  for (const EnumTable::Member& member : names.Members()) {
    if (EqualsIgnoreCase(member.name, wanted)) return member.value;
    known.emplace_back(member.name);
  }
  throw ParseError(Format("\"{0}\" is none of {1}", source.Text(), Join(known, ", ")));
}

Ptr<Object> field_detail::ReadAsset(const FieldSource& source, const std::type_info& type) {
  // An empty text clears the field, while a name that finds nothing is an error.
  if (source.Text().empty()) return nullptr;
  Ptr<Object> asset = AssetStore::Load(type, source.Text());
  if (!asset) throw ParseError(Format("there is no {0} named \"{1}\"", TypeName(type), source.Text()));
  return asset;
}

void field_detail::ThrowNoComponent(const Node& node, const std::type_info& type) {
  throw ParseError(Format("the node {0} has no {1}", node.Path(), TypeName(type)));
}

void Fields::Setter(std::string_view name, const Action<const FieldSource&>& setter) {
  // This entry has no copy function, so CopyFrom passes over it; what the setter changes is copied
  // through the entries of those fields.
  Append(name, nullptr).setter = setter;
}

void Fields::Method(std::string_view name, const Action<>& method) {
  MethodWithText(name, Action<std::string_view>::Unowned([method](std::string_view) { method(); }));
}

void Fields::MethodWithText(std::string_view name, const Action<std::string_view>& method) {
  methods.emplace_back(name, method);
}

const Fields::Field* Fields::Find(std::string_view name) const {
  // Searched from the back: a subclass lists its base's fields first, so its own field wins over a
  // base field of the same name. The pointer holds only until another field is appended.
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    if (field->name == name) return &*field;
  }
  return nullptr;
}

Action<std::string_view> Fields::FindMethod(std::string_view name) const {
  for (const auto& [methodName, method] : methods) {
    if (methodName == name) return method;
  }
  return nullptr;
}

void Fields::CopyFrom(const Fields& original, const CloneMap& map) {
  // Entries are matched by index, not by name, and only the counts are compared. A Describe whose
  // order varied with the object's state would hand copy a pointer to the wrong type.
  if (fields.size() != original.fields.size()) throw ArgumentError("Describe must always list the same fields");
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].copy) fields[i].copy(fields[i].value, original.fields[i].value, map);
  }
}

Fields::Field& Fields::Append(std::string_view name, void* value) {
  constexpr size_t kUsualCount = 16;
  if (fields.empty()) fields.reserve(kUsualCount);
  Field& field = fields.emplace_back();
  // Only a view is kept, so the name's text must outlive this list, as a string literal does.
  field.name = name;
  field.value = value;
  return field;
}

}  // namespace fern::platform
