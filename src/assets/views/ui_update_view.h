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

// Tells the player that a newer client is in the store. It opens before any texts are loaded, so it speaks English, and
// it never closes itself.
class UIUpdateView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void ShowCloseBtn(bool shown) const;
  void SetVersion(std::string_view current, std::string_view latest) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIUpdatePresenter> presenter;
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
