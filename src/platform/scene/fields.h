#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "base/delegate.h"
#include "base/enums.h"
#include "base/geometry.h"
#include "platform/scene/node.h"

namespace fern::platform {

// Which copy stands for which original while a tree is cloned.
class CloneMap {
 public:
  void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
  // The copy of something inside the tree; anything else stands for itself.
  Object* Map(Object* original) const;

 private:
  std::unordered_map<const Object*, Object*> copies;
};

// One authored value: the text of an attribute, or a child element that spells out a record.
class FieldSource {
 public:
  virtual ~FieldSource() = default;

  virtual std::string_view Text() const = 0;
  // The node that the text names. Throws when there is none.
  virtual Node& FindNode() const = 0;
  // The same for a name that is only a piece of the text.
  virtual Node& FindNode(std::string_view path) const = 0;
  // The items of a list: the attribute's pieces between semicolons, or else this one element.
  virtual void ForEachItem(const Action<const FieldSource&>& read) const = 0;
  // Sets a record's fields from the element's attributes and children.
  virtual void ReadRecord(Fields& fields) const = 0;
  // False for the second and later elements that add to one list.
  virtual bool StartsList() const = 0;
};

// How one type is read from a template. Overload ReadField beside a type of your own to make it a field type.
// All throw ParseError for a text of the wrong form.
void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int& value);
void ReadField(const FieldSource& source, int64_t& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, std::string& value);
void ReadField(const FieldSource& source, Vec2& value);  // "x,y", or one number for both
void ReadField(const FieldSource& source, Vec3& value);  // z may be left out, and then stays as it is
void ReadField(const FieldSource& source, Vec4& value);
void ReadField(const FieldSource& source, Cell& value);
void ReadField(const FieldSource& source, Rect& value);
void ReadField(const FieldSource& source, Color& value);

namespace field_detail {

int64_t ReadEnum(const FieldSource& source, const EnumTable& names);
Ptr<Object> ReadAsset(const FieldSource& source, const std::type_info& type);
[[noreturn]] void ThrowNoComponent(const Node& node, const std::type_info& type);

template <class T>
concept Record = requires(T record, Fields& fields) { record.Describe(fields); };

template <class T>
Ref<T> Referent(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    return node.GetComponent<T>();
  }
}

// Reading and copying, by the shape of the type.
template <class T>
struct Codec {
  static void Read(const FieldSource& source, T& value);
  static void Copy(T& to, T& from, const CloneMap& map);
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const FieldSource& source, Ref<T>& value) {
    value = nullptr;
    if (source.Text().empty()) return;
    Node& node = source.FindNode();
    value = Referent<T>(node);
    if (!value) ThrowNoComponent(node, typeid(T));
  }
  static void Copy(Ref<T>& to, Ref<T>& from, const CloneMap& map) {
    to = dynamic_cast<T*>(map.Map(dynamic_cast<Object*>(from.Get())));
  }
  static void Bind(Ref<T>& value, Node& node) { value = Referent<T>(node); }
};

template <class T>
struct Codec<Ptr<T>> {
  static void Read(const FieldSource& source, Ptr<T>& value) { value = ReadAsset(source, typeid(T)).Cast<T>(); }
  static void Copy(Ptr<T>& to, Ptr<T>& from, const CloneMap&) { to = from; }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const FieldSource& source, std::optional<T>& value) { Codec<T>::Read(source, value.emplace()); }
  static void Copy(std::optional<T>& to, std::optional<T>& from, const CloneMap& map) {
    to.reset();
    if (from) Codec<T>::Copy(to.emplace(), *from, map);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const FieldSource& source, std::vector<T>& list) {
    if (source.StartsList()) list.clear();
    source.ForEachItem(Action<const FieldSource&>::Unowned(
        [&list](const FieldSource& item) { Codec<T>::Read(item, list.emplace_back()); }));
  }
  static void Copy(std::vector<T>& to, std::vector<T>& from, const CloneMap& map) {
    to.clear();
    for (T& item : from) Codec<T>::Copy(to.emplace_back(), item, map);
  }
};

}  // namespace field_detail

// The fields of one component or record, as its Describe lists them. The one list serves templates and clones:
//
//   void Chest::Describe(Fields& fields) {
//     fields("openSeconds", openSeconds);  // numbers, texts, vectors, colours, named enumerations
//     fields("lid", lid);                  // Ref<Node> or Ref<SomeComponent>: a node of the same template
//     fields("picture", picture);          // Ptr<SomeAsset>: an asset by name
//     fields("prizes", prizes);            // a vector or optional of any of these, or of records with a Describe
//     fields.Method("Open", {this, &Chest::Open});
//   }
class Fields {
 public:
  struct Field {
    std::string_view name;
    void* value = nullptr;
    void (*read)(const FieldSource& source, void* value) = nullptr;
    void (*copy)(void* to, void* from, const CloneMap& map) = nullptr;
    void (*bind)(void* value, Node& node) = nullptr;  // references only
    Action<const FieldSource&> setter;
  };

  template <class T>
  void operator()(std::string_view name, T& value) {
    using Codec = field_detail::Codec<T>;
    Field& field = Append(name, &value);
    field.read = [](const FieldSource& source, void* to) { Codec::Read(source, *static_cast<T*>(to)); };
    field.copy = [](void* to, void* from, const CloneMap& map) {
      Codec::Copy(*static_cast<T*>(to), *static_cast<T*>(from), map);
    };
    if constexpr (requires { &Codec::Bind; }) {
      field.bind = [](void* to, Node& node) { Codec::Bind(*static_cast<T*>(to), node); };
    }
  }
  // State that a clone takes over by plain assignment, and that no template sets.
  template <class T>
  void Copied(T& value) {
    Append({}, &value).copy = [](void* to, void* from, const CloneMap&) {
      *static_cast<T*>(to) = *static_cast<T*>(from);
    };
  }
  // A shorthand that only templates use, such as anchor="top-left". It sets fields that are listed themselves.
  void Setter(std::string_view name, const Action<const FieldSource&>& setter);
  // A method that an authored action can call by name, with or without a text.
  void Method(std::string_view name, const Action<>& method);
  void MethodWithText(std::string_view name, const Action<std::string_view>& method);

  const std::vector<Field>& List() const { return fields; }
  const Field* Find(std::string_view name) const;
  Action<std::string_view> FindMethod(std::string_view name) const;
  // Both lists must come from one class.
  void CopyFrom(const Fields& original, const CloneMap& map);

 private:
  Field& Append(std::string_view name, void* value);

  std::vector<Field> fields;
  std::vector<std::pair<std::string_view, Action<std::string_view>>> methods;
};

template <class T>
void field_detail::Codec<T>::Read(const FieldSource& source, T& value) {
  if constexpr (requires { ReadField(source, value); }) {
    ReadField(source, value);
  } else if constexpr (NamedEnum<T>) {
    value = static_cast<T>(ReadEnum(source, NamesOf(value)));
  } else if constexpr (std::is_enum_v<T>) {
    int64_t number = 0;
    ReadField(source, number);
    value = static_cast<T>(number);
  } else {
    static_assert(Record<T>, "a field's type needs a ReadField overload or a Describe method");
    Fields fields;
    value.Describe(fields);
    source.ReadRecord(fields);
  }
}

template <class T>
void field_detail::Codec<T>::Copy(T& to, T& from, const CloneMap& map) {
  to = from;
  if constexpr (Record<T>) {
    Fields copy;
    Fields original;
    to.Describe(copy);
    from.Describe(original);
    copy.CopyFrom(original, map);
  }
}

}  // namespace fern::platform
