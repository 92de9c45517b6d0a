#pragma once

#include <vector>

#include "hud/core/hud_view_base.h"
#include "platform/motion/tween.h"

namespace fern {

class HUDHVSlider;

// A row of stars on an arc over an item, filled as far as its level has come: 2.5 is two whole stars and a half. The
// model gives the number of stars (int_1), the fill (float_1), and a star to scale (int_2, -1 for none) with its scale
// (float_2).
class HUD_Star : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;

  // Makes the stars once; a later count is ignored.
  void CreateItem(int count);
  void UpdateFill(float fill);
  void SetScale(int index, float scale);
  // Where star `index` of `total` stands under the parent.
  Vec3 ItemPosition(int index, int total) const;
  void SetFile(int index, float fill) const;

 private:
  Ref<Node> _parent;
  Ref<Node> _starTr;
  float angleStep = 12.5f;  // degrees between neighbours
  float radius = 3.0f;
  Vec3 offsetPos{0, 2.15f, 0};  // the arc's centre
  Vec3 down{0, -1, 0};          // towards the middle star
  Vec3 axis{0, 0, 1};
  std::vector<Ref<HUDHVSlider>> _sliderList;
  platform::Tween tweenScale;
};

}  // namespace fern
