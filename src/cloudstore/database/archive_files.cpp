/*
 * Turns archive names into ".db" files in the data folder, and moves, snapshots, replaces and
 * deletes those files. Names reach the disk through PathOf, which checks them and makes the folder
 * first. A snapshot is written as its own database beside the archive and later copied over it
 * whole. A ".whole" copy may lie beside an archive, and moving or clearing the archive deals with
 * it too.
 */
#include "cloudstore/database/archive_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/nvs_reserved.h"
#include "cloudstore/tree/nvs_json_serializer.h"
#include "platform/app/files.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using platform::Files;

void RequirePlainName(std::string_view name) {
  // The unsigned parameter keeps bytes above 127 from turning negative and counting as below 32,
  // so UTF-8 names pass.
  const auto forbidden = [](unsigned char c) { return c < 32 || c == 127 || c == '/' || c == '\\'; };
  if (std::ranges::any_of(name, forbidden) || ContainsText(name, "..")) {
    throw ArgumentError("archiveId cannot hold a separator, \"..\" or a control character");
  }
}

std::string SnapshotName(std::string_view archiveId) {
  return std::string(archiveId).append(ArchiveFiles::ARCHIVE_SNAPSHOT_TAIL);
}

}  // namespace

fs::path ArchiveFiles::SetupDBDir() {
  fs::path folder = Files::DataFolder();
  Files::MakeFolder(folder);
  return folder;
}

fs::path ArchiveFiles::PathOf(std::string_view name) {
  RequirePlainName(name);
  return SetupDBDir() / (std::string(name) + ".db");
}

std::string ArchiveFiles::NameOf(MaybeText archiveId) {
  return std::string(IsNullOrEmpty(archiveId) ? TMP_ARCHIVE : *archiveId);
}

void ArchiveFiles::IsArchiveIdNameIllegal(std::string_view archiveId) {
  RequirePlainName(archiveId);
  if (archiveId == TMP_ARCHIVE) throw ArgumentError("cannot be named as tmp_archive");
  // An archive called "a_snapshot" would share its file with the snapshot of "a".
  if (archiveId.ends_with(ARCHIVE_SNAPSHOT_TAIL)) {
    throw ArgumentError(fmt::format("archiveId({}) cannot end with _snapshot", archiveId));
  }
}

// An empty name is answered before PathOf, which would otherwise make it the file ".db".
bool ArchiveFiles::isDBExist(std::string_view name) { return !name.empty() && Files::Exists(PathOf(name)); }

bool ArchiveFiles::isArchiveEmpty(MaybeText archiveId) {
  const std::string name = NameOf(archiveId);
  // The existence test comes first, so a database is opened only where a file already is.
  return !isDBExist(name) || NVStorageDB(PathOf(name), /*initDB=*/false).IsTableEmpty();
}

void ArchiveFiles::TranslateArchive(std::string_view sourceId, std::string_view newId) {
  if (newId.empty()) {
    throw ArgumentError(fmt::format("translate [{}] to [{}], but new archiveId is null", sourceId, newId));
  }
  if (isDBExist(newId)) throw Error("new archiveId path already exists");
  if (!Files::Move(PathOf(sourceId), PathOf(newId))) {
    throw Error(fmt::format("cannot move archive [{}] to [{}]", sourceId, newId));
  }
  // The last whole copy goes with its archive: left behind, it would be taken for another archive's of that name.
  fs::path copy = PathOf(sourceId);
  // Appends to the file name without a separator: "a.db" becomes "a.db.whole".
  copy += ".whole";
  fs::path moved = PathOf(newId);
  moved += ".whole";
  std::error_code ignored;
  // A copy already under the new name belongs to some earlier archive, so it goes even when the
  // source has none to move. Failures from here on are not reported, as the archive itself has
  // already moved.
  fs::remove(moved, ignored);
  if (Files::Exists(copy) && !Files::Move(copy, moved)) fs::remove(copy, ignored);
}

void ArchiveFiles::RenameArchive(std::string_view oldName, std::string_view newName) {
  if (isDBExist(oldName) && !isDBExist(newName)) TranslateArchive(oldName, newName);
}

std::optional<NVSError> ArchiveFiles::WriteSnapshot(std::string_view archiveId, const NVSJsonValue& archive) {
  if (!archive.is_object()) return ErrorOf(CHECKOUTARCHIVE_CODE::JSON_DESERIALIZE_ERROR);
  std::vector<NVSBatch> batches;
  for (const auto& [name, value] : archive.items()) {
    if (name == NVSReserved::SYNC_KEY || name == NVSReserved::ARCHIVE_ID_KEY) continue;
    batches.push_back({name, NVSJsonSerializer::ToJsonText(value), {}});
  }

  const fs::path file = PathOf(SnapshotName(archiveId));
  // Starts from no file, so tables of an earlier snapshot cannot mix with the new ones.
  Files::Delete(file);
  try {
    // A false result is thrown into the handler below, so it ends like an exception from the
    // database: file deleted, error returned.
    if (!NVStorageDB(file, /*initDB=*/true).Save(batches)) throw Error("the snapshot could not be saved");
    return std::nullopt;
  } catch (const Error& error) {
    // An empty snapshot left behind would wipe the archive when merged.
    Files::Delete(file);
    // The code is 0 even though this is a failure, so callers must test whether an error is
    // present, not its number.
    return NVSError{0, error.what()};
  }
}

std::optional<NVSError> ArchiveFiles::MergeArchiveSnapshot(std::string_view archiveId) {
  if (archiveId.empty()) return ErrorOf(MERGESNAPSHOT_CODE::ARCHIVE_ID_IS_NULL);
  if (!isDBExist(SnapshotName(archiveId))) return ErrorOf(MERGESNAPSHOT_CODE::NOT_FOUND_SNAPSHOT);
  const fs::path archive = PathOf(archiveId);
  const fs::path snapshot = PathOf(SnapshotName(archiveId));
  const fs::path backup = PathOf(std::string(archiveId) + "_backup");

  bool backedUp = false;
  try {
    // Stays false when there is no archive yet or when this copy throws, so the handler never
    // restores from a backup that was not completed.
    backedUp = Files::Exists(archive) && fs::copy_file(archive, backup, fs::copy_options::overwrite_existing);
    fs::copy_file(snapshot, archive, fs::copy_options::overwrite_existing);
  } catch (const fs::filesystem_error& error) {
    if (backedUp) Files::Copy(backup, archive);
    return NVSError{ToNumber(MERGESNAPSHOT_CODE::SNAPSHOT_OVERWRITE_ERROR), error.what()};
  }
  if (backedUp) Files::Delete(backup);
  // Reached only after the archive was replaced; after a failed copy the snapshot stays and can be
  // merged again.
  Files::Delete(snapshot);
  return std::nullopt;
}

std::optional<NVSError> ArchiveFiles::ClearLoaclArchive(MaybeText archiveId) {
  std::error_code failure;
  fs::path copy = PathOf(NameOf(archiveId));
  copy += ".whole";
  fs::remove(copy, failure);
  // Overwrites the result of the first removal, so only the archive's own file decides the
  // outcome. Removing a file that does not exist sets no error, so clearing an absent archive
  // succeeds.
  fs::remove(PathOf(NameOf(archiveId)), failure);
  if (!failure) return std::nullopt;
  return NVSError{ToNumber(CLEARLOCALARCHIVE_CODE::DELETE_ARCHIVE_DB_ERROR), failure.message()};
}

}  // namespace fern
