/*
 * Lists no fields, loads and stores nothing, and finds no version in the preferences, so
 * NVSArchiveVersionInfo stays empty even after SetDataValue.
 */
#include "persistence/archive_version_data.h"

namespace fern {

void ArchiveInfoData::ListFields(FieldList&) {}

void NVSArchiveVersionData::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void NVSArchiveVersionData::LoadArchive() {}

void NVSArchiveVersionData::SetDataValue(const VersionInfo&) {}

std::optional<VersionInfo> ArchiveVersionData::NativeVersionInfo() { return {}; }

void ArchiveVersionData::Clear() {}

}  // namespace fern
