/*
 * Puts the model into one line for the log: each side's summary or "none", then a flag per
 * callback that is true when it is absent.
 */
#include "persistence/views/ui_select_archive_model.h"

#include "base/format.h"

namespace fern {

std::string UISelectArchiveModel::ToString() const {
  const auto describe = [](const std::optional<ConflictData>& data) { return data ? data->ToString() : "none"; };
  return Format("CloudData[{0}] NativeData[{1}] absent callbacks: cloud[{2}] native[{3}] logout[{4}]",
                describe(CloudData), describe(NativeData), !OnSelectCloudArchiveCB, !OnSelectNativeArchiveCB,
                !OnLogoutCB);
}

}  // namespace fern
