#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

class SingleFaceStrategy;

// A figure over a sprite that plays one clip again and again, such as a worker's tool at work. Each refresh builds
// the figure anew, from the model's skeleton (string_1) and clip (string_2).
class HUDSpineAct : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnDestroy() override;

  const Ptr<SingleFaceStrategy>& SpineStrategy() const { return spineStrategy; }

 private:
  void LoadOver();
  void DropStrategy();

  Ref<Node> spineRoot;
  Ptr<SingleFaceStrategy> spineStrategy;
};

}  // namespace fern
