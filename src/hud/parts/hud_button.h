#pragma once

#include <optional>
#include "base/geometry.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

class HUDComponent;

// Makes a part of a heads-up widget tappable. The map's gestures find it on the node of the collider that they hit.
class HUDButton : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void OnArticleGestureDown();
  void OnArticleGestureUp();
  void OnClick();

  bool IsShowClickTween = true;
  Ref<platform::Node> ClickTweenTarget;  // what shrinks under the finger; its own node when empty

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void ScaleTo(float factor, platform::Ease ease);

  platform::Tween tween;
  std::optional<Vec3> restingScale;
};

}  // namespace fern
