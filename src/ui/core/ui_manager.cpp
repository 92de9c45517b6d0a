#include "ui/core/ui_manager.h"

#include <algorithm>

#include "base/lists.h"
#include "core/logger.h"
#include "core/states/game_control.h"
#include "packs/ui_system_shop_control.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_layout.h"
#include "tutorial/tutorial.h"
#include "ui/core/back_key.h"
#include "ui/core/popup_cache.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager_event_center.h"
#include "ui/core/virtual_main_view.h"
#include "ui/messages.h"
#include "ui/popups/ui_pop_up_manager.h"

namespace fern {
namespace {

using platform::Node;
using platform::Scene;

struct Layer {
  std::string_view transformName;
  std::string_view sortingLayer;
};

constexpr Layer kLayers[] = {
    {"MainLayer", "UIMainLayer"},     {"NormalLayer", "UINormalLayer"}, {"PopUpLayer", "UIPopupLayer"},
    {"TopTipLayer", "UIToptipLayer"}, {"HUDLayer", "UIHUDLayer"},       {"DebugLayer", "UIHUDLayer"},
};

// The views that a clearing of the viewport may leave in place.
constexpr std::string_view kDefaultExceptViews[] = {UIDefine::TestUI, UIDefine::UITutorialView,
                                                    UIDefine::UITutorialTriggerView, UIDefine::UIFlyAnimationView};

// A view that hides the main screen may itself be part of it, and must not close or reopen itself.
UIManager::Names ViewsLeftAloneBy(const UIBaseView& view) {
  UIManager::Names names = view.m_uiExceptViewNames;
  names.push_back(view.UIName());
  return names;
}

}  // namespace

UIManager::UIManager()
    : popupCache(Make<PopupCache>()), UIEventCenter(Make<UIManagerEventCenter>()), backKey(Make<BackKey>()) {}

UIManager::~UIManager() = default;

void UIManager::Init() {
  UIEventCenter->RegisterEvent();
  popupCache->RegisterGameLists();
  FindScene();
  UIPopUpManager::GetInstance().Init();
  AddEventListener(MSG_POPUP_PROCESSING_END, {this, &UIManager::OnPopupProcessEnd});
  SetScreenSafeArea();
}

void UIManager::FindScene() {
  m_UIRoot = Scene::Find("UIRoot");
  if (!m_UIRoot) m_UIRoot = Scene::Instantiate("UIRoot");
  const UIElement scene(m_UIRoot);
  m_UICamera = scene.Get<platform::Camera>("UICamera");
  m_UICanvas = scene.Get<platform::Canvas>();
  for (size_t i = 0; i < parentLayers.size(); ++i) parentLayers[i] = scene.Child(kLayers[i].transformName);
}

void UIManager::SetScreenSafeArea() {
  const Rect safe = platform::Screen::SafeArea();
  const Vec2 beyond = platform::Screen::Size() - safe.Max();
  ScreenSafeArea = {safe.x, beyond.x, safe.y, beyond.y};
}

void UIManager::Update() {
  UISystemShopControl::GetInstance().Update();
  PopupCacheUpdate();
  updateViews.clear();
  for (const auto& [name, view] : m_UIActiveViews) updateViews.push_back(view.Get());
  for (UIBaseView* view : updateViews) view->Update(platform::Clock::DeltaTime());
  backKey->Update();
}

void UIManager::ChangeUser() {
  popupCache->DropRequests();
  landingLeft = 0;
  for (const auto& [name, view] : m_UIViewDic) {
    if (view->IsLoaded) view->OnChangeUser();
  }
}

void UIManager::RegisterUI(const Ptr<UIBaseView>& view, UIConfig config) {
  m_UIViewDic.Add(config.name, view);
  view->Construct(std::move(config));
}

bool UIManager::IsRegistered(std::string_view uiName) const { return m_UIViewDic.Contains(uiName); }

UIManager::Names UIManager::RegisteredViewNames() const { return m_UIViewDic.Keys(); }

void UIManager::Open(std::string_view uiName, Ptr<IUIModel> args) {
  const Ptr<UIBaseView> view = m_UIViewDic.GetOr(uiName);
  if (!view) return;
  const std::string& name = view->UIName();
  if (popupCache->Hold(GameControl::GetCurrentStateId(), name, args.As<UIModel>())) return;
  if (!view->Root() && !view->LoadPanelSync(GetPanelLayerTrans(*view))) return;

  const bool wasOpen = view->IsOpen();
  view->OpenPanel(args);
  // The view's own hook may have closed it again.
  if (!view->IsOpen()) return;
  if (!wasOpen) view->openedFrame = platform::Clock::FrameCount();
  if (view->m_uiHideVirtualMainView) VirtualMainViewExitExcept(ViewsLeftAloneBy(*view));
  m_UIActiveViews.TryAdd(name, view);
  m_UIModelDic.Set(name, args);
  Notify(MSG_UI_VIEW_OPEN, name);
  Logger::Log(Logger::StrConcat("@UIManager OpenView ", name, ", args = ", args ? args->TypeName() : ""));
}

void UIManager::Close(std::string_view uiName, bool jumpView) {
  const Ptr<UIBaseView> view = m_UIViewDic.GetOr(uiName);
  if (!view || !view->IsOpen()) return;
  const std::string& name = view->UIName();

  view->ClosePanel();
  // The view's own hook may have opened it again.
  if (!view->IsOpen()) {
    if (view->m_uiHideVirtualMainView && !jumpView) VirtualMainViewEnterExcept(ViewsLeftAloneBy(*view));
    m_UIActiveViews.Remove(name);
  }
  Notify(MSG_UI_VIEW_HIDE, name);
  Logger::Log(Logger::StrFormat("@UIManager CloseView {0}, jumpView = {1}", name, jumpView));
}

void UIManager::CloseAll() {
  Logger::Log("@UIManager Close-All-View");
  for (const Ptr<UIBaseView>& view : m_UIActiveViews.Values()) {
    if (view->m_uiPanelLayer < UIPanelLayer::Debug) Close(view->UIName());
  }
}

void UIManager::Destroy(std::string_view uiName) {
  const Ptr<UIBaseView> view = m_UIViewDic.GetOr(uiName);
  if (!view) return;
  view->DestroyPanel();
  m_UIActiveViews.Remove(uiName);
}

void UIManager::DestroyAllPanel() {
  for (const auto& [name, view] : m_UIViewDic) view->DestroyPanel();
  m_UIActiveViews.Clear();
}

bool UIManager::PanelIsOpen(std::string_view uiName) const {
  const Ptr<UIBaseView>* view = m_UIViewDic.Find(uiName);
  return view && (*view)->IsOpen();
}

UIManager::Names UIManager::WindowsUpBeforeThisFrame() const {
  Names names;
  const int now = platform::Clock::FrameCount();
  for (const auto& [name, view] : m_UIActiveViews) {
    const bool window = view->m_uiPanelLayer == UIPanelLayer::Normal || view->m_uiPanelLayer == UIPanelLayer::PopUp;
    if (window && view->IsOpen() && view->openedFrame < now) names.push_back(name);
  }
  return names;
}

UIManager::Names UIManager::OpenViewNames() const {
  Names names;
  for (const auto& [name, view] : m_UIActiveViews) {
    if (view->IsOpen()) names.push_back(name);
  }
  return names;
}

Ptr<UIBaseView> UIManager::GetPanelView(std::string_view uiName) const {
  const Ptr<UIBaseView> view = m_UIViewDic.GetOr(uiName);
  if (!view) Logger::LogError(Logger::StrConcat("GetPanelView Failed ", uiName));
  return view;
}

Ptr<IUIModel> UIManager::GetPanelLastOpenModel(std::string_view uiName) const { return m_UIModelDic.GetOr(uiName); }

void UIManager::SetViewHideOrShow(std::string_view uiName, bool isShow) {
  if (const Ptr<UIBaseView> view = m_UIViewDic.GetOr(uiName)) view->RemovePanelOutOfScreen(isShow);
}

void UIManager::RemoveOtherViewsOutOfTheViewPort(Names exceptViews, bool attachDefaultExceptViews) {
  m_removeViewsDatas.clear();
  for (const std::string& name : m_UIActiveViews.Keys()) {
    if (Contains(exceptViews, name) || (attachDefaultExceptViews && Contains(kDefaultExceptViews, name))) continue;
    m_removeViewsDatas.push_back(name);
    SetViewHideOrShow(name, false);
  }
}

void UIManager::CallTheseViewsBackToTheViewPort() {
  for (const std::string& name : std::exchange(m_removeViewsDatas, {})) SetViewHideOrShow(name, true);
}

void UIManager::ChangeVirtualMainView(int id, bool value) { curMainView = VirtualMainView::Of(id, value); }

bool UIManager::HasMainView(std::string_view complaint) const {
  if (!curMainView) Logger::LogError(complaint);
  return curMainView != nullptr;
}

void UIManager::VirtualMainViewEnter(std::string_view id) {
  if (!HasMainView("Enter: curMainView is null")) return;
  CloseAll();
  curMainView->Enter(id);
}

// The set is handed no wait, whatever the mode passes: its views close now and the transition runs on the next frame,
// under the cut scene that the mode opens with it.
void UIManager::VirtualMainViewExit(const Action<>& action, float /*waitTime*/) {
  if (HasMainView("Exit: curMainView is null")) curMainView->Exit(action, 0);
}

void UIManager::VirtualMainViewEnterExcept(const Names& viewNames) {
  if (HasMainView("EnterExcept: curMainView is null")) curMainView->EnterExcept(viewNames);
}

void UIManager::VirtualMainViewExitExcept(const Names& viewNames) {
  if (HasMainView("ExitExcept: curMainView is null")) curMainView->ExitExcept(viewNames);
}

void UIManager::RegisterPopupViewData(std::string_view viewName, int count, int gameState) {
  popupCache->Register(viewName, count, gameState);
}

void UIManager::SetPopupProcess(int gameState, bool value) { popupCache->SetProcess(gameState, value); }

bool UIManager::IsPopupWaiting(std::string_view viewName) const {
  return popupCache->Waits(GameControl::GetCurrentStateId(), viewName);
}

void UIManager::ForgetWaitingPopups(std::string_view viewName) { popupCache->Forget(viewName); }

void UIManager::HoldPopupsWhileLanding(float seconds) { landingLeft = std::max(landingLeft, seconds); }

bool UIManager::IsPopupHeldForLanding() const {
  return landingLeft > 0 && popupCache->Waits(GameControl::GetCurrentStateId());
}

void UIManager::OnPopupProcessEnd() { SetPopupProcess(GameControl::GetCurrentStateId(), false); }

// A guide that is due takes its turn before the queued popups: nothing is released while one runs, nor while the main
// screen of the state is still playing its opening clip, at whose end the screen announces itself to the guides (a new
// island's first guide starts then). A popup released before would cover the cells that the guide points at. Nor is
// one released while a payout's icons fly: the next card would open under them. Nor while a finger is on the screen,
// up to the frame it lifts: the tap or the drag it began, as on a served dish, is the player's, where a card opening
// under the finger would take its end and leave the dish lying.
void UIManager::PopupCacheUpdate() {
  // The icons age by the same time in the views' pass that follows, so the wait ends on the frame that the last of them
  // lands, and the popup opens as it goes.
  landingLeft = std::max(0.0f, landingLeft - platform::Clock::DeltaTime());
  if (Tutorial::GetInstance().InTutorial() || landingLeft > 0) return;
  if (std::ranges::any_of(platform::Input::Touches(), [](const platform::Touch& touch) { return !touch.fromWheel; }))
    return;
  const auto opening = [&](const std::string& name) {
    const Ptr<UIBaseView>* view = m_UIViewDic.Find(name);
    return view && (*view)->IsOpen() && (*view)->animationState == UIBaseView::AnimationState::Open;
  };
  if (curMainView && std::ranges::any_of(curMainView->viewNames, opening)) return;
  if (SomethingOfTheGamesStandsOverTheMap()) return;
  const auto request = popupCache->Release(GameControl::GetCurrentStateId());
  if (!request) return;
  const auto popup = request->args.As<UIPopUpBaseModel>();
  if (popup && UIPopUpManager::GetInstance().CheckViewIsPopUpView(request->viewName)) {
    Notify(MSG_UI_OPEN_POPUPPANEL, popup);
  } else {
    Open(request->viewName, request->args);
  }
}

// The queued popups wait, too, while the store's sheet, the mask that waits for a payment or a popup of the popup
// manager ("Give it up?", "Purchase complete") is up: the next window would open under the sheet or stack with the
// popup, and the purchase's answer come behind it. A window that the player opened holds nothing back, the few that
// the popup manager opens on the windows' layer (the pets' habitats, the ice) among them: what falls due while the
// orders are open shows over them at once.
bool UIManager::SomethingOfTheGamesStandsOverTheMap() const {
  const UIPopUpManager& popups = UIPopUpManager::GetInstance();
  return std::ranges::any_of(m_UIActiveViews, [&](const auto& entry) {
    const std::string& name = entry.first;
    const UIBaseView& view = *entry.second;
    if (!view.IsOpen()) return false;
    if (name == UIDefine::UIPretendStoreView || name == UIDefine::UITopMaskView) return true;
    return view.m_uiPanelLayer != UIPanelLayer::Normal && popups.CheckViewIsPopUpView(name);
  });
}

Ref<Node> UIManager::GetPanelLayerTrans(const UIBaseView& view) const {
  return parentLayers.at(static_cast<size_t>(view.m_uiPanelLayer));
}

Vec2 UIManager::GetUIRootSizeData() const { return m_UIRoot->GetComponent<platform::RectLayout>()->Size(); }

std::string_view UIManager::LayerName(UIPanelLayer layer) { return kLayers[static_cast<size_t>(layer)].sortingLayer; }

}  // namespace fern
