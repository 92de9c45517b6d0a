#pragma once

#include <string_view>

#include "ui/core/ui_base_view.h"

namespace fern {

class UICoinPopUpPresenter;

namespace platform {
class ParticleSystem;
}

// Explains gold or ore: a bar fills to the amount held against the storage, which shows in red once it is full.
class UICoinPopUpView : public UIBaseView {
 public:
  void SetCoinType(int type) const;
  void SetTitle(std::string_view text) const;
  void SetDesc(std::string_view text) const;
  void SetSlider(int current, int totle);
  void OnSliderValueChanged(float value) const;
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnCloseAnimationDone() override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  static constexpr char m_redColor[] = "#D0603E";
  static constexpr float kFillSeconds = 0.18f;

  void ShowFinalCount() const;

  Ptr<UICoinPopUpPresenter> m_presenter;
  Ref<platform::ParticleSystem> particle;
  int m_totleNum = 0;
  int m_current = 0;
  float m_target = 0;    // the share that the bar fills to
  float m_elapsed = -1;  // of the fill; below 0 when none runs
};

}  // namespace fern
