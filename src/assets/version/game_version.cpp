/*
 * Brings together the client's version, the version of the hot-updated data and the version stored
 * in the archive. The data's number is read from the cache when the instance is first made; the
 * archive's record is available between Init and Release. After Init, MigrateData gives the record
 * a version if it lacks one, and CheckArchiveVersion then announces the releases in between and
 * stamps the archive with the client's version.
 */
#include "assets/version/game_version.h"

#include "assets/version/version_utility.h"
#include "base/errors.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "persistence/archive_release.h"
#include "persistence/archive_version_data.h"
#include "persistence/storage_manager.h"

namespace fern {

using VersionUtility::ConvertReaddableVersion;

namespace {

template <class... Args>
void Log(std::string_view pattern, const Args&... args) {
  Logger::Log(Logger::StrFormat(pattern, args...));
}

}  // namespace

GameVersion& GameVersion::GetInstance() {
  // A reference to a heap object, so it is not destroyed at exit and stays usable by the
  // destructors of other static objects.
  static GameVersion& instance = *new GameVersion;
  return instance;
}

GameVersion::GameVersion() { TryLoadResourcesVersion(); }

std::string GameVersion::ClientVersion() const { return ConvertReaddableVersion(kClientVersion); }
std::string GameVersion::LocalArchiveVersion() const { return ConvertReaddableVersion(ArchiveVersion()); }
std::string GameVersion::ClientFullVersion() const { return FullVersion(std::nullopt); }
std::string GameVersion::CompleteFullVersion() const {
  return FullVersion(resourcesVersionController.ResourceVersionInfo());
}

std::string GameVersion::FullVersion(std::optional<int> resourcesVersion) const {
  // The date in the text belongs to this client's release, not to the resources version.
  const int release = historyController.GetVersionIndex(ClientVersion());
  return VersionUtility::GenerateFullVersion(kClientVersion, resourcesVersion,
                                             historyController.GetVersionHistoryInfo(release).date);
}

void GameVersion::CheckUpgrade() {
  upgrade.CheckUpgradeInfo(kClientVersion, resourcesVersionController.ResourceVersionInfo());
}

bool GameVersion::TryLoadResourcesVersion() {
  return resourcesVersionController.TryLoadResourcesVersion(kClientVersion);
}
bool GameVersion::CanAcquireResourcesVersionData() const {
  return resourcesVersionController.CanAcquireResourcesVersionData();
}
bool GameVersion::AssertVersion() const { return resourcesVersionController.AssertVersion(kClientVersion); }

void GameVersion::Init() {
  constexpr int kTable = GameConstants::STORAGE_TABLE_VERSION;
  StorageManager& storage = StorageManager::GetInstance();
  archiveVersionData = Make<NVSArchiveVersionData>();
  archiveVersionData->Init(storage.LoadSync(kTable), storage.GetTable(kTable), true);
}

void GameVersion::Release() { archiveVersionData = nullptr; }

// Needs Init to have run, and throws while the record has no version, as may be the case before
// MigrateData.
VersionInfo GameVersion::ArchiveVersion() const {
  const std::optional<VersionInfo>& version = archiveVersionData->NVSArchiveVersionInfo();
  if (!version) throw NullError("The archive's version has not been loaded");
  return *version;
}

void GameVersion::MigrateData() {
  if (archiveVersionData->HasArchive()) {
    archiveVersionData->LoadArchive();
    Log("GameVersion NVSArchive hasArchive | NVSArchive Version[{0}]", LocalArchiveVersion());
  } else if (const std::optional<VersionInfo> native = ArchiveVersionData::NativeVersionInfo()) {
    // The value is stored in the archive before the old record is cleared, so a failure here does
    // not lose it.
    archiveVersionData->SetDataValue(*native);
    Log("GameVersion NVSArchive no archive,Native hasArchive | NVSArchive Version[{0}]", LocalArchiveVersion());
    ArchiveVersionData::Clear();
  } else {
    archiveVersionData->SetDataValue(kClientVersion);
    Log("GameVersion NVSArchive no archive,Native no Archive | Client Version[{0}] ", ClientVersion());
  }
}

void GameVersion::CheckArchiveVersion() {
  const std::string archive = LocalArchiveVersion();
  // The result describes the target as seen from the archive: an archive at 1.4.0 with a client at
  // 1.5.0 gives Greater, and an archive from a newer client gives Less.
  const BaseCompareType result = ArchiveVersion().Compare(kClientVersion);
  ReadingAnotherReleasesArchive(result != BaseCompareType::Equal);
  Log("当前存档版本号为[{0}]目标版本号为[{1}]本次包体版本号为[{2}]", archive, TargetVersion(), ClientVersion());
  Log("[{0}]比较[{1}]结果为[{2}]", archive, TargetVersion(), result);
  switch (result) {
    case BaseCompareType::Less: Logger::LogError("目标版本小于存档版本"); break;
    case BaseCompareType::Equal: Log("版本一致"); break;
    case BaseCompareType::Greater:
      for (const std::string& version : historyController.GetVersions(archive)) {
        Log("存档版本迭代版本号[{0}]", version);
        onVersionUpdate(version);
      }
      break;
  }
  // Stored after the listeners have run, so one that throws leaves the old version in place. An
  // archive from a newer client is stamped as well.
  archiveVersionData->SetDataValue(kClientVersion);
}

void GameVersion::TestChangeGameVersion(std::string_view version) {
  Logger::LogWarning(Logger::StrConcat("TestChangeGameVersion [", version, "]"));
  const VersionInfo parsed = VersionUtility::ConvertVersionInfo(version);
  // Before Init and after Release there is no record to change.
  if (archiveVersionData) archiveVersionData->SetDataValue(parsed);
}

}  // namespace fern
