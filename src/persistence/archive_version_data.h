#pragma once

#include <optional>
#include <string_view>

#include "assets/version/version_info.h"
#include "persistence/base_data.h"

namespace fern {

class ArchiveInfoData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  VersionInfo version;
};

// The release that last brought the archive up to date, kept in the archive itself.
class NVSArchiveVersionData : public Object, public IStorage {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot = false) override;
  bool HasArchive() const override { return record.HasArchive(); }
  void LoadArchive() override;
  void Destory() override { record.Destory(); }
  void SyncData() override { record.SyncData(); }

  // Nothing until a version has been loaded or stored.
  const std::optional<VersionInfo>& NVSArchiveVersionInfo() const { return versionInfo; }
  // Saves at once.
  void SetDataValue(const VersionInfo& version);

 private:
  std::optional<VersionInfo> versionInfo;
  ArchiveInfoData record;
};

// The same version where earlier releases kept it: in the phone's preferences.
class ArchiveVersionData {
 public:
  // Nothing unless all three numbers are there.
  static std::optional<VersionInfo> NativeVersionInfo();
  static void Clear();
};

}  // namespace fern
