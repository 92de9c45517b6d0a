#pragma once

#include <string_view>
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "hud/core/hud_model.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_element.h"

namespace fern {

class HUDComponent;

// A small piece of interface that stands in the world: it owns one copy of a template and shows a model in it. Its
// parts are reached by path as in any UIElement; SetText, SetSprite, SetItem and SetProgress know the world's kit.
class HUDBase : public UIElement {
 public:
  static constexpr std::string_view LayerName = "HUDLayer";

  // Life. OnHide takes a frame, so that a Refresh in the same frame keeps the widget up; a hidden widget is reused.
  virtual void Init(const Ref<Node>& go);
  virtual void Refresh(const Ptr<HUDModelBase>& newModel);
  virtual void OnUpdate() {}
  virtual void OnHide();
  virtual void OnDestroy();
  virtual void RefreshLocalization() {}
  // Whether Refresh with this model would leave the widget just as it is: it shows that very model, it is up and
  // steady, and it has no count-down to start again. Only a kind whose Refresh draws from its model alone says so.
  bool RefreshKeeps(const Ptr<HUDModelBase>& newModel) const;
  // Hides it after that long. Without a positive time, a count-down that is running runs on.
  void StartHideCountdown(float countdown);

  // Out of sight and back, at once; it goes on counting as showing.
  virtual void Hide();
  void Show();
  using UIElement::Hide;
  using UIElement::Show;

  // The component of a part that the template may leave out: empty without the part or the component.
  template <class T>
  Ref<T> TryGet(Path path) const {
    const Ref<Node> part = TryChild(path);
    return part ? part->template GetComponent<T>() : nullptr;
  }

  // One of its HUDButtons was tapped; the sprite beneath it is being dragged.
  virtual void OnClick(const Ref<Node>& go);
  virtual void OnDrag() {}
  virtual void OnEndDrag() {}

  const Ref<Node>& HudObject() const { return root; }
  const Ptr<HUDModelBase>& Model() const { return model; }
  void SetModel(const Ptr<HUDModelBase>& value) { model = value; }
  // None without a model.
  HUDType Kind() const { return model ? model->hudType : HUDType::None; }
  bool IsShowing() const { return isShowing; }
  void SetIsShowing(bool value);

  int spriteId = -1;
  float TweenValue = 0;  // runs from 1 to 0 during the count-down
  bool HadClicked = false;
  Ref<HUDComponent> hudComponent;

 protected:
  // The first Refresh after Init or a hide.
  virtual void OnFirstRefresh(const Ptr<HUDModelBase>& newModel);
  virtual void SetActive(const Ref<Node>& go, bool isActive);
  virtual void OnEnterShowingStatusFormHide() {}
  // Whether Refresh does nothing but show the model: given the model it shows, it changes nothing.
  virtual bool RefreshesFromModelAlone() const { return false; }
  // Whether Refresh leaves its object active.
  virtual bool ShownActive() const { return true; }
  virtual void OnClickObjectWhichIsNotBelongToThisHUD() {}
  // The button that was tapped is, or lies within, the part at this path.
  bool Tapped(const Ref<Node>& go, Path path) const;

  Ptr<HUDModelBase> model;
  bool firstRefresh = true;
  bool CareClickObjectEvent_WhichIsNotBelongToThisHUD = false;
  Subscriptions subscriptions;  // emptied by Init and OnDestroy

 private:
  void OnGestureClickCB(Node* clickObject);
  Routine HideHUDObject();

  bool isShowing = false;
  platform::Tween cdTween;
  Ref<RunningRoutine> hideRoutine;
};

// A widget of the decoration scene.
class HUDViewBase_Renovation : public HUDBase {
 public:
  Ptr<HUDModel_Renovation> HudModel() const { return model.As<HUDModel_Renovation>(); }
};

}  // namespace fern
