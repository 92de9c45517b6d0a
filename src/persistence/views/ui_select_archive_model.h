#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "cloudstore/conflict_data.h"
#include "ui/core/ui_model.h"

namespace fern {

// The two archives in conflict, and what each choice does. A side without data cannot be chosen.
class UISelectArchiveModel : public UIModel {
 public:
  std::string ToString() const;

  std::optional<ConflictData> CloudData;
  std::optional<ConflictData> NativeData;
  Action<> OnSelectCloudArchiveCB;
  Action<> OnSelectNativeArchiveCB;
  Action<> OnLogoutCB;  // the way out when neither can be chosen
};

}  // namespace fern
