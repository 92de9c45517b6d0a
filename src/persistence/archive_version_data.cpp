/*
 * Moves a three-number version between an archive record and memory, and reads or deletes the
 * numbers kept under separate preference keys. Init only binds the record; a load or a store fills
 * the optional.
 */
#include "persistence/archive_version_data.h"

#include "core/game_constants.h"
#include "persistence/storage_manager.h"
#include "platform/app/preferences.h"

namespace fern {
namespace {

constexpr int kAbsent = -1;

int Get(VersionField field) { return platform::Preferences::GetInt(EnumName(field), kAbsent); }

}  // namespace

void ArchiveInfoData::ListFields(FieldList& fields) {
  fields.Add("_major", version.Major);
  fields.Add("_minor", version.Minor);
  fields.Add("_phase", version.Phase);
}

void NVSArchiveVersionData::Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot) {
  record.Init(parent, key, isRoot);
}

void NVSArchiveVersionData::LoadArchive() {
  record.LoadArchive();
  // Filled even when the archive held no version, as the record then keeps its initial one.
  versionInfo = record.version;
}

void NVSArchiveVersionData::SetDataValue(const VersionInfo& version) {
  // The record takes the version first, as SyncData writes from its fields.
  versionInfo = record.version = version;
  SyncData();
  StorageManager::GetInstance().SaveOri(GameConstants::STORAGE_TABLE_VERSION, false);
}

std::optional<VersionInfo> ArchiveVersionData::NativeVersionInfo() {
  const VersionInfo version{Get(VersionField::Major), Get(VersionField::Minor), Get(VersionField::Phase)};
  // With 1 and 4 stored but no phase, the result is nothing, not a version with -1 in it.
  if (version.Major == kAbsent || version.Minor == kAbsent || version.Phase == kAbsent) return std::nullopt;
  return version;
}

void ArchiveVersionData::Clear() {
  for (VersionField field : {VersionField::Major, VersionField::Minor, VersionField::Phase}) {
    platform::Preferences::DeleteKey(EnumName(field));
  }
}

}  // namespace fern
