/*
 * Turns the kind declared for a table column into a ColumnKind, guesses one from the default value
 * where none is declared, and splits list cells into items. One word table serves both ways: Parse
 * searches it by name and Describe by type.
 */
#include "pack/column_kind.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "config/config_files.h"

namespace fern::pack {
namespace {

using Type = ColumnKind::Type;

struct Word {
  std::string_view name;
  Type type;
  std::string_view description;
};

// Each Type needs an entry, because Describe uses what it finds without a check. The description
// of a row ends in a blank, as the table name is appended to it.
constexpr Word kWords[] = {
    {"text", Type::Text, "a text"},           {"int", Type::Int, "an integer"},
    {"float", Type::Float, "a number"},       {"textkey", Type::TextKey, "a text key"},
    {"picture", Type::Picture, "a picture"},  {"template", Type::Template, "a template"},
    {"tree", Type::Tree, "a behaviour tree"}, {"sound", Type::Sound, "a sound"},
    {"row", Type::Row, "a row of "},
};

}  // namespace

ColumnKind ColumnKind::Parse(std::string_view text) {
  ColumnKind kind;
  std::string_view name = text;
  // Comes off before the table name is read: "row:table_drop[;]" leaves "row:table_drop" and the
  // separator ";".
  if (const size_t bracket = name.find('['); bracket != name.npos && name.ends_with(']')) {
    kind.separators = name.substr(bracket + 1, name.size() - bracket - 2);
    name = name.substr(0, bracket);
  }
  if (name.starts_with("row:")) {
    kind.table = name.substr(name.find(':') + 1);
    name = "row";
  }
  const Word* word = std::ranges::find(kWords, name, &Word::name);
  if (word == std::end(kWords)) throw ParseError(Format("\"{0}\" is no kind of column", text));
  kind.type = word->type;
  if (kind.type == Type::Row && !Contains(ConfigFiles::Tables(), kind.table)) {
    throw ParseError(Format("\"{0}\" names no table of the game", text));
  }
  return kind;
}

ColumnKind ColumnKind::OfDefault(std::string_view value) {
  ColumnKind kind;
  if (TryParseFloat(value)) kind.type = TryParseLong(value) ? Type::Int : Type::Float;
  return kind;
}

std::vector<std::string_view> ColumnKind::Items(std::string_view cell) const {
  // Items point into the cell's text, which must outlive them. An empty cell gives one empty item
  // here but none as a list, where "3;;5" split at ";" gives 3 and 5.
  if (separators.empty()) return {cell};
  std::vector<std::string_view> items;
  while (!cell.empty()) {
    const size_t end = std::min(cell.find_first_of(separators), cell.size());
    if (end > 0) items.push_back(cell.substr(0, end));
    cell.remove_prefix(std::min(end + 1, cell.size()));
  }
  return items;
}

std::string ColumnKind::Describe() const {
  return std::string(std::ranges::find(kWords, type, &Word::type)->description) + table;
}

}  // namespace fern::pack
