#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/singleton.h"
#include "ui/core/ui_config.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace platform {
class Camera;
class Canvas;
class Node;
}  // namespace platform

class BackKey;
class PopupCache;
class UIBaseView;
class UIManagerEventCenter;
class VirtualMainView;

// Owns every screen and popup: opens and closes them by name, in their layers, and ticks the open ones.
class UIManager : public SingletonObject<UIManager> {
 public:
  using Names = std::vector<std::string>;

  UIManager();
  ~UIManager() override;

  // Life cycle. Views may be registered before or after Init.
  void Init();
  void Update();
  void ChangeUser() override;

  // Makes a view under a name of the view table. Each folder lists its own in one Register…Views function.
  template <class View>
  void Register(std::string_view uiName) {
    RegisterUI(Make<View>(), UIConfig::Of(uiName));
  }
  void RegisterUI(const Ptr<UIBaseView>& view, UIConfig config);
  bool IsRegistered(std::string_view uiName) const;
  Names RegisteredViewNames() const;

  // Opening and closing. A name that is not registered is ignored.
  void Open(std::string_view uiName, Ptr<IUIModel> args = nullptr);
  // With `jumpView` the caller is leaving the screen, so a view that hid the main screen does not bring it back.
  void Close(std::string_view uiName, bool jumpView = false);
  // All but the debug layer.
  void CloseAll();
  void Destroy(std::string_view uiName);
  void DestroyAllPanel();

  // False for a view that is closing or has been moved out of the viewport.
  bool PanelIsOpen(std::string_view uiName) const;
  // In the order of opening.
  Names OpenViewNames() const;
  // The windows (not the main screen, its tips or its widgets) that were open before this frame and still are.
  Names WindowsUpBeforeThisFrame() const;
  // Logs an error for a name that is not registered.
  Ptr<UIBaseView> GetPanelView(std::string_view uiName) const;
  template <class View>
  Ptr<View> GetPanelView(std::string_view uiName) const {
    return GetPanelView(uiName).template As<View>();
  }
  Ptr<IUIModel> GetPanelLastOpenModel(std::string_view uiName) const;

  // The viewport. A view moved out of it is still ticked, but is not open and cannot be closed.
  void SetViewHideOrShow(std::string_view uiName, bool isShow);
  void RemoveOtherViewsOutOfTheViewPort(Names exceptViews, bool attachDefaultExceptViews);
  void CallTheseViewsBackToTheViewPort();

  // Main screens. For the activity level, `value` chooses between its two.
  void ChangeVirtualMainView(int id, bool value = false);
  // Closes everything and opens the chosen main screen. `id` is a level id, or empty.
  void VirtualMainViewEnter(std::string_view id = {});
  // The action runs on the next frame: the cut scene that callers raise covers the wait.
  void VirtualMainViewExit(const Action<>& action = nullptr, float waitTime = 0);
  void VirtualMainViewEnterExcept(const Names& viewNames);
  void VirtualMainViewExitExcept(const Names& viewNames);

  // The popup cache. A count of -1 holds every request; a state in process lets none out.
  void RegisterPopupViewData(std::string_view viewName, int count, int gameState);
  void SetPopupProcess(int gameState, bool value);
  // Whether a request for the view waits in the current state's popup queue.
  bool IsPopupWaiting(std::string_view viewName) const;
  // Drops the requests for the view that wait in the queue of any state, the current one or another map's.
  void ForgetWaitingPopups(std::string_view viewName);
  // The queued popups wait while the icons of a payout fly to their counters, so that the next card opens clear of
  // them: `seconds` is the flight of the last to land. A longer wait already running stays.
  void HoldPopupsWhileLanding(float seconds);
  // Whether a popup waits in the current state's queue for a payout's icons still in the air.
  bool IsPopupHeldForLanding() const;

  // The scene.
  const Ref<platform::Camera>& UICamera() const { return m_UICamera; }
  const Ref<platform::Canvas>& UICanvas() const { return m_UICanvas; }
  const Ref<platform::Node>& UIRoot() const { return m_UIRoot; }
  Ref<platform::Node> GetPanelLayerTrans(const UIBaseView& view) const;
  // The node under which the views of a layer stand.
  const Ref<platform::Node>& LayerNode(UIPanelLayer layer) const { return parentLayers.at(static_cast<size_t>(layer)); }
  Vec2 GetUIRootSizeData() const;
  // The sorting layer of the particles in a view's layer.
  static std::string_view LayerName(UIPanelLayer layer);

  Vec4 ScreenSafeArea{0};  // insets in pixels: left, right, bottom, top

 private:
  void FindScene();
  void SetScreenSafeArea();
  // Logs the complaint when there is none.
  bool HasMainView(std::string_view complaint) const;
  void PopupCacheUpdate();
  bool SomethingOfTheGamesStandsOverTheMap() const;
  void OnPopupProcessEnd();

  OrderedMap<std::string, Ptr<UIBaseView>> m_UIViewDic;
  OrderedMap<std::string, Ptr<UIBaseView>> m_UIActiveViews;
  OrderedMap<std::string, Ptr<IUIModel>> m_UIModelDic;
  std::vector<UIBaseView*> updateViews;  // this frame's copy of the active views
  Names m_removeViewsDatas;

  Ref<platform::Node> m_UIRoot;
  Ref<platform::Camera> m_UICamera;
  Ref<platform::Canvas> m_UICanvas;
  std::array<Ref<platform::Node>, static_cast<size_t>(UIPanelLayer::Max)> parentLayers;

  const VirtualMainView* curMainView = nullptr;
  Ptr<PopupCache> popupCache;
  float landingLeft = 0;  // seconds until the icons that hold the queued popups have landed
  Ptr<UIManagerEventCenter> UIEventCenter;
  Ptr<BackKey> backKey;
};

}  // namespace fern
