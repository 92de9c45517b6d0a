#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "shop/shop_tab_type.h"
#include "tutorial/weak_guide_helper.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UIShopKaraPanelView;
class UIShopModel_new;
class UIShopRedPointsControl;
class UIShopTabItemView;
class UIShopTabScrollPanelView;
class UIShopView_new;

// The shop window's logic: which level's pages it shows, which is chosen, and their red dots.
class UIShopPresenter_new : public UIPresenter<UIShopView_new> {
 public:
  UIShopPresenter_new();
  ~UIShopPresenter_new() override;
  void AttachView(UIBaseView& view) override;

  // Opens the window, or says why the shop is closed.
  void OpenShopCallback(const Ptr<UIShopModel_new>& model);
  void OnOpenView();
  void OnHideView();
  void SwitchPanelOnOpen();
  void RefreshShopTabs(int levelID);
  void OnToggleValueChanged(int tabID, bool on);
  // Held, the tabs take no taps; let go, they take the last tab tapped meanwhile.
  void SetTabTogglesInteractable(bool interactable);
  void KeepTabTapped(int tabID);
  void OnClickRefreshBtn();
  void SWITCH_2_TargetTab(ShopTabType tab);
  // A soft guide that points at a goods: its page opens, and the goods' card shows or hides the guide's arrow.
  void TutorialEventFunc(int guideId, bool show);

  // Whether the shop feature is open where the player is.
  static bool ShopFeatureOpen();

  Ptr<UIShopModel_new> m_model;
  // The tab last tapped while the tabs were held, or -1.
  int m_tabTappedWhileHeld = -1;
  std::vector<Ptr<UIShopTabItemView>> TabItemViewList;
  std::vector<int> CurrentTabIDs;
  OrderedMap<int, Ptr<UIShopTabScrollPanelView>> TabScrollPanelDic;
  Ptr<UIShopKaraPanelView> KaraPanelView;  // made on the first visit of its page
  int CurrentSelectedTabID = -1;
  int CurrentLevelID = -1;
  OrderedMap<int, int> m_tabRedPointsCountDic;
  WeakGuideHelper weakGuideHelper;

 private:
  Routine HandleRedPointsFunc();

  Ptr<UIShopRedPointsControl> m_shopRedPointsControl;
  bool RefreshRedPoints = false;
  Subscriptions subscriptions;
};

}  // namespace fern
