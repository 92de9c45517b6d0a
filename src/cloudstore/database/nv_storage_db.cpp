#include "cloudstore/database/nv_storage_db.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/lists.h"
#include "base/parse.h"
#include "cloudstore/database/archive_fault.h"
#include "cloudstore/database/archive_files.h"
#include "cloudstore/database/nvs_encrypt_tool.h"
#include "cloudstore/database/upload_batch.h"
#include "cloudstore/legacy/legacy_archive.h"
#include "cloudstore/nvs_logger.h"
#include "cloudstore/nvs_reserved.h"
#include "cloudstore/nvs_utilty.h"
#include "cloudstore/tree/modify_paths.h"
#include "cloudstore/tree/nvs_json_serializer.h"
#include "platform/app/log.h"

namespace fern {
namespace {

using Row = SQLiteHelper::Row;

constexpr std::string_view DB_TABLE_NAME_TABLES = "NVS_TABLE_TABLES";
constexpr std::string_view DB_TABLE_NAME_MAP = "NVS_TABLE_MAP";
constexpr std::string_view DB_TABLE_NAME_MODIFYPATHES = "NVS_TABLE_MODIFYPATHS";

constexpr std::string_view DBID_KEY = "dbId";
constexpr std::string_view CRYPTOGRAPHIC_KEY = "isCryptographic";
constexpr std::string_view UPDATE_REMOTE_ARCHIVE_TIME_KEY = "updateRemoteArchiveTime";
constexpr std::string_view CREATE_REMOTE_ARCHIVE_TIME_KEY = "createRemoteArchiveTime";
constexpr std::string_view TABLES_PUBLIC = "tables_public";
constexpr std::string_view TABLES_PRIVATE = "tables_private";
constexpr std::string_view TABLES_PROTECTED = "tables_protected";
constexpr std::string_view TABLES_WRITTEN = "tables_written";

constexpr char TABLE_NAME_WILDCARD = '*';

// From this size on, a table's stored form is written into its row a part at a time.
constexpr size_t kStoredInParts = 256 * 1024;

std::vector<std::string> TableNames(const NVSJsonValue& list) {
  std::vector<std::string> names;
  if (!list.is_array()) return names;
  for (const NVSJsonValue& name : list) {
    if (name.is_string()) names.push_back(name.get<std::string>());
  }
  return names;
}

NVSJsonValue ReadDataWithPath(const NVSJsonValue& table, std::string_view path) {
  const size_t dot = path.find('.');
  if (dot == path.npos) return table;
  if (table.is_array()) throw ParseError("理论上不会存储数组结构,数组结构都处理成字典了,从Table Data 读出了数组结构");
  return table.is_object() ? NVSJSON::At(table, path.substr(dot + 1)) : table;
}

void CreateTables(SQLiteHelper& sqlite) {
  const std::string id = "id INTEGER PRIMARY KEY AUTOINCREMENT, ";
  sqlite.CreateTableIfNotExist(DB_TABLE_NAME_TABLES, id + "name TEXT UNIQUE, data TEXT, timestamp INTEGER");
  sqlite.CreateTableIfNotExist(DB_TABLE_NAME_MAP, id + "key TEXT UNIQUE, value TEXT");
  sqlite.CreateTableIfNotExist(DB_TABLE_NAME_MODIFYPATHES, id + "path TEXT, timestamp INTEGER");
}

namespace fs = std::filesystem;

fs::path Beside(const fs::path& file, std::string_view tail) {
  fs::path beside = file;
  beside += tail;
  return beside;
}

// The rows of a table that can still be read: all at once, else one at a time, by the ids that can still be listed,
// or by its unique column, whose index lies on pages of its own. `whole` says whether every row was read.
std::vector<Row> ReadableRows(SQLiteHelper& sqlite, std::string_view table, std::string_view unique, bool& whole) {
  try {
    return sqlite.ReadFullTable(table);
  } catch (const std::exception&) {
    whole = false;
  }
  std::vector<Row> rows;
  std::string column = "id";
  std::vector<Row> keys;
  try {
    keys = sqlite.ExecuteQuery(fmt::format("SELECT id FROM {} ORDER BY id", table));
  } catch (const std::exception&) {
    if (unique.empty()) return rows;
    column = unique;
    try {
      keys = sqlite.ExecuteQuery(fmt::format("SELECT {0} FROM {1} ORDER BY {0}", unique, table));
    } catch (const std::exception&) {
      return rows;
    }
  }
  for (const Row& key : keys) {
    try {
      for (Row& row :
           sqlite.ExecuteQuery(fmt::format("SELECT * FROM {} WHERE {} = ?", table, column), {key.At(column)})) {
        rows.push_back(std::move(row));
      }
    } catch (const std::exception&) {
    }
  }
  std::ranges::sort(rows, {}, [](const Row& row) {
    return std::get_if<int64_t>(row.Find("id")) ? std::get<int64_t>(row.At("id")) : 0;
  });
  return rows;
}

// What an archive file still holds whole.
struct ArchiveRows {
  std::vector<Row> map;
  std::vector<Row> paths;
  std::map<std::string, Row, std::less<>> tables;  // every table whose row is whole, by name
  std::set<std::string, std::less<>> written;      // the tables that a save has written
  std::set<std::string, std::less<>> damaged;      // of those, the ones without a whole row
  bool listed = true;                              // every row of the tables' table was read
  bool whole = true;                               // nothing is damaged
  int64_t savedAt = 0;                             // the latest save in it, in milliseconds
};

const Row* RowOf(const std::vector<Row>& map, std::string_view key) {
  for (const Row& row : map) {
    if (SQLiteHelper::TextOf(row, "key") == key) return &row;
  }
  return nullptr;
}

OptionalText ValueOf(const std::vector<Row>& map, std::string_view key) {
  const Row* row = RowOf(map, key);
  return row ? SQLiteHelper::TextOf(*row, "value") : std::nullopt;
}

// A row as loading would read it: its text decrypts, and is a table or nothing.
bool ReadsWhole(std::string_view name, const OptionalText& stored, bool cryptographic) {
  try {
    const std::string plain = cryptographic ? NVSEncryptTool::ToPlaintext(OrEmpty(stored)) : OrEmpty(stored);
    if (plain.empty() || NVSJsonValue::accept(plain)) return true;
    NVSJSON::ParseTable(name, plain);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Throws for a file that is no database at all.
ArchiveRows ReadArchive(const fs::path& file) {
  ArchiveRows read;
  SQLiteHelper sqlite(file);
  bool whole = true;
  read.map = ReadableRows(sqlite, DB_TABLE_NAME_MAP, "key", whole);
  if (!whole || !ValueOf(read.map, DBID_KEY)) read.whole = false;
  whole = true;
  const std::vector<Row> tables = ReadableRows(sqlite, DB_TABLE_NAME_TABLES, "name", whole);
  read.listed = whole;
  read.whole &= whole;
  whole = true;
  read.paths = ReadableRows(sqlite, DB_TABLE_NAME_MODIFYPATHES, "", whole);
  read.whole &= whole;

  const bool cryptographic = ParseBool(ValueOf(read.map, CRYPTOGRAPHIC_KEY).value_or("true"));
  const OptionalText written = ValueOf(read.map, TABLES_WRITTEN);
  if (written) {
    try {
      for (std::string& name : TableNames(NVSJSON::Deserialize(written))) read.written.insert(std::move(name));
    } catch (const std::exception&) {
      read.whole = false;
    }
  }
  for (const Row& row : tables) {
    const std::string name = OrEmpty(SQLiteHelper::TextOf(row, "name"));
    const OptionalText data = SQLiteHelper::TextOf(row, "data");
    if (name.empty()) continue;
    if (!written && !IsNullOrEmpty(data)) read.written.insert(name);
    if (!ReadsWhole(name, data, cryptographic)) continue;
    if (const auto* time = std::get_if<int64_t>(row.Find("timestamp"))) read.savedAt = std::max(read.savedAt, *time);
    read.tables.emplace(name, row);
  }
  for (const std::string& name : read.written) {
    const auto found = read.tables.find(name);
    if (found == read.tables.end() || IsNullOrEmpty(SQLiteHelper::TextOf(found->second, "data"))) {
      read.damaged.insert(name);
    }
  }
  read.whole &= read.damaged.empty();
  return read;
}

std::optional<ArchiveRows> TryReadArchive(const fs::path& file) {
  try {
    return ReadArchive(file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void CopyWhole(const fs::path& file) {
  std::error_code error;
  const fs::path draft = Beside(file, ".whole.new");
  if (fs::copy_file(file, draft, fs::copy_options::overwrite_existing, error))
    fs::rename(draft, Beside(file, ".whole"), error);
  if (error) {
    fs::remove(draft, error);
    platform::Log::Warning(fmt::format("cannot keep a copy of {}: {}", file.string(), error.message()));
  }
}

// A damaged archive is mended beside its place from what is still whole in it and in the last whole copy; the damaged
// file is kept as it was, and only then does the mended one take its place. Where neither holds anything to mend
// from, the file is left as it is, to be refused as damaged.
void MendOrKeep(const fs::path& file) {
  const std::optional<ArchiveRows> here = TryReadArchive(file);
  if (here && here->whole) return;
  const fs::path copy = Beside(file, ".whole");
  std::optional<ArchiveRows> last;
  std::error_code error;
  if (fs::exists(copy, error)) last = TryReadArchive(copy);
  if (last && !last->whole) last.reset();
  // A file that holds no table with content any more has nothing of the player's left to keep.
  const bool readable = here && std::ranges::any_of(here->tables, [](const auto& table) {
                          return !IsNullOrEmpty(SQLiteHelper::TextOf(table.second, "data"));
                        });
  if (!last && !readable) return;

  ArchiveMend mend;
  mend.wholeCopy = !readable;
  std::vector<Row> map = readable && ValueOf(here->map, DBID_KEY) ? here->map : last->map;
  std::map<std::string, Row, std::less<>> tables;
  std::set<std::string, std::less<>> written;
  if (readable) {
    tables = here->tables;
    written = here->written;
  }
  // What the file no longer lists may have been lost with it, so the copy's tables fill in whatever it lacks.
  if (last) {
    for (const auto& [name, row] : last->tables) {
      const bool missing = !tables.contains(name) && (!readable || !here->listed || here->damaged.contains(name));
      const bool emptied = tables.contains(name) && readable && here->damaged.contains(name);
      if (!missing && !emptied) continue;
      tables.insert_or_assign(name, row);
      if (last->written.contains(name)) written.insert(name);
      if (readable) mend.taken.push_back(name);
    }
    mend.copyTime = last->savedAt / 1000;
  }
  if (readable) {
    for (const std::string& name : here->damaged) {
      const auto found = tables.find(name);
      if (found != tables.end() && !IsNullOrEmpty(SQLiteHelper::TextOf(found->second, "data"))) continue;
      mend.lost.push_back(name);
      written.erase(name);
      tables.erase(name);
    }
  }

  const fs::path draft = Beside(file, ".mend");
  fs::remove(draft, error);
  {
    SQLiteHelper made(draft);
    made.ExecuteInTransaction([&] {
      CreateTables(made);
      for (const Row& row : map) {
        if (SQLiteHelper::TextOf(row, "key") != TABLES_WRITTEN) made.InsertOrReplaceCol(DB_TABLE_NAME_MAP, row);
      }
      NVSJsonValue list = NVSJsonValue::array();
      for (const std::string& name : written) list.push_back(name);
      made.InsertOrReplaceCol(DB_TABLE_NAME_MAP,
                              {{"key", std::string(TABLES_WRITTEN)}, {"value", NVSJsonSerializer::ToJsonText(list)}});
      for (const auto& [name, row] : tables) made.InsertOrReplaceCol(DB_TABLE_NAME_TABLES, row);
      for (const Row& row : readable ? here->paths : last->paths) made.InsertCol(DB_TABLE_NAME_MODIFYPATHES, row);
    });
  }
  // The damaged file, and a journal that belongs to it, go beside under a name that is free.
  fs::path kept = Beside(file, ".damaged");
  for (int number = 2; fs::exists(kept, error); ++number) kept = Beside(file, fmt::format(".damaged{}", number));
  const fs::path journal = Beside(file, "-journal");
  if (!fs::copy_file(file, kept, error) ||
      (fs::exists(journal) &&
       (!fs::copy_file(journal, Beside(kept, "-journal"), error) || !fs::remove(journal, error)))) {
    fs::remove(draft, error);
    throw ArchiveError(ArchiveFault::Unwritable,
                       fmt::format("cannot keep the damaged {}: {}", file.string(), error.message()));
  }
  fs::rename(draft, file, error);
  if (error) throw ArchiveError(ArchiveFault::Unwritable, "cannot mend " + file.string() + ": " + error.message());
  platform::Log::Warning(
      fmt::format("{} was damaged: mended, and the damaged file kept as {}", file.string(), kept.string()));
  mend.keptAs = kept;
  ArchiveMend::Note(std::move(mend));
}

// A new archive is made whole beside its place and only then moved there. So a file in an archive's place was whole
// once, and one that is empty or has lost its tables has been damaged since: it is never taken for a new archive.
const std::filesystem::path& Prepared(const std::filesystem::path& file, bool initDB) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) throw ArchiveError(ArchiveFault::Damaged, file.string() + " is no file");
    if (initDB) MendOrKeep(file);
    return file;
  }
  if (!initDB) return file;
  fs::path draft = file;
  draft += ".new";
  fs::remove(draft, error);
  {
    SQLiteHelper made(draft);
    made.ExecuteInTransaction([&made] { CreateTables(made); });
  }
  fs::rename(draft, file, error);
  if (error) throw ArchiveError(ArchiveFault::Unwritable, "cannot make " + file.string() + ": " + error.message());
  return file;
}

}  // namespace

NVStorageDB::NVStorageDB(const std::filesystem::path& file, bool initDB) : path(file), sqlite(Prepared(file, initDB)) {
  // A large map's row is larger than the page cache. Spilt to the file halfway, it would flush the journal once
  // more for each spill and read back the pages that a spill pushed out; held until the commit, the row is written in
  // one go. The file is the same either way.
  sqlite.ExecuteQuery("PRAGMA cache_spill = OFF");
  if (!initDB) return;
  Transact([this, &file] {
    if (!sqlite.HasTable(DB_TABLE_NAME_TABLES) || !sqlite.HasTable(DB_TABLE_NAME_MAP)) {
      throw ArchiveError(ArchiveFault::Damaged, file.string() + " has lost its tables");
    }
    InitSqliteTables();
  });
}

Ptr<NVStorageDB> NVStorageDB::Create(std::string_view archiveId, bool initDB) {
  if (archiveId.empty()) throw ArgumentError("db name null");
  return Make<NVStorageDB>(ArchiveFiles::PathOf(archiveId), initDB);
}

void NVStorageDB::KeepWholeCopy() {
  sqliteTaskQueue.RunAsync([file = path] { CopyWhole(file); });
}

void NVStorageDB::CloseConnect() {
  sqliteTaskQueue.RunSync([this] { sqlite.CloseConnection(); });
}

void NVStorageDB::Transact(const TaskQueue::Work& work) {
  // Only the text and the kind of a failure cross to the caller's thread. An exception handed over through the task is
  // shared by both threads and freed by whichever lets go of it last, through reference counts that ThreadSanitizer
  // cannot see.
  std::optional<std::string> failure;
  ArchiveFault fault = ArchiveFault::Other;
  sqliteTaskQueue
      .RunSync([&] {
        try {
          sqlite.ExecuteInTransaction(work);
        } catch (const std::exception& error) {
          failure = error.what();
          fault = FaultOf(error);
        }
      })
      .get();
  if (!failure) return;
  NVSLogger::LogError(*failure);
  throw ArchiveError(fault, fmt::format("archive database: {}", *failure));
}

bool NVStorageDB::TryTransact(const TaskQueue::Work& work) {
  try {
    Transact(work);
    return true;
  } catch (const Error&) {
    return false;
  }
}

void NVStorageDB::InitSqliteTables() {
  CreateTables(sqlite);

  if (IsNullOrEmpty(GetValueForKey(DBID_KEY))) SetValueForKey(DBID_KEY, NVSUtilty::NewId());
  if (IsNullOrEmpty(GetValueForKey(CRYPTOGRAPHIC_KEY))) SetValueForKey(CRYPTOGRAPHIC_KEY, "true");
  m_DBID = OrEmpty(GetValueForKey(DBID_KEY));
  m_IsCryptographic = ParseBool(GetValueForKey(CRYPTOGRAPHIC_KEY));
  m_publicTables = TableNames(NVSJSON::Deserialize(GetValueForKey(TABLES_PUBLIC)));
  // An archive from before the list was kept: each row that holds something was written by a save.
  std::set<std::string, std::less<>> written;
  if (const OptionalText kept = GetValueForKey(TABLES_WRITTEN)) {
    for (std::string& name : TableNames(NVSJSON::Deserialize(kept))) written.insert(std::move(name));
  } else {
    for (const Row& row : sqlite.ExecuteQuery(
             fmt::format("SELECT name FROM {} WHERE data IS NOT NULL AND length(data) > 0", DB_TABLE_NAME_TABLES))) {
      written.insert(OrEmpty(SQLiteHelper::TextOf(row, "name")));
    }
    KeepWritten(written, true);
  }
  const std::lock_guard guard(writtenLock);
  m_written = std::move(written);
}

bool NVStorageDB::Written(std::string_view tableName) {
  const std::lock_guard guard(writtenLock);
  return m_written.contains(tableName);
}

// Inside a transaction: the list in the map, with these tables added (or made of them alone) and the emptied ones
// taken out.
void NVStorageDB::KeepWritten(const std::set<std::string, std::less<>>& tables, bool replace,
                              const std::set<std::string, std::less<>>& emptied) {
  NVSJsonValue list = NVSJsonValue::array();
  std::set<std::string, std::less<>> all = tables;
  if (!replace) {
    const std::lock_guard guard(writtenLock);
    all.insert(m_written.begin(), m_written.end());
  }
  for (const std::string& name : emptied) all.erase(name);
  for (const std::string& name : all) list.push_back(name);
  SetValueForKey(TABLES_WRITTEN, NVSJsonSerializer::ToJsonText(list));
}

OptionalText NVStorageDB::GetValueForKey(std::string_view key) {
  const std::vector<Row> rows = sqlite.ReadTable(DB_TABLE_NAME_MAP, "key", std::string(key));
  if (rows.size() > 1) throw Error(fmt::format("Map 中由一个key,查到多条记录,key ={}", key));
  return rows.empty() ? std::nullopt : SQLiteHelper::TextOf(rows.front(), "value");
}

void NVStorageDB::SetValueForKey(std::string_view key, std::string_view value) {
  sqlite.InsertOrReplaceCol(DB_TABLE_NAME_MAP, {{"key", std::string(key)}, {"value", std::string(value)}});
}

void NVStorageDB::SetRemoteTimes(int64_t createTime, int64_t lastTime) {
  SetValueForKey(UPDATE_REMOTE_ARCHIVE_TIME_KEY, std::to_string(lastTime));
  SetValueForKey(CREATE_REMOTE_ARCHIVE_TIME_KEY, std::to_string(createTime));
}

std::string NVStorageDB::Stored(std::string_view text) const {
  return m_IsCryptographic ? NVSEncryptTool::ToCiphertext(text) : std::string(text);
}

std::string NVStorageDB::ReadField(const Row& row, std::string_view column) const {
  const std::string stored = OrEmpty(SQLiteHelper::TextOf(row, column));
  return m_IsCryptographic ? NVSEncryptTool::ToPlaintext(stored) : stored;
}

Event<void(const std::vector<std::string>&)>& NVStorageDB::OnSaved() {
  static Event<void(const std::vector<std::string>&)> saved;
  return saved;
}

bool NVStorageDB::Save(const std::vector<NVSBatch>& batches) { return Save(batches, nullptr); }

bool NVStorageDB::Save(const std::vector<NVSBatch>& batches, std::vector<NVSBatch>* own) {
  try {
    // A table that a save empties, as a map reset does, is empty by intent.
    std::set<std::string, std::less<>> added;
    std::set<std::string, std::less<>> emptied;
    Transact([&] {
      for (size_t index = 0; index < batches.size(); ++index) {
        const NVSBatch& batch = batches[index];
        if (batch.tableName.empty()) continue;
        const bool written = Written(batch.tableName);
        if (!batch.Json().empty() && !written) added.insert(batch.tableName);
        if (batch.Json().empty() && written) emptied.insert(batch.tableName);
        SaveTable(batch.tableName, batch.Json(), own ? &(*own)[index].tableJson : nullptr);
        if (!IsPulicTable(batch.tableName)) continue;
        for (const NVSLog& log : batch.logs) SaveModifyPath(log.path);
      }
      if (!added.empty() || !emptied.empty()) KeepWritten(added, false, emptied);
    });
    if (!added.empty() || !emptied.empty()) {
      const std::lock_guard guard(writtenLock);
      m_written.insert(added.begin(), added.end());
      for (const std::string& name : emptied) m_written.erase(name);
    }
    if (!batches.empty()) {
      ArchiveWrites::Worked();
      std::vector<std::string> tables;
      for (const NVSBatch& batch : batches) tables.push_back(batch.tableName);
      OnSaved()(tables);
    }
    return true;
  } catch (const Error& failure) {
    // The storage's own log is silent outside debugging, and progress that is not kept must not go unnoticed; but a
    // disk that stays full would say so with every save.
    const std::string text = fmt::format("cannot save the archive: {}", failure.what());
    if (ArchiveWrites::Failed(FaultOf(failure))) {
      platform::Log::Error(text);
    } else {
      platform::Log::Warning(text);
    }
    return false;
  }
}

void NVStorageDB::SaveAsync(std::vector<NVSBatch> batches, const Action<bool>& callback) {
  // The texts are this task's own: a large table's is let go before its stored form is written.
  sqliteTaskQueue.RunAsync([this, batches = std::move(batches), callback]() mutable {
    TaskQueue::RunAsyncOnMainThread([callback, saved = Save(batches, &batches)] { callback(saved); });
  });
}

void NVStorageDB::SaveTable(std::string_view tableName, std::string_view json,
                            std::shared_ptr<const std::string>* text) {
  // Set one by one: a braced list would copy the table's text once more.
  SQLiteHelper::Row row;
  row.Set("name", std::string(tableName));
  if (m_IsCryptographic && json.size() >= kStoredInParts) {
    // A large table's stored form goes into its row a part at a time as it is made: neither it nor SQLite's copy of
    // it is held whole beside the row's pages.
    row.Set("timestamp", NVSUtilty::getNowTimeMillis());
    sqlite.InsertOrReplaceFilling(
        DB_TABLE_NAME_TABLES, row, "data", NVSEncryptTool::CiphertextSize(json),
        [json](const SQLiteHelper::Write& write) { NVSEncryptTool::ToCiphertext(json, write); });
    if (text) text->reset();
    return;
  }
  row.Set("data", Stored(json));
  if (text) text->reset();
  row.Set("timestamp", NVSUtilty::getNowTimeMillis());
  sqlite.InsertOrReplaceCol(DB_TABLE_NAME_TABLES, std::move(row));
}

bool NVStorageDB::IsPulicTable(std::string_view tableName) const {
  return std::ranges::any_of(m_publicTables, [tableName](std::string_view entry) {
    if (!entry.ends_with(TABLE_NAME_WILDCARD)) return entry == tableName;
    return tableName.starts_with(entry.substr(0, entry.find_last_not_of(TABLE_NAME_WILDCARD) + 1));
  });
}

void NVStorageDB::SaveModifyPath(std::string_view path) {
  sqlite.InsertCol(DB_TABLE_NAME_MODIFYPATHES, {{"path", Stored(path)}, {"timestamp", NVSUtilty::getNowTimeMillis()}});
}

OptionalText NVStorageDB::GetTable(std::string_view tableName) {
  const std::vector<Row> rows = sqlite.ReadTable(DB_TABLE_NAME_TABLES, "name", std::string(tableName));
  if (rows.size() > 1) throw Error("根据tableName 查到 超过1条记录,一个tableName 理应唯有一条记录");
  // A row that a save wrote and that is now gone, NULL or empty has been damaged since, as a garbled one has: it is
  // refused, so that nobody takes it for a table never saved and saves a new one over it.
  if (rows.empty()) {
    if (Written(tableName))
      throw ArchiveError(ArchiveFault::Damaged, fmt::format("the saved table {} is gone", tableName));
    return std::nullopt;
  }
  std::string data = ReadField(rows.front(), "data");
  if (data.empty() && Written(tableName)) {
    throw ArchiveError(ArchiveFault::Damaged, fmt::format("the saved table {} is empty", tableName));
  }
  return data;
}

OptionalText NVStorageDB::GetTableByName(std::string_view tableName) {
  OptionalText data;
  Transact([&] { data = GetTable(tableName); });
  return data;
}

void NVStorageDB::GetTableByNameAsync(std::string_view tableName, std::function<void(const OptionalText&)> callback) {
  sqliteTaskQueue.RunAsync([this, name = std::string(tableName), callback = std::move(callback)] {
    try {
      TaskQueue::RunAsyncOnMainThread([callback, data = GetTableByName(name)] { callback(data); });
    } catch (const Error& failure) {
      TaskQueue::RunAsyncOnMainThread([failure] { throw failure; });
    }
  });
}

NVSJsonValue NVStorageDB::GetAllTables() {
  NVSJsonValue tables = NVSJsonValue::object();
  Transact([&] {
    for (const Row& row : sqlite.ReadFullTable(DB_TABLE_NAME_TABLES)) {
      const std::string name = OrEmpty(SQLiteHelper::TextOf(row, "name"));
      if (name.empty()) throw Error("empty table name");
      tables[name] = NVSJSON::ParseTable(name, ReadField(row, "data"));
    }
  });
  return tables;
}

bool NVStorageDB::IsTableEmpty() {
  bool empty = false;
  Transact(
      [&] { empty = sqlite.ExecuteQuery(fmt::format("SELECT id FROM {} LIMIT 1", DB_TABLE_NAME_TABLES)).empty(); });
  return empty;
}

std::vector<std::string> NVStorageDB::MergedPaths(const std::vector<Row>& rows) const {
  ModifyPaths merged;
  for (const Row& row : rows) merged.MergePath(ReadField(row, "path"));
  return merged.Take();
}

UploadBatch NVStorageDB::ReadBatch() {
  const std::vector<Row> rows = sqlite.ReadFullTable(DB_TABLE_NAME_MODIFYPATHES);
  UploadBatch batch{.entries = {}, .count = Count(rows)};
  std::map<std::string, NVSJsonValue> tables;
  for (const std::string& path : MergedPaths(rows)) {
    const auto [table, unread] = tables.try_emplace(path.substr(0, path.find('.')));
    if (unread) table->second = NVSJSON::ParseTable(table->first, OrEmpty(GetTable(table->first)));
    batch.entries.push_back({path, ReadDataWithPath(table->second, path)});
  }
  return batch;
}

void NVStorageDB::ReadBatchAsync(const Action<const std::optional<UploadBatch>&>& callback) {
  sqliteTaskQueue.RunAsync([this, callback] {
    std::optional<UploadBatch> batch;
    TryTransact([&] { batch = ReadBatch(); });
    TaskQueue::RunAsyncOnMainThread([callback, batch = std::move(batch)] { callback(batch); });
  });
}

void NVStorageDB::PostBatchSuccess(int64_t count, int64_t timestamp) {
  const auto forget = [this, count, timestamp] {
    sqlite.ExecuteQuery(fmt::format("DELETE FROM {0} WHERE rowid IN (SELECT rowid FROM {0} ORDER BY id LIMIT ?)",
                                    DB_TABLE_NAME_MODIFYPATHES),
                        {count});
    SetValueForKey(UPDATE_REMOTE_ARCHIVE_TIME_KEY, std::to_string(timestamp));
  };
  // Should this fail, the next cycle sends the same paths again, which does no harm.
  sqliteTaskQueue.RunAsync([this, forget] { TryTransact(forget); });
}

int64_t NVStorageDB::GetUpdateRemoteArchiveTime() {
  OptionalText time;
  TryTransact([&] { time = GetValueForKey(UPDATE_REMOTE_ARCHIVE_TIME_KEY); });
  return TryParseLong(time).value_or(0);
}

bool NVStorageDB::SetSchema(const NVSJsonValue& schema) {
  return TryTransact([&] {
    std::vector<std::string> publicTables = TableNames(NVSJSON::At(schema, "public"));
    for (const std::string& name : publicTables) {
      // A table that has just become public goes up whole.
      if (!Contains(m_publicTables, name) && GetTable(name)) SaveModifyPath(name);
    }
    SetValueForKey(TABLES_PRIVATE, NVSJsonSerializer::ToJsonText(NVSJSON::At(schema, "private")));
    SetValueForKey(TABLES_PUBLIC, NVSJsonSerializer::ToJsonText(NVSJSON::At(schema, "public")));
    SetValueForKey(TABLES_PROTECTED, NVSJsonSerializer::ToJsonText(NVSJSON::At(schema, "protected")));
    m_publicTables = std::move(publicTables);
  });
}

bool NVStorageDB::InitRemoteArchive(int64_t createTime, int64_t lastTime) {
  return TryTransact([&] { SetRemoteTimes(createTime, lastTime); });
}

bool NVStorageDB::PushSuccess(int64_t timestamp) {
  return TryTransact([&] {
    sqlite.ClearTable(DB_TABLE_NAME_MODIFYPATHES);
    SetValueForKey(UPDATE_REMOTE_ARCHIVE_TIME_KEY, std::to_string(timestamp));
  });
}

void NVStorageDB::ReplaceTables(const NVSJsonValue& tables) {
  sqlite.ClearTable(DB_TABLE_NAME_MODIFYPATHES);
  sqlite.ClearTable(DB_TABLE_NAME_TABLES);
  std::set<std::string, std::less<>> written;
  for (const auto& [name, content] : tables.items()) {
    const std::string text = NVSJsonSerializer::ToJsonText(content);
    if (!text.empty()) written.insert(name);
    SaveTable(name, text);
  }
  KeepWritten(written, true);
  replacedWritten = std::move(written);
}

// Once a transaction that replaced the tables has been committed.
void NVStorageDB::TakeReplacedWritten() {
  const std::lock_guard guard(writtenLock);
  m_written = std::move(replacedWritten);
}

bool NVStorageDB::PullSuccess(const NVSJsonValue& tables, int64_t createTime, int64_t lastTime) {
  const bool pulled = TryTransact([&] {
    ReplaceTables(tables);
    SetRemoteTimes(createTime, lastTime);
  });
  if (pulled) TakeReplacedWritten();
  return pulled;
}

bool NVStorageDB::InsertArchive2DBFromArchiveJson(NVSJsonValue archive) {
  std::string ownerId;
  const bool inserted = TryTransact([&] {
    const NVSJsonValue system = NVSJSON::At(archive, NVSReserved::SYNC_KEY);
    ownerId = system.at("owner_id").get<std::string>();
    archive.erase(std::string(NVSReserved::SYNC_KEY));
    ReplaceTables(archive);
    SetRemoteTimes(NVSJSON::IntegerAt(system, "create_time").value_or(0),
                   NVSJSON::IntegerAt(system, "last_time").value_or(0));
    SetValueForKey(DBID_KEY, ownerId);
  });
  if (inserted) {
    m_DBID = ownerId;
    TakeReplacedWritten();
  }
  return inserted;
}

bool NVStorageDB::MigrateInto(const LegacyArchive& archive) {
  std::set<std::string, std::less<>> written;
  const bool migrated = TryTransact([&] {
    for (const auto& [key, value] : archive.map) {
      // How this file is encrypted is not for the old one to say.
      if (key != CRYPTOGRAPHIC_KEY) SetValueForKey(key, value);
    }
    for (const auto& [name, json] : archive.tables) {
      if (!json.empty()) written.insert(name);
      SaveTable(name, json);
    }
    for (const std::string& path : archive.paths) SaveModifyPath(path);
    KeepWritten(written, false);
  });
  if (migrated) {
    const std::lock_guard guard(writtenLock);
    m_written.insert(written.begin(), written.end());
  }
  return migrated;
}

bool NVStorageDB::Compress() {
  const bool merged = TryTransact([this] {
    const std::vector<std::string> paths = MergedPaths(sqlite.ReadFullTable(DB_TABLE_NAME_MODIFYPATHES));
    sqlite.ClearTable(DB_TABLE_NAME_MODIFYPATHES);
    for (const std::string& path : paths) SaveModifyPath(path);
  });
  sqliteTaskQueue.RunSync([this] { sqlite.ExecuteQuery("VACUUM"); });
  return merged;
}

bool NVStorageDB::SetCryptographic(bool cryptographic) {
  const auto convert = [&](std::string_view table, const std::string& column) {
    for (const Row& row : sqlite.ReadFullTable(table)) {
      const std::string plain = ReadField(row, column);
      sqlite.UpdateValues(table, {{column, cryptographic ? NVSEncryptTool::ToCiphertext(plain) : plain}}, "id",
                          row.At("id"));
    }
  };
  const auto convertAll = [&] {
    convert(DB_TABLE_NAME_TABLES, "data");
    convert(DB_TABLE_NAME_MODIFYPATHES, "path");
    SetValueForKey(CRYPTOGRAPHIC_KEY, cryptographic ? "true" : "false");
  };
  bool done = false;
  sqliteTaskQueue.RunSync([&] {
    done = cryptographic == m_IsCryptographic || TryTransact(convertAll);
    if (done) m_IsCryptographic = cryptographic;
  });
  return done;
}

}  // namespace fern
