#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/routine.h"
#include "platform/motion/tween.h"
#include "tutorial/tutorial_step.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

namespace platform {
class Button;
class Toggle;
}  // namespace platform

class UITutorialModel;
class UITutorialView;

class UITutorialPresenter : public UIPresenter<UITutorialView> {
 public:
  void RequestData() {}
  void GetTutorialStep(int /*index*/) {}
};

// One of the view's panels: its root, shown only when it is not so already.
class TutorialPanel : public UIElement {
 public:
  virtual void Init(UITutorialView& owner, const Ref<Node>& panelRoot);
  virtual void Clean() {}
  void SetActive(bool active) const;

 protected:
  UITutorialView* view = nullptr;
};

// A bobbing hint beside the highlighted area.
class LocationArrow : public UIElement {
 public:
  LocationArrow(const Ref<Node>& arrow, UILocation where);
  void Show(bool shown);
  // The hint's words, in a box fitted to them: no wider or taller than the template's, and with its edge by the arrow
  // where the template has it, so that a short hint leaves free what lies beyond it.
  void SetInfo(const std::string& text);
  // Slides the hint's box along the edge that it would cross, so that its words stay whole inside `screen`, but never
  // onto `target`, the control that the arrow points at.
  void KeepInfoInside(const Node& screen, const Node& target) const;

  UILocation location;

 private:
  platform::Tween tween;
  Vec3 panelAt{0};   // where the bobbing part rests
  Vec3 infoAt{0};    // the box's place beside the arrow, as the template has it
  Vec2 infoSize{0};  // and its size
  Vec2 textSize{0};  // the words' room within it, as the template has it
  Vec3 fittedAt{0};  // the box's place beside the arrow, fitted to the words
};

// The dimmed screen with a hole over what the player is to tap.
class ClickAreaPanel : public TutorialPanel {
 public:
  void Init(UITutorialView& owner, const Ref<Node>& panelRoot) override;
  void Clean() override;
  void Refresh(const Ptr<ClickArea>& step);

 private:
  void InValidButton();
  // The dark overlay stays over the whole panel, wherever the hole moves.
  void FitOverlay() const;
  // Over an interface control.
  void SetMaskEnable(bool on, const std::string& shape, const std::string& effect, const Ref<Node>& control);
  // Over a rectangle of the map.
  void SetMaskEnable(bool on, Vec3 lowerLeft, Vec3 upperRight);
  void CleanEffect();
  void SetLocation(UILocation location, const std::string& textKey, const Ref<Node>& control);
  void HideArrows();
  // The heads-up object that a HUD step points at, or empty after ending the tutorial with why.
  Ref<Node> FindHudTarget(bool& firstWidget);
  void OnScreenButton();
  void OnFakeButton();
  void ToNextStep();
  Routine DelayToNextStep(float seconds, int nextId);

  Color maskOnColor{1, 1, 1, 1};
  Color maskOffColor{1, 1, 1, 0};
  Color blackOnColor{0, 0, 0, 0.6f};
  Color blackOffColor{0, 0, 0, 0};
  Ptr<ClickArea> clickArea;
  Ref<platform::Button> reallyBtn;
  Ref<platform::Toggle> reallyTog;
  std::array<Ptr<LocationArrow>, 4> arrows;
};

// A hand that slides from the guided merge's first cell to its last.
class HandArrowPanel : public TutorialPanel {
 public:
  void Clean() override;
  void Refresh(const Ptr<WaitMerge>& step);
  void OnChangeHandState(bool state);
  // Where the hand shows on the screen at both ends of its slide, and the cells of the guide that it shows the drag
  // on; empty while it shows no hand.
  std::vector<Rect> PathOnScreen() const;

 private:
  void StartMotion();
  void BringPathClear();

  Ptr<WaitMerge> waitMerge;
  platform::Sequence seq;
  std::string lastSpineRes;
  Vec3 start{0};
  Vec3 end{0};
};

// A page of text, picture or animation, with the portrait of who speaks it.
class ImageTextPanel : public TutorialPanel {
 public:
  void Init(UITutorialView& owner, const Ref<Node>& panelRoot) override;
  void Clean() override { imageText = nullptr; }
  void Refresh(const Ptr<ImageText>& step);

 private:
  void OnNextPage();

  Ptr<ImageText> imageText;
  Ref<Node> animation;
};

// A small portrait with one line, at one of four corners, moved in from its corner by as little as it takes to stand
// off the buttons over the map, which it would hide.
class MiniPortraitPanel : public TutorialPanel {
 public:
  void Init(UITutorialView& owner, const Ref<Node>& panelRoot) override;
  void Refresh(const TutorialStep& step);
  // Again from its corner, as the buttons come and go, standing off `alsoClear` as well: what a guide points at.
  void KeepOffButtons(const std::vector<Rect>& alsoClear = {}) const;

 private:
  std::array<Vec2, 4> anchorPos{};
  std::optional<Vec2> corner;  // where the step put it
};

// The overlay through which a running tutorial shows its steps, and reports back to the engine.
class UITutorialView : public UIBaseView {
 public:
  void Refresh(const Ptr<UITutorialModel>& model);
  void OnChangeHandState(bool state) { handArrowPanel.OnChangeHandState(state); }

 protected:
  void OnCtor() override { presenter = MakePresenter<UITutorialPresenter>(); }
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  void KeepUnderWindows(std::string_view closing = {});

  Ptr<UITutorialPresenter> presenter;
  Ptr<UITutorialModel> shown;  // the step on the screen
  MiniPortraitPanel miniPortraitPanel;
  ImageTextPanel imageTextPanel;
  ClickAreaPanel clickAreaPanel;
  HandArrowPanel handArrowPanel;
};

}  // namespace fern
