#pragma once

#include <vector>

#include "account/bridge/qx_login_types.h"
#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

// What the account deletion screen shows: the archive that goes, or the bindings that stand in the way.
class UICancleAccountModel : public UIModel {
 public:
  enum class eViewContentType { ArchiveContent = 0, BindContent = 1 };

  eViewContentType ViewContentType = eViewContentType::ArchiveContent;
  std::vector<QXLoginPlatform> Platforms;
};

class UICancleAccountPresenter;

// Asks the player to confirm the deletion of the account and its cloud archive, and then to remove, one by one, the
// platform bindings that stand in its way.
class UICancleAccountView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void ShowContent(int contentType) const;
  void ShowArchiveNumbers(int score, int diamond, int magic, int gold) const;
  void ShowPlatformButtons(const std::vector<QXLoginPlatform>& platforms) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  friend class UICancleAccountPresenter;
  Ptr<UICancleAccountPresenter> m_presenter;
};

class UICancleAccountPresenter : public UIPresenter<UICancleAccountView> {
 public:
  UICancleAccountPresenter();

  void Open(const Ptr<IUIModel>& args);
  void OnOK();
  void OnApple();
  void OnFacebook();
  void OnRevokePlatformSuccess(QXLoginPlatform platform);

 private:
  Ptr<UICancleAccountModel> m_model;
  Subscriptions subscriptions;
};

}  // namespace fern
