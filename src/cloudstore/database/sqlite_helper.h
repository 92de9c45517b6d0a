#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"
#include "base/text.h"

struct sqlite3;

namespace fern {

// One connection to a SQLite file, for one thread at a time. Values are always bound as parameters; table and column
// names are pasted into the statement and must be constants. Every failure throws ArchiveError.
class SQLiteHelper {
 public:
  using Value = std::variant<std::monostate, int64_t, std::string>;
  // Column names with their values.
  using Row = OrderedMap<std::string, Value>;

  // A missing file is created.
  explicit SQLiteHelper(const std::filesystem::path& file);
  SQLiteHelper(const SQLiteHelper&) = delete;
  SQLiteHelper& operator=(const SQLiteHelper&) = delete;
  ~SQLiteHelper() { CloseConnection(); }
  void CloseConnection();

  std::vector<Row> ExecuteQuery(const std::string& queryString, const std::vector<Value>& parameters = {});
  // Commits all of the action's work, or rolls it back and passes the failure on. An inner call joins the outer one.
  void ExecuteInTransaction(const std::function<void()>& action);

  void CreateTableIfNotExist(std::string_view table, std::string_view columnDefinitions);
  bool HasTable(std::string_view table);
  // In the order of insertion.
  std::vector<Row> ReadFullTable(std::string_view table);
  std::vector<Row> ReadTable(std::string_view table, std::string_view column, const Value& equalTo);
  void InsertCol(std::string_view table, const Row& row);
  void InsertOrReplaceCol(std::string_view table, const Row& row);
  // The same, binding the row's own values: a large text is not copied on the way.
  void InsertOrReplaceCol(std::string_view table, Row&& row);
  // Writes the next part of a text.
  using Write = std::function<void(std::string_view)>;
  // The same, with one more column: a text of that length, which `fill` then writes into the row a part at a time, in
  // order, all of it. Neither that text nor a copy of it is ever held whole.
  void InsertOrReplaceFilling(std::string_view table, const Row& row, std::string_view column, size_t length,
                              const std::function<void(const Write&)>& fill);
  void UpdateValues(std::string_view table, const Row& changes, std::string_view column, const Value& equalTo);
  void ClearTable(std::string_view table);

  // Absent for NULL.
  static OptionalText TextOf(const Row& row, std::string_view column);

 private:
  void Insert(std::string_view verb, std::string_view table, Row row);
  void Check(int result) const;

  sqlite3* dbConnection = nullptr;
};

}  // namespace fern
