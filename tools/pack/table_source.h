#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "pack/column_kind.h"
#include "pack/sheet.h"

namespace fern::pack {

// One table, gathered from its hand-written files, which must outlive it.
class TableSource {
 public:
  // A text, and where it was written.
  struct Value {
    std::string text;
    const SourceFile* file = nullptr;  // null while nobody has
    int line = 0;
  };
  struct Column {
    Value fallback;
    ColumnKind kind;
    bool kindDeclared = false;
  };
  using Row = OrderedMap<int, Value>;  // by column position

  // All defaults come before any rows.
  void AddDefaults(PackContext& context, const SourceFile& file);
  void AddRows(PackContext& context, const SourceFile& file);

  // The whole table as the game reads it, and its header with one row of the defaults.
  std::string Pack() const;
  std::string PackDefaults() const;

  OrderedMap<std::string, Column> columns;
  OrderedMap<std::string, Row> rows;

 private:
  // These throw ParseError.
  std::vector<int> ReadHeader(const SheetLine& header);
  void ReadRow(const SourceFile& file, const SheetLine& line, const std::vector<int>& positions);
  static void SetDefault(Column& column, const Value& value);
  static void SetKind(Column& column, std::string_view kind);
  static void Assign(Value& kept, const Value& given);

  int PositionOf(std::string_view column) const;
  std::string PackHeader() const;
  void PackRow(std::string& csv, std::string_view id, const Row& row) const;

  bool columnsDeclared = false;
};

}  // namespace fern::pack
