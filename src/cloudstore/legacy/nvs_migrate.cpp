#include "cloudstore/legacy/nvs_migrate.h"

#include "base/errors.h"
#include "base/format.h"
#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/legacy/legacy_archive.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/nvs_logger.h"
#include "cloudstore/tasks/task_queue.h"
#include "platform/app/preferences.h"

namespace fern {
namespace {

template <class Step>
bool Attempt(Step step) {
  try {
    return step();
  } catch (const std::exception& failure) {
    NVSLogger::LogError(failure.what());
    return false;
  }
}

// One archive that fails does not keep the others from being written.
bool MigrateAllArchives(const std::vector<LegacyArchive>& archives) {
  bool all = true;
  for (const LegacyArchive& archive : archives) {
    all &= Attempt([&] { return NVStorageDB::Create(archive.archiveId, /*initDB=*/true)->MigrateInto(archive); });
  }
  return all;
}

bool MigrateIntoNewDBFromJson(std::string_view json) {
  return Attempt([json] { return MigrateAllArchives(LegacyArchive::ListFromJson(json)); });
}

// `done` may be called on any thread.
void MigrateData(int version, const std::function<void(bool)>& done) {
  if (version != 0) throw Error(Format("未匹配到版本{0}的数据迁迁出逻辑", version));
  NVStorage::ReadV0Archive([done](const OptionalText& json) {
    if (IsNullOrEmpty(json)) return done(false);
    TaskQueue::DefaultConcurrentQueue().RunAsync([done, json] { done(MigrateIntoNewDBFromJson(*json)); });
  });
}

}  // namespace

int NVSMigrate::CurDBVersion() { return platform::Preferences::GetInt(CUR_DB_VERSION); }

void NVSMigrate::MigrateDataIfNeeded(const Action<bool>& callback) {
  if (!IsShouldMigrateData()) return callback(true);
  MigrateData(CurDBVersion(), [callback](bool migrated) {
    TaskQueue::RunAsyncOnMainThread([callback, migrated] {
      if (migrated) {
        // Written at once: after a crash, a second import would put the old tables over newer progress.
        platform::Preferences::SetInt(CUR_DB_VERSION, TARGET_DB_VERSION);
        platform::Preferences::Save();
      }
      callback(migrated);
    });
  });
}

}  // namespace fern
