#pragma once

#include <string>
#include <string_view>

#include "account/settings/ui_setting_model_language.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UISettingView;

// Reads and changes the settings behind the settings popup, and leads on to cloud save, contact and logout.
class UISettingPresenter : public UIPresenter<UISettingView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override;

  // A switch let go, or tapped, at this value: on up to the middle.
  void OnMusicSlider(float value);
  void OnSoundSlider(float value);
  void OnLanguageChanged(int index);
  // A home name may hold only letters, digits and underscores.
  static bool AcceptsNameCharacter(char32_t character);
  void OnHomeNameSubmit(const std::string& name);
  void OnCopyClick() const;
  void OnLogoutClick();
  void OnCloudSaveClick() const;
  void OnContactClick() const;

 private:
  void RefreshRedPoint() const;
  void OnMusicChanged(bool on);
  void OnSoundChanged(bool on);
  void OnLogoutResult(bool success);

  UISettingModel_Language languages;
  std::string uid;
  std::string turnOnAudio;
  std::string turnOffAudio;
};

}  // namespace fern
