#pragma once

#include <string_view>

#include "base/geometry.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UICloudSavePresenter;

// Explains cloud save, binds the game to an account, and gives the award for the first binding.
class UICloudSaveView : public UIBaseView {
 public:
  void RefreshLocalization() override;

  void SetStateDesc(std::string_view text) const;
  void SetCollectButtonState(bool alreadyCollect, int count) const;
  // The hand that points at the award.
  void ShowRedPoint(bool shown) const;
  Vec3 GetDiamondIconScreenPos() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UICloudSavePresenter> m_presenter;
};

}  // namespace fern
