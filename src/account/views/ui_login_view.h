#pragma once

#include <string_view>

#include "ui/core/ui_base_view.h"

namespace fern {

class UILoginPresenter;

// The sign-in screen: the game's name, and either the buttons or, while the game goes on by itself, a progress area.
class UILoginView : public UIBaseView {
 public:
  void RefreshLocalization() override;

  void SetVersionNumberStr(std::string_view version) const;
  void SetBtnInteractable(bool interactable) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  void ShowBtnContent(bool show) const;
  void OnTermsClick() const;

  Ptr<UILoginPresenter> presenter;
};

}  // namespace fern
