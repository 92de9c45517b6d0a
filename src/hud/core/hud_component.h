#pragma once

#include <vector>
#include "platform/scene/component.h"

namespace fern {

class HUDBase;

// On the root of every widget's template: the way from the scene back to the view.
class HUDComponent : public platform::Component {
 public:
  void BindHUDView(const Ref<HUDBase>& hud);
  const Ref<HUDBase>& HudView() const { return hudView; }

  void OnButtonClick(const Ref<platform::Node>& go);
  void OnDrag();
  void OnEndDrag();

 private:
  void Update() override;

  Ref<HUDBase> hudView;
  std::vector<Ref<platform::Node>> hudButtons;
};

}  // namespace fern
