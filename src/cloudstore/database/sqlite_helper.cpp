/*
 * Runs statements on one SQLite connection and turns their results into rows of named values. The
 * table methods build a statement's text and leave it to ExecuteQuery, which prepares, binds,
 * steps and finalizes it. InsertOrReplaceFilling prepares its own, because it first stores a run
 * of zeros and then writes the real text over them through a blob handle. Failing result codes
 * reach Check, which throws an ArchiveError with the cause that FaultOf derives from SQLite's code
 * and the system's errno. ExecuteInTransaction ties several such calls together.
 */
#include "cloudstore/database/sqlite_helper.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <memory>

#include "base/errors.h"
#include "cloudstore/database/archive_fault.h"
#include "cloudstore/nvs_logger.h"
#include "platform/app/zero_bytes.h"

namespace fern {
namespace {

// Positions count from 1. SQLITE_STATIC makes SQLite keep the pointer instead of copying the text,
// so the value must stay alive and unchanged until the statement has been stepped and finalized.
int Bind(sqlite3_stmt* statement, int position, const SQLiteHelper::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, position, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, position);
}

// What a failure means for the player: the disk's own reason where SQLite passes it on.
ArchiveFault FaultOf(int result, int systemError) {
  // An extended code carries its primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778
  // & 0xff is 10, SQLITE_IOERR. That one has no case here, so the system's error decides below.
  switch (result & 0xff) {
    case SQLITE_FULL: return ArchiveFault::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return ArchiveFault::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return ArchiveFault::Unwritable;
    default: break;
  }
  switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return ArchiveFault::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return ArchiveFault::Unwritable;
    default: return ArchiveFault::Other;
  }
}

// Integers stay integers; a column of another type, such as a real number, comes back as its text,
// so 1.5 reads as "1.5".
SQLiteHelper::Value ReadColumn(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return {};
  if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(statement, column)};
  // The text is asked for before its length, since a conversion to UTF-8 settles the byte count.
  // Taking that count keeps zero bytes inside a text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

SQLiteHelper::SQLiteHelper(const std::filesystem::path& file) {
  // SQLite counts its memory under one lock for the whole process, taken around every allocation of every connection,
  // and held while the allocator works. Nothing reads the count; and when one thread's allocation waits (the allocator
  // handing freed memory back to the system holds its pools one by one for tens of milliseconds), every other
  // connection's work waited behind it. Set before the first connection opens, since SQLite takes it only then.
  [[maybe_unused]] static const bool uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  const int result = sqlite3_open(file.c_str(), &dbConnection);
  if (result == SQLITE_OK) return;
  // A failed open can still leave a handle. Its errno has to be read before the handle is closed,
  // and the closing is done here because the destructor does not run for a constructor that
  // throws.
  const int systemError = dbConnection ? sqlite3_system_errno(dbConnection) : 0;
  CloseConnection();
  throw ArchiveError(FaultOf(result, systemError),
                     fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(result)));
}

// Leaves a null handle, which makes a second call harmless and lets later statements fail with a
// clear error.
void SQLiteHelper::CloseConnection() { sqlite3_close_v2(std::exchange(dbConnection, nullptr)); }

// The details come from the connection, not from `result`, so this has to follow the failing call
// before another call on the connection replaces them. SQLITE_ROW counts as a failure here; a
// caller that expects rows must use them up first.
void SQLiteHelper::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw ArchiveError(FaultOf(sqlite3_extended_errcode(dbConnection), sqlite3_system_errno(dbConnection)),
                     fmt::format("SQLite: {}", sqlite3_errmsg(dbConnection)));
}

// The comparison is case-sensitive, unlike SQLite's own lookup of table names: "tables" does not
// find "Tables".
bool SQLiteHelper::HasTable(std::string_view table) {
  return !ExecuteQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {std::string(table)})
              .empty();
}

std::vector<SQLiteHelper::Row> SQLiteHelper::ExecuteQuery(const std::string& queryString,
                                                          const std::vector<Value>& parameters) {
  if (!dbConnection) throw Error("SQLite: the connection is closed");
  NVSLogger::LogWarning("[SQLite queryString]: " + queryString);

  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(dbConnection, queryString.c_str(), -1, &statement, nullptr));
  // Finalizes the statement on the way out, also when a bind or a step throws. A statement left
  // open could hold up a later COMMIT or ROLLBACK.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
  int position = 0;
  for (const Value& parameter : parameters) Check(Bind(statement, ++position, parameter));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    }
  }
  // An ending other than SQLITE_DONE throws, so rows read before a failure never pass for a whole
  // result.
  Check(result);
  return rows;
}

void SQLiteHelper::ExecuteInTransaction(const std::function<void()>& action) {
  // Autocommit is off between BEGIN and COMMIT, which marks an inner call. It neither commits nor
  // rolls back: its exception travels to the outermost call, which undoes the work of all levels.
  if (dbConnection && !sqlite3_get_autocommit(dbConnection)) return action();
  ExecuteQuery("BEGIN");
  try {
    action();
    ExecuteQuery("COMMIT");
  } catch (const std::exception&) {
    // Unchecked, since SQLite has rolled back by itself after some failures.
    sqlite3_exec(dbConnection, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SQLiteHelper::CreateTableIfNotExist(std::string_view table, std::string_view columnDefinitions) {
  ExecuteQuery(fmt::format("CREATE TABLE IF NOT EXISTS {}({})", table, columnDefinitions));
}

// The ordering needs a rowid, so this does not suit a table declared WITHOUT ROWID.
std::vector<SQLiteHelper::Row> SQLiteHelper::ReadFullTable(std::string_view table) {
  return ExecuteQuery(fmt::format("SELECT * FROM {} ORDER BY rowid", table));
}

std::vector<SQLiteHelper::Row> SQLiteHelper::ReadTable(std::string_view table, std::string_view column,
                                                       const Value& equalTo) {
  return ExecuteQuery(fmt::format("SELECT * FROM {} WHERE {} = ?", table, column), {equalTo});
}

// For the columns name and data this builds "INSERT INTO t(name, data) VALUES(?, ?)". The row is
// taken by value: a caller that passes a temporary pays for no copy, and the values can be moved
// out of it below.
void SQLiteHelper::Insert(std::string_view verb, std::string_view table, Row row) {
  const std::vector<std::string> keys = row.Keys();
  const std::vector<std::string> places(keys.size(), "?");
  std::vector<Value> values;
  values.reserve(keys.size());
  for (const std::string& key : keys) values.push_back(std::move(row.GetOrAdd(key)));
  ExecuteQuery(fmt::format("{} INTO {}({}) VALUES({})", verb, table, Join(keys, ", "), Join(places, ", ")), values);
}

void SQLiteHelper::InsertCol(std::string_view table, const Row& row) { Insert("INSERT", table, row); }

void SQLiteHelper::InsertOrReplaceCol(std::string_view table, const Row& row) {
  Insert("INSERT OR REPLACE", table, row);
}

void SQLiteHelper::InsertOrReplaceCol(std::string_view table, Row&& row) {
  Insert("INSERT OR REPLACE", table, std::move(row));
}

// Belongs inside a transaction. The row exists with its zeros before `fill` runs, and only a
// rollback removes it when `fill` throws or delivers the wrong length.
void SQLiteHelper::InsertOrReplaceFilling(std::string_view table, const Row& row, std::string_view column,
                                          size_t length, const std::function<void(const Write&)>& fill) {
  if (!dbConnection) throw Error("SQLite: the connection is closed");
  // Blob sizes and offsets are of type int in SQLite, so this limit also keeps the casts below
  // exact.
  if (length > INT_MAX) throw ArgumentError(fmt::format("a text of {} bytes is too long for a row", length));
  std::vector<std::string> keys = row.Keys();
  keys.emplace_back(column);
  const std::vector<std::string> places(keys.size(), "?");
  // The blob call wants zero-terminated names, which a string_view does not promise.
  const std::string table0(table);
  const std::string column0(column);
  {
    // SQLite copies a bound text whole into the row it makes, before it writes that to its pages. What it copies is a
    // placeholder of the text's length, whose zeros take no memory; the text is then written over it, in place.
    const platform::ZeroBytes placeholder(length);
    const std::string queryString =
        fmt::format("INSERT OR REPLACE INTO {}({}) VALUES({})", table, Join(keys, ", "), Join(places, ", "));
    NVSLogger::LogWarning("[SQLite queryString]: " + queryString);
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(dbConnection, queryString.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    int position = 0;
    // The values must come in the order of the column names above, with the filled column last.
    for (const auto& [key, value] : row) Check(Bind(statement, ++position, value));
    Check(sqlite3_bind_text64(statement, ++position, placeholder.View().data(), length, SQLITE_STATIC, SQLITE_UTF8));
    Check(sqlite3_step(statement));
  }
  // An incremental blob handle writes into a text as well, as long as its length stays.
  sqlite3_blob* opened = nullptr;
  // The rowid is that of the row just inserted, so no other insert may come between. The 1 asks
  // for write access, which SQLite refuses for a column that is part of an index.
  Check(sqlite3_blob_open(dbConnection, "main", table0.c_str(), column0.c_str(),
                          sqlite3_last_insert_rowid(dbConnection), 1, &opened));
  const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, &sqlite3_blob_close);
  size_t written = 0;
  fill([&](std::string_view part) {
    // `written` never passes `length`, so the subtraction cannot wrap. With 8 of 10 bytes written,
    // a part of 3 exceeds the remaining 2 and throws before it is stored.
    if (part.size() > length - written) throw Error(fmt::format("more than the {} bytes given for {}", length, column));
    Check(sqlite3_blob_write(blob.get(), part.data(), static_cast<int>(part.size()), static_cast<int>(written)));
    written += part.size();
  });
  // A text that ends early would keep placeholder zeros at its end.
  if (written != length)
    throw Error(fmt::format("{} of the {} bytes given for {} were written", written, length, column));
}

// For the changes a and b this gives "UPDATE t SET a = ?, b = ? WHERE k = ?": the separator
// supplies each " = ?" but the last. `equalTo` is bound last to match. `changes` must not be
// empty, or the statement is malformed.
void SQLiteHelper::UpdateValues(std::string_view table, const Row& changes, std::string_view column,
                                const Value& equalTo) {
  std::vector<Value> parameters = changes.Values();
  parameters.push_back(equalTo);
  ExecuteQuery(fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", table, Join(changes.Keys(), " = ?, "), column),
               parameters);
}

void SQLiteHelper::ClearTable(std::string_view table) { ExecuteQuery(fmt::format("DELETE FROM {}", table)); }

// An integer comes back in decimal digits, so 42 gives "42".
OptionalText SQLiteHelper::TextOf(const Row& row, std::string_view column) {
  const Value& value = row.At(column);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  return std::nullopt;
}

}  // namespace fern
