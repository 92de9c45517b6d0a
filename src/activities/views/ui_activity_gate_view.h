#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class ActivityBundle;
class UIActivityGateView;
class UIArrowControl;

namespace platform {
class ClipPlayer;
}

class UIActivityGatePresenter : public UIPresenter<UIActivityGateView> {};

// The strip of activity buttons on the home and activity maps: one gate for each open activity of the scene, in the
// slot its row names, with the time left of its phase and its progress. A tap opens the window of its type and phase.
class UIActivityGateView : public UIBaseView {
 public:
  static constexpr int ACTIVITY_ROOT_COUNT = 6;

  // One activity's button, made from its row's gate template.
  class ActivityGate : public UIElement {
   public:
    struct AnimationEvent {
      std::string animationName;
      float durationTime = 0;
      bool played = false;
    };

    ActivityGate(const Ref<Node>& node, const Ptr<ActivityBundle>& bundle);
    virtual ~ActivityGate() = default;

    virtual void Init();
    void Refresh(float deltaTime);
    virtual void RefreshPoint(int /*activityId*/, int /*points*/, Vec3 /*screen*/, bool /*animate*/) {}
    virtual void OnClick() = 0;
    void Release();

    Vec3 TargetPosition() const;
    const Ptr<ActivityBundle>& Bundle() const { return activityBundle; }

   protected:
    void SetArrowEnable(bool enable);
    // The points fly from where they were won to the button, which bounces as they land.
    void Fly(int points, Vec3 screen);
    // A slider and "{0} / {1}" of a count towards a goal.
    void ShowProgress(float fraction, int count, int goal) const;
    bool Own(int activityId) const;

    Ptr<ActivityBundle> activityBundle;
    Ref<Node> btn;
    Ref<Node> pointIcon;  // what the flying points copy
    Ref<platform::ClipPlayer> animationComp;
    std::vector<AnimationEvent> animationEvents;
    bool arrowEnable = false;
    float arrowTimeCount = 0;
    Ref<UIArrowControl> arrowControl;
  };

  void RefreshPoint(int activityId, int points, Vec3 screen, bool animate);
  const OrderedMap<int, Ptr<ActivityGate>>& Gates() const { return activityGates; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void CreateGates();
  // The gates stand in one row along the top, against the buttons down the right, made smaller where a narrow screen
  // has no room for them all. A slot keeps its place while the screen is open, even while its gates are hidden, so
  // that nothing moves under a finger reaching for a gate when another one's activity ends.
  void PlaceSlots();

  Ptr<UIActivityGatePresenter> presenter;
  Ref<Node> content;
  std::vector<Ref<Node>> activityRoots;
  std::vector<bool> placed;  // each slot that has shown a gate since the screen opened
  OrderedMap<int, Ptr<ActivityGate>> activityGates;
};

}  // namespace fern
