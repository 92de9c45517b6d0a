/*
 * Keeps the merge count as an integer and announces it only when it differs, once the new value is
 * stored.
 */
#include "account/settings/setting_proxy.h"

#include "account/messages.h"

namespace fern {

void SettingData::ListFields(FieldList& fields) { fields.Add("MergeNeedCount", MergeNeedCount); }

void SettingProxy::SetMergeNeedCount(MergeCountTypeEnum type) {
  const int count = static_cast<int>(type);
  if (count == data->MergeNeedCount) return;
  data->MergeNeedCount = count;
  Notify(MSG_UI_POPULATION_NEED_COUNT_CHANGED, count);
}

}  // namespace fern
