#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fern::pack {

// What the cells of a table's column must be. See docs/content.md.
struct ColumnKind {
  enum class Type { Text, Int, Float, TextKey, Picture, Template, Tree, Sound, Row };

  // From a text such as "row:table_drop[;]". Throws ParseError.
  static ColumnKind Parse(std::string_view text);
  // The kind of a column that declares none.
  static ColumnKind OfDefault(std::string_view value);

  bool IsNumber() const { return type == Type::Int || type == Type::Float; }
  // The cell itself, or the items of its list.
  std::vector<std::string_view> Items(std::string_view cell) const;
  // For messages: "an integer", "a row of table_drop".
  std::string Describe() const;
  bool operator==(const ColumnKind&) const = default;

  Type type = Type::Text;
  std::string table;       // whose rows the cells name
  std::string separators;  // empty unless a cell is a list
};

}  // namespace fern::pack
