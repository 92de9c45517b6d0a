#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

// Raises and lowers the cover when the game asks. Repeated requests are harmless.
class UICutscenePresenter : public UIBasePresenter {
 public:
  void AttachView(UIBaseView& view) override;
};

// The cover that hides the screen while the game moves from one map or mode to another.
class UICutsceneView : public UIBaseView {
 private:
  void OnCtor() override;
};

}  // namespace fern
