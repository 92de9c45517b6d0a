#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"
#include "map/search/place_sight.h"

namespace fern {

// The open map as the main camera shows it under the main screen's buttons, as one frame sees it. All of it is in
// the world's units.
class ScreenSight : public PlaceSight {
 public:
  // The sight of this frame; none without a map, a main camera or a main screen over it.
  static std::shared_ptr<const PlaceSight> Look();

  bool Sees(RectInt footprint) const override;
  bool SeesDrawn(const Rect& drawn) const override;
  RectInt Reach() const override { return reach; }
  // Each locked cell's cloud reaches over the cells round it.
  bool ClearOfTheClouds(RectInt footprint) const override;

  // Where an article on the footprint is drawn: the footprint's diamond, and its picture rising over it.
  static Rect DrawnArea(RectInt footprint);

 private:
  Rect view;
  RectInt reach;
  std::vector<Rect> buttons;
  std::vector<Rect> clouds;   // round each cloud's picture, which is about as round as the box allows
  std::vector<Rect> bubbles;  // round each bubble that floats over the map, waiting for its tap
};

}  // namespace fern
