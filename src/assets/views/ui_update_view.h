#pragma once

#include <string>
#include <string_view>

#include "ui/core/ui_base_view.h"

namespace fern {

class UIUpdatePresenter;

class UIUpdateModel : public UIModel {
 public:
  enum class eButtonType { UPDATE_BUTTON, CLOSE_BUTTON };

  std::string CurrentVersion;
  std::string LatestVersion;
  bool ShowCloseButton = false;
  Action<eButtonType> ClickButton_Callback;
};

// The update screens usually open before the texts are read: until then they speak English, and once the texts are in,
// the player's language. `argument` fills the text's {0}.
std::string StartUpText(std::string_view key, std::string_view english, std::string_view argument = {});

// Tells the player that a newer client is in the store. It never closes itself.
class UIUpdateView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void ShowCloseBtn(bool shown) const;
  void SetVersion(std::string_view current, std::string_view latest);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void ShowVersions() const;

  Ptr<UIUpdatePresenter> presenter;
  std::string currentVersion;
  std::string latestVersion;
};

class UIUpdatePresenter : public UIPresenter<UIUpdateView> {
 public:
  void SetModel(const Ptr<UIUpdateModel>& shown);
  void OnClickUpdateBtn() const;
  void OnClickCloseBtn() const;
  // A player who comes back from the store without the update gets advice.
  void OnSystemLeave(bool leave) const;

 private:
  Ptr<UIUpdateModel> model;
};

}  // namespace fern
