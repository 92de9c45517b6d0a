#pragma once

#include <vector>

#include "ui/core/ui_base_view.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {

namespace platform {
class RectLayout;
}

class UIFlyAnimationPresenter;

// Icons that fly across the screen to a counter: up to six copies of a look, each on a curve and a time of its own.
// It is part of every main screen with a map, and hears MSG_COMMON_FLY_ANIMATION while it is open. The requester's
// action is told at once about the longest flight, so that a counter can take the gain when that one lands.
class UIFlyAnimationView : public UIBaseView {
 public:
  static constexpr int kMaxItems = 6;

  void OnFlyAnimation(UIAnimationInput input, Action<UIAnimationOutput> callback);

  // Those flying now, for tests.
  const std::vector<UIAnimationOutput>& Flights() const { return animationOutputs; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  Ptr<UIFlyAnimationPresenter> presenter;
  Ref<Node> animationPanel;  // "Panel/AnimationPanel"
  Ref<Node> itemCarrier;     // copied once for each flying item
  // A flight that has landed leaves an empty entry, which goes on the next frame.
  std::vector<UIAnimationOutput> animationOutputs;
};

class UIFlyAnimationPresenter : public UIPresenter<UIFlyAnimationView> {};

}  // namespace fern
