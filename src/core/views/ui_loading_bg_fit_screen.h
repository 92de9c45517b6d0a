#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class RectLayout;
}

// Scales a background picture until it covers the interface root, and a logo along with it.
class UILoadingBGFitScreen : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  Ref<platform::RectLayout> uiRoot;  // the scene's "UIRoot" unless set
  Ref<platform::RectLayout> background;
  Ref<platform::RectLayout> logo;  // may be missing

 private:
  void Start() override;
  void Update() override;

  float GetScaleRatio() const;
  void Handle();

  Vec2 rootSize{0};  // at the last fit
};

}  // namespace fern
