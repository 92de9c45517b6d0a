#pragma once

#include <optional>

#include "cloudstore/conflict_data.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class ScoreSystemControl;
class UISelectArchivePresenter;

// Shows the cloud's archive beside the device's, for the player to keep one.
class UISelectArchiveView : public UIBaseView {
 public:
  void SetKeyData(const std::optional<ConflictData>& cloud, const std::optional<ConflictData>& device) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void SetSide(const UIElement& side, const std::optional<ConflictData>& data) const;
  void SetNativeState(bool present) const;

  Ptr<UISelectArchivePresenter> presenter;
  Ptr<ScoreSystemControl> scoreSystem;  // the view's own, as no player has been loaded yet
};

}  // namespace fern
