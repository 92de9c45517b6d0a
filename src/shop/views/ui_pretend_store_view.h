#pragma once

#include "platform/plugins/pretend_store.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

// The purchase that the pretend store's sheet shows.
class UIPretendStoreModel : public UIModel {
 public:
  platform::PretendStore::Sheet sheet;
};

// The desktop's stand-in for the phone's store sheet. Whatever closes it without a choice declines the purchase.
class UIPretendStoreView : public UIBaseView {
 public:
  // Shows the pretend store's purchases on this sheet.
  static void InstallAsSheet();

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void Choose(platform::PretendStore::Choice choice);

  Ptr<UIPretendStoreModel> model;
};

}  // namespace fern
