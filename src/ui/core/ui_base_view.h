#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_config.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace platform {
class CanvasGroup;
class ClipPlayer;
class ParticleSystem;
}  // namespace platform

enum class UIPanelState { None, Open, Close, Hide, Destroy };

// The base of every screen and popup: it owns the panel made from the view's template, and walks it through loading,
// opening and closing. One object of each view lives for the whole run. See docs/screens.md.
class UIBaseView : public UIElement {
 public:
  enum class AnimationState { None, Open, Close };

  const std::string& UIName() const { return Config.name; }
  bool IsOpen() const { return m_uiPanelState == UIPanelState::Open; }

  // Closes the view unless one of its clips is playing. The "BG" button and the kit's close button come here.
  virtual void Close();
  virtual void ShowData(const Ptr<IUIModel>& /*args*/) {}
  // Runs before every OnOpen, and when the language changes while the view is open.
  virtual void RefreshLocalization() {}
  // Parts of the screen that the view's buttons are about to take, which no tap reaches yet: the rows that a column
  // grows for items still on their way to it. The camera keeps what it brings into view clear of them as of the
  // buttons already there. Screen coordinates, as a touch reports them.
  virtual std::vector<Rect> RoomToCome() const { return {}; }

  // Clips.
  void PlayOpenAnimation();
  void PlayCustomAnimation(std::string_view animationName);

  // Puts the particles at and below a node into this view's sorting layer, and gives that node's own system.
  Ref<platform::ParticleSystem> SetupParticle(const Ref<Node>& node) const;
  // Does nothing before the panel is loaded.
  void ChangePanelLayer(UIPanelLayer panelLayer);
  // Skips a node that is absent.
  static void SetActive(const Ref<Node>& go, bool isActive);

  // For the panel's clip events.
  void OnPlayAnimationDone();
  void OnPlayAudio(std::string_view audioName) const;
  void OnCustomAnimationDone();

  // The view table sets these before OnCtor runs.
  UIConfig Config;
  UIPanelLayer m_uiPanelLayer = UIPanelLayer::Normal;
  bool m_pauseGame = false;
  bool m_uiHideVirtualMainView = false;
  std::vector<std::string> m_uiExceptViewNames;  // main-screen views that stay when this one hides the rest

  // To be read only.
  const Ref<Node>& m_uiPanelObject = root;
  UIPanelState m_uiPanelState = UIPanelState::None;
  AnimationState animationState = AnimationState::None;
  bool IsLoaded = false;
  int openedFrame = -1;  // the frame on which the manager last opened it

 protected:
  // The hooks. They are empty here, so an override need not call them.
  // At start-up, before there is a scene: the place for MakePresenter.
  virtual void OnCtor() {}
  // Once, on the first opening: the place to find parts and bind buttons.
  virtual void OnLoaded() {}
  virtual void OnOpen(const Ptr<IUIModel>& /*args*/) {}
  virtual void OnOpenAnimationDone() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void OnCloseAnimationDone() {}
  // After the closing clip.
  virtual void OnHide() {}
  virtual void OnDestroy() {}
  // At logout, if the panel was ever loaded.
  virtual void OnChangeUser() {}

  template <class Presenter>
  Ptr<Presenter> MakePresenter() {
    const Ptr<Presenter> presenter = Make<Presenter>();
    m_uiPanelPresenter = presenter;
    m_uiPanelPresenter->AttachView(*this);
    return presenter;
  }
  // For OnHide: lets the popup cache go on, if it was the cache that opened this model.
  static void EndPopupProcess(const Ptr<UIModel>& model);

  Ptr<UIBasePresenter> m_uiPanelPresenter;
  Ref<platform::ClipPlayer> m_animation;
  Ref<platform::CanvasGroup> m_canvasGroup;  // of the child "Panel"
  Subscriptions whileOpen;                   // cleared when the view hides and before it opens again

 private:
  friend class UIManager;

  void Construct(UIConfig config);
  bool LoadPanelSync(const Ref<Node>& uiLayerTrans);
  void BindPanel();
  void DropFailedPanel();
  void AdaptToSafeArea(const Ref<Node>& panel) const;
  void OpenPanel(const Ptr<IUIModel>& args);
  void ClosePanel();
  void FinishPendingClose();
  void HidePanel();
  void RemovePanelOutOfScreen(bool isShow);
  void DestroyPanel();

  bool PlayPanelClip(std::string_view clip, std::string_view sharedClip, AnimationState state);
  void OnPlayOpenAnimationDone();
  void OnPlayCloseAnimationDone();
  void SetPanelInteractable(bool interactable) const;
  void OnLanguageChanged();

  Vec3 m_localPosition{0};
  bool hasClipListener = false;
};

}  // namespace fern
