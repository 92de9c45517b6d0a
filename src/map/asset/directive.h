#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "base/errors.h"
#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "base/text.h"

namespace fern {

// One line of a level file: plain words, and options written NAME=VALUE. Whatever does not fit throws ParseError.
class Directive {
 public:
  explicit Directive(std::string_view line);

  std::string_view Word(size_t index) const;

  // Sets the field if the option is there, and answers whether it was.
  template <class T>
  bool Read(std::string_view name, T& field) {
    const std::string_view* text = options.Find(name);
    if (!text) return false;
    Parse(*text, field);
    options.Remove(name);
    return true;
  }
  // Refuses any option that was not read.
  void Finish() const;

 private:
  static void Parse(std::string_view text, bool& field);
  static void Parse(std::string_view text, int& field);
  static void Parse(std::string_view text, float& field);
  static void Parse(std::string_view text, std::string& field);
  // "x,y"; a z stays as it is.
  static void Parse(std::string_view text, Vec2& field);
  static void Parse(std::string_view text, Vec3& field);
  template <NamedEnum Enum>
  static void Parse(std::string_view text, Enum& field) {
    const std::optional<Enum> value = TryParseEnum<Enum>(text);
    if (!value) throw ParseError("'" + std::string(text) + "' is no " + TypeName(typeid(Enum)));
    field = *value;
  }

  std::vector<std::string_view> words;
  OrderedMap<std::string, std::string_view> options;
};

}  // namespace fern
