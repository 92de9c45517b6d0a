/*
 * Declares the popup for a newly opened feature and the presenter that keeps its model, from the
 * opening through to the flight that follows the close.
 */
#pragma once

#include "base/geometry.h"
#include "tutorial/views/ui_system_open_icon_fly_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UISystemOpenIconFlyView;

class UISystemOpenIconFlyPresenter : public UIPresenter<UISystemOpenIconFlyView> {
 public:
  void RequestData() override;

  // May be null, so check it before use. It has to outlast Close, since FlyTaskIcon takes the type
  // from it.
  Ptr<UISystemOpenIconFlyModel> Model;
};

// A feature has opened: its icon, and a tap flies it to the feature's button, which then shows.
class UISystemOpenIconFlyView : public UIBaseView {
 public:
  void ShowItem(Enum_UISystemOpenFlyIcon_Type type);
  Ref<Node> GetTemplate(Enum_UISystemOpenFlyIcon_Type type) const;
  // In screen coordinates, as is GetEndPos.
  Vec3 GetPosition(Enum_UISystemOpenFlyIcon_Type type) const;
  Vec3 GetEndPos(Enum_UISystemOpenFlyIcon_Type type) const;
  void FlyTaskIcon();
  void Close() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;

 private:
  Ptr<UISystemOpenIconFlyPresenter> m_presenter;
};

}  // namespace fern
