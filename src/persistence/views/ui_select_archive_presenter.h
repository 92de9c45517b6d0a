#pragma once

#include <string_view>

#include "base/delegate.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UISelectArchiveModel;
class UISelectArchiveView;

// Has each choice of archive confirmed, since it overwrites the other.
class UISelectArchivePresenter : public UIPresenter<UISelectArchiveView> {
 public:
  void SetModel(const Ptr<UISelectArchiveModel>& newModel);

  void OnCloudArchiveClick();
  void OnNativeArchiveClick();
  void OnRetryClick();

 private:
  void Confirm(std::string_view descriptionKey, const Action<>& choice);
  void Choose(const Action<>& choice) const;

  Ptr<UISelectArchiveModel> model;
};

}  // namespace fern
