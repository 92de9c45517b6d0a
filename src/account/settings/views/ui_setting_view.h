#pragma once

#include <string>
#include <string_view>

#include "ui/core/ui_base_view.h"

namespace fern {

class UIHeadIconPartView;
class UISettingPresenter;

// The settings popup: the player's id, the home name, music and sound, the language, and the ways to cloud save,
// contact and logout.
class UISettingView : public UIBaseView {
 public:
  void RefreshLocalization() override;

  void SetUID(std::string_view uid) const;
  void SetSwitches(bool music, bool sound) const;
  // Glides a switch to its side, and then calls `arrived`.
  void SlideSwitch(std::string_view path, bool on, const Action<>& arrived) const;
  void SetButtons(bool showLogout, bool showDelete) const;
  void ShowCloudSaveRedPoint(bool shown) const;
  void SetLanguages(const std::vector<std::string>& names, int selected) const;
  void SetHomeName(std::string_view name) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;

 private:
  Ptr<UISettingPresenter> m_presenter;
  Ptr<UIHeadIconPartView> headIcon;
};

}  // namespace fern
