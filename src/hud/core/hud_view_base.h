#pragma once

#include <string>
#include <vector>
#include "hud/core/hud_base.h"

namespace fern {

namespace platform {
class Sortable;
}

// A widget on a map. One that names a sprite in its model keeps out of sight while that sprite is dragged.
class HUDViewBase : public HUDBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnDrag() override;
  void OnEndDrag() override;

  Ptr<HUDModel> HudModel() const { return model.As<HUDModel>(); }

  // For lifting it above a tutorial's shade. The order within the layer is always the template's.
  std::string GetSortingLayer() const;
  void SetSortingLayer(std::string_view layer);

 protected:
  void SetActive(const Ref<Node>& go, bool isActive) override;
  bool ShownActive() const override { return !isDraging; }

 private:
  bool FollowsDrags() const { return model && model->spriteID != -1; }

  std::vector<Ref<platform::Sortable>> allRenderers;
  bool isDraging = false;
};

}  // namespace fern
