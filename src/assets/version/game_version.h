#pragma once

#include <string>
#include <string_view>

#include "assets/version/resources_version_controller.h"
#include "assets/version/upgrade.h"
#include "assets/version/version_history_controller.h"
#include "assets/version/version_info.h"
#include "base/event.h"

namespace fern {

class NVSArchiveVersionData;

// The authority on versions: the client's, the hot-updated data's, and the one that the archive was saved with.
class GameVersion {
 public:
  static constexpr VersionInfo kClientVersion{1, 5, 0};

  static GameVersion& GetInstance();

  // Version texts. Every archive is brought to the target version, which is the client's.
  std::string ClientVersion() const;
  std::string TargetVersion() const { return ClientVersion(); }
  std::string LocalArchiveVersion() const;
  std::string ClientFullVersion() const;
  // With the resources version, when one is known.
  std::string CompleteFullVersion() const;

  // The version service.
  Upgrade& VersionUpgrade() { return upgrade; }
  void CheckUpgrade();

  // The hot-updated data. AssertVersion says whether it was made for this client.
  bool TryLoadResourcesVersion();
  bool CanAcquireResourcesVersionData() const;
  bool AssertVersion() const;

  // The archive's version record exists from Init, at each data load, until Release, at logout.
  void Init();
  void Release();
  // Gives an archive that has no version the one in the preferences, or else the client's.
  void MigrateData();
  // Tells the listeners of each release since the archive's, oldest first, then stores the target version.
  void CheckArchiveVersion();
  void AddVersionUpdateListener(const Action<std::string>& listener) { onVersionUpdate.Add(listener); }
  void RemoveVersionUpdateListener(const Action<std::string>& listener) { onVersionUpdate.Remove(listener); }
  // For the console: pretends that the archive was saved by another client.
  void TestChangeGameVersion(std::string_view version);

 private:
  GameVersion();

  VersionInfo ArchiveVersion() const;
  std::string FullVersion(std::optional<int> resourcesVersion) const;

  Upgrade upgrade;
  VersionHistoryController historyController;
  ResourcesVersionController resourcesVersionController;
  Ptr<NVSArchiveVersionData> archiveVersionData;
  Event<void(std::string)> onVersionUpdate;
};

}  // namespace fern
