#include "persistence/loading/save_trouble.h"

#include "cloudstore/database/archive_fault.h"
#include "config/localization.h"
#include "core/bus/message.h"
#include "persistence/storage_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void SaveTrouble::Watch() {
  // Never destroyed: the archive's writes may fail up to the last frame.
  static SaveTrouble& watcher = *new SaveTrouble;
  const Action<std::optional<ArchiveFault>> listener = {&watcher, &SaveTrouble::OnChange};
  if (!ArchiveWrites::OnChange().Contains(listener)) ArchiveWrites::OnChange().Add(listener);
}

void SaveTrouble::OnChange(std::optional<ArchiveFault> fault) {
  if (!fault) {
    if (std::exchange(told, false)) UICommonTools::GetInstance().ShowCommonTips(Localize("保存恢复提示"));
    return;
  }
  if (!retrying) retrying = StartRoutine(this, Retry());
  if (std::exchange(told, true)) return;
  const char* text = *fault == ArchiveFault::DiskFull ? "保存空间不足内容" : "保存无法写入内容";
  Notify(MSG_UI_OPEN_POPUPPANEL, UIPureTextPopUpModel::Notice(Localize("存档异常标题"), Localize(text)));
}

// Real seconds, since a paused game may still be quit, and what a failed save left waits in its tables.
Routine SaveTrouble::Retry() {
  while (ArchiveWrites::Failing()) {
    co_await RealSeconds(kRetrySeconds);
    if (ArchiveWrites::Failing()) StorageManager::GetInstance().SaveAll(false);
  }
}

}  // namespace fern
