/*
 * Reads the desktop's legacy database files and hands them over as one JSON list. ReadV0Archive
 * puts the work on a serial queue, where each database becomes a LegacyArchive, and the callback
 * then gets the text on the main thread. One file that fails makes the whole answer absent, so a
 * partial list never passes for a complete one.
 */
#include "cloudstore/legacy/nvs_pc.h"

#include <nlohmann/json.hpp>

#include "cloudstore/database/sqlite_helper.h"
#include "cloudstore/legacy/legacy_archive.h"
#include "cloudstore/nvs_logger.h"
#include "cloudstore/tasks/task_queue.h"
#include "cloudstore/tree/modify_paths.h"
#include "cloudstore/tree/nvs_json.h"
#include "platform/app/files.h"

namespace fern {
namespace {

LegacyArchive::Pairs ReadPairs(SQLiteHelper& sqlite, std::string_view table, std::string_view first,
                               std::string_view second) {
  LegacyArchive::Pairs pairs;
  for (const SQLiteHelper::Row& row : sqlite.ReadFullTable(table)) {
    pairs.emplace_back(OrEmpty(SQLiteHelper::TextOf(row, first)), OrEmpty(SQLiteHelper::TextOf(row, second)));
  }
  return pairs;
}

// Each row's data is itself a JSON list of changes. Only their paths are kept, merged across the
// rows.
std::vector<std::string> ReadPaths(SQLiteHelper& sqlite) {
  ModifyPaths paths;
  for (const SQLiteHelper::Row& row : sqlite.ReadFullTable("RemoteBatch")) {
    for (const NVSJsonValue& log : NVSJSON::Deserialize(SQLiteHelper::TextOf(row, "data"))) {
      paths.MergePath(log.at("path").get<std::string>());
    }
  }
  return paths.Take();
}

LegacyArchive ReadArchive(const std::filesystem::path& file) {
  SQLiteHelper sqlite(file);
  LegacyArchive archive;
  // One transaction around the three reads makes them see the same state of the file.
  sqlite.ExecuteInTransaction([&] {
    // The file's name without its extension is the archive's id: "a.db" gives "a".
    archive = {file.stem(), ReadPairs(sqlite, "Tables", "name", "data"), ReadPairs(sqlite, "MAP", "key", "value"),
               ReadPaths(sqlite)};
  });
  return archive;
}

OptionalText ReadV0ArchiveJson(const std::filesystem::path& folder) {
  try {
    std::vector<LegacyArchive> archives;
    for (const std::filesystem::path& file : platform::Files::List(folder)) {
      if (file.extension() == ".db" && file.parent_path() == folder) archives.push_back(ReadArchive(file));
    }
    return LegacyArchive::ListToJson(archives);
  } catch (const std::exception& failure) {
    NVSLogger::LogError(failure.what());
    return std::nullopt;
  }
}

}  // namespace

std::filesystem::path NVSPC::LegacyFolder() { return platform::Files::DataFolder() / "NVStorageDB"; }

void NVSPC::ReadV0Archive(Callback callback) {
  TaskQueue::CreateGlobalSerialQueue("NVS_SQLITE_SERIAL_QUEUE_V0").RunAsync([folder = LegacyFolder(), callback] {
    // The capture does the reading while still on the serial queue; only the finished text crosses
    // to the main thread.
    TaskQueue::RunAsyncOnMainThread([callback, json = ReadV0ArchiveJson(folder)] { callback(json); });
  });
}

}  // namespace fern
